#include "levels/stories/level5_story.h"

#include <array>

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_sounds.h"

namespace pavolia {
namespace {

constexpr std::array kAnimationOfLine{1, 2, 0, 3, 4};
constexpr std::array kComplaints{"Vo/ahhh", "Vo/painful", "Vo/swollen"};

}  // namespace

PAVOLIA_COMPONENT(Level5Story);

void Level5Story::Describe(Type<Level5Story>& type) {
    type.Base<LevelStory>().Field("mainArmature", &Level5Story::mainArmature).Field("storyBg", &Level5Story::storyBg);
}

void Level5Story::PlayCues(int line) {
    if (line <= std::ssize(kAnimationOfLine)) mainArmature->Play(kAnimationOfLine[line - 1]);
}

Routine Level5Story::BeforeLine(int line) {
    if (line != 1) co_return;
    PlayEffect(kSwooshSound, 1);
    co_await Wait(1.5f);
    PlayEffect("Sounds/LV5/tumble");
    for (const char* complaint : kComplaints) {
        PlayEffect(complaint);
        co_await Wait(1);
    }
}

void Level5Story::OnSkipped() {
    mainArmature->Play(kAnimationOfLine.back());
}

void Level5Story::OnFinish() {
    constexpr float kExitSeconds = 0.5f;
    tween::LocalMoveX(mainArmature->Object(), kDesignSize.x / kPixelsPerUnit, kExitSeconds).Relative();
    // The fade and the slide last equally long, so the end of the fade clears both away. The base
    // OnFinish below does not wait for it.
    tween::Fade(storyBg, 0, kExitSeconds).OnComplete(this, [this] {
        std::exchange(storyBg, nullptr)->Object()->Destroy();
        std::exchange(mainArmature, nullptr)->Object()->Destroy();
    });
    LevelStory::OnFinish();
}

}  // namespace pavolia
