// Where a hint hand went, frame by frame, as the child saw it: for the tests that check what a hand shows.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/system/clock.h"

namespace pavolia {

/// Looks at the hand after each frame, for as long as it lives; frames where it is hidden or gone are not kept.
class HandTrail {
public:
    /// Which of its places is followed: in the world, or on its canvas.
    enum class Place { World, Anchored };

    /// What the hand showed.
    struct Seen {
        /// Where its passes start: where it first jumped back to, or else where it was first seen.
        Vec3 start{0};
        /// The farthest it went from there.
        Vec3 end{0};
        /// When it jumped back to begin each pass after the first, in seconds after the first frame it was seen.
        std::vector<double> restarts;
        /// From the first frame it was seen to the first it was not.
        double seconds = 0;
        int Passes() const { return static_cast<int>(restarts.size()) + 1; }
    };

    HandTrail(std::function<void()>& afterEachFrame, Ref<SceneObject> hand, Place place = Place::World)
        : afterEachFrame_(afterEachFrame), before_(std::move(afterEachFrame)), hand_(hand), place_(place) {
        afterEachFrame_ = [this] {
            if (before_) before_();
            if (hand_ && hand_->IsActiveInHierarchy()) {
                samples_.push_back({Time::Now(), PlaceOf(*hand_)});
            } else if (!samples_.empty() && !gone_) {
                gone_ = Time::Now();
            }
        };
    }
    ~HandTrail() { afterEachFrame_ = std::move(before_); }
    HandTrail(const HandTrail&) = delete;
    HandTrail& operator=(const HandTrail&) = delete;

    /// Each pass ends with a jump back to the start: a frame's way on the glide is short, and the jump is many times
    /// longer than most.
    Seen Passes() const {
        Seen seen;
        if (samples_.empty()) return seen;
        std::vector<float> moves;
        for (std::size_t frame = 1; frame < samples_.size(); ++frame) {
            const float move = glm::distance(samples_[frame - 1].at, samples_[frame].at);
            if (move > 0) moves.push_back(move);
        }
        std::ranges::sort(moves);
        const float jump = moves.empty() ? 0 : 5 * moves[moves.size() / 2];
        seen.start = seen.end = samples_.front().at;
        for (std::size_t frame = 1; frame < samples_.size(); ++frame) {
            const Vec3 now = samples_[frame].at;
            if (!moves.empty() && glm::distance(samples_[frame - 1].at, now) > jump) {
                if (seen.restarts.empty()) seen.start = seen.end = now;
                seen.restarts.push_back(samples_[frame].time - samples_.front().time);
            }
            if (glm::distance(now, seen.start) > glm::distance(seen.end, seen.start)) seen.end = now;
        }
        seen.seconds = (gone_ ? *gone_ : samples_.back().time) - samples_.front().time;
        return seen;
    }

    /// The farthest it went from `origin`, or `origin` when it never showed.
    Vec3 FarthestFrom(Vec3 origin) const {
        Vec3 farthest = origin;
        for (const Sample& sample : samples_) {
            if (glm::distance(sample.at, origin) > glm::distance(farthest, origin)) farthest = sample.at;
        }
        return farthest;
    }

private:
    struct Sample {
        double time;
        Vec3 at;
    };

    Vec3 PlaceOf(const SceneObject& hand) const {
        return place_ == Place::World ? hand.Position() : Vec3(hand.AnchoredPosition(), 0);
    }

    std::function<void()>& afterEachFrame_;
    std::function<void()> before_;
    Ref<SceneObject> hand_;
    Place place_;
    std::vector<Sample> samples_;
    std::optional<double> gone_;
};

}  // namespace pavolia
