/*
 * Turns a captured screen area into a JPEG and passes it to the album, the social networks or
 * mail. `Capture` cuts `m_rect` out of the screen, `KeepPhoto` encodes the result into `m_bytes`
 * and writes it to a local file, and the share buttons send the path in `m_tempPath`, while
 * `SaveToAlbum` sends the bytes themselves. The owner therefore sets `m_rect` before `Capture`,
 * and calls `KeepPhoto` before there is anything to share. Results come back through the plugin
 * hub's events, which `StartAlerts` turns into messages.
 */
#include "ui/popups/photo_sharing.h"

#include <filesystem>

#include "core/audio_manager.h"
#include "core/unlock_manager.h"
#include "engine/assets/content.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/graphics/display.h"
#include "engine/system/engine.h"
#include "engine/system/log.h"
#include "engine/tween/tween.h"
#include "platform/bridge/plugin_manager.h"
#include "ui/popups/dialog.h"
#include "ui/widgets/screen_shot.h"
#include "ui/widgets/ui_sounds.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {
namespace {

constexpr int kJpegQuality = 90;
constexpr float kFlashSize = 2048;
/// Above the sprites that a popup shows over its canvas.
constexpr int kFlashOrder = 100;
constexpr const char* kSaveFailed = "Fail to save. This app does not have the access to your photos or videos.";

void Alert(const char* text) {
    PluginManager::Instance()->internalSDk().popAlertDialog(text);
}

ShareControllerScript& Sharing() {
    return PluginManager::Instance()->sharePlugin();
}

std::string WithLink(const char* message) {
    // Nothing is put in between, so the message itself has to end in a space.
    return message + UnlockManager::instance().downloadLink;
}

/// In the editor it is the project's folder, which holds the content.
std::string LocalFolder() {
    if (Application::Platform() != Platform::Editor) return Application::DataDir();
    // A first content folder of "game/content" gives "game". The list must not be empty, as
    // `front` needs an element.
    return std::filesystem::path(Engine::Options().contentDirs.front()).parent_path();
}

}  // namespace

void PhotoSharing::OnClickFB() {
    if (CanShare()) Sharing().ShareToFacebook("", *m_tempPath);
}

void PhotoSharing::OnClickTwitter() {
    if (CanShare()) Sharing().ShareToTwitter(WithLink(texts_.postMessage), *m_tempPath);
}

void PhotoSharing::OnClickEmail() {
    if (CanShare()) Sharing().ShareToEmail(texts_.mailSubject, WithLink(texts_.mailMessage), *m_tempPath);
}

Shared<Texture> PhotoSharing::Capture() const {
    return CutOut(Display::ReadScreen(), m_rect);
}

std::optional<std::string> PhotoSharing::SaveToLocal() const {
    if (m_bytes.empty()) return std::nullopt;
    const std::string path = LocalFolder() + "/screenshot.png";
    const std::string error = WriteFile(path, {reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size()});
    // `WriteFile` returns the text of its error, so an empty one means that the file was written.
    if (error.empty()) return path;
    LogError("The photo cannot be shared: {}", error);
    return std::nullopt;
}

void PhotoSharing::Flash() {
    const auto flash = SceneObject::Create("__temp", SceneObject::FindWithTag("Canvas"));
    flash->SetSize(Vec2(kFlashSize));
    const auto sorting = flash->AddComponent<Canvas>();
    sorting->sortingLayer = "UI";
    sorting->sortingOrder = kFlashOrder;
    // The flash stays full for 0.25 seconds, fades for 0.75 and removes its object after 1 second.
    tween::Fade(flash->AddComponent<Image>(), 0, 0.75f).Delay(0.25f).OnComplete(flash, [flash] { flash->Destroy(); });
}

void PhotoSharing::KeepPhoto(const Shared<Texture>& photo) {
    // No photo leaves `m_bytes` empty, which `SaveToLocal` and `SaveToAlbum` both take as nothing
    // to do. The bytes come first because `SaveToLocal` reads them.
    m_bytes = photo ? photo->Pixels().EncodeJpeg(kJpegQuality) : std::vector<std::uint8_t>();
    m_tempPath = SaveToLocal();
}

void PhotoSharing::SaveToAlbum(bool granted) {
    if (!granted) return Alert(kSaveFailed);
    if (!m_bytes.empty()) Sharing().SaveImage(texts_.album, m_bytes, static_cast<int>(m_bytes.size()));
}

void PhotoSharing::StartAlerts() {
    if (Application::Platform() != Platform::Phone) return;
    const auto hub = PluginManager::Instance();
    Subscription* owner = &alerts_.emplace();
    hub->OnImageSaveFailed.Add(owner, [] { Alert(kSaveFailed); });
    hub->OnShareDidFailed.Add(owner, [] { Alert("Fail to share. Please check your setting."); });
    hub->OnShareDidSuccessed.Add(owner, [] { Alert("Successefully shared."); });
    hub->OnImageSaveSuccessed.Add(owner, [] { Alert("Saved succesfully."); });
}

void PhotoSharing::ShrinkAway(Ref<SceneObject> container, Ref<Graphic> mask) {
    if (!popUp_.IsEnabled()) return;
    PlayEffect(kButtonSound);
    PlayEffect(kPopUpCloseSound);
    popUp_.SetEnabled(false);
    tween::Scale(container, 0, 0.5f).With(Ease::InBack);
    const Ref<SceneObject> object = popUp_.Object();
    // Ends at 0.4 + 0.25 = 0.65 seconds, after the 0.5 of the shrinking, so the body is gone
    // before the object is destroyed.
    tween::Fade(mask, 0, 0.25f).Delay(0.4f).OnComplete(object, [object] { object->Destroy(); });
}

}  // namespace pavolia
