/*
 * Runs a mask's rectangle from its present value to `targetRect` and raises an event at the end,
 * for the two mask types instantiated below.
 */
#include "tools/masks/mask_tweener.h"

#include "engine/scene/type.h"

namespace pavolia {

template <class MaskType>
void MaskTweener<MaskType>::Describe(Type<MaskTweener>& type) {
    type.Field("targetRect", &MaskTweener::targetRect)
        .Field("tweenTime", &MaskTweener::tweenTime)
        .Field("tweenDelay", &MaskTweener::tweenDelay)
        .Field("mask", &MaskTweener::mask)
        .Field("OnComplete", &MaskTweener::OnComplete)
        .Method("play", static_cast<void (MaskTweener::*)()>(&MaskTweener::play));
}

template <class MaskType>
void MaskTweener<MaskType>::play(float seconds, Ease ease) {
    // The mask found is kept, so later plays skip the search.
    if (!mask) mask = GetComponent<MaskType>();
    tween::Field(mask, &Mask::maskSize, targetRect, seconds).Delay(tweenDelay).With(ease).OnComplete(this, [this] {
        OnComplete.Raise();
    });
}

// The template's bodies are in this source file, so a further mask type needs its own line here to
// link.
template class MaskTweener<SpriteMask>;
template class MaskTweener<SpriteTextureRectMask>;

PAVOLIA_COMPONENT(SpriteMaskTweener);
PAVOLIA_COMPONENT(SpriteTextureRectMaskTweener);

}  // namespace pavolia
