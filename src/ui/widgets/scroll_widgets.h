// Small companions of scroll views.
#pragma once

#include "engine/canvas/scroll_view.h"

namespace pavolia {

/// On a button: each click scrolls a view by a tenth of its way.
class ScrollButtonController : public Component {
public:
    /// `LeftBtn` and `TopBtn` lower the normalised position, the other two raise it.
    enum class Direction { LeftBtn, RightBtn, TopBtn, DownBtn };
    friend EnumNames<Direction> NamesOf(Direction);

    static void Describe(Type<ScrollButtonController>& type);

    void OnClickBtn();

    Ref<ScrollView> scrollRect;
    Direction direction = Direction::LeftBtn;

protected:
    void OnFirstFrame() override;
};

/// A second panel whose close button pops in.
class SecondScrollView : public Component {
public:
    static void Describe(Type<SecondScrollView>& type);

    void CloseBtnAnimation();

    Ref<SceneObject> content;
    Ref<SceneObject> closeBtn;
};

/// Scenes may carry it; it has no behaviour.
class ScrollEnhance : public Component {};

}  // namespace pavolia
