// The changes to Zuli's body: the stroke that uncovers her legs, the tail that fades, and the scales that are left.
#pragma once

#include "engine/graphics/material.h"
#include "tools/drag/handle_target.h"

namespace pavolia {

class Renderer;
class SpriteMask;

/// The area that the child strokes downwards. Its first child follows the stroke.
class SirelleTouchBody : public Component {
public:
    static void Describe(Type<SirelleTouchBody>& type);

    void setTouchEnable(bool enable);
    void OnBodyTouchBegin();
    void OnBodyTouchEnd();

    void LateTick() override;

    Ref<SceneObject> touchParticle;
    Ref<SpriteMask> normalBodyMask;
    /// Raised once, when the legs are uncovered.
    Event<> OnSirelleNormalBodyChangeDone;

private:
    void Uncover(float dy);

    bool _touchEnable = false;
    Vec3 _previousTouchPos{0};
};

class SirelleZuli : public Component {
public:
    static void Describe(Type<SirelleZuli>& type);

    /// Opens the stroke and has the hand show it.
    void ShowTouchZuli();
    void ShowBodyScales();
    Color GetFishBodyColor() const { return zuliFishBodyMat->GetColor(); }
    void SetFishBodyColor(Color color) { zuliFishBodyMat->SetColor(color); }

    void OnFirstFrame() override;

    Ref<Renderer> fishBody;
    Ref<SirelleTouchBody> touchBody;
    MaterialField zuliFishBodyMat;
    Ref<SceneObject> bodyScalesParent;

private:
    Routine LoseTail();
};

/// A scale on her face. Its scar is an object apart, which is still there when the scale has been destroyed.
class SirelleScaleTarget : public HandleTarget {
public:
    static void Describe(Type<SirelleScaleTarget>& type);

    void ShowScar(float time);

    Ref<SceneObject> scarTarget;
};

}  // namespace pavolia
