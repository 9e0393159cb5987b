// Components that fit the world to the screen: the camera's size, an object's place, a layer's scale.
#pragma once

#include "engine/canvas/canvas.h"
#include "ui/widgets/screen_util.h"

namespace pavolia {

/// Sizes the camera on its object, once, so that the design width fills the screen.
class Native2dCamera2DSetting : public Component {
public:
    /// `FixHeight` leaves the camera as it is.
    enum class FixType { FixWidth, FixHeight };
    friend EnumNames<FixType> NamesOf(FixType);

    static void Describe(Type<Native2dCamera2DSetting>& type);

    int designWidth = static_cast<int>(kDesignSize.x);
    int designHeight = static_cast<int>(kDesignSize.y);
    FixType fixType = FixType::FixWidth;

protected:
    void OnCreate() override;
};

/// Pins its object to a point of the screen, and leaves its depth alone.
class Native2dAnchor : public Component {
public:
    using Position = ScreenAnchor;

    static void Describe(Type<Native2dAnchor>& type);

    void SetPosition();
    void SetPositionByCanvas();

    Position position = Position::CENTER;
    bool updateAlways = false;
    /// When set, the updates after the first frame follow this rectangle and not the camera.
    Ref<SceneObject> canvas;

protected:
    void OnFirstFrame() override;
    void LateTick() override;

private:
    Routine Settle();
};

/// Scales a layer of sprites as a canvas is scaled.
class Native2DLayerScaler : public Component {
public:
    static void Describe(Type<Native2DLayerScaler>& type);

    Ref<Canvas> referenceCanvas;

protected:
    void OnFirstFrame() override;
};

/// Makes the scale that its object was given its scale in the world, whatever its parents' are.
class RootScale : public Component {
protected:
    void OnFirstFrame() override;
};

}  // namespace pavolia
