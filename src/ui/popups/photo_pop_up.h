// Photographs the game as it opens, shows the photo in a frame, and offers to save and share it.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "ui/popups/photo_sharing.h"

namespace pavolia {

/// The photo is of the active object tagged "CameraZone", or else of the whole screen with the logo on it.
class PhotoPopUp : public Component, public PhotoSharing {
public:
    static void Describe(Type<PhotoPopUp>& type);

    PhotoPopUp();

    /// Saves the photo into the album.
    void OnClickDown();
    void OnClickClose() { ShrinkAway(container, mask); }

    void OnActivate() override { StartAlerts(); }
    void OnFirstFrame() override { StartRoutine(TakePhoto()); }
    void OnDeactivate() override;
    void OnTeardown() override;

    Ref<Image> mask;
    Ref<SceneObject> container;
    /// Has an `AspectFitter`.
    Ref<RawImage> pic;
    /// The frame, which grows by the size of `pic`.
    Ref<SceneObject> photoIn;
    /// Made far out of view, so it needs a canvas of its own to get into the picture.
    Shared<Template> logoTemplate;

private:
    Routine TakePhoto();
    void HideUI();
    void RestoreUI();

    Ref<SceneObject> m_camereZone;
    Ref<SceneObject> logo_;
    /// Set while the UI is out of the picture.
    Ref<Canvas> hiddenCanvas_;
    float planeDistance_ = 0;
};

}  // namespace pavolia
