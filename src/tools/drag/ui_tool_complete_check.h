// A tool icon's done mark and touch gate, beside its `UIDrag` or `UITouchScale`. A refused touch shakes the icon.
#pragma once

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"

namespace pavolia {

class UIToolCompleteCheck : public Component {
public:
    static void Describe(Type<UIToolCompleteCheck>& type);

    bool Complete() const { return complete; }
    /// Also sets the drag's `canDrag`, so that the gate alone decides.
    void SetTouchEnable(bool enable);
    void OnComplete();
    void SetComplete() { OnComplete(); }

    void OnFirstFrame() override;

    bool touchEnable = true;
    bool touchEnableAnimation = true;
    /// A press raises `OnClickToolClick` and starts no drag.
    bool clickTool = false;
    Ref<Image> doneImage;
    Event<> OnClickToolClick;
    /// A touch that the gate turned away before the tool was done: its turn has not come yet.
    Event<> onTooEarly;

private:
    bool CheckDrag();
    void OnTouchDown();
    void Click();
    void Refuse();
    void Shake();

    bool complete = false;
    float clickTime_ = 0.2f;
    Tween shake_;
};

}  // namespace pavolia
