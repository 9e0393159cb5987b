/*
 * Builds a centred row of dot images and gives the selected sprite to the one for the current
 * page. A tap does not mark a dot directly: it asks the IPage to turn, which is expected to call
 * ShowPage here in return, as PageView does.
 */
#include "ui/widgets/page_indicator.h"

#include "core/event_trigger_listener.h"
#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(PageIndicator);

void PageIndicator::Describe(Type<PageIndicator>& type) {
    type.Field("defaultState", &PageIndicator::defaultState)
        .Field("selectedState", &PageIndicator::selectedState)
        .Field("interactive", &PageIndicator::interactive)
        .Field("space", &PageIndicator::space)
        .Field("color", &PageIndicator::color)
        .Field("material", &PageIndicator::material)
        .Method("ShowPage", &PageIndicator::ShowPage);
}

void PageIndicator::Build(int count) {
    // Without both sprites the old dots stay as they are.
    if (!defaultState || !selectedState) return;
    for (const auto& dot : std::exchange(dots_, {})) {
        // Destroyed at once, not later, because a tap takes the sibling index as the page number
        // and leftover dots would shift it.
        if (dot) dot->Object()->DestroyNow();
    }
    const Vec2 size = defaultState->Size();
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> dot = SceneObject::Create("PageItem", Object());
        dot->SetSizeDelta(size);
        // Centres the row on 0: three dots 20 wide with a space of 10 stand at -30, 0 and 30.
        dot->SetAnchoredPosition({(size.x + space) * static_cast<float>(2 * i + 1 - count) / 2, 0});
        const Ref<Image> image = dots_.emplace_back(dot->AddComponent<Image>());
        image->color = color;
        image->material = material;
        // Read only while building, so a later change of interactive needs another Build.
        if (interactive) EventTriggerListener::Get(dot)->OnClick.Add(this, [this, dot] { OnPageItemClick(dot); });
    }
    // The selection outlives a rebuild; if its index is past the last dot, none is marked.
    ShowPage(m_prevPage);
}

void PageIndicator::ShowPage(int pageIndex) {
    m_prevPage = pageIndex;
    for (int i = 0; i < std::ssize(dots_); ++i) dots_[i]->sprite = i == m_prevPage ? selectedState : defaultState;
}

void PageIndicator::OnPageItemClick(Ref<SceneObject> dot) {
    auto* pages = dynamic_cast<IPage*>(iPage.Get());
    if (pages && Input::TouchCount() <= 1) pages->ShowPage(dot->SiblingIndex());
}

}  // namespace pavolia
