// Tweens the rectangle of a mask, to uncover or to cover what it clips.
#pragma once

#include "engine/tween/tween.h"
#include "tools/masks/masks.h"

namespace pavolia {

template <class MaskType>
class MaskTweener : public Component {
public:
    static void Describe(Type<MaskTweener>& type);

    void play() { play(tweenTime, Ease::Linear); }
    void play(float seconds, Ease ease);

    Rect targetRect;
    float tweenTime = 1;
    float tweenDelay = 0;
    /// Left empty, the one on this object.
    Ref<MaskType> mask;
    Event<> OnComplete;
};

class SpriteMaskTweener : public MaskTweener<SpriteMask> {};
class SpriteTextureRectMaskTweener : public MaskTweener<SpriteTextureRectMask> {};

}  // namespace pavolia
