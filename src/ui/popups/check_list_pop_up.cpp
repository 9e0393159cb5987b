/*
 * Fills and animates the checklist book within the base popup's steps. `OnFirstFrame` hides the
 * ticks and queues the book's picture before the base starts loading, `OnStart` puts the picture
 * and the lines in place, and `OnShow` brings in the ticks of the finished steps one after
 * another. Lines and step flags both come from `GamePageManager::gamePageInstance`, which has to
 * exist by `OnStart`.
 */
#include "ui/popups/check_list_pop_up.h"

#include "core/audio_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "ui/pages/game_page_manager.h"

namespace pavolia {
namespace {

constexpr const char* kBookPicture = "comm/openBook.png";
constexpr float kSecondsBetweenTicks = 0.15f;

}  // namespace

PAVOLIA_COMPONENT(CheckListPopup);

void CheckListPopup::Describe(Type<CheckListPopup>& type) {
    type.Base<BasePopUp>()
        .Field("bg", &CheckListPopup::bg)
        .Field("step1", &CheckListPopup::step1)
        .Field("step2", &CheckListPopup::step2)
        .Field("step3", &CheckListPopup::step3)
        .Field("step4", &CheckListPopup::step4)
        .Field("step5", &CheckListPopup::step5)
        .Field("lines", &CheckListPopup::lines);
}

void CheckListPopup::OnFirstFrame() {
    for (const Ref<Image>& tick : Ticks()) {
        if (tick) tick->Object()->SetLocalScale(0);
    }
    preLoadTextures.push_back({.path = kBookPicture});
    BasePopUp::OnFirstFrame();
}

void CheckListPopup::OnStart() {
    BasePopUp::OnStart();
    // Without its picture the book is a plain white sheet, on which the lines can still be read.
    bg->sprite = loadedSprite[kBookPicture];
    FillLines();
}

void CheckListPopup::FillLines() {
    const std::vector<ChecklistLine>& checklist = GamePageManager::gamePageInstance->checklist;
    for (int i = 0; i < lines->ChildCount(); ++i) {
        const Ref<SceneObject> line = lines->Child(i);
        line->SetActive(i < std::ssize(checklist));
        if (!line->IsActive()) continue;
        line->FindChild("Picture")->GetComponent<Image>()->sprite = checklist[i].picture;
        line->FindChild("Words")->GetComponent<Text>()->text = checklist[i].words;
    }
}

void CheckListPopup::OnShow() {
    BasePopUp::OnShow();
    const GamePageManager& page = *GamePageManager::gamePageInstance;
    const std::array done{page.STEP_1, page.STEP_2, page.STEP_3, page.STEP_4, page.STEP_5};
    float delay = 0;
    for (std::size_t i = 0; i < done.size(); ++i) {
        if (!done[i]) continue;
        PlayEffect("UI/pencil", delay);
        if (const Ref<Image> tick = Ticks()[i]) tween::Scale(tick->Object(), 1, 0.25f).With(Ease::OutBack).Delay(delay);
        // Only finished steps use up time: with steps 1, 3 and 5 done, the ticks start at 0, 0.15
        // and 0.3 seconds.
        delay += kSecondsBetweenTicks;
    }
}

}  // namespace pavolia
