/*
 * Runs a search over two parallel lists, the hidden things and their pictures on the panel.
 * OnClick turns the tapped thing into an index, and ClickDone uses it to mark the thing, use up
 * the picture, shrink both lists and update the counter. When the lists are empty, the listeners
 * are told and the panel slides off and destroys itself. Meanwhile Tick counts towards the next
 * hint, which the button spends.
 */
#include "levels/pack_up/hidden_select_ui.h"

#include "core/audio_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"
#include "engine/system/random.h"
#include "engine/tween/tween.h"
#include "levels/pack_up/packup_page_manager.h"
#include "ui/particles/particle_2d_hosts.h"
#include "ui/widgets/display_switchers.h"
#include "ui/widgets/ui_sounds.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {

PAVOLIA_COMPONENT(HiddenSelectUI);

void HiddenSelectUI::Describe(Type<HiddenSelectUI>& type) {
    type.Field("btnPrompt", &HiddenSelectUI::btnPrompt)
        .Field("promptInterval", &HiddenSelectUI::promptInterval)
        .Field("hiddContent", &HiddenSelectUI::hiddContent)
        .Field("targetHiddContent", &HiddenSelectUI::targetHiddContent)
        .Field("hintParticle", &HiddenSelectUI::hintParticle)
        .Field("countText", &HiddenSelectUI::countText)
        .Field("totalText", &HiddenSelectUI::totalText)
        .Method("OnDown", &HiddenSelectUI::OnDown)
        .Method("OnUp", &HiddenSelectUI::OnUp)
        .Method("OnClick", &HiddenSelectUI::OnClick)
        .Method("OnClickNone", &HiddenSelectUI::OnClickNone);
}

void HiddenSelectUI::OnFirstFrame() {
    btnPrompt->GetComponent<UITouchScale>()->onTouchClick.Add(this, &HiddenSelectUI::OnPromptClick);
    // Things and pictures are paired by position alone, so the children of both parents must stand
    // in the same order.
    hiddContentList = hiddContent->Children();
    targetHiddContentList = targetHiddContent->Children();
    _totalCount = targetHiddContent->ChildCount();
    totalText->text = std::to_string(_totalCount);
}

void HiddenSelectUI::Tick() {
    // The button's raycastTarget doubles as the ready flag: time is counted only while the button
    // rests.
    if (btnPrompt->raycastTarget) return;
    _promptTimeDelta += Time::Delta();
    if (_promptTimeDelta > promptInterval) SetPromptReady(true);
}

void HiddenSelectUI::OnClick(const TouchEvent& evt) {
    const auto item = evt.pointerOnObject;
    LogInfo("OnClick {}", item->name);
    // The index has to be read before the thing leaves its parent.
    const int index = DisplaySceneObjects::GetIndexInParent(item);
    // Without its collider a thing cannot be found twice.
    item->GetComponent<Collider2D>()->Destroy();
    // Leaving the parent keeps the child order in step with the shrinking list: once thing 2 is
    // found, thing 3 becomes number 2 in both.
    item->SetParent(nullptr);
    ClickDone(index);
    PlayEffect("Sounds/LV2/correct");
    PackupPageManager::Instance->PlayRandomSound();
}

void HiddenSelectUI::OnClickNone(const TouchEvent&) {
    LogInfo("OnClickNone ");
    // A flurry of taps must not make a choir of the voice, and after the last find nothing is left to look for.
    if (hiddContentList.empty() || (missVoice_ && missVoice_->IsPlaying())) return;
    missVoice_ = PlayEffect("Vo/17");
}

void HiddenSelectUI::ClickDone(int index) {
    tween::Scale(hiddContentList.at(index)->Child(0), 1, 0.5f);

    // A copy of the handle, because the list entry is erased below while the animation still runs.
    const auto picture = targetHiddContentList.at(index);
    ++picture->GetComponent<DisplaySpriteFrames>()->displayIndex;
    tween::LocalMove(picture, Vec3(0, 0, -2), 0.1f).Relative();
    // The turn lasts 0.5 seconds, as long as the two beats of the pulse, so it ends as the picture
    // begins to shrink.
    tween::LocalRotate(picture, 360, 0.5f).Relative();
    PromptAnimation(picture, true);

    hiddContentList.erase(hiddContentList.begin() + index);
    targetHiddContentList.erase(targetHiddContentList.begin() + index);
    // Found pictures stay under their parent until their animation ends, so the list is counted: 8
    // in total with 6 left reads 2.
    countText->text = std::to_string(_totalCount - std::ssize(targetHiddContentList));
    PackupPageManager::Instance->HideFingerTip();

    if (!targetHiddContentList.empty()) return;
    OnAllFinished.Raise();
    // The delay of one second leaves time for the last picture, whose pulse and shrinking take
    // 0.75 seconds.
    Dismiss(1);
}

void HiddenSelectUI::OnPromptClick() {
    SetPromptReady(false);
    OnPrompt();
}

void HiddenSelectUI::SetPromptReady(bool ready) {
    constexpr Color kResting{0.5f, 0.5f, 0.5f, 1};
    btnPrompt->raycastTarget = ready;
    btnPrompt->color = ready ? kWhite : kResting;
    // Cleared on both changes, so every rest lasts the full promptInterval.
    _promptTimeDelta = 0;
}

void HiddenSelectUI::OnPrompt() {
    // The button may still be pressed after the last find, while the panel waits to slide off;
    // there is no picture to pick then.
    if (targetHiddContentList.empty()) return;
    PromptAnimation(targetHiddContentList[Random::Index(targetHiddContentList.size())], false);
}

void HiddenSelectUI::PromptAnimation(Ref<SceneObject> target, bool disable) {
    constexpr float kBeat = 0.25f;
    const Sequence pulse =
        Sequence(target).Append(tween::Scale(target, 1.2f, kBeat)).Append(tween::Scale(target, 1, kBeat));
    // The shrinking is a third beat after the pulse. The callback holds its own handle, since the
    // list no longer has one.
    if (disable) pulse.Append(tween::Scale(target, 0, kBeat)).AppendCallback([target] { target->Destroy(); });
    hintParticle->Object()->SetPosition(target->Position());
    hintParticle->Play();
}

void HiddenSelectUI::Dismiss(float delay) {
    PlayEffect(kButtonSound);
    tween::AnchorX(Object(), -kSlide, 0.4f).Relative().With(Ease::InBack).Delay(delay).OnComplete(this, [this] {
        Object()->Destroy();
    });
}

}  // namespace pavolia
