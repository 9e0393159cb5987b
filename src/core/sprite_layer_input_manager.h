// Turns the one finger into by-name messages to the colliders in the world: "OnDown", "OnMove", "OnUp", "OnClick" and
// "OnClickNone". A receiver describes a method of that name that takes a `const TouchEvent&`.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

class Camera;

class SpriteLayerInputManager : public Component {
public:
    /// One record serves a whole press. Positions are in the world.
    struct TouchEvent {
        Vec3 pressPosition{0};
        Vec3 position{0};
        /// The movement since the last message.
        Vec3 detal{0};
        Ref<SceneObject> pressObject;
        Ref<SceneObject> pointerOnObject;
    };

    static void Describe(Type<SpriteLayerInputManager>& type);

    /// Works only while the pointer is off the UI...
    bool isCheckOnUI = true;
    /// ...except that a press which began off it goes on.
    bool isCheckMoveOnUI = true;
    LayerMask layerMask;
    /// The main camera, unless set.
    Ref<Camera> raycastCamera;
    /// When set, it gets every message in place of the objects touched.
    Ref<SceneObject> messageReceiver;
    /// A click is shorter than this, in real seconds.
    float clickDelta = 0.5f;
    /// A click ends nearer than this to its press, in world units.
    float clickMoveValid = 10000;
    float clickNoneMoveValid = 10000;

protected:
    void OnFirstFrame() override;
    void Tick() override;

private:
    void Press();
    void Move();
    void Release();
    Vec3 PointerInWorld() const;
    Ref<SceneObject> ObjectAt(Vec3 position) const;
    void Send(std::string_view message);

    TouchEvent m_event;
    bool m_isTouchDown = false;
    /// The real time of the press.
    double m_touchTimeDelta = 0;
};

}  // namespace pavolia
