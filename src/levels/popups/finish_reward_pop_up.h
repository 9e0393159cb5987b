// A wheel of rewards: a tap spins it, and the reward on which it stops flies into the light.
#pragma once

#include "engine/animation/particle_system.h"
#include "engine/tween/ease.h"
#include "ui/popups/base_pop_up.h"

namespace pavolia {

class FinishRewardPopUp : public BasePopUp {
public:
    struct Data {
        static void Describe(Type<Data>& type);

        std::string lv;
        std::string id;
        std::string img;
    };

    static void Describe(Type<FinishRewardPopUp>& type);

    void OnClickSpin();
    void OnSpinComplete();
    void ShowRewardAnimation();
    void PlayParticles(bool play);
    Routine DelayCallFunc(float delay, std::function<void()> callback);
    /// The segment that was won.
    int rewardIndex() const { return _rewardIndex; }

    Ref<Image> bg;
    Ref<Image> btnSpin;
    /// The wheel.
    Ref<Image> spinContent;
    /// One child for each segment, anticlockwise from the top.
    Ref<SceneObject> content;
    Curve spinCurveEase;
    std::vector<Ref<ParticleSystem>> particles;
    /// Appears behind the reward that was won.
    Ref<SceneObject> finishMask;
    Ref<SceneObject> lightImage;

    // For whoever opens the popup; it does nothing with these itself.
    Shared<TextAsset> csv;
    std::vector<Data> datas;
    bool autoMap = true;
    Event<> OnComplete;

private:
    int _rewardIndex = 0;
};

}  // namespace pavolia
