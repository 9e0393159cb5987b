// The cure level's timed sequences: its story, the heroine's entrance with the tool bar, and her moans of pain.
#include "core/audio_manager.h"
#include "engine/canvas/button.h"
#include "level_sequence.h"
#include "levels/design/design_popup.h"
#include "levels/scaffold/tool_level_view.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia {
namespace {

constexpr const char* kPainful = "Sounds/LV5/painful";

class CureSequenceTest : public LevelSequenceTest {};

TEST_F(CureSequenceTest, TheStoryThenTheEntranceThenAMoanEveryTenSecondsUntilTheFifthTool) {
    const double start = Open("Level5");
    Watch({"Children", "Yard", "Zuli", "XRayView", "FirstBar", "Paper", "Needle", "HomeButton", "MoreGamesButton"});
    ASSERT_EQ(lines.size(), 5u);
    const auto taps = PlayLines(lines.size());
    const double end = taps.back();
    // The complaints before the first line, and each line's voice 0.3 s after the call, its text 0.2 s after.
    std::vector<Cued> table{
        {0, Cue::Sound, kRopeSwing},          {0.3, Cue::Anim, "Children 1"},  {1.3, Cue::Sound, "UI/swoosh"},
        {1.8, Cue::Sound, "Vo/ahhh"},         {2.8, Cue::Sound, "Vo/painful"}, {3.8, Cue::Sound, "Vo/swollen"},
        {5.1, Cue::Sound, lines[0].filePath}, {5.0, Cue::Text, lines[0].text},
    };
    const std::array animationOfLine{2, 0, 3, 4};
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const double at = taps[line - 1] - start;
        table.push_back({at + 0.3, Cue::Anim, fmt::format("Children {}", animationOfLine[line - 1])});
        table.push_back({at + 0.5, Cue::Text, lines[line].text});
        table.push_back({at + 0.6, Cue::Sound, lines[line].filePath});
    }
    // The friends go off and the yard fades as the heroine comes into the nurse's room; the x-ray's view of her hand
    // shows once she is there.
    const double out = end - start;
    for (const Cued& row : std::vector<Cued>{{out, Cue::Move, "Children"},
                                             {out + 0.5, Cue::Stop, "Children"},
                                             {out, Cue::Fade, "Yard"},
                                             {out + 0.5, Cue::Gone, "Yard"},
                                             {out + 0.5, Cue::Gone, "Children"},
                                             {out, Cue::Move, "Zuli"},
                                             {out + 0.7, Cue::Stop, "Zuli"},
                                             {out + 0.7, Cue::Show, "XRayView"}}) {
        table.push_back(row);
    }
    RunFor(4);
    ExpectSequence(record, table, {start, 0, out + 0.9}, Frame());
    table.clear();

    // The tool bar comes in 1 s after her; the top buttons follow once its last icon has settled.
    for (const Cued& row : std::vector<Cued>{{out + 1, Cue::Show, "FirstBar"},
                                             {out + 1, Cue::Move, "Paper"},
                                             {out + 1, Cue::Stop, "Paper"},
                                             {out + 1, Cue::Move, "Needle"},
                                             {out + 1, Cue::Stop, "Needle"},
                                             {out + 1.4, Cue::Move, "FirstBar"},
                                             {out + 1.8, Cue::Stop, "FirstBar"},
                                             {out + 1.85, Cue::Move, "Paper"},
                                             {out + 2.1, Cue::Stop, "Paper"},
                                             {out + 2.25, Cue::Move, "Needle"},
                                             {out + 2.5, Cue::Stop, "Needle"},
                                             {out + 1.4, Cue::Sound, kRopeSwing},
                                             {out + 2.85, Cue::Sound, kRopeSwing},
                                             {out + 3.05, Cue::Sound, kRopeSwing},
                                             {out + 2.95, Cue::Move, "HomeButton"},
                                             {out + 3.15, Cue::Stop, "HomeButton"},
                                             {out + 3.05, Cue::Move, "MoreGamesButton"},
                                             {out + 3.25, Cue::Stop, "MoreGamesButton"}}) {
        table.push_back(row);
    }
    for (int icon = 0; icon < 6; ++icon) table.push_back({out + 1.85 + icon * 0.1, Cue::Sound, "UI/button_common"});
    // Each wait for a tween resumes the bar's routine on the frame after the tween's end, so this is held to two.
    ExpectSequence(record, table, {start, out + 0.9, out + 4}, 2 * Frame());

