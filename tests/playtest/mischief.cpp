/*
 * Throws random pranks into a run, drawn from one seeded generator. MaybeStrike decides whether
 * one is due, Strike picks it by weight, and it then acts through the Player or the Stage, or
 * posts a second finger or a change of focus to the engine directly. Pranks that need the player's
 * own finger go through TakeFinger, which lifts it and, if it was in use, throws Distracted
 * through MaybeStrike to break off the interrupted move. Pranks let frames pass themselves, so
 * striking_ keeps another from starting inside them.
 */
#include "mischief.h"

#include "engine/canvas/pointer_event.h"
#include "engine/graphics/camera.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "moves.h"
#include "tools/drag/sprite_drag.h"
#include "ui/widgets/comm_ui_button_controller.h"

namespace pavolia::playtest {
namespace {

constexpr float kSecondsBetweenPranks = 2.5f;
// Not the pointer 0 that PostingHands uses, so both fingers can be down at once.
constexpr PointerId kSecondFinger = 1;

}  // namespace

void Mischief::MaybeStrike() {
    // The chance grows with the frame's length, so the rate is the same at any frame rate: at 60
    // frames a second it is (1/60) / 2.5, or 1 in 150, about one prank in 2.5 seconds. Anywhere
    // needs the camera.
    if (striking_ || !Camera::Main() || Between(0, kSecondsBetweenPranks) > stage_.FrameTime()) return;
    striking_ = true;
    try {
        Strike();
    } catch (...) {
        // Broken off, perhaps by the scene's end: no prank outlasts that.
        striking_ = false;
        Input::PostRelease({0, 0}, kSecondFinger);
        Input::PostFocus(true);
        throw;
    }
    striking_ = false;
}

void Mischief::Strike() {
    const struct {
        const char* name;
        int weight;
        std::function<void()> play;
    } pranks[] = {
        {"a tap", 3, [this] { TakeFinger([this] { player_.TapAt(Anywhere()); }); }},
        {"a double tap", 2, [this] { TakeFinger([this] { TapTwice(Anywhere()); }); }},
        {"a double tap on something", 5, [this] { TakeFinger([this] { TapTwice(SomethingTempting()); }); }},
        {"a wild drag", 4, [this] { TakeFinger([this] { DragWildly(); }); }},
        {"letting go", 3, [this] { TakeFinger([] {}); }},
        {"a second finger", 3, [this] { UseSecondFinger(); }},
        {"the back key", 1, [this] { player_.PressBack(); }},
        {"losing the focus", 2, [this] { LoseFocus(); }},
        {"a slow frame", 2, [this] { stage_.Step(1); }},
        {"closing a popup", 1, [this] { TakeFinger([this] { PressButtonFor("Close"); }); }},
        {"leaving", 1, [this] { TakeFinger([this] { Leave(); }); }},
    };
    std::vector<int> weights;
    for (const auto& prank : pranks) weights.push_back(prank.weight);
    // The weights add up to 27, so a double tap on something comes 5 times in 27, and leaving
    // once.
    const auto& prank = pranks[std::discrete_distribution(weights.begin(), weights.end())(dice_)];
    LogInfo("mischief: {}", prank.name);
    prank.play();
}

void Mischief::TakeFinger(const std::function<void()>& prank) {
    // Must be read before Release, which clears it. The prank plays to its end before the throw;
    // with the finger idle there is no move to break off, and the caller just goes on.
    const bool wasBusy = player_.IsFingerDown();
    player_.Release();
    prank();
    if (wasBusy) throw Distracted();
}

void Mischief::TapTwice(Vec2 point) {
    player_.TapAt(point);
    player_.Idle(Between(0, 0.3f));
    player_.TapAt(point);
}

void Mischief::DragWildly() {
    player_.Press(SomethingTempting());
    // A fraction left over counts as one more stroke: 2.3 gives three, at 2.3, 1.3 and 0.3.
    for (float strokes = Between(1, 4); strokes > 0; --strokes) player_.SlideTo(Anywhere());
    player_.Release();
}

void Mischief::UseSecondFinger() {
    const Vec2 end = Player::OnScreen(Anywhere());
    Input::PostPress(Player::OnScreen(SomethingTempting()), kSecondFinger);
    player_.Idle(Between(0, 0.2f));
    Input::PostMove(end, kSecondFinger);
    player_.Idle(Between(0, 0.2f));
    Input::PostRelease(end, kSecondFinger);
}

void Mischief::LoseFocus() {
    Input::PostFocus(false);
    player_.Idle(Between(0, 2));
    Input::PostFocus(true);
}

void Mischief::PressButtonFor(std::string_view method) {
    if (const auto canvas = SceneObject::FindWithTag("Canvas")) player_.Tap(ButtonFor(canvas, method));
}

void Mischief::Leave() {
    const auto button = SceneObject::FindComponent<CommUIButtonController>();
    // The dice come last, so they are rolled only when leaving is possible, and then let about 3
    // in 10 through. A departure is used up even if the tap below misses.
    if (departuresLeft_ == 0 || !button || !Player::CanTouch(button->Object()) || Between(0, 1) < 0.7f) return;
    --departuresLeft_;
    if (Between(0, 1) < 0.5f) return PressButtonFor("OnClickHomeButton");
    PressButtonFor("OnClickMapButton");
    player_.Idle(1);
    PressButtonFor("OnClickYES");
}

Vec2 Mischief::Anywhere() {
    // Drawn in a statement of its own, because C++ leaves the order of arguments open, and two
    // draws in one call could swap x and y between compilers.
    const float x = Between(0, Screen::Size().x);
    return Camera::Main()->ScreenToWorld(Vec2(x, Between(0, Screen::Size().y)));
}

Vec2 Mischief::SomethingTempting() {
    const auto canvas = SceneObject::FindWithTag("Canvas");
    if (!canvas) return Anywhere();
    // Canvas elements that show, and sprites as they are.
    std::vector<std::pair<Ref<SceneObject>, bool>> tempting;
    for (const auto& component : canvas->GetComponentsInChildren<Component>()) {
        const Ref<SceneObject> object = component->Object();
        // Leaving is a prank of its own; taken this often, no level would ever be finished.
        const bool leaves = object->GetComponent<CommUIButtonController>();
        if (dynamic_cast<PointerDownHandler*>(component.Get()) && !leaves) tempting.emplace_back(object, true);
    }
    for (const auto& root : SceneObject::Roots()) {
        for (const auto& sprite : root->GetComponentsInChildren<SpriteDrag>())
            tempting.emplace_back(sprite->Object(), false);
    }
    // The first that can be touched, in a random order, is as likely as any other that can: and looking is dear.
    std::shuffle(tempting.begin(), tempting.end(), dice_);
    for (const auto& [object, onCanvas] : tempting) {
        // Sprites are taken without a test, so one that lies under a canvas element can still be
        // chosen.
        if (!onCanvas) return Player::MiddleOf(object);
        if (const auto point = Player::TouchPoint(object)) return *point;
    }
    return Anywhere();
}

}  // namespace pavolia::playtest
