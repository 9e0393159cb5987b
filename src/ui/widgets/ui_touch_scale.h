// The feedback of everything tappable on a canvas: a squash when the finger goes down, and a click sound.
#pragma once

#include <string>

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_sounds.h"

namespace pavolia {

/// Widens `target` by `amount`, narrows it as much, and ends at `rest`, all in five sixths of `during`.
Tween SquashAndStretch(Ref<SceneObject> target, Vec3 rest, float amount, float during);

class UITouchScale : public Component, public PointerDownHandler, public PointerClickHandler {
public:
    static void Describe(Type<UITouchScale>& type);

    void OnCreate() override;
    void OnPointerDown(PointerEvent& eventData) override;
    void OnPointerClick(PointerEvent& eventData) override;
    /// Enabled, and so is any button or toggle on `target`, which must be interactable too.
    bool CheckEnable() const;
    void Anim();

    /// What is scaled; left out, this object.
    Ref<SceneObject> target;
    bool animable = true;
    /// A plain swell in place of the squash.
    bool onlyScale = false;
    float changeScale = 0.14f;
    float during = 0.5f;
    Vec3 baseScale{1};
    std::string clickSound = kButtonSound;
    bool downPlaySound = false;
    Event<> onTouchDown;
    Event<> onTouchClick;

private:
    void PlayClickSound() const;
};

}  // namespace pavolia
