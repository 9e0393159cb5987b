/*
 * Moves tweens along from `StepAll`, once a frame. `Custom` puts a state in the global list, and
 * the handles set it up through a `Ref`. `Seek` turns the time since the start into progress, then
 * either applies a value or, in a sequence, seeks the parts. A part is moved by its sequence
 * alone, so `StepAll` and the calls by target pass over it. Callbacks may kill, complete or add
 * tweens at almost any point, so liveness is checked again after them, and ended states stay in
 * the list until the sweep that closes `StepAll`.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/system/clock.h"
#include "engine/system/global.h"

namespace pavolia {

struct TweenState : Tracked {
    // Summed frame times fall a hair short of the duration they should equal.
    static constexpr float kClockSlack = 1e-4f;

    // `at` is the part's start on the sequence's timeline. `done` keeps its completion from being
    // raised again until a rewind clears it.
    struct Part {
        float at;
        Ref<TweenState> tween;
        bool done = false;
    };

    // The delay counts once, not per loop: a delay of 1, a duration of 2 and 3 loops make 7.
    // Endless tweens get infinity, so `Seek` never finds them done.
    float Length() const { return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * loops; }

    /// Any callback may have killed it or destroyed its target.
    bool GoesOn() const { return IsAlive() && target; }

    /// Shows the tween as it is `time` after its start, and tells whether that is its end.
    bool Seek(float time) {
        if (!GoesOn() || time + kClockSlack < delay) return false;
        begun = true;
        // Emptied as it is called, so the start value is read once, and later loops and rewinds
        // work from the same one.
        if (begin) apply = std::exchange(begin, nullptr)(relative);

        const bool done = time + kClockSlack >= Length();
        // With a delay of 1, a duration of 2 and 3 loops, time 4.5 is 1.75 rounds: round 1,
        // progress 0.75. Yoyo runs that round backwards and shows 0.25. At the end the last round
        // is shown in full, so a Yoyo of 2 loops stops at its start value.
        const float rounds = duration > 0 ? std::max(time - delay, 0.0f) / duration : 0;
        const int round = done ? std::max(loops - 1, 0) : static_cast<int>(rounds);
        const float progress = done ? 1 : rounds - static_cast<float>(round);
        const bool backwards = loop == Loop::Yoyo && round % 2 == 1;

        if (apply) {
            const float t = backwards ? 1 - progress : progress;
            apply(curve.points.empty() ? Eased(ease, t) : curve.At(t));
        } else if (!parts.empty()) {
            if (std::exchange(lastRound, round) != round) TurnRound(backwards);
            backwards ? RewindParts((1 - progress) * duration) : PlayParts(progress * duration);
        }
        return done;
    }

    // A frame seldom lands on the seam between rounds, so the old round is brought to its end
    // first. Going forwards that means playing to the end, which raises the completions still due;
    // Restart then rewinds everything, while Yoyo's backward round needs only the rewind.
    void TurnRound(bool nowBackwards) {
        if (nowBackwards || loop != Loop::Yoyo) PlayParts(duration);
        if (!nowBackwards) RewindParts(0);
    }

    void PlayParts(float position) {
        for (std::size_t i = 0; i < parts.size() && GoesOn(); ++i) {
            // A copy, reached by index: a callback may append to the sequence and move `parts` in
            // memory.
            const auto [at, tween, done] = parts[i];
            if (done || !tween || !tween->Seek(position - at)) continue;
            parts[i].done = true;
            if (tween) tween->onComplete.Raise();
        }
    }

    void RewindParts(float position) {
        // Last to first, so that when several parts change one value, the earliest has the final
        // say.
        for (std::size_t i = parts.size(); i-- > 0 && GoesOn();) {
            const auto [at, tween, done] = parts[i];
            // Parts that have not begun have nothing to undo, and those that ended before this
            // position keep their end value.
            if (!tween || !tween->begun || position > at + tween->Length()) continue;
            parts[i].done = false;
            // `Seek` ignores times within the delay, so the time is held at the delay, which shows
            // the start value. No completion is raised on the way back.
            tween->Seek(std::max(position - at, tween->delay));
        }
    }

    void Finish() {
        if (!GoesOn()) return;
        // Ended before the callbacks, so they find the tween over and can start another on the
        // same target.
        End();
        onComplete.Raise();
    }

    void End() {
        Expire();
        // Nothing else would move the parts on, so they end with their sequence.
        for (const Part& part : parts) {
            if (part.tween) part.tween->End();
        }
    }

    Ref<Tracked> target;
    float duration = 0;
    float delay = 0;
    // A double, so that small frame times still add up after a long run.
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool relative = false;
    bool begun = false;
    bool completing = false;
    bool inSequence = false;
    std::function<tween::Apply(bool)> begin;
    tween::Apply apply;
    Event<> onComplete;

    std::vector<Part> parts;
    int lastRound = 0;
};

namespace {

struct Tweens {
    // Held by pointer, so a state keeps its address when the list grows.
    std::vector<std::unique_ptr<TweenState>> all;
    Event<const Tracked&, const std::string&> typingStarted;
};

// Gathers handles first, so the callers can kill or complete tweens while callbacks add to the
// list.
std::vector<Tween> TweensOf(Ref<Tracked> target) {
    std::vector<Tween> found;
    for (const auto& tween : Global<Tweens>().all) {
        if (target && tween->target == target && tween->IsAlive() && !tween->inSequence)
            found.emplace_back(tween.get());
    }
    return found;
}

}  // namespace

Tween Tween::With(Ease ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::With(Curve curve) const {
    if (state_) state_->curve = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (state_) state_->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    if (state_) {
        // A count of 0 is taken as 1; a negative one means endless.
        state_->loops = count == 0 ? 1 : count;
        state_->loop = loop;
    }
    return *this;
}

Tween Tween::Relative() const {
    if (state_) state_->relative = true;
    return *this;
}

Tween Tween::OnComplete(Ref<Tracked> owner, std::function<void()> action) const {
    if (state_ && action) state_->onComplete.Add(owner, std::move(action));
    return *this;
}

void Tween::Kill() const {
    if (state_) state_->End();
}

void Tween::Complete() const {
    TweenState* state = state_;
    // The callbacks on the way to the end may ask for the same.
    if (!state || state->loops < 0 || std::exchange(state->completing, true)) return;
    // Works during the delay as well: `begin` is called now and the end value applied at once.
    if (state->Seek(state->Length())) state->Finish();
}

Waiting Tween::operator co_await() const {
    return UntilGone(state_);
}

// Starts with no length; `Append` makes it longer.
Sequence::Sequence(Ref<Tracked> target) : Tween(tween::Custom(target, 0, nullptr)) {}

Sequence Sequence::Append(Tween tween) const {
    if (!state_ || !tween.state_) return *this;
    if (tween.state_->loops < 0) throw std::invalid_argument("an endless tween cannot be part of a sequence");
    tween.state_->inSequence = true;
    state_->parts.push_back({state_->duration, tween.state_});
    // The length is taken now, so set a part's delay and loops before appending it. After 1 second
    // of content, a part with a delay of 0.5 and a duration of 2 starts at 1 and brings the total
    // to 3.5.
    state_->duration += tween.state_->Length();
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (state_) Append(tween::Custom(state_->target, seconds, nullptr));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    // Has no length, so it is called when the timeline reaches it, and again in later forward
    // rounds.
    if (state_) Append(tween::DelayedCall(state_->target, 0, std::move(action)));
    return *this;
}

namespace tween {

Tween Custom(Ref<Tracked> target, float seconds, std::function<Apply(bool relative)> begin) {
    TweenState& state = *Global<Tweens>().all.emplace_back(std::make_unique<TweenState>());
    state.target = target;
    state.duration = std::max(seconds, 0.0f);
    state.begin = std::move(begin);
    return Tween(&state);
}

Tween DelayedCall(Ref<Tracked> owner, float seconds, std::function<void()> action) {
    return Custom(owner, seconds, nullptr).OnComplete(owner, std::move(action));
}

Event<const Tracked&, const std::string&>& OnTypingStarted() {
    return Global<Tweens>().typingStarted;
}

void Kill(Ref<Tracked> target) {
    for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void Complete(Ref<Tracked> target) {
    for (const Tween& tween : TweensOf(target)) tween.Complete();
}

bool IsTweening(Ref<Tracked> target) {
    return !TweensOf(target).empty();
}

void StepAll() {
    auto& all = Global<Tweens>().all;
    const float delta = Time::Delta();
    // The count is fixed beforehand: tweens added by a callback wait for the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& tween = *all[i];
        if (!tween.target) tween.End();
        if (!tween.IsAlive() || tween.inSequence) continue;
        try {
            tween.elapsed += delta;
            if (tween.Seek(static_cast<float>(tween.elapsed))) tween.Finish();
        } catch (const std::exception& error) {
            LogError("in a tween: {}", error.what());
            // An exception costs just the tween that raised it; the others still get their step.
            tween.End();
        }
    }
    // Swept only here, after the loop, because a state may still be in use further up the call
    // stack when it ends.
    std::erase_if(all, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace tween
}  // namespace pavolia
