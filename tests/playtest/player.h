// The playtest's hands. It reads the scene to see where things are, but acts only as a child can: by touch and by the
// back key. Every action takes frames of game time.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/scene/scene_object.h"
#include "hands.h"

namespace pavolia::playtest {

/// What the player needs from the run that it plays in.
class Stage {
public:
    virtual float FrameTime() const = 0;
    /// Runs one frame. It may throw to break off the move that is being made.
    virtual void Frame() = 0;
    /// Runs one frame of any length, with no prank before it.
    virtual void Step(float seconds) = 0;
    virtual void Reach(const std::string& milestone) = 0;
    virtual void Expect(const std::string& what) = 0;

protected:
    ~Stage() = default;
};

/// Points are in the world, which the canvas shares.
class Player {
public:
    Player(Stage& stage, Hands& hands, unsigned seed) : stage_(stage), hands_(hands), dice_(seed) {}

    /// Something new has been achieved or is worth a look. The first time in a visit to a scene, it proves that the
    /// player is not stuck, and saves a screenshot.
    void Reach(const std::string& milestone) { stage_.Reach(milestone); }
    /// What to name if the player gets no further.
    void Expect(const std::string& what) { stage_.Expect(what); }

    void Idle(float seconds);
    /// From 0 up to, but never, `count`; by the seed.
    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(dice_); }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        std::shuffle(items.begin(), items.end(), dice_);
    }

    /// Where a child would press a canvas element and reach it: a point on the screen where it shows, and where neither
    /// a picture nor a raycast target covers it. Its middle if that will do.
    static std::optional<Vec2> TouchPoint(Ref<SceneObject> element);
    static bool CanTouch(Ref<SceneObject> element) { return TouchPoint(element).has_value(); }
    /// Whether a press there would get past the canvas, to the sprites.
    static bool CanTouchWorld(Vec2 point);
    static Vec2 OnScreen(Vec2 point);
    /// The middle of the object's collider or rectangle.
    static Vec2 MiddleOf(Ref<SceneObject> object);

    /// These do nothing, and say so, when the element cannot be touched.
    bool Tap(Ref<SceneObject> element);
    bool Grab(Ref<SceneObject> element);

    void TapAt(Vec2 point);
    void Press(Vec2 point);
    /// At a child's pace, and never off the screen.
    void SlideTo(Vec2 point);
    /// Slides so that `carried`, which follows the finger, comes to `point`.
    void Carry(Ref<SceneObject> carried, Vec2 point);
    /// Makes small circles for as long as `goOn` says, and `seconds` at most.
    void Rub(float radius, float seconds, const std::function<bool()>& goOn);
    void Release();
    void PressBack();

    Vec2 Finger() const;
    bool IsFingerDown() const { return down_; }

private:
    void MoveFinger(Vec2 point);

    Stage& stage_;
    Hands& hands_;
    std::mt19937 dice_;
    Vec2 fingerOnScreen_{0};
    bool down_ = false;
};

}  // namespace pavolia::playtest
