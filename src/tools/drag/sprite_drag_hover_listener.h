// Turns the hover and drop messages of the `SpriteDrag` beside it into events about a list of targets.
#pragma once

#include "engine/physics/physics_2d.h"
#include "tools/touch/object_events.h"

namespace pavolia {

class SpriteDragHoverListener : public Component {
public:
    /// The first argument is the tool, the second the target.
    struct HoveCallBack {
        static void Describe(Type<HoveCallBack>& type);

        QuorelEventExt2 OnHoverInEvent;
        QuorelEventExt1 OnHoverOutEvent;
        QuorelEventExt1 OnPickEvent;
        QuorelEventExt1 OnDropEvent;
        QuorelEventExt2 OnHoverEnterEvent;
        QuorelEventExt2 OnHoverExitEvent;
        QuorelEventExt2 OnDropInEvent;
        QuorelEventExt1 OnDropOutEvent;
    };

    static void Describe(Type<SpriteDragHoverListener>& type);

    void addSpecifiedTarget(Ref<Collider2D> target) { targets_.push_back(target); }
    void removeSpecifiedTarget(Ref<Collider2D> target);
    void removeSpecifiedTarget(Ref<SceneObject> target);
    int specifiedTargetCount() const { return static_cast<int>(targets_.size()); }
    int RemovedSpecifiedTargetCount() const { return removedCount_; }
    const std::vector<Ref<Collider2D>>& Targets() const { return targets_; }

    void OnHover(const Physics2D::Hits& hits);
    void OnHoverOut();
    void OnDrop(const Physics2D::Hits& hits);

    void OnFirstFrame() override;

    std::vector<Ref<Collider2D>> specifiedTargets;
    HoveCallBack callBack;
    Ref<SceneObject> tool;

private:
    std::vector<Ref<Collider2D>> targets_;
    Ref<Collider2D> hovered_;
    int removedCount_ = 0;
};

}  // namespace pavolia
