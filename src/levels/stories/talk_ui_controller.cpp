/*
 * Shows one speaker's line at a time as a picture in a bubble, with a text part and an optional
 * icon that slide in beside it. Both sides share one set of code: `SideOf` picks the parts and a
 * mirror factor that flips every x. `Show` prepares the parts at once, then hands over to the
 * routine `Say`, which waits for the picture before it animates and starts the voice. `speaker_`
 * decides between a full entrance and a mere change of picture, and the component's enabled state
 * decides whether Next answers. The handlers in `onNext` serve for one click and must be added
 * again for the next.
 */
#include "levels/stories/talk_ui_controller.h"

#include "core/audio_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "ui/popups/dialog.h"

namespace pavolia {
namespace {

// Anchored x of the left speaker's parts.
constexpr float kTextOutX = 600;
// Multiplied by the side's mirror: the left speaker's text slides from 600 to 307, the right
// speaker's from -600 to -307.
constexpr float kTextX = 307;
constexpr float kIconStartX = -480;
constexpr float kIconX = -238;
constexpr float kIconOutX = -580;

constexpr float kPopSeconds = 0.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kPulseScale = 1.2f;

void PlaceAt(Ref<SceneObject> part, float x) {
    part->SetAnchoredPosition({x, part->AnchoredPosition().y});
}

void SlideIn(Ref<SceneObject> part, float x) {
    // The delay lets the bubble finish its pop first, so the part arrives 0.5 + 0.3 = 0.8 seconds
    // after the start.
    tween::AnchorX(part, x, kSlideSeconds).With(Ease::OutBack).Delay(kPopSeconds);
}

void SlideOut(Ref<SceneObject> part, float x) {
    if (!part->IsActive()) return;
    // A slide-in may still be waiting out its delay and would pull the part back.
    tween::Kill(part);
    tween::AnchorX(part, x, kSlideSeconds).With(Ease::InBack).OnComplete(part, [part] { part->SetActive(false); });
}

void PutAway(Ref<SceneObject> part) {
    // The tween is ended as well as the part hidden; the Next button's pulse would otherwise loop
    // forever.
    tween::Kill(part);
    part->SetActive(false);
}

}  // namespace

PAVOLIA_COMPONENT(TalkUIController);

void TalkUIController::Line::Describe(Type<Line>& type) {
    type.Field("infoUrl", &Line::infoUrl).Field("soundUrl", &Line::soundUrl).Field("showIcon", &Line::showIcon);
}

void TalkUIController::Describe(Type<TalkUIController>& type) {
    type.Field("leftBg", &TalkUIController::leftBg)
        .Field("rightTxt", &TalkUIController::rightTxt)
        .Field("leftIcon", &TalkUIController::leftIcon)
        .Field("rightBg", &TalkUIController::rightBg)
        .Field("leftTxt", &TalkUIController::leftTxt)
        .Field("rightIcon", &TalkUIController::rightIcon)
        .Field("btnNext", &TalkUIController::btnNext)
        .Method("Reset", &TalkUIController::Reset)
        .Method("StopSound", &TalkUIController::StopSound)
        .Method("ShowLeft", &TalkUIController::ShowLeftLine)
        .Method("ShowRight", &TalkUIController::ShowRightLine)
        .Method("ShowNextBtn", &TalkUIController::ShowNextBtn)
        .Method("Hide", &TalkUIController::Hide)
        .Method("OnClickNext", &TalkUIController::OnClickNext);
}

void TalkUIController::OnCreate() {
    // Must be read before the first `ShowNextBtn`, which sets the scale to 0 to grow from there.
    nextScale_ = btnNext->LocalScale().x;
    Reset();
}

// Leaves `sound_` and `onNext` alone. `Show` relies on this, as it stores the new sound before it
// calls here.
void TalkUIController::Reset() {
    SetEnabled(true);
    saying_.Stop();
    for (const auto& part : {leftBg, rightTxt, leftIcon, rightBg, leftTxt, rightIcon, btnNext}) PutAway(part);
    speaker_ = Person::None;
}

void TalkUIController::StopSound() {
    if (!sound_.empty()) AudioManager::Instance()->StopMusicByPath(sound_);
}

TalkUIController::Side TalkUIController::SideOf(Person person) const {
    // The text is crossed over: the left bubble goes with `rightTxt`. Any person but Left gets the
    // right side.
    return person == Person::Left ? Side{leftBg, rightTxt, leftIcon, 1} : Side{rightBg, leftTxt, rightIcon, -1};
}

void TalkUIController::ShowLeft(const std::string& infoUrl, const std::string& soundUrl, bool showIcon) {
    Show(Person::Left, infoUrl, soundUrl, showIcon);
}

void TalkUIController::ShowRight(const std::string& infoUrl, const std::string& soundUrl, bool showIcon) {
    Show(Person::Right, infoUrl, soundUrl, showIcon);
}

void TalkUIController::Show(Person person, const std::string& infoUrl, const std::string& soundUrl, bool showIcon) {
    const Side side = SideOf(person);
    sound_ = soundUrl;
    // Also true after `Hide` or `Reset`, which set the speaker to None, so the same person then
    // makes a full entrance again.
    if (speaker_ != person) {
        Reset();
        side.bubble->SetLocalScale(0);
        PlaceAt(side.text, side.mirror * kTextOutX);
        PlaceAt(side.icon, side.mirror * kIconStartX);
        PlayEffect(kPopUpOpenSound);
    }
    // Next must answer again for a further line of the same speaker too.
    SetEnabled(true);
    side.bubble->SetActive(true);
    side.text->SetActive(true);
    if (showIcon) side.icon->SetActive(true);
    // An earlier line may still be loading its picture; left running, it would go on to animate
    // and start the voice a second time.
    saying_.Stop();
    saying_ = StartRoutine(Say(side, infoUrl, showIcon));
    // Set after `Reset`, which clears it.
    speaker_ = person;
}

// Takes the address by value, because the routine goes on after the caller's string may be gone.
Routine TalkUIController::Say(Side side, std::string infoUrl, bool showIcon) {
    auto loading = LoadSpriteAndReplace(infoUrl, side.bubble->Child(0)->GetComponent<Image>());
    // Nothing moves until the picture is there, so a new bubble does not pop up with the last
    // line's picture.
    co_await loading;
    // An x scale of -1 turns the right bubble round. For a further line of the same speaker the
    // bubble is normally at this scale already.
    tween::Scale(side.bubble, Vec3(side.mirror, 1, 1), kPopSeconds).With(Ease::OutBack);
    SlideIn(side.text, side.mirror * kTextX);
    if (showIcon) SlideIn(side.icon, side.mirror * kIconX);
    if (!sound_.empty()) AudioManager::Instance()->PlayMusic(sound_);
}

void TalkUIController::ShowNextBtn() {
    // Ends the pulse of an earlier call before the button grows anew.
    tween::Kill(btnNext);
    btnNext->SetActive(true);
    btnNext->SetLocalScale(0);
    tween::Scale(btnNext, nextScale_, kPopSeconds).With(Ease::OutBack).OnComplete(this, [this] {
        // Swings between the button's own scale and 1.2 times that; a button of scale 0.5 goes up
        // to 0.6 and back.
        tween::Scale(btnNext, nextScale_ * kPulseScale, 1).Loops(kForever, Loop::Yoyo);
    });
}

// Leaves the voice playing; `StopSound` is the call that ends it.
void TalkUIController::Hide() {
    // From here `OnClickNext` ignores clicks until `Show` or `Reset` enables the component again.
    SetEnabled(false);
    saying_.Stop();
    for (const Side& side : {SideOf(Person::Left), SideOf(Person::Right)}) {
        SlideOut(side.text, side.mirror * kTextOutX);
        SlideOut(side.icon, side.mirror * kIconOutX);
        if (!side.bubble->IsActive()) continue;
        tween::Kill(side.bubble);
        PlayEffect(kPopUpCloseSound);
        tween::Scale(side.bubble, 0, kPopSeconds).With(Ease::InBack);
    }
    speaker_ = Person::None;
}

void TalkUIController::OnClickNext() {
    if (!IsEnabled()) return;
    PutAway(btnNext);
    SetEnabled(false);
    // Last, for it may show the next line and set itself anew.
    std::exchange(onNext, {}).Raise();
}

}  // namespace pavolia
