/*
 * Covers the screen for a moment before an ad and then runs the step that shows it. `ShowAdsBlock`
 * puts up a layer whose own routine does the waiting, while `blocks` keeps the layers still to be
 * removed, in order of creation.
 */
#include "platform/ads/ads_loading_layer.h"

#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/system/global.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

constexpr float kLingerSeconds = 2.5f;

}  // namespace

PAVOLIA_COMPONENT(AdsLoadingLayer);

bool AdsLoadingLayer::ShowAdsBlock(std::function<void()> call, float dt, AdsLoadingStudio sto) {
    const char* name = sto == AdsLoadingStudio::Gantrel ? "AdsLoadingGT" : "AdsLoading";
    const auto object = Instantiate(name);
    const auto layer = object ? object->GetComponent<AdsLoadingLayer>() : Ref<AdsLoadingLayer>();
    if (!layer) {
        LogError("There is no ads loading layer \"{}\"", name);
        if (object) object->DestroyNow();
        return false;
    }

    layer->studio = sto;
    // With a `dt` of 2 the step runs after 2 seconds and the cover goes 2.5 seconds later, so it
    // is still up while the ad opens.
    layer->StartRoutine(DelayCallBack(dt, [call = std::move(call)] {
        // First, so that a step that throws cannot leave the game covered for good.
        Remove(kLingerSeconds);
        if (call) call();
    }));
    return true;
}

Routine AdsLoadingLayer::DelayCallBack(float dt, std::function<void()> call) {
    return WaitThen(dt, std::move(call));
}

void AdsLoadingLayer::Remove(float delay) {
    // A layer destroyed by other means leaves a dead reference, which must not be taken for the
    // newest one.
    std::erase_if(blocks(), [](const auto& layer) { return !layer; });
    if (blocks().empty()) return;
    blocks().back()->Object()->DestroyAfter(delay);
    // Dropped at once, not when the delay is over, so that another `Remove` in the meantime takes
    // the next older layer.
    blocks().pop_back();
}

std::vector<Ref<AdsLoadingLayer>>& AdsLoadingLayer::blocks() {
    return Global<std::vector<Ref<AdsLoadingLayer>>>();
}

void AdsLoadingLayer::OnCreate() {
    blocks().emplace_back(this);
    Object()->KeepAcrossScenes();
}

}  // namespace pavolia
