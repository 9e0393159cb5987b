/*
 * Plays the four story pages on a fixed timetable and then loads the map, unless Skip does so
 * earlier. Each ShowPage routine starts the next, and TurnPage changes voice, picture and figures
 * while m_Step holds the page reached. The page materials are borrowed: Init records their
 * textures, the story puts its pictures on them, and GiveBack and OnDeactivate restore what was
 * recorded.
 */
#include "ui/pages/story_page_manager.h"

#include "core/loading.h"
#include "core/messenger.h"
#include "core/sound_time_line_player.h"
#include "engine/animation/armature.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/graphics/material.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "ui/pages/page_names.h"
#include "ui/widgets/audio_helper.h"
#include "ui/widgets/bottom_text.h"

namespace pavolia {
namespace {

void Reveal(Ref<Armature> page) {
    page->Object()->SetLocalScale(1);
    for (const Ref<Armature>& figure : page->Object()->GetComponentsInChildren<Armature>()) figure->Play("animation");
}

/// A picture that could not be read leaves the material as it is.
void ShowOn(const Shared<Material>& material, const Shared<Texture>& picture) {
    if (picture) material->SetMainTexture(picture);
}

}  // namespace

PAVOLIA_COMPONENT(StoryPageManager);

void StoryPageManager::Describe(Type<StoryPageManager>& type) {
    type.Base<GamePageManager>()
        .Field("page1", &StoryPageManager::page1)
        .Field("page2", &StoryPageManager::page2)
        .Field("page3", &StoryPageManager::page3)
        .Field("page4", &StoryPageManager::page4)
        .Field("page1Mat1", &StoryPageManager::page1Mat1)
        .Field("page1Mat2", &StoryPageManager::page1Mat2)
        .Field("page2Mat", &StoryPageManager::page2Mat)
        .Field("page3Mat", &StoryPageManager::page3Mat)
        .Field("page4Mat", &StoryPageManager::page4Mat)
        .Field("btnSkip", &StoryPageManager::btnSkip)
        .Field("storyCsv", &StoryPageManager::storyCsv)
        .Field("txtTop", &StoryPageManager::txtTop)
        .Field("melody", &StoryPageManager::melody)
        .Field("pearl", &StoryPageManager::pearl)
        .Field("gameView", &StoryPageManager::gameView)
        .Field("txtInfo", &StoryPageManager::txtInfo)
        .Field("bubble", &StoryPageManager::bubble)
        .Field("bottomText", &StoryPageManager::bottomText)
        .Field("debugStep", &StoryPageManager::debugStep)
        .Method("OnClickSkip", &StoryPageManager::OnClickSkip)
        .Method("Skip", &StoryPageManager::Skip);
}

void StoryPageManager::Init() {
    // Has to come before the first ShowOn, or a story picture would be recorded as the material's
    // own texture and put back later.
    for (const Shared<Material>& material : {page1Mat1, page1Mat2, page2Mat, page3Mat, page4Mat}) {
        ownTextures_.emplace_back(material, material->MainTexture());
    }
    btnSkip->Object()->SetLocalScale(0);
}

void StoryPageManager::PreLoadComplete() {
    GamePageManager::PreLoadComplete();
    // Page 1 takes its pictures from the preload list; pages 2 to 4 read theirs as they are turned
    // to. A missing one leaves the material unchanged.
    ShowOn(page1Mat1, loadedTexture2D()["StoryPage/page1_1.png"]);
    ShowOn(page1Mat2, loadedTexture2D()["StoryPage/page1_2.png"]);
}

void StoryPageManager::OnDeactivate() {
    // Covers a story that is left halfway, when the material of the page on show has not been
    // given back yet.
    for (const auto& [material, texture] : ownTextures_) material->SetMainTexture(texture);
}

// TurnPage calls this for the page before: at page 3, page2Mat gets its texture back. The two
// materials of page 1 do not pass through here and wait for OnDeactivate. A material that Init did
// not record is passed over.
void StoryPageManager::GiveBack(const Shared<Material>& material) {
    for (const auto& [own, texture] : ownTextures_) {
        if (own == material) own->SetMainTexture(texture);
    }
}

void StoryPageManager::StartPageVoice(int page) {
    Messenger::DispatchEvent(EVENT_HIDE_TIMELINE_TEXT);
    // Pages count from 1 and the list from 0, so page 1 plays entry 0. A page without an entry
    // makes at() throw.
    SoundTimeLinePlayer::Instance()->PlayTimeLine(storyCsv.at(page - 1));
}

void StoryPageManager::ShowSkip() {
    const Ref<SceneObject> button = btnSkip->Object();
    button->SetActive(true);
    // Ends a tween left from an earlier show before the scale is set, as it would otherwise go on
    // changing it.
    tween::Kill(button);
    // The button takes no taps until it is fully grown, 0.5 s later.
    btnSkip->raycastTarget = false;
    button->SetLocalScale(0);
    tween::Scale(button, 1, 0.5f).With(Ease::OutBack).OnComplete(this, [this] { btnSkip->raycastTarget = true; });
}

void StoryPageManager::HideSkipAndText() {
    const Ref<SceneObject> button = btnSkip->Object();
    // Comes first, since a running show would scale the button up again after it is set to 0.
    tween::Kill(button);
    button->SetLocalScale(0);
    button->SetActive(false);
    txtTop->Object()->SetActive(false);
}

void StoryPageManager::OnClickSkip() {
    // Skip follows 0.6 s later, and further taps in that time must not queue another.
    btnSkip->raycastTarget = false;
    CallLater("Skip", 0.6f);
}

void StoryPageManager::Skip() {
    // Stops the timetable first, or a page turn could fall due and start the next voice while the
    // map loads.
    StopAllRoutines();
    AudioHelper::Instance()->Object()->Destroy();
    Loading::Create(kMapPage, 0);
}

Routine StoryPageManager::ShowPage1() {
    m_Step = 1;
    StartPageVoice(1);
    ShowSkip();
    Reveal(page1);
    co_await Wait(25);
    melody->SetActive(true);
    co_await Wait(21);
    // Started as a routine of its own, so that this one ends here and does not wait for the rest
    // of the story. Page 1 has lasted 25 + 21 = 46 s by now.
    StartRoutine(ShowPage2());
}

Routine StoryPageManager::ShowPage2() {
    // Returns if this page or a later one has been reached already, so that no page is turned to
    // twice. ShowPage3 and ShowPage4 check the same way.
    if (m_Step >= 2) co_return;
    co_await TurnPage(2, page1, page2, page2Mat);
    co_await Wait(19);
    StartRoutine(ShowPage3());
}

Routine StoryPageManager::ShowPage3() {
    if (m_Step >= 3) co_return;
    co_await TurnPage(3, page2, page3, page3Mat);
    co_await Wait(11);
    StartRoutine(ShowPage4());
}

Routine StoryPageManager::ShowPage4() {
    if (m_Step >= 4) co_return;
    co_await TurnPage(4, page3, page4, page4Mat);
    co_await Wait(28);
    pearl->SetActive(true);
    co_await Wait(12);
    // The map follows 40 s after the turn to page 4 is done, 12 s after the pearl appears.
    Loading::Create(kMapPage, 0.5f);
}

Routine StoryPageManager::TurnPage(int number, Ref<Armature> from, Ref<Armature> to, Shared<Material> material) {
    // Set before the first wait, so that the checks in the ShowPage routines hold while the
    // picture is still being read.
    m_Step = number;
    StartPageVoice(number);
    HideSkipAndText();
    const TextureCallback show = [material](Shared<Texture> picture) { ShowOn(material, picture); };
    // Awaited before the swap, so that the new page does not appear without its picture. If the
    // read fails, the material keeps its own texture and the page turns all the same.
    co_await LoadTexture(fmt::format("StoryPage/page{}.png", number), show);
    // What is destroyed goes only once the frame is drawn; until then the page turned from would stand with its
    // figures over the picture of the next.
    from->Object()->SetActive(false);
    Reveal(to);
    from->Object()->Destroy();
    co_await Wait(0.5f);
    // The page that was turned is gone now; its picture would otherwise stay until the story ends.
    GiveBack(std::exchange(turnedTo_, material));
    ShowSkip();
}

}  // namespace pavolia
