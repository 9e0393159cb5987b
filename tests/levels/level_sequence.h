// What the tests of a level's timed sequences share: the level's scene with a recorder, its story played by touch.
#pragma once

#include "core/sound_time_line_player.h"
#include "engine/animation/armature.h"
#include "engine/canvas/image.h"
#include "levels/stories/level_story.h"
#include "support/engine_test.h"
#include "support/sequence_recorder.h"

namespace pavolia {

class LevelSequenceTest : public EngineTest {
protected:
    LevelSequenceTest() { frameTime = 1.0f / 60; }

    /// Loads the level and runs until its story begins, with the whoosh of a rope swing; gives that time.
    double Open(const std::string& level) {
        const std::size_t before = record.Times(Cue::Sound, kRopeSwing).size();
        LoadScene(level);
        lines = SoundTimeLinePlayer::ReadVoiceData(Get<LevelStory>("Story")->dialogueCsv->text);
        EXPECT_TRUE(RunUntil([&] { return record.Times(Cue::Sound, kRopeSwing).size() > before; }, 5));
        return record.Times(Cue::Sound, kRopeSwing).back();
    }

    /// Waits for each line's Next button to come up, and taps it; gives the times of the taps.
    std::vector<double> PlayLines(std::size_t count) {
        std::vector<double> taps;
        const auto next = Get<Image>("Next");
        for (std::size_t line = 0; line < count; ++line) {
            EXPECT_TRUE(RunUntil([&] { return next->raycastTarget; }, 20)) << "line " << line + 1;
            Tap("Next");
            taps.push_back(record.Times(Cue::Bus, "EVENT_SKIP_TEXT").back());
        }
        return taps;
    }

    void Watch(std::initializer_list<const char*> names) {
        for (const char* name : names) record.Watch(Find(name));
    }

    /// How long an armature's animation lasts, as its rig writes it.
    static double AnimationLength(const std::string& armature, int index) {
        const auto rig = Get<Armature>(armature);
        return rig->GetAnimator()->Length(rig->animations.at(index));
    }

    /// One frame, and a little for rounding.
    double Frame() const { return frameTime + 1e-3; }

    static constexpr const char* kRopeSwing = "UI/RopeSwing";
    SequenceRecorder record{afterEachFrame};
    std::vector<SoundTimeLinePlayer::TimeLineData> lines;
};

}  // namespace pavolia