    // The last tool is done 2 s before a moan would come, and the level is left later than that. The heroine looks
    // mended as the level is done, 1 s after its last tool.
    RunFor(44);
    const auto view = Get<ToolLevelView>("GameView");
    const double done = Time::Now();
    for (const auto& tool : view->tools) view->SetToolDone(tool->Object());
    RunFor(20);
    ExpectSequence(record, {{1, Cue::Anim, "Zuli 1"}}, {done}, Frame());
    const std::vector<Cued> moans{
        {10, Cue::Sound, kPainful}, {20, Cue::Sound, kPainful}, {30, Cue::Sound, kPainful}, {40, Cue::Sound, kPainful}};
    ExpectSequence(record, moans, {end}, Frame());
}

TEST_F(CureSequenceTest, TheSecondBarSwapsInForTheIceBagAndOutAgainAsItCools) {
    Open("Level5");
    RunFor(0.5f);
    Tap("SkipBtn");
    RunFor(5);
    Watch({"FirstBar", "SecondBar", "IceBags", "IceBag"});
    Press(ScreenPoint("IceBag"));
    Slide(ScreenPoint("Bump"), 0.5f);
    ASSERT_TRUE(RunUntil([] { return Find("SecondBar")->IsActive(); }, 3));
    const double opened = Time::Now();
    Release();
    RunFor(3);
    // The tool bar goes out after 0.4 s, the second bar comes in after 1 s and the panel, put low in it at once,
    // rises after 1.4 s.
    ExpectSequence(record,
                   {{0, Cue::Show, "SecondBar"},
                    {0, Cue::Move, "IceBags"},
                    {0, Cue::Stop, "IceBags"},
                    {0.4, Cue::Sound, kRopeSwing},
                    {0.4, Cue::Move, "FirstBar"},
                    {0.8, Cue::Stop, "FirstBar"},
                    {0.8, Cue::Hide, "FirstBar"},
                    {1, Cue::Sound, kRopeSwing},
                    {1, Cue::Move, "SecondBar"},
                    {1.4, Cue::Stop, "SecondBar"},
                    {1.4, Cue::Move, "IceBags"},
                    {2.15, Cue::Stop, "IceBags"}},
                   {opened, -Frame() / 2, 3}, Frame());

    Tap("IceBag1");
    Tap(ScreenPoint(Vec2(Find("SecondBar")->FindChild("CloseBtn")->Position())));
    const double closed = Time::Now();
    RunFor(6);
    // The second bar goes out after 0.4 s and the tool bar comes back after 0.9 s, as the ice bag cools the bump
    // for eight swings of half a second; the nurse speaks 0.5 s after.
    ExpectSequence(record,
                   {{0.4, Cue::Sound, kRopeSwing},
                    {0.4, Cue::Move, "SecondBar"},
                    {0.8, Cue::Stop, "SecondBar"},
                    {0.8, Cue::Hide, "SecondBar"},
                    {0, Cue::Show, "FirstBar"},
                    {0.9, Cue::Sound, kRopeSwing},
                    {0.9, Cue::Move, "FirstBar"},
                    {1.3, Cue::Stop, "FirstBar"},
                    {0, Cue::Sound, "Sounds/LV5/towel"},
                    {0, Cue::Move, "IceBag"},
                    {4.5, Cue::Sound, "Vo/68"}},
                   {closed, -Frame() / 2, 6}, Frame());
    // The ice bag that was chosen is the one on the tool's icon from then on.
    EXPECT_EQ(Find("IceBag")->FindChild("Picture")->GetComponent<Image>()->sprite->name, "ice_bag_1");
}

