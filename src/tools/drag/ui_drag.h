// Lets a finger drag a UI element, which is lifted above the rest of the canvas while it is held.
#pragma once

#include "engine/canvas/pointer_event.h"
#include "tools/drag/checks.h"
#include "tools/drag/drag.h"

namespace pavolia {

class UIDrag : public Drag, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    using DragValidCheck = Checks<const PointerEvent&>;
    /// The pointer event is null at the end of a drag that no release ended.
    using PointerAction = Event<Ref<UIDrag>, const PointerEvent*>;

    static void Describe(Type<UIDrag>& type);

    Ref<SceneObject> prevParent() const { return m_parent; }
    using Drag::BackPosition;
    void BackPosition(DragBackEffect effect, float seconds) override;
    void SetDefaultIndex() { Target()->SetSiblingIndex(initialIndex_); }
    /// Where a finger that takes the resting target by its origin must carry it for the trigger to reach `goal`: the
    /// trigger of a tool that works ahead of itself is not under the finger.
    Vec3 FingerToReach(Vec3 goal) const;

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override { Release(&event); }
    void OnEndDrag(PointerEvent& event) override { Release(&event); }

    void OnFirstFrame() override;
    void Tick() override;
    void OnAppFocus(bool focused) override;

    LayerMask rayCastMask = LayerMask::Only(0);
    float raycastDepth = 100;
    /// The target's parent while it is held; left empty, the object named `dragingParent`.
    Ref<SceneObject> dragingParentNode;
    std::string dragingParent = "Canvas";
    bool dragOnPointerDown = true;
    /// The point that the target follows.
    Vec3 dragTargetWorldPos{0};

    DragValidCheck DragValidCheckEvent;
    DragValidCheck MoveValidCheckEvent;
    PointerAction OnPrevBeginDragAction;
    PointerAction OnBeginDragAction;
    PointerAction OnDragAction;
    Event<Ref<UIDrag>> OnDragTargetMoveAction;
    /// On a release that leaves the target lying, and at the start of every way back.
    PointerAction OnEndDragAction;
    Event<Ref<UIDrag>> OnTweenStartAction;
    Event<Ref<UIDrag>> OnTweenOverAction;
    Event<Ref<UIDrag>> OnTweenOverActionOnce;

private:
    Vec3 Place() const override { return Target()->LocalPosition(); }
    void SetPlace(Vec3 place) override { Target()->SetLocalPosition(place); }
    void RememberHome() override;
    void Lower() override;
    Tween FlyHome(float seconds) override;
    void OnWayBackOver(DragBackEffect effect) override;

    Vec3 FingerPoint(const PointerEvent& event) const;
    /// `dragOffset`, in world units, as far as the finger has pulled the target out.
    Vec3 OffsetSoFar(Vec3 finger);
    /// As much of `offset` as keeps the target, held at `at` plus it, on the screen: by an edge that the offset pushes
    /// it past, it comes back toward the finger, and no further than the finger itself.
    Vec3 OffsetInSight(Vec3 at, Vec3 offset) const;
    void FindDraggingParent();
    void MoveUnderDraggingParent();
    bool HomeIsGone() const { return !m_parent && !homeIsRoot_; }
    void ReturnToParent();
    /// Tells whether anything is under the trigger.
    bool SendHits(const std::string& message);
    void Release(const PointerEvent* event);
    void PutDown(const PointerEvent* event);

    Ref<SceneObject> m_parent;
    bool homeIsRoot_ = false;
    int homeIndex_ = 0;
    int initialIndex_ = 0;
    Vec3 m_touchDownTargetOffset{0};
    /// Where the finger took the target, and the farthest it has gone from there since.
    Vec3 pressPoint_{0};
    float pulledOut_ = 0;
    bool m_dragValid = false;
};

/// Refuses the moves of the `UIDrag` beside it that go below a world height.
class UIDragRestrict : public Component {
public:
    static void Describe(Type<UIDragRestrict>& type);

    void OnCreate() override;

    bool isLimit = true;
    bool autoBack = true;
    float minPosY = -2;
    Ref<UIDrag> drager;

private:
    bool CheckMove(const PointerEvent& event);
};

}  // namespace pavolia
