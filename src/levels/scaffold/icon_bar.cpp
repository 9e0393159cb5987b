#include "levels/scaffold/icon_bar.h"

#include "engine/tween/tween.h"

namespace pavolia {

void ParkIconPanel(Ref<SceneObject> content, Ref<SceneObject> keeper) {
    constexpr Vec2 kParkingPlace{2000, 2000};
    if (content->ChildCount() == 0) return;
    const Ref<SceneObject> panel = content->Child(0);
    panel->SetParent(keeper, Keep::LocalPose);
    panel->SetAnchoredPosition(kParkingPlace);
    panel->SetActive(false);
}

void SlideInIconPanel(Ref<SceneObject> panel, Ref<SceneObject> content) {
    panel->SetActive(true);
    panel->SetParent(content, Keep::LocalPose);
    panel->SetLocalScale(1);
    const float width = panel->Size().x;
    panel->SetAnchoredPosition({0.3f * width, 0});
    content->SetSize({width, content->Size().y});
    content->SetAnchoredPosition({0, 0});
    tween::Kill(panel);
    tween::AnchorX(panel, 0, 1).Delay(0.1f).With(Ease::OutBack);
}

}  // namespace pavolia
