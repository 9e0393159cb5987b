// A record of a timed sequence as a child meets it, with the game time of each thing seen or heard, for a test to
// hold against a table of what the sequence should be.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/messenger.h"
#include "engine/animation/armature.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/system/clock.h"
#include "engine/tween/tween.h"

namespace pavolia {

/// `Move` and `Stop` are the start and the end of a move; `Scale` and `Fade` are the starts of those changes.
enum class Cue { Sound, Text, Anim, Bus, Scene, Move, Stop, Scale, Fade, Show, Hide, Gone };

inline const char* NameOf(Cue cue) {
    static constexpr std::array names{"Sound", "Text",  "Anim", "Bus",  "Scene", "Move",
                                      "Stop",  "Scale", "Fade", "Show", "Hide",  "Gone"};
    return names[static_cast<std::size_t>(cue)];
}

/// The subject is a sound's path, a typed text, "armature's object name index", a bus event's name, the name of a
/// scene put up or a watched object's name.
struct Cued {
    double time;
    Cue cue;
    std::string subject;
    /// A row that must not be in the record at all; its time is when it would come, which the record must reach.
    bool never = false;
};

inline Cued Never(double dueAt, Cue cue, std::string subject) {
    return {.time = dueAt, .cue = cue, .subject = std::move(subject), .never = true};
}

/// Sounds as they are heard, texts as they start to be typed, armature animations, bus events, scenes as they are put
/// up, and the moves, scale changes, fades and switches of the objects it is told to watch.
class SequenceRecorder : public Tracked {
public:
    /// Hears the running engine, and takes `afterEachFrame` to look at the watched objects until it goes. There is one
    /// at a time: a second would silently take the frames from the first.
    explicit SequenceRecorder(std::function<void()>& afterEachFrame) : began_(Time::Now()), lastFrame_(began_) {
        if (afterEachFrame) {
            ADD_FAILURE() << "a second recorder, while another one looks at each frame";
            return;
        }
        afterEachFrame_ = &afterEachFrame;
        afterEachFrame = [this] {
            lastFrame_ = Time::Now();
            LookAtWatched();
        };
        AudioSource::OnStarted().Add(this, [this](const AudioClip& clip) { Add(Cue::Sound, clip.name); });
        tween::OnTypingStarted().Add(this, [this](const Tracked&, const std::string& text) { Add(Cue::Text, text); });
        Armature::OnPlayed().Add(this, [this](const Armature& armature, int index) {
            Add(Cue::Anim, fmt::format("{} {}", armature.Object()->name, index));
        });
        Messenger::OnDispatched().Add(this, [this](const std::string& event) { Add(Cue::Bus, event); });
        Scenes::OnLoaded().Add(this, [this](const std::string& scene, LoadMode) { Add(Cue::Scene, scene); });
    }
    ~SequenceRecorder() override {
        if (afterEachFrame_) *afterEachFrame_ = nullptr;
    }

    /// Until it is destroyed.
    void Watch(Ref<SceneObject> object) {
        watched_.push_back({.object = object, .name = object->name, .last = Seen(*object)});
    }

    const std::vector<Cued>& Rows() const { return rows_; }
    /// The game time at which it began to listen, and that of the last frame it saw.
    double Began() const { return began_; }
    double LastFrame() const { return lastFrame_; }
    /// The times at which `subject` was cued so.
    std::vector<double> Times(Cue cue, const std::string& subject) const {
        std::vector<double> times;
        for (const Cued& row : rows_) {
            if (row.cue == cue && row.subject == subject) times.push_back(row.time);
        }
        return times;
    }
    /// The first time that `subject` was cued so, or a failure.
    double First(Cue cue, const std::string& subject) const {
        const auto times = Times(cue, subject);
        if (times.empty()) ADD_FAILURE() << "never " << NameOf(cue) << " " << subject;
        return times.empty() ? 0 : times.front();
    }

private:
    struct State {
        Vec3 position;
        Vec3 scale;
        float alpha;
        bool active;
    };
    struct Watched {
        Ref<SceneObject> object;
        std::string name;
        State last;
        bool moving = false, scaling = false, fading = false, gone = false;
        double lastMoved = 0;
    };

