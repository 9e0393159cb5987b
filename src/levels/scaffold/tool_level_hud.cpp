#include "levels/scaffold/tool_level_hud.h"

#include "core/audio_manager.h"
#include "engine/scene/type.h"
#include "levels/scaffold/icon_bar.h"
#include "ui/popups/block_layer.h"
#include "ui/widgets/ui_sounds.h"

namespace pavolia {
namespace {

constexpr float kBarShownX = 85;
constexpr float kFirstBarHiddenX = -90;
constexpr float kSecondBarHiddenX = -120;
constexpr float kIconSlide = 200;
constexpr int kLastIcon = 6;

Tween SlideBar(Ref<SceneObject> bar, float x, float delay) {
    PlayEffect(kSlideSound, delay);
    return tween::AnchorX(bar, x, 0.4f).With(x == kBarShownX ? Ease::OutBack : Ease::InBack).Delay(delay);
}

/// The bar's first child is its own picture.
std::vector<Ref<SceneObject>> IconsOf(Ref<SceneObject> bar) {
    std::vector<Ref<SceneObject>> icons;
    for (int i = 1; i < bar->ChildCount() && i <= kLastIcon; ++i) icons.push_back(bar->Child(i));
    return icons;
}

}  // namespace

void ToolLevelHud::Describe(Type<ToolLevelHud>& type) {
    type.Base<LevelHud>()
        .Field("firstBar", &ToolLevelHud::firstBar)
        .Field("secondBar", &ToolLevelHud::secondBar)
        .Method("HideFirstBar", &ToolLevelHud::HideFirstBar)
        .Method("ShowSecondBar", &ToolLevelHud::ShowSecondBar)
        .Method("HideSecondBar", &ToolLevelHud::HideSecondBar);
}

void ToolLevelHud::OnCreate() {
    m_SecondContent = secondBar->FindChild("ScrollBar/Viewport/Content");
    firstBar->SetActive(false);
    secondBar->SetActive(false);
}

Routine ToolLevelHud::ShowUI(float delay) {
    if (delay > 0) co_await Wait(delay);
    BlockLayer::Show();
    firstBar->SetActive(true);
    const auto icons = IconsOf(firstBar);
    for (const auto& icon : icons) icon->SetAnchoredPosition(icon->AnchoredPosition() - Vec2(kIconSlide, 0));
    co_await Wait(0.4f);
    co_await SlideBar(firstBar, kBarShownX, 0);
    co_await Wait(0.05f);

    Tween lastSlide;
    for (const auto& icon : icons) {
        lastSlide = tween::AnchorX(icon, kIconSlide, 0.25f).Relative().With(Ease::OutBack);
        PlayEffect(kButtonSound);
        co_await Wait(0.1f);
    }
    // An icon picked up on its way in would take that spot for its place in the bar.
    co_await lastSlide;
    BlockLayer::Remove();
    co_await DropInTopButtons();
}

void ToolLevelHud::HideFirstBar() {
    SlideOutFirstBar(0);
}

void ToolLevelHud::SlideOutFirstBar(float delay) {
    tween::Kill(firstBar);
    SlideBar(firstBar, kFirstBarHiddenX, delay).OnComplete(this, [this] { firstBar->SetActive(false); });
}

void ToolLevelHud::ShowSecondBar(Ref<SceneObject> bar) {
    LogInfo("ShowSecondBar");
    if (std::exchange(secondBarIn_, true)) return;
    BlockLayer::Show();
    ClearSecondBarContent();
    SlideOutFirstBar(0.4f);

    const float height = bar->Size().y;
    secondBar->SetActive(true);
    bar->SetActive(true);
    bar->SetParent(m_SecondContent, Keep::LocalPose);
    bar->SetLocalScale(1);
    bar->SetAnchoredPosition({0, height / 2});
    m_SecondContent->SetSize({m_SecondContent->Size().x, height});
    m_SecondContent->SetAnchoredPosition({0, 0});

    SlideBar(secondBar, kBarShownX, 1).OnComplete(this, [] { BlockLayer::Remove(); });
    tween::AnchorY(bar, 0, 0.75f).With(Ease::InOutSine).Delay(1.4f);
}

void ToolLevelHud::HideSecondBar() {
    if (!std::exchange(secondBarIn_, false)) return;
    BlockLayer::Show();
    SlideBar(secondBar, kSecondBarHiddenX, 0.4f).OnComplete(this, [this] {
        secondBar->SetActive(false);
        OnSecondBarGone();
    });
    firstBar->SetActive(true);
    SlideBar(firstBar, kBarShownX, 0.9f).OnComplete(this, [this] {
        BlockLayer::Remove();
        OnFirstBarBack();
    });
    OnSecondBarLeaving(m_SecondContent->Child(0));
}

void ToolLevelHud::ClearSecondBarContent() {
    ParkIconPanel(m_SecondContent, Object());
}

}  // namespace pavolia
