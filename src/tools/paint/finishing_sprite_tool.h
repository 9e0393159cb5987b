// A dragged sprite with a job to do, which leaves the finger and goes back by itself when the job is done.
#pragma once

#include "tools/drag/sprite_tools.h"

namespace pavolia {

class FinishingSpriteTool : public SpriteTool {
public:
    static void Describe(Type<FinishingSpriteTool>& type);

    void OnFirstFrame() override;

    Event<> onComplete;

protected:
    FinishingSpriteTool() = default;

    virtual void OnDragAction(Ref<SpriteDrag> dragged) = 0;
    /// The sprite is back, whether it was tweened there or, when the job is done, put there at once.
    virtual void OnTweenBackAction(Ref<SpriteDrag> dragged);
    void Finish();

    bool m_isOver = false;
};

}  // namespace pavolia
