/*
 * Swaps panels of icons in and out of a bar and reads what a single icon stands for. A panel is
 * parked before the next one slides in, because parking takes the first child of the content.
 */
#include "levels/scaffold/icon_bar.h"

#include <charconv>

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "ui/pages/game_page_manager.h"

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
    // Starts 0.3 of its width to the right: a panel 400 wide begins at x = 120 and glides to 0.
    panel->SetAnchoredPosition({0.3f * width, 0});
    content->SetSize({width, content->Size().y});
    content->SetAnchoredPosition({0, 0});
    tween::Kill(panel);
    tween::AnchorX(panel, 0, 1).Delay(0.1f).With(Ease::OutBack);
}

int NumberOfIcon(Ref<SceneObject> icon) {
    // Without an "_", `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is read.
    // "icon_07" gives 7; "icon_7b" stops at the "b" and gives 0, as does an empty or overflowing
    // suffix.
    const std::string_view suffix = std::string_view(icon->name).substr(icon->name.rfind('_') + 1);
    int number = 0;
    const auto read = std::from_chars(suffix.begin(), suffix.end(), number);
    return read.ptr == suffix.end() ? number : 0;
}

Shared<Sprite> PictureOfIcon(Ref<SceneObject> icon) {
    // The picture sits on the icon's second child, so an icon needs at least two.
    return icon->Child(1)->GetComponent<Image>()->sprite;
}

void PraiseChoice() {
    GamePageManager::gamePageInstance->SetSounds({"Vo/45", "Vo/46", "Vo/47"});
    GamePageManager::gamePageInstance->PlayRandomSound();
}

}  // namespace pavolia
