/*
 * Queues posted input events and turns them into one consistent picture per frame. `BeginFrame`
 * clears the marks of the last frame, then applies events from the front until one would hide
 * something that has just happened, and leaves the rest queued. Order holds across pointers: a
 * waiting event also holds back those behind it. The getters read one shared `InputState`, which
 * stays the same between two calls of `BeginFrame` except for the acceleration.
 */
#include "engine/input/input.h"

#include <optional>
#include <vector>

#include "engine/system/global.h"

namespace pavolia {
namespace {

struct PostedEvent {
    enum class Kind { Press, Move, Release, Back, FocusGained, FocusLost };

    Kind kind;
    Vec2 position{0};
    PointerId id = kMousePointer;
};

struct InputState {
    std::vector<PostedEvent> posted;
    // An entry is either held or was lifted in this frame.
    std::vector<Pointer> touches;
    std::optional<Pointer> mouse;
    // A copy, so that the position outlives the entry of a lifted finger.
    Pointer primary;
    Vec3 acceleration{0};
    bool multiTouch = true;
    bool backPressed = false;
    bool focused = true;
    bool focusChanged = false;

    template <class Visit>
    void ForEachPointer(Visit visit) {
        for (Pointer& touch : touches) visit(touch);
        if (mouse) visit(*mouse);
    }

    Pointer* Find(PointerId id) {
        if (id == kMousePointer) return mouse ? &*mouse : nullptr;
        const auto found = std::ranges::find(touches, id, &Pointer::id);
        return found == touches.end() ? nullptr : &*found;
    }

    bool Any(bool Pointer::*flag) const { return (mouse && *mouse.*flag) || std::ranges::any_of(touches, flag); }

    void ForgetLastFrame() {
        const auto settle = [](Pointer& p) { p = {.id = p.id, .position = p.position, .held = p.held}; };
        // This must come before `settle`, which clears the `released` flag that it looks for. The
        // mouse stays, since it has a position even with no button down.
        std::erase_if(touches, [](const Pointer& touch) { return touch.released; });
        ForEachPointer(settle);
        settle(primary);
        backPressed = focusChanged = false;
    }

    // Just after `ForgetLastFrame` no flag is set, so the first event of a frame never waits and
    // the queue moves on. Two quick taps posted together (press, release, press, release) spread
    // over four frames.
    bool MustWait(const PostedEvent& event) {
        using enum PostedEvent::Kind;
        const Pointer* pointer = Find(event.id);
        switch (event.kind) {
            case Press:
                // A lifted finger is still listed, so a press now could list its id twice, or
                // replace `primary` before its release was seen.
                return Any(&Pointer::released);
            case Move:
            case Release:
                // Moves wait as well, so in the frame of a press the position is where the pointer
                // went down.
                return pointer && (pointer->pressed || pointer->released);
            case Back:
                return backPressed;
            case FocusGained:
            case FocusLost:
                // Losing the focus lifts held pointers, which would put a press and its release
                // into one frame.
                return focusChanged || Any(&Pointer::pressed);
        }
        return false;
    }

    void Apply(const PostedEvent& event) {
        using enum PostedEvent::Kind;
        switch (event.kind) {
            case Press:
                return PressPointer(event.id, event.position);
            case Move:
                return MovePointer(event.id, event.position);
            case Release:
                // Moving first puts the last stretch into `delta`. A pointer that is not held,
                // such as a hovering mouse or one already lifted by a loss of focus, gets no
                // second release.
                MovePointer(event.id, event.position);
                if (Pointer* pointer = Find(event.id); pointer && pointer->held) Lift(*pointer);
                return;
            case Back:
                backPressed = true;
                return;
            case FocusGained:
            case FocusLost:
                return SetFocus(event.kind == FocusGained);
        }
    }

    void PressPointer(PointerId id, Vec2 position) {
        const Pointer* known = Find(id);
        const bool first = !Any(&Pointer::held);
        // A finger ignored here gets no entry, so its later moves and release find nothing to
        // change.
        if ((known && known->held) || (!first && !multiTouch)) return;

        const Pointer pointer{.id = id, .position = position, .held = true, .pressed = true};
        if (first) primary = pointer;
        if (id == kMousePointer) {
            mouse = pointer;
        } else {
            touches.push_back(pointer);
            if (first) mouse.reset();
        }
    }

    void MovePointer(PointerId id, Vec2 position) {
        // A mouse that moves without a press becomes the pointer too, but not while fingers are
        // listed.
        if (id == kMousePointer && touches.empty()) {
            if (!mouse) mouse = Pointer{.position = position};
            primary.id = kMousePointer;
        }
        if (Pointer* pointer = Find(id)) {
            // Several moves may fall into one frame: from x = 10 to 13 and then to 15 gives a
            // delta of 3 + 2 = 5.
            pointer->delta += position - pointer->position;
            pointer->position = position;
        }
    }

    static void Lift(Pointer& pointer) {
        pointer.held = false;
        pointer.released = true;
    }

    void SetFocus(bool focus) {
        focusChanged = focus != focused;
        focused = focus;
        if (focus) return;
        ForEachPointer([](Pointer& pointer) {
            if (!pointer.held) return;
            Lift(pointer);
            pointer.cancelled = true;
        });
    }
};

InputState& State() {
    return Global<InputState>();
}

}  // namespace

Vec2 Input::PointerPosition() {
    return State().primary.position;
}

bool Input::PointerHeld() {
    return State().primary.held;
}

bool Input::PointerPressed() {
    return State().primary.pressed;
}

bool Input::PointerReleased() {
    return State().primary.released;
}

std::span<const Pointer> Input::Touches() {
    return State().touches;
}

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

const Pointer* Input::Mouse() {
    return State().Find(kMousePointer);
}

void Input::SetMultiTouch(bool on) {
    State().multiTouch = on;
}

Vec3 Input::Acceleration() {
    return State().acceleration;
}

bool Input::BackPressed() {
    return State().backPressed;
}

bool Input::HasFocus() {
    return State().focused;
}

bool Input::FocusChanged() {
    return State().focusChanged;
}

void Input::PostPress(Vec2 position, PointerId id) {
    State().posted.push_back({PostedEvent::Kind::Press, position, id});
}

void Input::PostMove(Vec2 position, PointerId id) {
    State().posted.push_back({PostedEvent::Kind::Move, position, id});
}

void Input::PostRelease(Vec2 position, PointerId id) {
    State().posted.push_back({PostedEvent::Kind::Release, position, id});
}

void Input::PostAcceleration(Vec3 acceleration) {
    // Bypasses the queue, so the newest reading replaces the last at once.
    State().acceleration = acceleration;
}

void Input::PostBack() {
    State().posted.push_back({PostedEvent::Kind::Back});
}

void Input::PostFocus(bool focused) {
    State().posted.push_back({focused ? PostedEvent::Kind::FocusGained : PostedEvent::Kind::FocusLost});
}

void Input::BeginFrame() {
    InputState& state = State();
    state.ForgetLastFrame();

    auto next = state.posted.begin();
    while (next != state.posted.end() && !state.MustWait(*next)) state.Apply(*next++);
    state.posted.erase(state.posted.begin(), next);

    // If the entry is gone, `primary` keeps its last position, with its flags already settled.
    if (const Pointer* primary = state.Find(state.primary.id)) state.primary = *primary;
}

}  // namespace pavolia
