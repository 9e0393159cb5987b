// The make-food level's meal, served by touch: the guests' animations in their order, each with its voice.
#include "engine/audio/audio_clip.h"
#include "level_sequence.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia {
namespace {

class ServingSequenceTest : public LevelSequenceTest {
protected:
    /// Takes hold of a dish and brings it over a plate, where it lands while still held; lets go once the guests have
    /// eaten. Gives the time at which it landed.
    double Serve(Ref<SceneObject> dish, Ref<SceneObject> plate) {
        const Vec2 from = ScreenPoint(dish->name), to = ScreenPoint(plate->name);
        Press(from);
        Step();
        double landed = 0;
        for (int frame = 1; frame <= 18 && !landed; ++frame) {
            MoveTo(glm::mix(from, to, frame / 18.0f));
            if (dish->Parent() == plate) landed = Time::Now();
        }
        EXPECT_GT(landed, 0) << dish->name << " never landed on " << plate->name;
        RunFor(0.5f);
        Release();
        RunFor(9);
        return landed;
    }
};

TEST_F(ServingSequenceTest, EachAnimationOfTheMealHasItsVoiceAfterItsDelay) {
    // The queue of the guests' animations. A step starts as the dish it waits for has landed and jumped onto its
    // plate for 0.5 s, or else as the step before it ends; its voice is asked for after its delay.
    enum Start { Tools, Landing, Chained };
    const struct {
        int animation;
        const char* voice;
        double delay;
        Start start;
        /// The voice before, when this one is asked for as that one is nearly over, and so is heard as it ends.
        const char* waitsFor;
    } steps[] = {{3, "Vo/54", 0.5, Tools, nullptr},         {8, "Vo/59", 0.5, Landing, "Vo/54"},
                 {4, "Vo/55", 0.5, Chained, nullptr},       {10, "Vo/60", 0.5, Landing, nullptr},
                 {5, "Vo/56", 2.5, Chained, nullptr},       {6, "Vo/57_1", 0.5, Landing, nullptr},
                 {11, "Vo/57_2", 0.5, Chained, nullptr},    {7, "Vo/58", 0.5, Landing, nullptr},
                 {9, "Vo/60", 0.5, Chained, "Vo/laugh_shy"}};
    Open("Level4");
    Tap("SkipBtn");
    RunFor(5);
    const auto view = MakeFoodGameViewController::Current();
    for (const auto& tool : view->tools) view->SetToolDone(tool->Object());
    const double toolsDone = Time::Now();
    // The level is left at the end, and the guests with it.
    std::map<int, double> lasts;
    for (const auto& step : steps) lasts[step.animation] = AnimationLength("Korvo", step.animation);
    RunFor(6);
    std::vector<double> landings;
    landings.push_back(Serve(view->pizzaParent, view->boyPanzi) - toolsDone);
    landings.push_back(Serve(view->saladParent, view->girlPanzi) - toolsDone);
    landings.push_back(Serve(view->cupcakeParent, view->boyPanzi) - toolsDone);
    landings.push_back(Serve(view->cupcakeParent, view->girlPanzi) - toolsDone);

    // The meal begins 3 s after the fifth tool is stamped, which is 2 s after it is done, once the menu card has slid
    // away for 0.5 s. The girl laughs as the last animation begins.
    std::vector<Cued> table;
    std::map<std::string, double> ends;
    const auto speak = [&](double asked, const char* voice, const char* waitsFor) {
        const double at = waitsFor ? ends.at(waitsFor) : asked;
        ends[voice] = at + Resources::Load<AudioClip>(voice)->Length();
        table.push_back({at, Cue::Sound, voice});
    };
    double started = 0;
    int previous = 0;
    auto landing = landings.begin();
    for (const auto& step : steps) {
        if (step.start == Tools) started = 2 + 3 + 0.5;
        if (step.start == Landing) started = *landing++ + 0.5;
        if (step.start == Chained) started += lasts.at(previous);
        previous = step.animation;
        table.push_back({started, Cue::Anim, fmt::format("Korvo {}", step.animation)});
        if (&step == &steps[8]) speak(started, "Vo/laugh_shy", nullptr);
        speak(started + step.delay, step.voice, step.waitsFor);
    }
    // An animation advances on the frame that starts it, so one that follows another may come a frame early.
    ExpectSequence(record, table, {toolsDone, 0, started + 3}, 2 * Frame());
}

}  // namespace
}  // namespace pavolia
