// The controls that answer a tap: buttons, toggles, and groups of toggles of which one is on at a time.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_event.h"
#include "engine/scene/event.h"

namespace pavolia {

/// It keeps presses from the objects above it, also while it does not answer them.
class Control : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static void Describe(Type<Control>& type);

    /// `interactable`, and no canvas group says otherwise.
    bool IsInteractable() const;

    void OnPointerDown(PointerEvent&) override {}
    void OnPointerUp(PointerEvent&) override {}

    bool interactable = true;
};

class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(PointerEvent& event) override;

    Event<> onClick;
};

class Toggle;

class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Whether a tap switches off the toggle that is on. `Toggle::SetOn` always can.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    Ref<Toggle> current_;
};

class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn_; }
    /// A change first switches off the rest of the group, then raises `onValueChanged`.
    void SetOn(bool on);

    void OnPointerClick(PointerEvent& event) override;

    Ref<Graphic> graphic;     ///< Shown while on.
    Ref<Graphic> offGraphic;  ///< Shown while off.
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

protected:
    void OnLoaded() override;

private:
    void ShowState();
    /// Becomes the one of its group that is on.
    void ClaimGroup();

    bool isOn_ = false;
};

}  // namespace pavolia
