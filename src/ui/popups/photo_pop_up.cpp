/*
 * Photographs the game without its UI and then shows the photo in the popup's frame. `TakePhoto`
 * works out the area, hides the UI, waits, captures, restores the UI, flashes, and at last hands
 * the photo to `KeepPhoto` for saving and sharing. `hiddenCanvas_` is set just between `HideUI`
 * and `RestoreUI`, and `OnDeactivate` relies on it to put the UI back.
 */
#include "ui/popups/photo_pop_up.h"

#include "core/audio_manager.h"
#include "core/bus_events.h"
#include "core/messenger.h"
#include "engine/canvas/layout.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "platform/bridge/plugin_manager.h"
#include "ui/widgets/screen_shot.h"
#include "ui/widgets/ui_sounds.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

constexpr const char* kMessage = "The Pavolia is soooo cool~~~ ";
constexpr float kBeyondFarPlane = 10000;
const Vec3 kLogoPosition(3000, 1000, 0);

}  // namespace

PAVOLIA_COMPONENT(PhotoPopUp);

void PhotoPopUp::Describe(Type<PhotoPopUp>& type) {
    type.Field("mask", &PhotoPopUp::mask)
        .Field("container", &PhotoPopUp::container)
        .Field("pic", &PhotoPopUp::pic)
        .Field("photoIn", &PhotoPopUp::photoIn)
        .Field("logoTemplate", &PhotoPopUp::logoTemplate)
        .Method("OnClickDown", &PhotoPopUp::OnClickDown)
        .Method("OnClickFB", &PhotoPopUp::OnClickFB)
        .Method("OnClickTwitter", &PhotoPopUp::OnClickTwitter)
        .Method("OnClickEmail", &PhotoPopUp::OnClickEmail)
        .Method("OnClickClose", &PhotoPopUp::OnClickClose);
}

PhotoPopUp::PhotoPopUp()
    : PhotoSharing(
          *this, {.album = "Pavolia2", .postMessage = kMessage, .mailSubject = "Pavolia 2", .mailMessage = kMessage}) {}

Routine PhotoPopUp::TakePhoto() {
    Messenger::DispatchEvent(EVENT_POPUP);
    m_camereZone = SceneObject::FindWithTag("CameraZone");
    m_rect = m_camereZone ? ZoneOnScreen(*m_camereZone, *Camera::Main()) : Rect::Between(Vec2(0), Screen::Size());
    const Vec2 size = m_rect.Max() - m_rect.Min();
    // The area alone decides the shape, so this need not wait for the photo: 1200 by 800 gives
    // 1.5.
    pic->GetComponent<AspectFitter>()->aspectRatio = size.x / size.y;

    HideUI();
    if (!m_camereZone && logoTemplate) {
        logo_ = logoTemplate->Instantiate();
        logo_->SetPosition(kLogoPosition);
    }
    // These frames let the hidden UI and the new logo take effect on the screen before `Capture`
    // reads it.
    co_await EndOfFrame();
    co_await EndOfFrame();
    const Shared<Texture> photo = Capture();
    if (logo_) logo_->Destroy();
    co_await EndOfFrame();
    RestoreUI();
    Flash();

    co_await Wait(0.1f);
    pic->texture = photo;
    // Adds to the present size, so it must run once: a frame of 40 by 40 with a picture of 600 by
    // 400 becomes 640 by 440.
    photoIn->SetSize(photoIn->Size() + pic->Object()->Size());
    co_await Wait(0.1f);
    KeepPhoto(photo);
}

void PhotoPopUp::HideUI() {
    Object()->SetLocalScale(0);
    hiddenCanvas_ = SceneObject::FindWithTag("Canvas")->GetComponent<Canvas>();
    // Moves the canvas out of view while it stays active, and keeps its distance for `RestoreUI`.
    planeDistance_ = std::exchange(hiddenCanvas_->planeDistance, kBeyondFarPlane);
    hiddenCanvas_->Object()->SendMessage("OnCameraStart");
}

void PhotoPopUp::RestoreUI() {
    // Taking the canvas out makes a second call do nothing, so `TakePhoto` and `OnDeactivate` may
    // both come here.
    const Ref<Canvas> canvas = std::exchange(hiddenCanvas_, nullptr);
    if (!canvas) return;
    Object()->SetLocalScale(1);
    canvas->planeDistance = planeDistance_;
    canvas->Object()->SendMessage("OnCameraOver");
}

void PhotoPopUp::OnClickDown() {
    PlayEffect(kButtonSound);
    const auto hub = PluginManager::Instance();
    hub->SetPermissionAction(this, [this](bool granted) { SaveToAlbum(granted); });
    hub->RequestPermission();
}

void PhotoPopUp::OnDeactivate() {
    StopAlerts();
    // A shot that is cut short must not leave the game without its UI.
    RestoreUI();
    if (logo_) logo_->Destroy();
}

void PhotoPopUp::OnTeardown() {
    if (pic) pic->texture = nullptr;
    DropPhoto();
}

}  // namespace pavolia
