// The HUD controller of every level: the top buttons, the hand hint and the checklist.
#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace pavolia {

class UIDrag;

/// How long the hand takes to show a drag or a stroke.
inline constexpr float kHintSeconds = 1.5f;
/// A child who has not touched the screen for this long is shown again what to do.
inline constexpr float kIdleSecondsToHint = 8;

class LevelHud : public Component {
public:
    /// The arguments of `ShowHandTip` as the one value that a scene's listener can give.
    struct HandPath {
        static void Describe(Type<HandPath>& type);

        /// The hand taps `place`.
        static HandPath TapAt(Vec3 place);
        /// The hand carries the drag's target from where it rests to where its trigger is on `goal`, so that a child
        /// who copies the hand reaches `goal` with the point of the tool that works.
        static HandPath Carrying(const UIDrag& drag, Vec3 goal);

        Vec3 start{0};
        Vec3 end{0};
        float during = kHintSeconds;
    };

    static void Describe(Type<LevelHud>& type);

    void Tick() override;
    /// Once the hand has moved for the frame, it faces the way that keeps its picture on the screen.
    void LateTick() override;

    /// The HUD's entrance.
    virtual Routine ShowUI(float delay) = 0;

    /// The hand glides from `start` to `end`, in the world, again and again until it is hidden. Its picture is drawn
    /// beside the fingertip at its middle; where that would pass the right edge of the screen, it points from the other
    /// side.
    void ShowHandTip(Vec3 start, Vec3 end, float during);
    void ShowHandTip(const HandPath& path) { ShowHandTip(path.start, path.end, path.during); }
    /// A reminder rather than a step's own hint: the hand goes at the child's next touch. A step's own hint that is
    /// showing stays.
    void Remind(const HandPath& path);
    void HideHandTip();
    bool HandTipShown() const { return handTip->IsActive(); }
    void ShowProgressPopup(Ref<SceneObject> btn);

    Ref<SceneObject> btnHome;
    Ref<SceneObject> btnMoregame;
    Ref<SceneObject> handTip;

protected:
    /// The last step of every entrance.
    Routine DropInTopButtons();

private:
    /// Mirrors the hand about its fingertip if its picture would otherwise pass the right edge of the screen where it
    /// stands. Mirrored for the whole glide, a hand coming from the bar at the left edge would begin off the screen.
    void FaceTheWay();

    Tween m_HandTipQue;
    /// The frame in which the hand was shown as a reminder; none while it shows a step's own hint.
    std::optional<std::int64_t> remindedAt_;
};

}  // namespace pavolia
