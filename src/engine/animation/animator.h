// Plays clips, called states, on its object and the objects below it.
#pragma once

#include <optional>

#include "engine/animation/animation_clip.h"

namespace pavolia {

/// A clip writes only what it keys; what the clip before it keyed goes back to rest. A clip that does not loop holds
/// its last pose, or leads on to its `next`. Activated again, the animator starts the state last asked for afresh.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// The engine's step for all animators.
    static void AdvanceAll(float seconds);

    /// Takes the state at once, from its beginning, so that the next frame drawn shows it. An unknown state is logged
    /// and changes nothing.
    void Play(const std::string& name) { CrossFade(name, 0); }
    /// The same, but the pose eases over from where it is, if the object could be seen in it.
    void CrossFade(const std::string& name, float seconds);
    /// Calls `callback` once, when the state just asked for reaches its end, unless another is asked for before.
    void WhenEnded(Ref<Tracked> owner, std::function<void()> callback);

    bool HasState(std::string_view name) const { return clips_.Find(name); }
    /// While one state leads on to another, these three still tell of the first. Without a state: empty, and 0.
    std::string_view CurrentState() const;
    float Length() const;
    /// The length of one of its states; 0 for one it does not have.
    float Length(std::string_view state) const;
    /// 1 at the end of the clip, and counting on.
    float NormalizedTime() const;

    /// Whether a state is leading on to another, and to which. That lasts at least one frame.
    bool IsBlending() const { return leaving_.clip; }
    std::string_view NextState() const { return IsBlending() ? std::string_view(playing_.clip->name) : ""; }

    float speed = 1;

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnActivate() override;

private:
    friend class Armature;

    struct Playback {
        const AnimationClip* clip = nullptr;
        double time = 0;
    };

    struct Channel {
        AnimatedProperty property;
        std::optional<Vec4> key;
        /// Whether it may be away from its rest value.
        bool driven = false;
        Vec4 fadeFrom{0};
    };

    const Playback& Current() const { return IsBlending() ? leaving_ : playing_; }
    void Restart();
    void StartFade(float seconds);
    void Advance(float seconds);
    void CallEvents(const AnimationClip& clip, double from, double to);
    void TakeKeys(const AnimationClip& clip, double time);
    void Pose();

    ClipLibrary clips_;
    std::vector<std::string> layers_;
    /// The state last asked for. Left out of a file, it is the first clip that is no layer.
    std::optional<std::string> state_;

    std::vector<Channel> channels_;
    Playback playing_;
    Playback leaving_;
    double layerTime_ = 0;
    float fadeTime_ = 0;
    float fadeLength_ = 0;
    /// Whether its object could be seen at the last step, active and of some size.
    bool shown_ = false;
    Event<> ended_;
};

}  // namespace pavolia
