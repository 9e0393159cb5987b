/*
 * Shows one message and calls back when it has been closed. `Show` sets the text, dims the screen
 * and pops the body up; `OnClickClose` adds the button's sound and leads to `Close`, which shrinks
 * the body, raises `OnCallBack` and destroys the object.
 */
#include "ui/popups/game_tip_pop_up_controller.h"

#include "core/audio_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_sounds.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

constexpr float kScaleSeconds = 0.3f;

}  // namespace

PAVOLIA_COMPONENT(GameTipPopUpController);

void GameTipPopUpController::Describe(Type<GameTipPopUpController>& type) {
    type.Base<Dialog>()
        .Field("word", &GameTipPopUpController::word)
        .Method("OnClickClose", &GameTipPopUpController::OnClickClose)
        .Method("Close", &GameTipPopUpController::Close);
}

Ref<GameTipPopUpController> GameTipPopUpController::CreateAlert() {
    const Ref<SceneObject> object = PlaceOnCanvas("GameTipAlertPop", SceneObject::FindWithTag("Canvas"));
    return object ? object->GetComponent<GameTipPopUpController>() : nullptr;
}

void GameTipPopUpController::OnCreate() {
    instance = this;
    Dialog::OnCreate();
}

void GameTipPopUpController::Show(const std::string& tip, Ref<Tracked> owner, std::function<void()> callBack) {
    word->text = tip;
    if (callBack) OnCallBack.Add(owner, std::move(callBack));
    BeginShowing();
    PlayEffect(kPopUpOpenSound);
    tween::Scale(container, 1, kScaleSeconds).With(Ease::OutBack).Delay(0.2f);
}

void GameTipPopUpController::OnClickClose() {
    // `Close` would ignore a second press by itself; this check keeps the sound from playing
    // again.
    if (!IsEnabled()) return;
    PlayEffect(kButtonSound);
    Close();
}

void GameTipPopUpController::Close() {
    if (!BeginClosing()) return;
    tween::Fade(mask, 0, 0.25f);
    PlayEffect(kPopUpCloseSound);
    // The opening lasts 0.2 + 0.3 = 0.5 seconds, so after an early close two tweens could
    // otherwise pull at the scale.
    tween::Kill(container);
    // The end hangs on this tween because its 0.3 seconds outlast the 0.25 of the mask's fade.
    tween::Scale(container, 0, kScaleSeconds).With(Ease::InBack).OnComplete(this, [this] {
        OnCallBack.Raise();
        Object()->Destroy();
    });
}

}  // namespace pavolia
