// A dragged sprite that paints on several painters until the checkers beside them are all done.
#pragma once

#include "tools/paint/finishing_sprite_tool.h"
#include "tools/paint/paint_complete_checker.h"

namespace pavolia {

class SpriteScribbleTool : public FinishingSpriteTool {
public:
    static void Describe(Type<SpriteScribbleTool>& type);

    /// Sends the sprite back for good, and raises `onComplete` without waiting for it to arrive.
    void OnOver();

    std::vector<Ref<RenderTexturePainter>> painters;
    float checkOverRate = 0.9f;
    /// The checkers' mean progress, shifted so that `checkOverRate` reads as 1.
    Event<float> onProgress;

protected:
    void OnDragAction(Ref<SpriteDrag> dragged) override;
    void OnEndDragAction(Ref<SpriteDrag> dragged) override;
    void OnTweenBackAction(Ref<SpriteDrag>) override {}
};

}  // namespace pavolia
