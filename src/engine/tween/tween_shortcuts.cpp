// The ready-made tweens of tween.h: an object's pose, and typed text.
#include <numbers>

#include "engine/system/random.h"
#include "engine/tween/tween.h"

namespace pavolia::tween {
namespace {

/// One of an object's pose values.
template <class Value>
struct Pose {
    // Pointers to members, so that one helper can serve world, local, anchored, scale and rotation
    // values alike. The object they act on is given only when a tween is built.
    Value (SceneObject::*get)() const;
    void (SceneObject::*set)(Value);
};

constexpr Pose<Vec3> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Pose<Vec3> kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Pose<Vec2> kAnchored{&SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition};
constexpr Pose<Vec3> kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Pose<float> kRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Pose<float> kLocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};
constexpr int kX = 0;
constexpr int kY = 1;

// Both callbacks hold the object by its plain address, so it must still exist whenever they are
// called.
template <class Value>
Tween Whole(SceneObject& object, Pose<Value> pose, Value end, float seconds) {
    return To(&object, std::bind_front(pose.get, &object), std::bind_front(pose.set, &object), end, seconds);
}

// The setter reads the whole value afresh in each step and replaces one axis of it. A MoveX and a
// MoveY can therefore run on one object at the same time without undoing each other.
template <class Value>
Tween OneAxis(SceneObject& object, Pose<Value> pose, int axis, float end, float seconds) {
    const auto get = [&object, pose, axis] { return (object.*pose.get)()[axis]; };
    const auto set = [&object, pose, axis](float now) {
        Value value = (object.*pose.get)();
        value[axis] = now;
        (object.*pose.set)(value);
    };
    return To(&object, get, set, end, seconds);
}

// The start angle is read when the inner function is called with `relative`, not when the tween is
// built, so a turn that waits its time starts from the angle the object has by then.
Tween Turn(SceneObject& object, Pose<float> pose, float degrees, float seconds) {
    return Custom(&object, seconds, [&object, pose, degrees](bool relative) -> Apply {
        const float from = (object.*pose.get)();
        // An absolute turn takes the shorter way round: from 350 to 10 the difference is -340, the
        // remainder is 20, and the object ends at 370, which looks the same as 10. A relative turn
        // is taken as given, so 720 makes two full turns.
        const float by = relative ? degrees : std::remainder(degrees - from, 360.0f);
        return [&object, pose, from, by](float t) { (object.*pose.set)(from + by * t); };
    });
}

// Adds a parabola to a straight line. 4 * u * (1 - u) is 0 at both ends of a jump and 1 in its
// middle, so `height` is the true peak. With two jumps, t = 0.25 gives u = 0.5, the top of the
// first; at t = 1 the fraction is 0 again and the object lands exactly on `to`.
Tween Hop(SceneObject& object, Pose<Vec3> pose, Vec3 end, float height, int jumps, float seconds) {
    const auto begin = [=, &object](bool relative) -> Apply {
        const Vec3 from = (object.*pose.get)();
        const Vec3 to = relative ? from + end : end;
        return [=, &object](float t) {
            const float inJump = glm::fract(t * static_cast<float>(jumps));
            (object.*pose.set)(Lerp(from, to, t) + Vec3(0, 4 * height * inJump * (1 - inJump), 0));
        };
    };
    // Linear time makes all jumps equally long, seconds / jumps each.
    return Custom(&object, seconds, begin).With(Ease::Linear);
}

// The factor 1 - t fades the swing to nothing, so the shake ends at rest for whatever number of
// swings. `swings` counts half waves: strength 1 and 2 swings give 0.75 at t = 0.25.
float Wobble(float strength, float swings, float t) {
    return strength * (1 - t) * std::sin(t * swings * std::numbers::pi_v<float>);
}

/// The two axes swing at different rates, so that the shake has no one direction.
Vec3 Wobble(Vec2 strength, float swings, float t) {
    return {Wobble(strength.x, swings, t), Wobble(strength.y, swings * 1.3f, t), 0};
}

/// The tag or the UTF-8 letter that `text` starts with.
std::string_view FirstToken(std::string_view text) {
    // Only a slash or a small letter after '<' can open a tag, so "<3" stays ordinary text.
    const bool mayBeTag = text.size() > 2 && text[0] == '<' && (text[1] == '/' || (text[1] >= 'a' && text[1] <= 'z'));
    // Without a closing '>' the '<' counts as a letter.
    if (const std::size_t close = mayBeTag ? text.find('>') : text.npos; close != text.npos) {
        return text.substr(0, close + 1);
    }
    // Starting at 1 keeps the token from being empty, which lets the loop in Typed move on.
    // Continuation bytes have the form 10xxxxxx and stay with their first byte: a letter stored as
    // c3 a9 is one token of length 2.
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
    return text.substr(0, length);
}

bool IsTag(std::string_view token) {
    return token.size() > 2 && token[0] == '<';
}

}  // namespace

