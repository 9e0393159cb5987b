// Components that size or place rectangles.
#pragma once

#include "engine/canvas/text_layout.h"
#include "engine/scene/component.h"

namespace pavolia {

/// While enabled, it is called in the layout step of every frame.
class LayoutController : public Component {
public:
    virtual void UpdateLayout() = 0;

protected:
    /// An override must call this.
    void OnCreate() override;
};

/// Keeps its object's rectangle at a ratio of width to height, as large as fits in its parent's.
class AspectFitter : public LayoutController {
public:
    static void Describe(Type<AspectFitter>& type);

    void UpdateLayout() override;

    float aspectRatio = 1;
};

/// Puts the pivot of each child, active or not, in the middle of a cell of a row, column or grid. It does so once, when
/// it is loaded, so that the children can be tweened and dragged away without the others closing up.
class LayoutGroup : public Component {
public:
    static void Describe(Type<LayoutGroup>& type);

    void Arrange();

    /// 0 makes one row, 1 one column.
    int columns = 0;
    Vec2 cell{100};
    Vec2 padding{0};
    /// Where the cells lie in the object's rectangle.
    Alignment alignment = Alignment::Center;
    /// Sizes the object to its cells, as the content of a scroll view needs.
    bool fit = false;

protected:
    void OnLoaded() override;
};

}  // namespace pavolia
