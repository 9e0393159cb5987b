// A row of dots, one for each page, that marks the current page and turns to the one that is tapped.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/pointer_event.h"

namespace pavolia {

class IPage {
public:
    virtual void ShowPage(int index) = 0;

protected:
    ~IPage() = default;
};

class PageIndicator : public Component {
public:
    static void Describe(Type<PageIndicator>& type);

    /// Replaces the dots.
    void Build(int count);
    void ShowPage(int pageIndex);
    void OnPageItemClick(Ref<SceneObject> dot);

    Shared<Sprite> defaultState;
    Shared<Sprite> selectedState;
    bool interactive = true;
    float space = 0;
    Color color;
    Shared<Material> material;
    /// A component that is an `IPage`.
    Ref<Component> iPage;

private:
    std::vector<Ref<Image>> dots_;
    /// The dot that shows as selected.
    int m_prevPage = 0;
};

}  // namespace pavolia
