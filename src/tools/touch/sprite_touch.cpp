/*
 * Turns pointer input into onDown, onClick and onUp for one collider. Poll remembers a press that
 * hit the collider and judges the release by its length and place. SpriteTouch polls from its own
 * Tick, while SpriteTouchLock leaves that to a helper component on the same object.
 * SpriteTouchScale does not use Poll: it reacts to the collider's press and release callbacks.
 */
#include "tools/touch/sprite_touch.h"

#include "core/input_util.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "engine/tween/tween.h"

namespace pavolia {

PAVOLIA_COMPONENT(SpriteTouch);
PAVOLIA_COMPONENT(SpriteTouchLock);
PAVOLIA_COMPONENT(SpriteTouchScale);

void SpriteTouch::Describe(Type<SpriteTouch>& type) {
    type.Field("layerMask", &SpriteTouch::layerMask)
        .Field("checkOnUI", &SpriteTouch::checkOnUI)
        .Field("onDown", &SpriteTouch::onDown)
        .Field("onClick", &SpriteTouch::onClick)
        .Field("onUp", &SpriteTouch::onUp)
        .Method("SetTouchEnable", &SpriteTouch::SetTouchEnable);
}

bool SpriteTouch::touchEnable() const {
    const auto collider = GetComponent<Collider2D>();
    return collider && collider->IsEnabled();
}

void SpriteTouch::SetTouchEnable(bool enable) {
    // The collider itself is the switch. Turning it off during a press means that the release is
    // not reported.
    if (const auto collider = GetComponent<Collider2D>()) collider->SetEnabled(enable);
}

void SpriteTouch::Poll() {
    constexpr double kLongestClick = 0.5;
    if (Input::PointerPressed()) {
        // A press over the UI or on something else leaves the state as it was and raises nothing.
        if ((checkOnUI && InputUtil::CheckMouseOnUI()) || !IsUnderPointer()) return;
        m_isDown = true;
        m_touchTimeDelta = Time::RealNow();
        onDown.Raise();
    } else if (Input::PointerReleased() && m_isDown && touchEnable()) {
        const bool isShort = Time::RealNow() - m_touchTimeDelta < kLongestClick;
        // With the lock, a release after 0.5 s or more ends here, with neither onClick nor onUp.
        if (!isShort && !ReportsLongPresses()) return;
        // A click also needs the focus and the pointer still on the collider. A press of 0.3 s
        // that is let go elsewhere raises onUp alone; let go on the sprite, it raises onClick and
        // then onUp.
        if (isShort && Input::HasFocus() && IsUnderPointer()) onClick.Raise();
        m_isDown = false;
        onUp.Raise();
    }
}

bool SpriteTouch::IsUnderPointer() const {
    const auto top = Physics2D::OverlapPoint(Camera::Main()->ScreenToWorld(Input::PointerPosition()), {layerMask});
    // The first test matters when nothing is hit and the object has no collider: two empty
    // references would compare equal.
    return top && top == GetComponent<Collider2D>();
}

/// Ticks for the lock, which gets no ticks while it is disabled.
class SpriteTouchLock::Poller : public Component {
public:
    void Tick() override {
        if (lock) lock->Poll();
    }

    Ref<SpriteTouchLock> lock;
};

void SpriteTouchLock::OnCreate() {
    // The lock's own Tick is empty, so it is not polled a second time while it is enabled.
    Object()->AddComponent<Poller>()->lock = this;
}

void SpriteTouchScale::Describe(Type<SpriteTouchScale>& type) {
    type.Field("scale", &SpriteTouchScale::scale)
        .Field("during", &SpriteTouchScale::during)
        .Field("baseScale", &SpriteTouchScale::baseScale);
}

void SpriteTouchScale::ScaleTo(float factor) {
    // Scales from baseScale, not from the current size, so quick repeated presses do not add up. A
    // sprite whose resting scale is not 1 needs baseScale set to match, since a release goes back
    // to exactly that.
    if (IsEnabled()) tween::Scale(Object(), baseScale * factor, during);
}

}  // namespace pavolia
