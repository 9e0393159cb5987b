/*
 * Asks a yes/no question and reports the answer after the alert has faded out. `CreateAlert`
 * places the hidden alert, `Show` fills it in and scales the body up, and either button goes
 * through `Answer` to `Close`, which shrinks the body, raises `OnCallBack` and destroys the
 * object. The enabled flag, switched off by `BeginClosing`, marks an alert that is already
 * closing.
 */
#include "ui/popups/confirm_pop_up_controller.h"

#include "core/audio_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_sounds.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr float kScaleSeconds = 0.7f;

}  // namespace

PAVOLIA_COMPONENT(ConfirmPopUpController);

void ConfirmPopUpController::Describe(Type<ConfirmPopUpController>& type) {
    type.Base<Dialog>()
        .Field("txtInfo", &ConfirmPopUpController::txtInfo)
        .Field("picture", &ConfirmPopUpController::picture)
        .Method("OnClickYES", &ConfirmPopUpController::OnClickYES)
        .Method("OnClickNO", &ConfirmPopUpController::OnClickNO)
        .Method("Close", &ConfirmPopUpController::Close);
}

Ref<ConfirmPopUpController> ConfirmPopUpController::CreateAlert() {
    const Ref<SceneObject> object = PlaceOnCanvas("ConfirmPopUp", SceneObject::Find("/Canvas"));
    return object ? object->GetComponent<ConfirmPopUpController>() : nullptr;
}

void ConfirmPopUpController::OnCreate() {
    instance = this;
    Dialog::OnCreate();
}

void ConfirmPopUpController::Show(const std::string& info, Ref<Tracked> owner, std::function<void(bool)> callBack) {
    if (!info.empty()) txtInfo->text = info;
    if (callBack) OnCallBack.Add(owner, std::move(callBack));
    BeginShowing();
    PlayEffect(kPopUpOpenSound, kPauseSeconds);
    tween::Scale(container, 1, kScaleSeconds).With(Ease::OutQuart).Delay(kPauseSeconds);
}

void ConfirmPopUpController::Illustrate(const std::string& spritePath) {
    picture->sprite = Resources::Load<Sprite>(spritePath);
}

void ConfirmPopUpController::Answer(bool yes) {
    // A second press during the closing must neither sound nor change `result_`.
    if (!IsEnabled()) return;
    PlayEffect(kButtonSound);
    // Stored before `Close`, which reports it later; a `Close` without an answer reports false.
    result_ = yes;
    Close();
}

void ConfirmPopUpController::Close() {
    if (!BeginClosing()) return;
    PlayEffect(kPopUpCloseSound, kPauseSeconds);
    tween::Scale(container, 0, kScaleSeconds).With(Ease::InQuart).Delay(kPauseSeconds);
    // The body is gone at 0.5 + 0.7 = 1.2 seconds and the mask at 1 + 0.3 = 1.3, so the answer
    // comes after both.
    tween::Fade(mask, 0, 0.3f).Delay(1).OnComplete(this, [this] {
        OnCallBack.Raise(result_);
        OnCallBack.Clear();
        Object()->Destroy();
    });
}

}  // namespace pavolia
