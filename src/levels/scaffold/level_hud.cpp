/*
 * Drives the hand that shows a child what to do, and drops in the top buttons. Both kinds of hint
 * run through `ShowHandTip`; `Remind` then stamps the frame in `remindedAt_`, and that stamp alone
 * tells `Tick` that a touch may hide the hand. The tween moves the hand, and `LateTick` afterwards
 * picks the side from which it points.
 */
#include "levels/scaffold/level_hud.h"

#include "core/audio_manager.h"
#include "engine/canvas/image.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "tools/drag/ui_drag.h"
#include "ui/popups/check_list_pop_up.h"
#include "ui/widgets/ui_sounds.h"

namespace pavolia {

void LevelHud::HandPath::Describe(Type<HandPath>& type) {
    type.Field("start", &HandPath::start).Field("end", &HandPath::end).Field("during", &HandPath::during);
}

LevelHud::HandPath LevelHud::HandPath::TapAt(Vec3 place) {
    // The hand comes from the lower right: for a place at (2, 1) it glides from (2.7, 0.5) to (2,
    // 1) in 0.75 seconds.
    constexpr Vec3 kTapFrom{0.7f, -0.5f, 0};
    return {.start = place + kTapFrom, .end = place, .during = kHintSeconds / 2};
}

LevelHud::HandPath LevelHud::HandPath::Carrying(const UIDrag& drag, Vec3 goal) {
    return {.start = drag.Target()->Position(), .end = drag.FingerToReach(goal)};
}

void LevelHud::Describe(Type<LevelHud>& type) {
    // `ShowHandTip` is overloaded; the pointer's type selects the version that takes one
    // `HandPath`.
    constexpr void (LevelHud::*kShowHandTip)(const HandPath&) = &LevelHud::ShowHandTip;
    type.Field("btnHome", &LevelHud::btnHome)
        .Field("btnMoregame", &LevelHud::btnMoregame)
        .Field("handTip", &LevelHud::handTip)
        .Method("ShowHandTip", kShowHandTip)
        .Method("HideHandTip", &LevelHud::HideHandTip)
        .Method("ShowProgressPopup", &LevelHud::ShowProgressPopup);
}

Routine LevelHud::DropInTopButtons() {
    constexpr float kShownY = -60;
    co_await Wait(0.25f);
    PlayEffect(kSlideSound);
    tween::AnchorY(btnHome, kShownY, 0.2f).With(Ease::OutBack).Delay(0.1f);
    tween::AnchorY(btnMoregame, kShownY, 0.2f).With(Ease::OutBack).Delay(0.2f);
    // Delayed by 0.2 seconds to sound as the second button sets off.
    PlayEffect(kSlideSound, 0.2f);
}

void LevelHud::Tick() {
    // The touch that brought a reminder does not take it away.
    if (remindedAt_ && *remindedAt_ != Time::Frame() && Input::PointerPressed()) HideHandTip();
}

void LevelHud::ShowHandTip(Vec3 start, Vec3 end, float during) {
    constexpr float kFade = 0.2f;
    const auto image = handTip->GetComponent<Image>();
    // Every hint begins as a step's own, which touches do not hide.
    remindedAt_.reset();
    // The old sequence loops forever and would go on pulling the hand along its former path.
    m_HandTipQue.Kill();
    handTip->SetActive(true);
    handTip->SetPosition(start);
    FaceTheWay();
    handTip->SetAsLastSibling();
    image->color = kWhite;
    // One round with a glide of 1.5 seconds lasts 0.2 + 1.5 + 0.2 + 0.2 = 2.1 seconds.
    m_HandTipQue = Sequence(handTip)
                       .Append(tween::Fade(image, 1, kFade))
                       .Append(tween::Move(handTip, end, during).With(Ease::OutSine))
                       .Append(tween::Fade(image, 0, kFade))
                       .AppendInterval(0.2f)
                       .Loops(kForever);
}

void LevelHud::Remind(const HandPath& path) {
    if (HandTipShown() && !remindedAt_) return;
    ShowHandTip(path);
    // Has to follow `ShowHandTip`, which clears the stamp.
    remindedAt_ = Time::Frame();
}

void LevelHud::LateTick() {
    if (handTip && handTip->IsActiveInHierarchy()) FaceTheWay();
}

void LevelHud::FaceTheWay() {
    Vec3 scale = handTip->LocalScale();
    // Measured unmirrored each time, so the side depends on where the hand is now and not on how
    // it faced a frame ago.
    scale.x = std::abs(scale.x);
    handTip->SetLocalScale(scale);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Rect drawn = BoundsOf(handTip->LocalRect(), handTip->WorldMatrix());
    // The camera stands at the middle of its view: at x = 3 with a view 20 wide, the edge is at
    // 13.
    const float rightEdge = camera->Object()->Position().x + camera->ViewSize().x / 2;
    if (drawn.Max().x <= rightEdge) return;
    scale.x = -scale.x;
    handTip->SetLocalScale(scale);
}

void LevelHud::HideHandTip() {
    remindedAt_.reset();
    m_HandTipQue.Kill();
    handTip->SetActive(false);
}

void LevelHud::ShowProgressPopup(Ref<SceneObject> btn) {
    BasePopUp::Show<CheckListPopup>(kChecklistPopup, btn);
}

}  // namespace pavolia
