// The pack-up level's timed sequences: its panel coming in after the story, and the closing once all is found.
#include <algorithm>
#include <cmath>

#include "level_sequence.h"

namespace pavolia {
namespace {

class PackUpSequenceTest : public LevelSequenceTest {};

TEST_F(PackUpSequenceTest, ThePanelComesInAndAllFoundPacksTheBagAndEndsWithTheClosingScene) {
    const double start = Open("Level2");
    Watch({"ItemPanel", "HomeButton", "MoreGamesButton", "FingerTip", "BigBag", "BagCarrier", "Zuli", "EndStory",
           "EndZuli"});
    RunFor(1.5f);
    Tap("SkipBtn");
    // The story ends as the upper half of its scene has slid away.
    const double ended = Time::Now() - start + 0.3;
    RunFor(3);
    // Each wait for a tween resumes the routine on the frame after the tween's end, so this is held to two.
    ExpectSequence(record,
                   {{ended, Cue::Show, "ItemPanel"},
                    {ended, Cue::Move, "ItemPanel"},
                    {ended, Cue::Stop, "ItemPanel"},
                    {ended + 0.4, Cue::Sound, kRopeSwing},
                    {ended + 0.4, Cue::Move, "ItemPanel"},
                    {ended + 0.8, Cue::Stop, "ItemPanel"},
                    {ended + 1.05, Cue::Sound, kRopeSwing},
                    {ended + 1.25, Cue::Sound, kRopeSwing},
                    {ended + 1.15, Cue::Move, "HomeButton"},
                    {ended + 1.35, Cue::Stop, "HomeButton"},
                    {ended + 1.25, Cue::Move, "MoreGamesButton"},
                    {ended + 1.45, Cue::Stop, "MoreGamesButton"},
                    {ended + 1.15, Cue::Show, "FingerTip"}},
                   {start, 1, ended + 3}, 2 * Frame());

    for (const auto& item : std::vector(Find("Items")->Children())) Tap(item->name);
    const double found = Time::Now();
    // The bag packs for as long as its animation lasts, then makes room for the heroine.
    const double packed = 2 + AnimationLength("BigBag", 0);
    // The bag jumps into her hands: the carrier rises 3 above its straight way at the middle, along the way's longest
    // horizontal axis.
    const auto carrier = Find("BagCarrier");
    const Vec3 from = carrier->Position();
    std::vector<Vec3> way;
    ASSERT_TRUE(RunUntil([&] { return !record.Times(Cue::Move, "BagCarrier").empty(); }, 20));
    for (float seconds = 0; seconds < 0.8f; seconds += frameTime) {
        way.push_back(carrier->Position());
        Step();
    }
    const Vec3 to = carrier->Position();
    const int axis = std::abs(to.x - from.x) > std::abs(to.z - from.z) ? 0 : 2;
    float rise = 0;
    for (const Vec3& at : way) {
        const float along = (at[axis] - from[axis]) / (to[axis] - from[axis]);
        rise = std::max(rise, at.y - (from.y + (to.y - from.y) * along));
    }
    EXPECT_NEAR(rise, 3, 0.05f);
    RunFor(30 - static_cast<float>(Time::Now() - found));
    std::vector<Cued> table{
        {0, Cue::Sound, "UI/shiny"},
        {1, Cue::Move, "ItemPanel"},
        {1.4, Cue::Gone, "ItemPanel"},
        {2, Cue::Show, "BigBag"},
        {2, Cue::Anim, "BigBag 0"},
        {packed, Cue::Move, "BigBag"},
        {packed + 0.5, Cue::Stop, "BigBag"},
        {packed + 0.5, Cue::Anim, "Zuli 0"},
        {packed + 0.6, Cue::Move, "Zuli"},
        {packed + 1.1, Cue::Stop, "Zuli"},
        {packed + 1.1, Cue::Sound, "Vo/22"},
        {packed + 1.1, Cue::Scale, "BigBag"},
        {packed + 1.1, Cue::Move, "BagCarrier"},
        {packed + 1.8, Cue::Stop, "BagCarrier"},
        {packed + 1.8, Cue::Hide, "BigBag"},
        {packed + 1.8, Cue::Anim, "Zuli 5"},
        {packed + 4.8, Cue::Move, "Zuli"},
        {packed + 5.8, Cue::Stop, "Zuli"},
        {packed + 5.8, Cue::Show, "EndStory"},
        {packed + 5.9, Cue::Show, "EndZuli"},
        {packed + 6.4, Cue::Sound, "Sounds/LV2/lv2_1"},
        {packed + 9.1, Cue::Sound, "Sounds/LV2/lv2_2"},
        {packed + 13.9, Cue::Sound, "Sounds/LV2/lv2_3"},
        {packed + 19.2, Cue::Sound, "UI/all_done"},
    };
    // One swoosh for each thing that goes into the bag.
    for (int thing = 0; thing < 8; ++thing) table.push_back({2.5 + 0.7 * thing, Cue::Sound, "UI/swoosh"});
    ExpectSequence(record, table, {found, -Frame() / 2, 30}, 2 * Frame());
}

}  // namespace
}  // namespace pavolia