TEST_F(CureSequenceTest, TheXRayFindsTheSprainAndPulsesTenTimesBeforeTheBandageOpens) {
    Open("Level5");
    RunFor(0.5f);
    Tap("SkipBtn");
    RunFor(5);
    Watch({"Found"});
    Press(ScreenPoint("XRay"));
    Slide(ScreenPoint("Wrist"), 0.5f);
    ASSERT_TRUE(RunUntil([] { return Find("Found")->IsActiveInHierarchy(); }, 3));
    const double found = record.First(Cue::Show, "Found");
    Release();
    RunFor(0.5f);
    const Vec3 over = Find("Wrist")->Child(0)->Position() + Vec3(-0.1f, 0.5f, 0);
    EXPECT_LT(glm::distance(Vec2(Find("XRay")->Position()), Vec2(over)), 0.02f);
    ASSERT_TRUE(RunUntil([] { return SceneObject::FindComponent<DesignPopup>(); }, 5));
    const double opened = Time::Now();

    ExpectSequence(record, {{0, Cue::Sound, "Sounds/LV5/detected"}}, {found}, Frame());
    EXPECT_NEAR(opened - found, 0.5 + 10 * 0.15, 2 * Frame());
    // A voice waits for the one before it to end, here the x-ray's own hint.
    const auto spoken = record.Times(Cue::Sound, "Vo/66");
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_GE(spoken[0] - found, 0.5 - Frame());
    EXPECT_LT(spoken[0], opened);
}

TEST_F(CureSequenceTest, TheStitchingSoundsUntilTheWoundIsMendedAndTheNurseSpeaksThen) {
    Open("Level5");
    RunFor(0.5f);
    Tap("SkipBtn");
    RunFor(5);
    Watch({"Wound"});
    Press(ScreenPoint("Needle"));
    for (int rub = 0; rub < 30; ++rub) MoveTo(ScreenPoint("Wound") + Vec2(45 + rub % 2 * 4, 45));
    Release();
    ASSERT_TRUE(RunUntil([] { return Find("SecondBar")->IsActive(); }, 3));
    RunFor(2);
    // The needle zoomed in on the hand as it was taken up.
    const auto room = Find("Room");
    EXPECT_NEAR(room->LocalScale().x, 1.8f, 0.001f);
    EXPECT_NEAR(room->LocalPosition().x, -0.71f, 0.001f);
    EXPECT_NEAR(room->LocalPosition().y, -0.2f, 0.001f);
    Tap("Patch2");
    Tap(ScreenPoint(Vec2(Find("SecondBar")->FindChild("CloseBtn")->Position())));
    ASSERT_TRUE(RunUntil([] { return AudioManager::Instance()->GetMusicByPath("Sounds/LV5/needle") != nullptr; }, 3));
    // The bar that goes takes the patch's choice with it.
    for (const auto& choice : Find("Patch2")->Parent()->GetComponentsInChildren<Toggle>()) {
        EXPECT_FALSE(choice->IsOn()) << choice->Object()->name;
    }
    ASSERT_TRUE(RunUntil([] { return AudioManager::Instance()->GetMusicByPath("Sounds/LV5/needle") == nullptr; }, 10));
    const double stitched = Time::Now();
    RunFor(1);

    ExpectSequence(record, {{0, Cue::Sound, "UI/shiny"}}, {stitched}, 1.5 * Frame());
    // The nurse's praise is called as the stitching ends, not before; it is heard once the patch's praise has ended.
    const auto praised = record.Times(Cue::Sound, "Vo/34");
    ASSERT_EQ(praised.size(), 1u);
    EXPECT_GE(praised[0], stitched - Frame());
    EXPECT_LT(praised[0] - stitched, 0.5);
}

}  // namespace
}  // namespace pavolia
