/*
 * Runs a popup in which a background is tinted, patterned, painted on and given stickers, and
 * hands the result over on closing. The panel in the second bar decides what a finger does: with
 * the pens there it paints, with another panel the stickers' colliders are on instead. Both uses
 * need a press that began on the desk. The icon handlers change the layers directly, so the layers
 * themselves are the design and nothing else has to be kept in step.
 */
#include "levels/design/design_popup.h"

#include "core/audio_manager.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "levels/design/sticker.h"
#include "levels/scaffold/icon_bar.h"
#include "tools/drag/sprite_drag.h"
#include "tools/paint/render_texture_painter.h"
#include "ui/pages/game_page_manager.h"
#include "ui/popups/confirm_pop_up_controller.h"
#include "ui/widgets/display_switchers.h"

namespace pavolia {
namespace {

constexpr int kRainbowPen = -1;
constexpr int kMostStickers = 20;
constexpr Vec3 kNewStickerPlace{0, 1, -0.2f};
/// Each sticker lies this much nearer than the one before, so that a press takes the one that shows on top.
constexpr float kStickerThickness = 0.001f;

// Takes channels from 0 to 255: 255, 117, 3 becomes about 1, 0.46, 0.01.
constexpr Color Rgb(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

}  // namespace

// In the order of the pen icons, whose numbers start at 1: icon 1 has index 0 and icon 15 has
// index 14.
const std::array<Color, DesignPopup::kChoices> DesignPopup::penColors{
    Rgb(255, 117, 3), Rgb(255, 179, 3), Rgb(255, 237, 3),  Rgb(255, 255, 255), Rgb(146, 65, 0),
    Rgb(0, 196, 0),   Rgb(0, 196, 137), Rgb(0, 196, 191),  Rgb(0, 152, 196),   Rgb(0, 96, 196),
    Rgb(9, 0, 202),   Rgb(83, 0, 202),  Rgb(198, 19, 216), Rgb(239, 2, 103),   Rgb(72, 72, 72)};

// The popup's own blank must stay last, at index 14, because kBlankPreset points there.
DesignPopup::DesignPopup(Values values)
    : values_(values),
      _hsvs{{{80, 0.9f, 1},
             {64, 0.9f, 1},
             {46, 1.27f, 1.2f},
             {22, 1.07f, 1.2f},
             {19, 1.07f, 1.26f},
             {0, 0.94f, 1.26f},
             {312, 1.07f, 1.1f},
             {275, 1.07f, 1.1f},
             {256, 1.07f, 1.1f},
             {235, 1.07f, 1.1f},
             {214, 1.07f, 1.1f},
             {193, 1.07f, 1.1f},
             {153, 1.07f, 1.1f},
             {53, 1.41f, 0.82f},
             values.blank}} {}

// The painter, the sticker holder and the material are left to the subclasses, which bind them
// under their own names or look them up. ChangeBgColor needs its types spelled out, because it has
// two overloads.
void DesignPopup::Describe(Type<DesignPopup>& type) {
    type.Base<BasePopUp>()
        .Field("desk", &DesignPopup::desk)
        .Field("area", &DesignPopup::area)
        .Field("background", &DesignPopup::background)
        .Field("pattern", &DesignPopup::pattern)
        .Field("secondContent", &DesignPopup::secondContent)
        .Field("pencilIcons", &DesignPopup::pencilIcons)
        .Field("patternIcons", &DesignPopup::patternIcons)
        .Field("colorIcons", &DesignPopup::colorIcons)
        .Field("stickerIcons", &DesignPopup::stickerIcons)
        .Field("handTip", &DesignPopup::handTip)
        .Method("ShowSecondBar", &DesignPopup::ShowSecondBar)
        .Method("ClearSecondBarContent", &DesignPopup::ClearSecondBarContent)
        .Method("ChangePenColor", &DesignPopup::ChangePenColor)
        .Method<void, DesignPopup, Ref<SceneObject>>("ChangeBgColor", &DesignPopup::ChangeBgColor)
        .Method("ChangePattern", &DesignPopup::ChangePattern)
        .Method("AddSticker", &DesignPopup::AddSticker)
        .Method("ClearAll", &DesignPopup::ClearAll);
}

void DesignPopup::OnCreate() {
    for (const auto& panel : {pencilIcons, patternIcons, colorIcons, stickerIcons}) panel->SetActive(false);
    background->material = std::make_shared<Material>(*backgroundMat);
}

// The tint goes into the material that OnCreate has made, so it cannot be set before that.
void DesignPopup::OnFirstFrame() {
    ChangeBgColor(kBlankPreset);
    BasePopUp::OnFirstFrame();
}

void DesignPopup::OnStart() {
    BasePopUp::OnStart();
    GamePageManager::gamePageInstance->ResetSoundRandCount();
}

void DesignPopup::OnShow() {
    BasePopUp::OnShow();
    ShowSecondBar(pencilIcons);
}

void DesignPopup::OnClose() {
    BasePopUp::OnClose();
    GamePageManager::gamePageInstance->ResetSoundRandCount();
    // This refers to the popup's live layers and is no snapshot; Design::ShowOn does the copying.
    HandBack(CurrentDesign());
}

void DesignPopup::Tick() {
    // Where the press began is settled once and holds until the next press. A stroke that slides
    // across a button goes on, while a press that began on a button never paints, even if the
    // finger moves onto the desk.
    if (Input::PointerPressed()) pressedOnDesk_ = EventSystem::Raycast(Input::PointerPosition()) == desk;
    if (Input::PointerHeld() && pressedOnDesk_ && ShowsPens() && !IsClosing()) {
        Paint();
    } else {
        // Reached in each frame without painting, so EndDraw is also called when no stroke is
        // open.
        painter->EndDraw();
    }
}

// Goes by where the pen panel hangs, which saves a separate flag for the mode.
bool DesignPopup::ShowsPens() const {
    return pencilIcons->Parent() == secondContent;
}

void DesignPopup::Paint() {
    const Vec2 pointer = Input::PointerPosition();
    // With strokeEndsAtEdge, a stroke that leaves the area ends there. When the finger comes back
    // a new one begins, with no line drawn across the gap.
    const bool cutOff = values_.strokeEndsAtEdge && !area->OverlapPoint(Camera::Main()->ScreenToWorld(pointer));
    // A finger can lift and come down again between two frames.
    if (cutOff || Input::PointerPressed()) painter->EndDraw();
    if (!cutOff) painter->Drawing(pointer);
}

// The colliders are switched after the new panel is in, because ShowsPens depends on the panel's
// parent. With the pens they are off, so that painting over a sticker does not drag it.
void DesignPopup::ShowSecondBar(Ref<SceneObject> bar) {
    ClearSecondBarContent();
    SlideInIconPanel(bar, secondContent);
    for (const auto& sticker : stickerContainer->GetComponentsInChildren<Collider2D>(true)) {
        sticker->SetEnabled(!ShowsPens());
    }
    // The first change to a panel other than the pens ends the tip for good, and later calls find
    // none.
    if (handTip) ShowsPens() ? ShowHandTip() : handTip->Destroy();
}

void DesignPopup::ClearSecondBarContent() {
    ParkIconPanel(secondContent, Object());
}

void DesignPopup::ShowHandTip() {
    // Opening the pens again while the tip is moving must not start a second tween on it.
    if (handTip->IsActive()) return;
    handTip->SetActive(true);
    tween::Anchor(handTip, {50, 50}, 0.85f).Relative().Loops(4).OnComplete(this, [this] { handTip->Destroy(); });
}

// An icon ending in "_3" picks penColors[2]. The rainbow changes only the paint type and leaves
// the last colour set. A number such as 0 or 16 changes nothing and earns no praise.
void DesignPopup::ChangePenColor(Ref<SceneObject> go) {
    const int number = NumberOfIcon(go);
    if (number == kRainbowPen) {
        painter->paintType = PaintType::DrawColorfulLine;
    } else if (number >= 1 && number <= kChoices) {
        painter->paintType = PaintType::DrawLine;
        painter->penColor = penColors[number - 1];
    } else {
        return LogError("The icon '{}' names no pen", go->name);
    }
    PraiseChoice();
}

void DesignPopup::ChangeBgColor(Ref<SceneObject> go) {
    ChangeBgColor(DisplaySceneObjects::GetIndexInParent(go));
}

// Valid from 0 to 14; any other index leaves the tint as it was. Also used without a tap, for the
// blank tint at the start and after clearing.
void DesignPopup::ChangeBgColor(int index) {
    if (index < 0 || index >= kChoices) return LogError("There is no background {}", index);
    background->material->SetFloat("_Hue", _hsvs[index].h);
    background->material->SetFloat("_Saturation", _hsvs[index].s);
    background->material->SetFloat("_Value", _hsvs[index].v);
}

void DesignPopup::ChangePattern(Ref<SceneObject> go) {
    const int number = NumberOfIcon(go);
    if (number < 1) return LogError("The icon '{}' names no pattern", go->name);
    // With the prefix "Level5/shading/shading_" and an icon ending in "_3" this loads
    // "Level5/shading/shading_3.png". The loading is a routine of its own, which the praise does
    // not wait for.
    StartRoutine(LoadSpriteAndReplace(fmt::format("{}{}.png", values_.patternPrefix, number), pattern));
    PraiseChoice();
}

void DesignPopup::AddSticker(Ref<SceneObject> go) {
    // A sticker that is still shrinking away counts until it is destroyed.
    if (stickerContainer->ChildCount() >= kMostStickers) {
        PlayEffect("UI/Error", 0.2f);
        return;
    }
    PraiseChoice();
    // The first sticker gets z -0.2, the second -0.201. The counter never goes back, not even on
    // clearing, so a new sticker is nearer than those that were added before it, however many have
    // gone.
    const Vec3 place = kNewStickerPlace - Vec3(0, 0, kStickerThickness * stickersAdded_++);
    const auto drag =
        CreateSticker(go->FindChild("Icon")->GetComponent<Image>()->sprite, stickerContainer, place, area);
    // Holds stickers to the same rule as the pens: the press must have begun on the desk.
    drag->DragValidCheckEvent.Add(this, [this] { return pressedOnDesk_; });
}

void DesignPopup::ClearAll() {
    const auto alert = ConfirmPopUpController::CreateAlert();
    // Without an alert to ask with, nothing is cleared.
    if (!alert) return;
    alert->txtInfo->fontSize += 5;
    alert->Illustrate("UI/pop_bin");
    alert->Show("Delete it?", this, [this](bool yes) {
        if (yes) Clear();
    });
}

// Resets the four layers, but leaves the chosen pen, the open panel and the sticker counter as
// they are.
void DesignPopup::Clear() {
    ChangeBgColor(kBlankPreset);
    pattern->sprite = nullptr;
    painter->ClearCanvas();
    for (const auto& sticker : stickerContainer->Children()) sticker->Destroy();
}

}  // namespace pavolia