Tween Move(Ref<SceneObject> object, Vec3 end, float seconds) {
    return Whole(*object, kPosition, end, seconds);
}

Tween MoveX(Ref<SceneObject> object, float end, float seconds) {
    return OneAxis(*object, kPosition, kX, end, seconds);
}

Tween MoveY(Ref<SceneObject> object, float end, float seconds) {
    return OneAxis(*object, kPosition, kY, end, seconds);
}

Tween LocalMove(Ref<SceneObject> object, Vec3 end, float seconds) {
    return Whole(*object, kLocalPosition, end, seconds);
}

Tween LocalMoveX(Ref<SceneObject> object, float end, float seconds) {
    return OneAxis(*object, kLocalPosition, kX, end, seconds);
}

Tween LocalMoveY(Ref<SceneObject> object, float end, float seconds) {
    return OneAxis(*object, kLocalPosition, kY, end, seconds);
}

Tween Anchor(Ref<SceneObject> object, Vec2 end, float seconds) {
    return Whole(*object, kAnchored, end, seconds);
}

Tween AnchorX(Ref<SceneObject> object, float end, float seconds) {
    return OneAxis(*object, kAnchored, kX, end, seconds);
}

Tween AnchorY(Ref<SceneObject> object, float end, float seconds) {
    return OneAxis(*object, kAnchored, kY, end, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 end, float seconds) {
    return Whole(*object, kScale, end, seconds);
}

Tween Scale(Ref<SceneObject> object, float end, float seconds) {
    return Scale(object, Vec3(end), seconds);
}

Tween Rotate(Ref<SceneObject> object, float degrees, float seconds) {
    return Turn(*object, kRotation, degrees, seconds);
}

Tween LocalRotate(Ref<SceneObject> object, float degrees, float seconds) {
    return Turn(*object, kLocalRotation, degrees, seconds);
}

Tween Jump(Ref<SceneObject> object, Vec3 end, float height, int jumps, float seconds) {
    return Hop(*object, kPosition, end, height, jumps, seconds);
}

Tween LocalJump(Ref<SceneObject> object, Vec3 end, float height, int jumps, float seconds) {
    return Hop(*object, kLocalPosition, end, height, jumps, seconds);
}

Tween ShakePosition(Ref<SceneObject> object, float seconds, Vec2 strength, int shakesPerSecond) {
    // At least two swings, so that even a short shake goes to both sides: 0.1 seconds at 10 per
    // second would give only one.
    const float swings = std::max(2.0f, seconds * static_cast<float>(shakesPerSecond));
    const auto begin = [=](bool) -> Apply {
        // The rest position is read as the shake begins and is where it ends, so the object should
        // be standing still at that time.
        const Vec3 rest = object->LocalPosition();
        const Vec2 first = Random::Int(0, 2) == 0 ? strength : -strength;
        return [=](float t) { object->SetLocalPosition(rest + Wobble(first, swings, t)); };
    };
    return Custom(&*object, seconds, begin).With(Ease::Linear);
}

// Tags are kept whole and use up no letters. "<b>Hi</b>" at 0.5 has two letters, of which one is
// shown: "<b>H</b>".
std::string Typed(const std::string& text, float fraction) {
    std::vector<std::string_view> tokens;
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(tokens.back().size())) {
        tokens.push_back(FirstToken(rest));
    }
    const auto letters = tokens.size() - std::ranges::count_if(tokens, IsTag);
    // The clamp holds a fraction outside 0 to 1 within the text.
    long lettersLeft = std::lround(Clamp01(fraction) * static_cast<float>(letters));
    std::string typed;
    // Tags past the last letter stay too: they enclose nothing, and close what is open.
    for (const std::string_view token : tokens) {
        // The count goes down only for letters, since a tag ends the test before it.
        if (IsTag(token) || lettersLeft-- > 0) typed += token;
    }
    return typed;
}

}  // namespace pavolia::tween
