// Tweens: values that change over game time.
//
// A tween starts by itself, eases out-quad unless told otherwise, reads its start value when its delay ends, goes on
// while its target is inactive and dies silently with it. An object and each of its components are separate targets.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace pavolia {

struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle, cheap to copy and harmless once its tween has ended. `co_await` it to wait until it completes or is
/// killed.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenState> state) : state_(state) {}

    Tween With(Ease ease) const;
    Tween With(Curve curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// The end value is added to the start value.
    Tween Relative() const;

    Tween OnComplete(Ref<Tracked> owner, std::function<void()> action) const;

    bool IsActive() const { return state_; }
    /// Stops where it is, without the completion callbacks.
    void Kill() const;
    /// Jumps to the end, with them. An endless tween is left alone.
    void Complete() const;

    Waiting operator co_await() const;

protected:
    friend class Sequence;
    Ref<TweenState> state_;
};

/// Tweens and calls on one timeline. What is put in belongs to the sequence: kill that, by its handle or its target.
class Sequence : public Tween {
public:
    explicit Sequence(Ref<Tracked> target);

    /// After all that is in it so far.
    Sequence Append(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    /// The sequence's target owns `action`.
    Sequence AppendCallback(std::function<void()> action) const;
};

namespace tween {

/// Given the eased progress.
using Apply = std::function<void(float)>;

/// The root of all tweens: `begin` is called when the delay ends.
Tween Custom(Ref<Tracked> target, float seconds, std::function<Apply(bool relative)> begin);

/// Any value with a getter and a setter.
template <class Value, class Get, class Set>
Tween To(Ref<Tracked> target, Get get, Set set, Value end, float seconds) {
    return Custom(target, seconds, [=](bool relative) -> Apply {
        const Value from = get();
        Value to = end;
        if constexpr (requires { from + end; }) to = relative ? from + end : end;
        return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

/// A data member of `target`, which is a pointer or a `Ref`.
template <class Target, class Owner, class Value>
Tween Field(const Target& target, Value Owner::*member, std::type_identity_t<Value> end, float seconds) {
    auto* owner = &*target;
    return To(
        owner, [=] { return owner->*member; }, [=](Value value) { owner->*member = value; }, end, seconds);
}

/// Calls `action` after `seconds` unless `owner` is gone by then. Unlike `Component::After`, it outlasts deactivation.
Tween DelayedCall(Ref<Tracked> owner, float seconds, std::function<void()> action);

Tween Move(Ref<SceneObject> object, Vec3 end, float seconds);
Tween MoveX(Ref<SceneObject> object, float end, float seconds);
Tween MoveY(Ref<SceneObject> object, float end, float seconds);
Tween LocalMove(Ref<SceneObject> object, Vec3 end, float seconds);
Tween LocalMoveX(Ref<SceneObject> object, float end, float seconds);
Tween LocalMoveY(Ref<SceneObject> object, float end, float seconds);
Tween Anchor(Ref<SceneObject> object, Vec2 end, float seconds);
Tween AnchorX(Ref<SceneObject> object, float end, float seconds);
Tween AnchorY(Ref<SceneObject> object, float end, float seconds);
Tween Scale(Ref<SceneObject> object, Vec3 end, float seconds);
Tween Scale(Ref<SceneObject> object, float end, float seconds);
/// The short way round; when relative, by exactly `degrees`, however many turns that is.
Tween Rotate(Ref<SceneObject> object, float degrees, float seconds);
Tween LocalRotate(Ref<SceneObject> object, float degrees, float seconds);

/// Hops `jumps` times, `height` high, to a world position.
Tween Jump(Ref<SceneObject> object, Vec3 end, float height, int jumps, float seconds);
Tween LocalJump(Ref<SceneObject> object, Vec3 end, float height, int jumps, float seconds);

/// Dies down and ends where it began.
Tween ShakePosition(Ref<SceneObject> object, float seconds, Vec2 strength, int shakesPerSecond = 10);

/// On any component with an `alpha` or a `color`.
template <class Target>
Tween Fade(const Target& target, float alpha, float seconds) {
    auto* faded = &*target;
    float* value = nullptr;
    if constexpr (requires { faded->alpha; }) {
        value = &faded->alpha;
    } else {
        value = &faded->color.a;
    }
    return To(
        faded, [value] { return *value; }, [value](float now) { *value = now; }, alpha, seconds);
}

/// On any component with a `color`.
template <class Target>
Tween Tint(const Target& target, Color color, float seconds) {
    return Field(target, &std::remove_reference_t<decltype(*target)>::color, color, seconds);
}

/// The first `fraction` of the letters of `text`, with the markup tags among them whole and closed.
std::string Typed(const std::string& text, float fraction);

/// Raised with the component and the whole text as a typing begins, after its delay.
Event<const Tracked&, const std::string&>& OnTypingStarted();

/// Types `text`, letter by letter, into any component with a `text`.
template <class Target>
Tween TypeText(const Target& target, std::string text, float seconds) {
    auto* label = &*target;
    return Custom(label, seconds, [=](bool) -> Apply {
        OnTypingStarted().Raise(*label, text);
        return [=](float t) { label->text = Typed(text, t); };
    });
}

void Kill(Ref<Tracked> target);
void Complete(Ref<Tracked> target);
bool IsTweening(Ref<Tracked> target);

/// The engine's step.
void StepAll();

}  // namespace tween
}  // namespace pavolia
