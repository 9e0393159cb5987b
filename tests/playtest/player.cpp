#include "player.h"

#include "engine/canvas/event_system.h"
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
/// Where a child presses an element, as fractions of its size from its middle: there first, and else where it shows,
/// as a picture with a gap in its middle does at its sides.
constexpr Vec2 kTouchPlaces[] = {{0, 0},         {0.25f, 0},      {-0.25f, 0},     {0, 0.25f},      {0, -0.25f},
                                 {0.25f, 0.25f}, {-0.25f, 0.25f}, {0.25f, -0.25f}, {-0.25f, -0.25f}};

bool IsOnScreen(Vec2 screenPoint) {
    return Rect::Between({0, 0}, Screen::Size()).Contains(screenPoint);
}

Vec2 MiddleOfRect(const SceneObject& object) {
    return object.WorldMatrix().Point(object.LocalRect().Center());
}

/// Whether the element shows at that point: without it, the screen would look otherwise there.
bool IsSeenAt(const SceneObject& element, Vec2 screenPoint) {
    const Color difference = Display::ReadPoint(screenPoint) - Display::ReadPoint(screenPoint, &element);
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

std::optional<Vec2> Player::TouchPoint(Ref<SceneObject> element) {
    if (!element || !element->IsActiveInHierarchy()) return std::nullopt;
    const Rect rect = element->LocalRect();
    for (const Vec2 fraction : kTouchPlaces) {
        const Vec2 point = element->WorldMatrix().Point(rect.Center() + fraction * rect.Size());
        const Vec2 screenPoint = OnScreen(point);
        const Ref<SceneObject> hit = IsOnScreen(screenPoint) ? EventSystem::Raycast(screenPoint) : nullptr;
        if (hit && hit->IsInside(element) && IsSeenAt(*element, screenPoint)) return point;
    }
    return std::nullopt;
}

bool Player::CanTouchWorld(Vec2 point) {
    return IsOnScreen(OnScreen(point)) && !EventSystem::Raycast(OnScreen(point));
}

Vec2 Player::MiddleOf(Ref<SceneObject> object) {
    const auto collider = object->GetComponent<Collider2D>();
    return collider ? collider->Bounds().Center() : MiddleOfRect(*object);
}

bool Player::Grab(Ref<SceneObject> element) {
    const auto point = TouchPoint(element);
    if (point) Press(*point);
    return point.has_value();
}

bool Player::Tap(Ref<SceneObject> element) {
    const auto point = TouchPoint(element);
    if (point) TapAt(*point);
    return point.has_value();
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
