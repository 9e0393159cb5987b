/*
 * Shows one picture from a preloaded sprite and turns a tap on the camera button into a photo of
 * it. The picture's name travels through `bgUrl`: `ShowMenu` writes it, `OnFirstFrame` queues it
 * for loading and `OnStart` looks the sprite up under it, so the name must be set before the first
 * frame. A photo is captured and kept first, and goes to the album only from the callback that
 * brings the permission answer.
 */
#include "levels/popups/menu_popup.h"

#include "core/audio_manager.h"
#include "core/bus_events.h"
#include "core/messenger.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "platform/bridge/plugin_manager.h"
#include "tools/paint/screen_capture_rect.h"

namespace pavolia {

PAVOLIA_COMPONENT(MenuPopup);

void MenuPopup::Describe(Type<MenuPopup>& type) {
    type.Base<PicturePopUp>()
        .Field("bg", &MenuPopup::bg)
        .Field("screenCaptureRect", &MenuPopup::screenCaptureRect)
        .Field("OnClickDownloadEvent", &MenuPopup::OnClickDownloadEvent)
        .Method("OnClickDown", &MenuPopup::OnClickDown)
        .Method("OnClickFB", &MenuPopup::OnClickFB)
        .Method("OnClickTwitter", &MenuPopup::OnClickTwitter)
        .Method("OnClickEmail", &MenuPopup::OnClickEmail)
        .Method("OnClickClose", &MenuPopup::OnClickClose);
}

Ref<MenuPopup> MenuPopup::ShowMenu(const std::string& bgurl) {
    const auto popUp = Show<MenuPopup>("MenuPopup");
    if (popUp) popUp->bgUrl = bgurl;
    return popUp;
}

MenuPopup::MenuPopup()
    : PhotoSharing(
          *this,
          {.album = "Frostabel", .postMessage = "content ", .mailSubject = "title", .mailMessage = " content "}) {}

void MenuPopup::OnFirstFrame() {
    // Queued ahead of the base class's own first-frame step, so that the list already holds the
    // picture when that step runs.
    preLoadTextures.push_back({.path = bgUrl, .folder = PreloadAsset::AssetPath::Resources});
    Messenger::DispatchEvent(EVENT_POPUP);
    PicturePopUp::OnFirstFrame();
}

void MenuPopup::OnStart() {
    // With no sprite under this name, `bg` keeps the one it has.
    if (const auto sprite = loadedSprite[bgUrl]) bg->GetComponent<SpriteRenderer>()->sprite = sprite;
    PicturePopUp::OnStart();
}

void MenuPopup::OnClickDown() {
    // A picture that is shrinking away makes no photo worth keeping.
    if (!IsEnabled()) return;
    PlayEffect("UI/button_camera");
    OnClickDownloadEvent.Raise();
    StartRoutine(TakePhoto());
}

Routine MenuPopup::TakePhoto() {
    m_rect = Rect::Between(Vec2(0), Screen::Size());
    // Emptied before `bg` is added, so the list does not grow by one entry with each photo.
    screenCaptureRect->ClearAllCaptureTarget();
    screenCaptureRect->AddCaptureTarget(bg);
    const Shared<Texture> photo = screenCaptureRect->Capture();
    co_await EndOfFrame();
    Object()->SetLocalScale(1);
    Flash();
    co_await Wait(0.2f);
    // The answer to the permission request comes through a callback, so the photo is handed over
    // before the request is made; `SaveToAlbum` is given nothing but the answer.
    KeepPhoto(photo);
    co_await Wait(0.1f);

    const auto hub = PluginManager::Instance();
    hub->SetPermissionAction(this, [this](bool granted) {
        LogInfo("=====> OnPermissionAction");
        SaveToAlbum(granted);
    });
    hub->RequestPermission();
    LogInfo("=====> RequestPermission");
}

// The two ways of closing shut each other out: the quick one would destroy the popup while the other still has its
// blocking layer up.
void MenuPopup::OnClickClose() {
    if (!IsClosing()) ShrinkAway(container, mask);
}

void MenuPopup::Close() {
    if (IsEnabled()) PicturePopUp::Close();
}

void MenuPopup::OnTeardown() {
    DropPhoto();
    PicturePopUp::OnTeardown();
}

}  // namespace pavolia
