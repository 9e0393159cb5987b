// The base of things that show themselves when a page starts and leave together when anyone clears the screen.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

class Effect : public Component {
public:
    static void Describe(Type<Effect>& type);

    /// Sends every active effect away.
    static void DisAppearUI();

    virtual void show() {}
    virtual void disAppear() {}
    /// An effect that is not running shows only if `time` is next to nothing.
    void delayShow(float time);
    void delayDisAppear(float time);
    void OnDisAppear();
    void showEnd() { OnShowEnd.Raise(); }
    void disAppearEnd() { OnDisAppearEnd.Raise(); }

    /// What moves; the effect's own object when not set.
    Ref<SceneObject> effectTarget;
    bool autoShow = true;
    float delay = 0;
    float disappearDelay = 0;
    /// Whether it answers `DisAppearUI`.
    bool showDisAppearEffect = true;
    Event<> OnShowEnd;
    Event<> OnDisAppearEnd;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    /// Listeners call methods of an object, not static ones.
    void DisAppearAll() { DisAppearUI(); }
};

}  // namespace pavolia