    static float AlphaOf(const SceneObject& object) {
        if (const auto sprite = object.GetComponent<SpriteRenderer>()) return sprite->color.a;
        if (const auto graphic = object.GetComponent<Graphic>()) return graphic->color.a;
        if (const auto group = object.GetComponent<CanvasGroup>()) return group->alpha;
        return 1;
    }
    static State Seen(const SceneObject& object) {
        return {object.LocalPosition(), object.LocalScale(), AlphaOf(object), object.IsActive()};
    }

    void Add(Cue cue, std::string subject) { rows_.push_back({Time::Now(), cue, std::move(subject)}); }

    void LookAtWatched() {
        constexpr float kStill = 1e-5f;
        for (Watched& watched : watched_) {
            if (watched.gone) continue;
            if (!watched.object) {
                watched.gone = true;
                if (watched.moving) Add(Cue::Stop, watched.name);
                Add(Cue::Gone, watched.name);
                continue;
            }
            const State now = Seen(*watched.object);
            const bool moves = glm::distance(now.position, watched.last.position) > kStill;
            if (moves && !std::exchange(watched.moving, true)) Add(Cue::Move, watched.name);
            if (!moves && std::exchange(watched.moving, false)) {
                rows_.push_back({watched.lastMoved, Cue::Stop, watched.name});
            }
            if (moves) watched.lastMoved = Time::Now();
            const bool scales = glm::distance(now.scale, watched.last.scale) > kStill;
            if (scales && !watched.scaling) Add(Cue::Scale, watched.name);
            watched.scaling = scales;
            const bool fades = std::abs(now.alpha - watched.last.alpha) > kStill;
            if (fades && !watched.fading) Add(Cue::Fade, watched.name);
            watched.fading = fades;
            if (now.active != watched.last.active) Add(now.active ? Cue::Show : Cue::Hide, watched.name);
            watched.last = now;
        }
    }

    std::function<void()>* afterEachFrame_ = nullptr;
    double began_;
    double lastFrame_;
    std::vector<Cued> rows_;
    std::vector<Watched> watched_;
};

/// A stretch of the record, with its ends counted, as a table's times are, in seconds from `origin`.
struct Span {
    double origin;
    double from = -1e9;
    double to = 1e9;
};

/// For each cue and subject that `table` names, the record within `span` holds exactly the table's times, each to
/// within `tolerance`; what the table does not name is free. A row whose time lies outside the span, or outside the
/// frames that the recorder saw, could never fail, and is refused.
inline void ExpectSequence(const SequenceRecorder& record, const std::vector<Cued>& table, Span span,
                           double tolerance) {
    const double from = std::max(span.from, record.Began() - span.origin);
    const double to = std::min(span.to, record.LastFrame() - span.origin);
    std::map<std::pair<Cue, std::string>, std::vector<double>> expected;
    for (const Cued& row : table) {
        if (row.time < from || row.time > to) {
            ADD_FAILURE() << NameOf(row.cue) << " " << row.subject << (row.never ? " never" : "") << " at " << row.time
                          << " lies outside the record, from " << from << " to " << to;
        }
        auto& times = expected[{row.cue, row.subject}];
        if (!row.never) times.push_back(row.time);
    }
    for (auto& [key, times] : expected) {
        std::ranges::sort(times);
        std::vector<double> heard;
        for (const double time : record.Times(key.first, key.second)) {
            if (time - span.origin >= from && time - span.origin <= to) heard.push_back(time - span.origin);
        }
        const bool same = heard.size() == times.size() && std::ranges::equal(heard, times, [&](double a, double b) {
                              return std::abs(a - b) <= tolerance;
                          });
        EXPECT_TRUE(same) << NameOf(key.first) << " " << key.second << ": wanted at " << ::testing::PrintToString(times)
                          << ", was at " << ::testing::PrintToString(heard);
    }
}

}  // namespace pavolia
