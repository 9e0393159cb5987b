// The full-screen cover that tells the child that an ad is coming. It outlasts scene loads.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace pavolia {

class AdsLoadingLayer : public Component {
public:
    enum class AdsLoadingStudio { Default, Gantrel };
    friend EnumNames<AdsLoadingStudio> NamesOf(AdsLoadingStudio) {
        return {{"Default", AdsLoadingStudio::Default}, {"Gantrel", AdsLoadingStudio::Gantrel}};
    }

    /// Puts a layer up, runs `call` after `dt` seconds, and takes the newest layer down a little later. False, and
    /// logged, when the layer's template is missing; `call` is then dropped.
    static bool ShowAdsBlock(std::function<void()> call, float dt, AdsLoadingStudio sto);
    static Routine DelayCallBack(float dt, std::function<void()> call);
    /// Takes the newest layer down after `delay` seconds.
    static void Remove(float delay);
    /// The layers that nobody has asked to remove yet, oldest first.
    static std::vector<Ref<AdsLoadingLayer>>& blocks();

    AdsLoadingStudio studio = AdsLoadingStudio::Default;

protected:
    void OnCreate() override;
};

}  // namespace pavolia
