/*
 * Places popup templates on a canvas and holds the opening and closing steps that dialogs share.
 * `OnCreate` and `BeginShowing` both leave the body at scale 0; growing it is up to the subclass.
 */
#include "ui/popups/dialog.h"

#include "core/bus_events.h"
#include "core/messenger.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace pavolia {

Ref<SceneObject> PlaceOnCanvas(const std::string& name, Ref<SceneObject> canvas) {
    const Ref<SceneObject> object = Instantiate(name, canvas);
    if (object) {
        object->SetLocalScale(1);
        object->SetLocalPosition(Vec3(0));
    }
    return object;
}

void Dialog::Describe(Type<Dialog>& type) {
    type.Field("mask", &Dialog::mask).Field("container", &Dialog::container);
}

void Dialog::OnCreate() {
    mask->color.a = 0;
    container->SetLocalScale(0);
}

void Dialog::BeginShowing() {
    Messenger::DispatchEvent(EVENT_POPUP);
    container->SetLocalScale(0);
    tween::Fade(mask, kMaskAlpha, 0.25f);
}

bool Dialog::BeginClosing() {
    if (!IsEnabled()) return false;
    // The enabled flag doubles as the sign of closing, so a second call returns false and the
    // subclass starts no second set of tweens.
    SetEnabled(false);
    for (const Ref<Button>& button : Object()->GetComponentsInChildren<Button>()) button->SetEnabled(false);
    return true;
}

}  // namespace pavolia
