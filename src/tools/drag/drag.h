// What the UI drag and the sprite drags share: settings, the damped follow, the trigger query and the way back.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/physics/physics_2d.h"
#include "engine/tween/tween.h"

namespace pavolia {

enum class DragBackEffect { None, Immediately, TweenPosition, TweenScale, ScaleDestroy, FadeOutDestroy, Destroy };
EnumNames<DragBackEffect> NamesOf(DragBackEffect);

enum class TriggerType { Point, Circle, Range };
EnumNames<TriggerType> NamesOf(TriggerType);

/// With `sendHoverEvent`, what lies under the trigger is sent the dragged object (a `Ref<SceneObject>`), and the drag's
/// own object is sent the `Physics2D::Hits`.
class Drag : public Component {
public:
    static void Describe(Type<Drag>& type);

    /// The finger holds the target and moves it.
    bool isDragging() const { return m_isDown && m_isDragging; }
    /// On its way back.
    bool isBacking() const { return m_isBacking; }
    /// Whether it is out of its place: held, or let go and neither put down nor home yet.
    bool IsLifted() const { return lifted_; }
    bool canDrag() const { return m_canDrag; }
    /// False also lets go of the target, which stays where it is until it is sent back.
    void SetCanDrag(bool can);
    /// The last drag was ended by the game, which sent the target back or stopped the drag while the finger still held
    /// it, and not by the finger letting go.
    bool TakenFromFinger() const { return takenFromFinger_; }

    /// `dragTarget` and `triggerPos`, or what stands in for them.
    Ref<SceneObject> Target() const { return dragTarget ? dragTarget : Object(); }
    Ref<SceneObject> Trigger() const { return triggerPos ? triggerPos : Target(); }
    Vec3 orginToTriggerOffset() const { return Target()->Position() - Trigger()->Position(); }

    /// Sends the target to where the last drag took it from. It replaces a way back that is running, and arrives on
    /// time even if the target's tweens are killed.
    void BackPosition() { BackPosition(backEffect, backDuring); }
    virtual void BackPosition(DragBackEffect effect, float seconds) = 0;

    /// These put back what the target had at the first frame.
    void SetDefaultPosition() { SetPlace(initial_.place); }
    void SetDefaultRotation() { Target()->SetLocalRotation(initial_.rotation); }
    void SetDefaultScale() { Target()->SetLocalScale(initial_.scale); }

    void OnFirstFrame() override;
    void OnDeactivate() override;

    Ref<SceneObject> dragTarget;
    Ref<Camera> rayCastCamera;
    /// The target's origin goes to the finger, in place of the point that was grabbed.
    bool isDragOriginPoint = false;
    /// Pixels for a UI drag, world units for a sprite.
    Vec2 dragOffset{0};
    float dragOffsetZ = 0;
    float dragChangeScale = 1;
    float dragChangeRotate = 0;

    Ref<SceneObject> triggerPos;
    TriggerType triggerType = TriggerType::Point;
    float triggerRadius = 1;
    /// Half the size of the box.
    Vec2 triggerRange{1};
    bool sendHoverEvent = false;
    std::string onHoverMethodName = "OnHover";
    std::string onHoverOutMethodName = "OnHoverOut";
    std::string onDropMethodName = "OnDrop";

    bool releaseAutoBack = false;
    DragBackEffect backEffect = DragBackEffect::None;
    float backDuring = 0.5f;
    Ease tweenEase = Ease::Linear;

protected:
    struct Pose {
        Vec3 place{0};
        Vec3 scale{1};
        float rotation = 0;
    };

    /// The target's position, in the space that its home is kept in.
    virtual Vec3 Place() const = 0;
    virtual void SetPlace(Vec3 place) = 0;
    virtual void RememberHome() { home_ = CurrentPose(); }
    /// Gives the target back its place in the drawing order.
    virtual void Lower() = 0;
    virtual Tween FlyHome(float seconds) = 0;
    virtual void OnWayBackOver(DragBackEffect effect) = 0;

    static bool IsTweened(DragBackEffect effect);
    static bool Destroys(DragBackEffect effect);

    const Camera& ViewCamera() const { return *(rayCastCamera ? rayCastCamera : Camera::Main()); }
    /// Starts a drag. A target that was never put down keeps the home it has.
    void PickUp(std::optional<float> growSeconds);
    void Follow(Vec3 goal);
    /// Tweens away what `dragChangeScale` and `dragChangeRotate` did.
    void Relax();
    void DropInPlace();
    void LetGo() { m_isDown = m_isDragging = interrupted_ = false; }
    /// Call it before `StartWayBack`, and before telling anyone.
    void PrepareWayBack();
    void StartWayBack(DragBackEffect effect, float seconds);

    Physics2D::Hits Query(LayerMask layers, float depth) const;
    /// Sends the dragged object to the objects of `hits`, except the drag's own.
    void TellOthers(std::span<const Ref<Collider2D>> hits, const std::string& message) const;

    Pose home_;
    bool m_isDown = false;
    bool m_isDragging = false;
    bool m_canDrag = true;
    /// Picked up, and neither dropped nor back yet.
    bool lifted_ = false;
    /// Switched off while held, so it has missed the release.
    bool interrupted_ = false;

private:
    Pose CurrentPose() const;
    void PutHome();
    void Arrive(DragBackEffect effect);

    Pose initial_;
    bool everDragged_ = false;
    bool takenFromFinger_ = false;
    bool m_isBacking = false;
    float m_dragMoveDamp = 0;
    /// The tweens that take the target to its dragged pose, and to its resting pose.
    std::vector<Tween> growing, homing;
    Tween arrival_;
};

}  // namespace pavolia
