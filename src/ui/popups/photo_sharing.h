// What the two photo popups share: the flash, the photo as a JPEG file, and saving and sharing it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace pavolia {

/// A second base of a popup's component.
class PhotoSharing {
public:
    /// The download link follows each message.
    struct Texts {
        const char* album;
        const char* postMessage;
        const char* mailSubject;
        const char* mailMessage;
    };

    // These three do nothing before there is a local file, or once the popup is disabled.
    void OnClickFB();
    void OnClickTwitter();
    void OnClickEmail();

    /// `m_rect` of the screen as the player sees it.
    Shared<Texture> Capture() const;
    /// Gives the file's path; none without a photo, or when it cannot be written, which is logged.
    std::optional<std::string> SaveToLocal() const;

protected:
    PhotoSharing(Component& popUp, Texts texts) : popUp_(popUp), texts_(texts) {}
    ~PhotoSharing() = default;

    /// Whitens the screen for a second.
    static void Flash();
    /// Makes `photo` the one that is saved and shared.
    void KeepPhoto(const Shared<Texture>& photo);
    void DropPhoto() { m_bytes = {}; }
    /// Acts on the answer to a request for the storage permission.
    void SaveToAlbum(bool granted);

    /// On a phone, the answers to saving and sharing are shown as alerts between these two calls.
    void StartAlerts();
    void StopAlerts() { alerts_.reset(); }

    /// Disables the popup, shrinks its body and destroys it. Does nothing when it is disabled already.
    void ShrinkAway(Ref<SceneObject> container, Ref<Graphic> mask);

    Rect m_rect;

private:
    /// Owns the handlers on the hub, which go when it does.
    struct Subscription : Tracked {};

    bool CanShare() const { return popUp_.IsEnabled() && m_tempPath; }

    Component& popUp_;
    Texts texts_;
    std::optional<Subscription> alerts_;
    std::vector<std::uint8_t> m_bytes;
    std::optional<std::string> m_tempPath;
};

}  // namespace pavolia
