// The cure level's timed sequences: its story, the heroine's entrance with the tool bar, and her moans of pain.
#include "level_sequence.h"
#include "levels/scaffold/tool_level_view.h"
#include "tools/drag/ui_tool_complete_check.h"

namespace pavolia {
namespace {

constexpr const char* kPainful = "Sounds/LV5/painful";

class CureSequenceTest : public LevelSequenceTest {};

TEST_F(CureSequenceTest, TheStoryThenTheEntranceThenAMoanEveryTenSecondsUntilTheFifthTool) {
    const double start = Open("Level5");
    Watch({"Children", "Yard", "Zuli", "FirstBar", "Paper", "Needle", "HomeButton", "MoreGamesButton"});
    ASSERT_EQ(lines.size(), 5u);
    const auto taps = PlayLines(lines.size());
    const double end = taps.back();
    // The complaints before the first line, and each line's voice 0.3 s after the call, its text 0.2 s after.
    std::vector<Cued> table{
        {0.3, Cue::Anim, "Children 1"}, {1.3, Cue::Sound, "UI/swoosh"},  {1.8, Cue::Sound, "Vo/ahhh"},
        {2.8, Cue::Sound, "Vo/painful"}, {3.8, Cue::Sound, "Vo/swollen"}, {5.1, Cue::Sound, lines[0].filePath},
        {5.0, Cue::Text, lines[0].text},
    };
    const std::array animationOfLine{2, 0, 3, 4};
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const double at = taps[line - 1] - start;
        table.push_back({at + 0.3, Cue::Anim, fmt::format("Children {}", animationOfLine[line - 1])});
        table.push_back({at + 0.5, Cue::Text, lines[line].text});
        table.push_back({at + 0.6, Cue::Sound, lines[line].filePath});
    }
    // The friends go off and the yard fades as the heroine comes into the nurse's room.
    const double out = end - start;
    for (const Cued& row : std::vector<Cued>{{out, Cue::Move, "Children"},
                                             {out + 0.5, Cue::Stop, "Children"},
                                             {out, Cue::Fade, "Yard"},
                                             {out + 0.5, Cue::Gone, "Yard"},
                                             {out + 0.5, Cue::Gone, "Children"},
                                             {out, Cue::Move, "Zuli"},
                                             {out + 0.7, Cue::Stop, "Zuli"}}) {
        table.push_back(row);
    }
    RunFor(45);
    const auto view = Get<ToolLevelView>("GameView");
    for (const auto& tool : view->tools) view->SetToolDone(tool->Object());
    for (const double moan : {10, 20, 30, 40}) table.push_back({out + moan, Cue::Sound, kPainful});
    RunFor(30);
    ExpectSequence(record, table, start, Frame());
    record.Print();
}

}  // namespace
}  // namespace pavolia
