// Touches on a sprite's collider, as events that a scene can bind or as a swell.
#pragma once

#include "engine/physics/collider_2d.h"

namespace pavolia {

/// A press counts when the object's collider is the topmost at the pointer; a click is a short press released on it.
class SpriteTouch : public Component {
public:
    static void Describe(Type<SpriteTouch>& type);

    /// Whether the collider is on.
    bool touchEnable() const;
    void SetTouchEnable(bool enable);

    void Tick() override { Poll(); }

    LayerMask layerMask = LayerMask::All();
    bool checkOnUI = true;
    Event<> onDown, onClick, onUp;

protected:
    virtual bool ReportsLongPresses() const { return true; }
    void Poll();

private:
    bool IsUnderPointer() const;

    bool m_isDown = false;
    /// The real time of the press.
    double m_touchTimeDelta = 0;
};

/// Goes on listening while it is disabled, and does not report the release of a long press.
class SpriteTouchLock : public SpriteTouch {
public:
    void OnCreate() override;
    void Tick() override {}

private:
    class Poller;

    bool ReportsLongPresses() const override { return false; }
};

class SpriteTouchScale : public Component {
public:
    static void Describe(Type<SpriteTouchScale>& type);

    void OnColliderPress() override { ScaleTo(1 + scale); }
    void OnColliderRelease() override { ScaleTo(1); }

    float scale = 0.1f;
    float during = 0.15f;
    Vec3 baseScale{1};

private:
    void ScaleTo(float factor);
};

}  // namespace pavolia
