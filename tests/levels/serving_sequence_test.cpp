// The make-food level's meal, served by touch: the guests' animations in their order, each with its voice.
#include "engine/audio/audio_clip.h"
#include "level_sequence.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia {
namespace {

class ServingSequenceTest : public LevelSequenceTest {
protected:
    /// Takes hold of a dish, brings it over a plate and lets go, then waits for the guests to have eaten.
    void Serve(Ref<SceneObject> dish, Ref<SceneObject> plate) {
        Press(ScreenPoint(dish->name));
        Step();
        Slide(ScreenPoint(plate->name));
        RunFor(0.5f);
        Release();
        RunFor(9);
    }
};

TEST_F(ServingSequenceTest, EachAnimationOfTheMealHasItsVoiceAfterItsDelay) {
    const struct {
        int animation;
        const char* voice;
        double delay;
    } steps[] = {{3, "Vo/54", 0.5},   {8, "Vo/59", 0.5},    {4, "Vo/55", 0.5}, {10, "Vo/60", 0.5}, {5, "Vo/56", 2.5},
                 {6, "Vo/57_1", 0.5}, {11, "Vo/57_2", 0.5}, {7, "Vo/58", 0.5}, {9, "Vo/60", 0.5}};
    Open("Level4");
    Tap("SkipBtn");
    RunFor(5);
    const auto view = MakeFoodGameViewController::Current();
    for (const auto& tool : view->tools) view->SetToolDone(tool->Object());
    const double toolsDone = Time::Now();
    RunFor(6);
    Serve(view->pizzaParent, view->boyPanzi);
    Serve(view->saladParent, view->girlPanzi);
    Serve(view->cupcakeParent, view->boyPanzi);
    Serve(view->cupcakeParent, view->girlPanzi);

    // The meal begins 3 s after the fifth tool is stamped, which is 2 s after it is done, and once the menu card
    // has slid away. A voice asked for while another line has at most 1.5 s left waits for it to end.
    std::vector<Cued> table;
    double last = toolsDone;
    double speakingUntil = 0;
    const auto speak = [&](double asked, const char* voice) {
        const double heard = speakingUntil > asked && speakingUntil - asked <= 1.5 ? speakingUntil : asked;
        speakingUntil = heard + Resources::Load<AudioClip>(voice)->Length();
        table.push_back({heard - toolsDone, Cue::Sound, voice});
    };
    for (const auto& step : steps) {
        const std::string animation = fmt::format("Korvo {}", step.animation);
        const double started = record.First(Cue::Anim, animation);
        EXPECT_GT(started, last) << animation << " in its turn";
        last = started;
        table.push_back({started - toolsDone, Cue::Anim, animation});
        // The girl laughs as the last animation begins.
        if (&step == &steps[8]) speak(started, "Vo/laugh_shy");
        speak(started + step.delay, step.voice);
    }
    table.front().time = 5.5;
    ExpectSequence(record, table, toolsDone, Frame(), toolsDone, last + 3);
}

}  // namespace
}  // namespace pavolia
