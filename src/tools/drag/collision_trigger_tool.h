// A tool that reports each time it is dragged over one of its remaining targets.
#pragma once

#include "engine/animation/particle_system.h"
#include "tools/drag/base_tool.h"

namespace pavolia {

/// The targets' colliders are on only while it is dragged, so that other tools do not find them. It raises
/// `onToolStart` and `onToolEnd` twice each, and `onToolUsed` once after the end of a drag that finished something.
class CollisionTriggerTool : public BaseTool {
public:
    static void Describe(Type<CollisionTriggerTool>& type);

    /// The target last hovered.
    Ref<Collider2D> currentCollider() const { return current; }
    const std::vector<Ref<Collider2D>>& RemainingTargets() const { return remaining_; }

    /// `onAllRemoved`, which may be empty, runs if that was the last target. What is no remaining target is ignored.
    void RemoveCurrentCollider(const std::function<void()>& onAllRemoved, bool destroy);
    void RemoveTargetCollider(Ref<Collider2D> target, const std::function<void()>& onAllRemoved, bool destroy);

    virtual void OnToolHover(const Physics2D::Hits& hits);
    virtual void OnToolHoverOut();
    void ResetStatus() override;

    void OnFirstFrame() override;
    void OnDeactivate() override { OnDragToolEnd(nullptr, nullptr); }

    /// At most one report for each drag.
    bool sendHoverEvtOnce = false;
    std::vector<Ref<Collider2D>> colliders;
    /// When set, the targets are the colliders on it and on the active objects below it.
    Ref<SceneObject> collidersContainer;
    Ref<ParticleSystem> dragingParticle;
    Ref<ParticleSystem> hoverParticle;
    Event<> onHoverCollisionsEvt;
    /// Where praise belongs: at the end of a drag that reached a target and either finished one or was ended by the
    /// level taking the tool from the finger, its work done. A tool let go of on a mess still there has done nothing
    /// that a child can count on.
    Event<> onToolUsed;

    int targetColliderCount = 0;
    int totalColliderCount = 0;

protected:
    void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;

private:
    std::vector<Ref<Collider2D>> remaining_;
    Ref<Collider2D> current;
    bool hoverReported_ = false;
    bool reachedTarget_ = false;
    bool finishedTarget_ = false;
};

}  // namespace pavolia
