// Lets the child turn an object to a goal angle by tilting the device, or by a tap that turns it for them.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

class SpriteTouch;

class GravityLeanTool : public Component {
public:
    static void Describe(Type<GravityLeanTool>& type);

    void begin();
    void end();
    void manualTrigger();
    void onTouchDown() { manualTrigger(); }
    void showIndicator();
    void hideIndicator();

    void Tick() override;

    /// Degrees; the sign tells which way to tilt.
    float endEulerAngles = 0;
    /// Left empty, this object.
    Ref<SceneObject> target;
    bool enableSpriteTouchTrigger = true;
    Event<> onFinished;

private:
    Ref<SpriteTouch> TapTrigger() const;
    /// Degrees still to turn, the short way round.
    float Remaining() const;
    /// Turns by `step` degrees, but never past the goal.
    void Turn(float step);

    bool _enableRotate = false;
    bool _isManualTrigger = false;
};

}  // namespace pavolia
