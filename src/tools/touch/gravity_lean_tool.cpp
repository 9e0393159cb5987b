/*
 * Turns target to endEulerAngles in one of two modes. After begin, Tick turns it while the device
 * is tilted far enough the right way; after a tap or manualTrigger, it turns by itself at a higher
 * speed. Both modes go through Turn and finish in Tick, which calls end and then raises
 * onFinished. With neither flag set, Tick does nothing beyond filling in an empty target.
 */
#include "tools/touch/gravity_lean_tool.h"

#include "core/messenger.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "tools/touch/sprite_touch.h"

namespace pavolia {
namespace {

constexpr float kFullTurn = 360;
/// In g.
constexpr float kLeastTilt = 0.1f;
/// Degrees a second, and the degrees within which the goal is reached.
constexpr float kTiltSpeed = 80;
constexpr float kTiltTolerance = 1;
constexpr float kAutoSpeed = 300;
constexpr float kAutoTolerance = 2;

}  // namespace

PAVOLIA_COMPONENT(GravityLeanTool);

void GravityLeanTool::Describe(Type<GravityLeanTool>& type) {
    type.Field("endEulerAngles", &GravityLeanTool::endEulerAngles)
        .Field("target", &GravityLeanTool::target)
        .Field("enableSpriteTouchTrigger", &GravityLeanTool::enableSpriteTouchTrigger)
        .Method("begin", &GravityLeanTool::begin)
        .Method("end", &GravityLeanTool::end)
        .Method("manualTrigger", &GravityLeanTool::manualTrigger)
        .Method("onTouchDown", &GravityLeanTool::onTouchDown)
        .Method("showIndicator", &GravityLeanTool::showIndicator)
        .Method("hideIndicator", &GravityLeanTool::hideIndicator);
}

void GravityLeanTool::begin() {
    showIndicator();
    // A second begin while tilting is on only shows the indicator again, so the tap handler is not
    // added twice.
    if (std::exchange(_enableRotate, true)) return;
    if (const auto touch = TapTrigger()) {
        touch->onDown.Add(this, &GravityLeanTool::onTouchDown);
        touch->SetEnabled(true);
    }
}

// Stops the tilting and the listening for taps, but leaves _isManualTrigger alone, so a turn that
// manualTrigger has started runs on.
void GravityLeanTool::end() {
    if (const auto touch = TapTrigger()) touch->onDown.Remove(this, &GravityLeanTool::onTouchDown);
    _enableRotate = false;
    hideIndicator();
}

void GravityLeanTool::manualTrigger() {
    end();
    _isManualTrigger = true;
}

void GravityLeanTool::showIndicator() {
    // The flag is true for a negative goal, and so tells the two tilt directions apart.
    Messenger::DispatchEvent(EVENT_SHOW_LEAN, Object()->Position(), endEulerAngles < 0);
}

void GravityLeanTool::hideIndicator() {
    Messenger::DispatchEvent(EVENT_HIDE_LEAN);
}

void GravityLeanTool::Tick() {
    if (!target) target = Object();
    if (_enableRotate) {
        const float direction = glm::sign(endEulerAngles);
        // A positive goal needs an x below -0.1 and a negative one an x above 0.1. A goal of 0 has
        // no direction, so tilting does not turn the target at all.
        if (-Input::Acceleration().x * direction > kLeastTilt) Turn(direction * kTiltSpeed * Time::Delta());
    } else if (_isManualTrigger) {
        // The sign comes from what remains, not from the goal, so this turn goes the short way
        // whatever the starting angle.
        Turn(glm::sign(Remaining()) * kAutoSpeed * Time::Delta());
    } else {
        return;
    }
    // The tolerance depends on _enableRotate, so this test has to come before end clears it. A
    // target that is already close enough finishes without any tilt.
    if (std::abs(Remaining()) >= (_enableRotate ? kTiltTolerance : kAutoTolerance)) return;
    _isManualTrigger = false;
    end();
    // Both flags are down by now, so a listener may call begin again.
    onFinished.Raise();
}

Ref<SpriteTouch> GravityLeanTool::TapTrigger() const {
    return enableSpriteTouchTrigger ? GetComponent<SpriteTouch>() : nullptr;
}

float GravityLeanTool::Remaining() const {
    // The result lies between -180 and 180. For a goal of 30 and a rotation of 350, the difference
    // of -320 becomes 40.
    return std::remainder(endEulerAngles - target->LocalRotation(), kFullTurn);
}

void GravityLeanTool::Turn(float step) {
    const float remaining = Remaining();
    // Only a step towards the goal is cut short. At 300 degrees a second, a frame of 1/60 s makes
    // a step of 5; with 3 left, the target turns by 3 and lands on the goal instead of swinging
    // around it.
    const bool wouldPass = step * remaining > 0 && std::abs(step) > std::abs(remaining);
    target->SetLocalRotation(target->LocalRotation() + (wouldPass ? remaining : step));
}

}  // namespace pavolia
