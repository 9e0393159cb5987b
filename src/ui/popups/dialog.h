// What the yes/no alert and the tip share: a dimming mask and a body, both unseen until the dialog is shown.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pavolia {

class Image;

inline constexpr const char* kPopUpOpenSound = "UI/pop_up_open";
inline constexpr const char* kPopUpCloseSound = "UI/pop_up_close";
/// How dark the screen gets behind a popup.
inline constexpr float kMaskAlpha = 0.5f;

/// Makes the template `name` in the middle of `canvas`. A missing template is logged and gives none.
Ref<SceneObject> PlaceOnCanvas(const std::string& name, Ref<SceneObject> canvas);

class Dialog : public Component {
public:
    static void Describe(Type<Dialog>& type);

    void OnCreate() override;

    Ref<Image> mask;
    Ref<SceneObject> container;

protected:
    /// Tells the bus that a popup opens, and dims the screen.
    void BeginShowing();
    /// Ignores the buttons from now on. False when it is closing already.
    bool BeginClosing();
};

}  // namespace pavolia
