/*
 * Advances clips and turns them into values on the animated properties. In each step the clocks
 * move first, an ended clip may hand over to its `next`, the pose is written, and only then do
 * clip events and end callbacks run. Posing works on the shared channels, where the layers put
 * their keys first and the playing clip puts its own over them. Tracks name channels by index, so
 * `channels_` must keep the order in which the library binds them.
 */
#include "engine/animation/animator.h"

#include "engine/scene/field_error.h"
#include "engine/scene/roster.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

/// The frame whose step the animators have taken last.
struct Stepped {
    std::int64_t frame = -1;
};

}  // namespace

PAVOLIA_COMPONENT(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Field("clips", &Animator::clips_)
        .Field("layers", &Animator::layers_)
        .Field("state", &Animator::state_)
        .Field("speed", &Animator::speed)
        .Method("Play", &Animator::Play);
}

void Animator::AdvanceAll(float seconds) {
    // Noted before the animators run, so that a `CrossFade` called from one of their events poses
    // at once.
    Global<Stepped>().frame = Time::Frame();
    Global<Roster<Animator>>().ForEachRunning(
        [=](Animator& animator) { animator.Run([&] { animator.Advance(seconds); }); });
}

void Animator::CrossFade(const std::string& name, float seconds) {
    if (!HasState(name)) return LogError("The animator on {} has no state '{}'", Object()->Path(), name);
    state_ = name;
    ended_.Clear();
    Restart();
    // A pose that nobody has seen is not worth easing out of: the first frame that shows the object shows the state.
    StartFade(shown_ ? seconds : 0);
    // Asked for after this frame's step, the state would otherwise be drawn a frame late.
    if (IsRunning() && Global<Stepped>().frame == Time::Frame()) Pose();
}

void Animator::WhenEnded(Ref<Tracked> owner, std::function<void()> callback) {
    if (callback) ended_.Add(owner, std::move(callback));
}

std::string_view Animator::CurrentState() const {
    return Current().clip ? std::string_view(Current().clip->name) : "";
}

float Animator::Length() const {
    return Current().clip ? Current().clip->length : 0;
}

float Animator::Length(std::string_view state) const {
    const AnimationClip* clip = clips_.Find(state);
    return clip ? clip->length : 0;
}

float Animator::NormalizedTime() const {
    return Current().clip ? static_cast<float>(Current().time / Length()) : 0;
}

void Animator::OnLoaded() {
    const auto require = [this](const char* field, const std::string& name) {
        if (!HasState(name)) throw FieldError(field, name, fmt::format("there is no clip '{}'", name));
    };
    // `Pose` dereferences what `Find` gives for a layer without a test, so an unknown name has to
    // be stopped here.
    for (const std::string& layer : layers_) require("layers", layer);
    for (const AnimationClip& clip : clips_.Clips()) {
        if (!state_ && std::ranges::count(layers_, clip.name) == 0) state_ = clip.name;
    }
    if (state_ && !state_->empty()) require("state", *state_);

    for (const AnimatedProperty& property : clips_.Bind(*Object())) channels_.push_back({property});
    Restart();
}

void Animator::OnCreate() {
    Global<Roster<Animator>>().Add(this);
}

void Animator::OnActivate() {
    shown_ = false;
    Restart();
    StartFade(0);
    Pose();
}

void Animator::Restart() {
    playing_ = {state_ ? clips_.Find(*state_) : nullptr};
    leaving_ = {};
}

// Takes the values that the properties hold now, even halfway through another fade, so that an
// interrupted fade does not jump.
void Animator::StartFade(float seconds) {
    fadeTime_ = 0;
    fadeLength_ = seconds;
    for (Channel& channel : channels_) {
        if (channel.property.Exists()) channel.fadeFrom = channel.property.Get();
    }
}

void Animator::Advance(float seconds) {
    const Playback before = playing_;
    // `speed` scales the clips but not the fade: at speed 2, a step of 0.1 s moves the clip by 0.2
    // s and the fade by 0.1 s. A negative speed holds the clips still.
    const float step = seconds * std::max(speed, 0.0f);
    layerTime_ += step;
    playing_.time += step;
    leaving_.time += step;
    fadeTime_ += seconds;
    if (fadeTime_ >= fadeLength_) leaving_ = {};

    const bool ended = playing_.clip && playing_.time >= playing_.clip->length;
    if (ended && !playing_.clip->next.empty() && !IsBlending()) {
        // `leaving_` only answers for name, length and time. The pose eases out of the values that
        // `StartFade` stores, so that call has to come before `Pose`.
        leaving_ = std::exchange(playing_, {clips_.Find(playing_.clip->next)});
        StartFade(leaving_.clip->blend);
    }
    Pose();
    // An object at no size, as a page or a popup is until its turn, shows none of its pose.
    shown_ = Object()->WorldMatrix().Determinant() != 0;

    // Game code comes last, because it may ask for another state.
    const Event<> callbacks = ended ? std::exchange(ended_, {}) : Event<>{};
    // `before` lets a clip that has just led on still call its last events. The end callbacks were
    // taken out of `ended_` first, because an event may call `CrossFade`, which clears it, and
    // callbacks added for the new state must wait for that state's end.
    if (before.clip) CallEvents(*before.clip, before.time, before.time + step);
    callbacks.Raise();
}

void Animator::CallEvents(const AnimationClip& clip, double from, double to) {
    for (const auto& [time, method, target] : clip.events) {
        // A receiver may destroy this animator, so it is asked before each event. An event passed
        // several times in one step is called once.
        if (!IsAlive() || clip.Passes(time, to) == clip.Passes(time, from)) continue;
        const Ref<SceneObject> receiver = ClipLibrary::FindTarget(*Object(), target);
        if (receiver && method == "Destroy") {
            receiver->Destroy();
        } else if (!receiver || !receiver->SendMessage(method)) {
            LogError("The clip '{}' calls '{}' on '{}', but nothing answers", clip.name, method, target);
        }
    }
}

void Animator::TakeKeys(const AnimationClip& clip, double time) {
    for (const AnimationClip::Track& track : clip.tracks) channels_[track.channel].key = clip.Sample(track, time);
}

void Animator::Pose() {
    for (Channel& channel : channels_) channel.key.reset();
    for (const std::string& layer : layers_) TakeKeys(*clips_.Find(layer), layerTime_);
    if (playing_.clip) TakeKeys(*playing_.clip, playing_.time);

    const bool fading = fadeTime_ < fadeLength_;
    const float weight = fading ? glm::smoothstep(0.0f, fadeLength_, fadeTime_) : 1;
    for (auto& [property, key, driven, fadeFrom] : channels_) {
        if ((!key && !driven) || !property.Exists()) continue;
        const Vec4 value = key ? property.ValueOf(*key) : property.Rest();
        // A channel that lost its key stays driven while it eases back to rest. The first pose
        // after the fade writes the exact rest value and clears the flag; from then on the
        // property is left alone.
        driven = key || fading;
        property.Set(fading && !property.IsStepped() ? Lerp(fadeFrom, value, weight) : value);
    }
}

}  // namespace pavolia
