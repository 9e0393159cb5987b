// Small things for dressing a scene, and a few aids for building one.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

/// A pupil that looks towards the finger, within a box around its resting place.
class EyeFollowMouse : public Component {
public:
    static void Describe(Type<EyeFollowMouse>& type);

    void OnFirstFrame() override { m_Pos = Object()->LocalPosition(); }
    void Tick() override;

    float radiusX = 1;
    float radiusY = 1;
    float followDamp = 2;
    float backDamp = 10;

private:
    Vec2 m_Pos{0};
};

/// Shows its children, once, when `target` appears.
class ExperimentBoom : public Component {
public:
    static void Describe(Type<ExperimentBoom>& type);

    void Tick() override;

    Ref<SceneObject> target;
};

/// Drifts left and logs when it comes into view and leaves it.
class DisplayIcon : public Component {
public:
    void Tick() override;
    void OnRenderVisible() override;
    void OnRenderInvisible() override;
};

/// When `startChange` is set, gives each icon button below `targetIcons` a grey copy of its icon as its toggle picture.
class TestChangeName : public Component {
public:
    static void Describe(Type<TestChangeName>& type);

    void Tick() override;

    Ref<SceneObject> targetIcons;
    bool startChange = false;
};

/// These two only mark objects.
class IconManager : public Component {};
class TextureLoadHelper : public Component {};

}  // namespace pavolia
