// Shows a picture with music; its camera button photographs the picture and saves it into the album.
#pragma once

#include "levels/popups/picture_pop_up.h"
#include "ui/popups/photo_sharing.h"

namespace pavolia {

class ScreenCaptureRect;

/// `bgUrl` names a picture of the built-in resources.
class MenuPopup : public PicturePopUp, public PhotoSharing {
public:
    static void Describe(Type<MenuPopup>& type);
    static Ref<MenuPopup> ShowMenu(const std::string& bgurl);

    MenuPopup();

    /// The camera button.
    void OnClickDown();
    /// Quicker than `Close`, and leaves the music playing.
    void OnClickClose();

    void OnActivate() override { StartAlerts(); }
    void OnFirstFrame() override;
    void OnStart() override;
    void Close() override;
    void OnDeactivate() override { StopAlerts(); }
    void OnTeardown() override;

    /// Has a `SpriteRenderer`.
    Ref<SceneObject> bg;
    Ref<ScreenCaptureRect> screenCaptureRect;
    Event<> OnClickDownloadEvent;

private:
    Routine TakePhoto();
};

}  // namespace pavolia
