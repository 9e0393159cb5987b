/*
 * Turns a downward stroke into the uncovering of the legs, then fades the tail and brings out the
 * scales. ShowTouchZuli opens the collider, OnBodyTouchBegin starts a stroke, and LateTick feeds
 * its movement to Uncover until the mask's edge is low enough. The event raised then reaches
 * SirelleZuli, which has listened since its first frame and runs LoseTail. A scale on the face
 * works apart from this and fades into its scar.
 */
#include "levels/make_up/sirelle_body.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/type.h"
#include "levels/make_up/makeup_page_manager.h"
#include "levels/scaffold/level_hud.h"
#include "tools/masks/masks.h"
#include "ui/popups/block_layer.h"

namespace pavolia {
namespace {

/// The mask's lower edge: where the stroke counts as finished, and where the edge is put then.
constexpr float kStrokeEndY = -2;
constexpr float kUncoveredY = -3.1f;

Vec3 PointerInWorld() {
    return Camera::Main()->ScreenToWorld(Input::PointerPosition());
}

}  // namespace

PAVOLIA_COMPONENT(SirelleTouchBody);
PAVOLIA_COMPONENT(SirelleZuli);
PAVOLIA_COMPONENT(SirelleScaleTarget);

void SirelleTouchBody::Describe(Type<SirelleTouchBody>& type) {
    type.Field("touchParticle", &SirelleTouchBody::touchParticle)
        .Field("normalBodyMask", &SirelleTouchBody::normalBodyMask)
        .Method("OnBodyTouchBegin", &SirelleTouchBody::OnBodyTouchBegin)
        .Method("OnBodyTouchEnd", &SirelleTouchBody::OnBodyTouchEnd);
}

// Switches the collider only. Whether a stroke is under way is kept in _touchEnable, so Uncover
// has to end both.
void SirelleTouchBody::setTouchEnable(bool enable) {
    GetComponent<Collider2D>()->SetEnabled(enable);
}

void SirelleTouchBody::OnBodyTouchBegin() {
    _touchEnable = true;
    // Without a fresh start point the first movement would include the jump from where the last
    // stroke ended.
    _previousTouchPos = PointerInWorld();
    LogInfo("OnBodyTouchBegin");
    touchParticle->SetActive(true);
}

void SirelleTouchBody::OnBodyTouchEnd() {
    _touchEnable = false;
    LogInfo("OnBodyTouchEnd");
}

void SirelleTouchBody::LateTick() {
    if (!_touchEnable) return;
    const Vec3 point = PointerInWorld();
    // The exchange stores the new point and yields the old one, so a move from y 1.0 to 0.7 gives
    // -0.3. Upward movement uncovers nothing but still shifts the reference, so each downward part
    // of a rub counts.
    const float dy = point.y - std::exchange(_previousTouchPos, point).y;
    if (dy < 0) Uncover(dy);
    // The release is also read here, after the last movement has been counted, so the stroke's end
    // does not hang on OnBodyTouchEnd.
    if (Input::PointerReleased()) _touchEnable = false;
}

void SirelleTouchBody::Uncover(float dy) {
    const Ref<SceneObject> follower = Object()->Child(0);
    follower->SetLocalPosition(follower->LocalPosition() + Vec3(0, dy, 0));
    // A reference, so the sums below write straight into the mask.
    float& edge = normalBodyMask->maskSize.y;
    edge += dy;
    if (edge > kStrokeEndY) return;

    // An edge at -1.9 moved by -0.2 comes to -2.1, which is past kStrokeEndY, and is then put at
    // -3.1 whatever the stroke's last step was.
    edge = kUncoveredY;
    _touchEnable = false;
    touchParticle->SetActive(false);
    OnSirelleNormalBodyChangeDone.Raise();
    // With the listeners dropped, a further stroke could not start LoseTail again.
    OnSirelleNormalBodyChangeDone.Clear();
    setTouchEnable(false);
}

void SirelleZuli::Describe(Type<SirelleZuli>& type) {
    type.Field("fishBody", &SirelleZuli::fishBody)
        .Field("touchBody", &SirelleZuli::touchBody)
        .Field("zuliFishBodyMat", &SirelleZuli::zuliFishBodyMat)
        .Field("bodyScalesParent", &SirelleZuli::bodyScalesParent);
}

void SirelleZuli::OnFirstFrame() {
    touchBody->OnSirelleNormalBodyChangeDone.Add(this, [this] { StartRoutine(LoseTail()); });
}

void SirelleZuli::ShowTouchZuli() {
    const Vec3 top = touchBody->Object()->Position();
    MakeupPageManager::Instance->uiController->ShowHandTip(top - Vec3(0, 0.5f, 0), top - Vec3(0, 2.5f, 0),
                                                           kHintSeconds);
    touchBody->Object()->Parent()->SetActive(true);
    touchBody->setTouchEnable(true);
}

Routine SirelleZuli::LoseTail() {
    MakeupPageManager::Instance->uiController->HideHandTip();
    BlockLayer::Remove(1);
    const Tween fade = tween::To(this, std::bind_front(&SirelleZuli::GetFishBodyColor, this),
                                 std::bind_front(&SirelleZuli::SetFishBodyColor, this), kWhite.WithAlpha(0), 0.75f);
    co_await fade;
    // The fade leaves the material transparent, so its colour is put back. No wait separates this
    // from hiding the tail, which therefore does not flash up again.
    SetFishBodyColor(kWhite);
    fishBody->Object()->SetActive(false);
    ShowBodyScales();
}

void SirelleZuli::ShowBodyScales() {
    constexpr float kPopSeconds = 0.3f;
    // Each scale starts as the one before it ends: at 0.5, 0.8, 1.1 seconds and so on.
    float delay = 0.5f;
    for (const auto& scale : bodyScalesParent->Children()) {
        tween::Scale(scale, 1, kPopSeconds).With(Ease::OutBack).Delay(delay);
        delay += kPopSeconds;
    }
}

void SirelleScaleTarget::Describe(Type<SirelleScaleTarget>& type) {
    type.Base<HandleTarget>().Field("scarTarget", &SirelleScaleTarget::scarTarget);
}

// Both fades take the same time, so one sprite gives way to the other. The scar has to start out
// transparent for that to show.
void SirelleScaleTarget::ShowScar(float time) {
    tween::Fade(GetComponent<SpriteRenderer>(), 0, time);
    tween::Fade(scarTarget->GetComponent<SpriteRenderer>(), 1, time);
    scarTarget->SetActive(true);
}

}  // namespace pavolia
