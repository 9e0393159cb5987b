// Tells whatever takes touches in the world that the pointer is on the UI, and so not for it.
#pragma once

namespace pavolia {

class InputUtil {
public:
    /// While set, as it is during a scene transition, every pointer counts as over the UI.
    static bool isOnUI();
    static void SetIsOnUI(bool on);

    /// `isOnUI`, or `IsPointerOverUIObject`.
    static bool CheckMouseOnUI();
    /// As `CheckTouchOnUI`, and also finds UI that has come under the finger in this frame.
    static bool IsPointerOverUIObject();
    /// Whether any finger, or without fingers the mouse, is over a UI element.
    static bool CheckTouchOnUI();
};

}  // namespace pavolia
