#include "player.h"

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/physics/collider_2d.h"
#include "engine/system/application.h"

namespace pavolia::playtest {
namespace {

constexpr float kUnitsPerSecond = 9;
constexpr float kTapSeconds = 0.08f;
/// The least change in any channel that a child could make out.
constexpr float kVisibleDifference = 0.05f;

bool IsOnScreen(Vec2 screenPoint) {
    return Rect::Between({0, 0}, Screen::Size()).Contains(screenPoint);
}

Vec2 MiddleOfRect(const SceneObject& object) {
    return object.WorldMatrix().Point(object.LocalRect().Center());
}

/// Whether the element's pictures show at that point: without them, the screen would look otherwise there. They are
/// made clear only while that one pixel is drawn, and no frame runs meanwhile.
bool IsSeenAt(const SceneObject& element, Vec2 screenPoint) {
    const Color seen = Display::ReadPoint(screenPoint);
    std::vector<std::pair<Ref<Graphic>, float>> alphas;
    for (const auto& graphic : element.GetComponentsInChildren<Graphic>()) {
        alphas.emplace_back(graphic, std::exchange(graphic->color.a, 0.0f));
    }
    const Color unseen = Display::ReadPoint(screenPoint);
    for (const auto& [graphic, alpha] : alphas) graphic->color.a = alpha;
    const Color difference = seen - unseen;
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) >= kVisibleDifference;
}

}  // namespace

void Player::Idle(float seconds) {
    do stage_.Frame();
    while ((seconds -= stage_.FrameTime()) > 0);
}

Vec2 Player::OnScreen(Vec2 point) {
    return Camera::Main()->WorldToScreen(Vec3(point, 0));
}

bool Player::CanTouch(Ref<SceneObject> element) {
    if (!element || !element->IsActiveInHierarchy()) return false;
    const Vec2 screenPoint = OnScreen(MiddleOfRect(*element));
    const Ref<SceneObject> hit = IsOnScreen(screenPoint) ? EventSystem::Raycast(screenPoint) : nullptr;
    return hit && hit->IsInside(element) && IsSeenAt(*element, screenPoint);
}

bool Player::CanTouchWorld(Vec2 point) {
    return IsOnScreen(OnScreen(point)) && !EventSystem::Raycast(OnScreen(point));
}

Vec2 Player::MiddleOf(Ref<SceneObject> object) {
    const auto collider = object->GetComponent<Collider2D>();
    return collider ? collider->Bounds().Center() : MiddleOfRect(*object);
}

bool Player::Grab(Ref<SceneObject> element) {
    if (!CanTouch(element)) return false;
    Press(MiddleOfRect(*element));
    return true;
}

bool Player::Tap(Ref<SceneObject> element) {
    if (!CanTouch(element)) return false;
    TapAt(MiddleOfRect(*element));
    return true;
}

void Player::TapAt(Vec2 point) {
    Press(point);
    Idle(kTapSeconds);
    Release();
}

void Player::Press(Vec2 point) {
    fingerOnScreen_ = OnScreen(point);
    down_ = true;
    hands_.Press(fingerOnScreen_);
    stage_.Frame();
}

void Player::Release() {
    if (!std::exchange(down_, false)) return;
    hands_.Release(fingerOnScreen_);
    stage_.Frame();
}

void Player::PressBack() {
    hands_.PressBack();
    stage_.Frame();
}

Vec2 Player::Finger() const {
    return Camera::Main()->ScreenToWorld(fingerOnScreen_);
}

void Player::MoveFinger(Vec2 point) {
    fingerOnScreen_ = glm::clamp(OnScreen(point), Vec2(1), Screen::Size() - 1.0f);
    hands_.Move(fingerOnScreen_);
    stage_.Frame();
}

void Player::SlideTo(Vec2 point) {
    const Vec2 from = Finger();
    const float frames = std::max(1.0f, std::ceil(glm::distance(from, point) / kUnitsPerSecond / stage_.FrameTime()));
    for (float frame = 1; frame <= frames; ++frame) MoveFinger(Lerp(from, point, frame / frames));
}

void Player::Carry(Ref<SceneObject> carried, Vec2 point) {
    // What is carried lags behind, may grow or turn, and may be taken out of the hand on the way.
    for (int attempt = 0; attempt < 3 && carried; ++attempt) {
        const Vec2 missing = point - Vec2(carried->Position());
        if (glm::length(missing) < 0.1f) return;
        SlideTo(Finger() + missing);
        Idle(0.1f);
    }
}

void Player::Rub(float radius, float seconds, const std::function<bool()>& goOn) {
    constexpr float kRadiansPerSecond = 12;
    const Vec2 middle = Finger();
    for (float time = 0; time < seconds && goOn(); time += stage_.FrameTime()) {
        const float angle = time * kRadiansPerSecond;
        MoveFinger(middle + radius * Vec2(std::sin(angle), std::cos(angle)));
    }
}

}  // namespace pavolia::playtest
