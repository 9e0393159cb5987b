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

    void addSpecifiedTarget(Ref<Collider2D> target) { targets.push_back(target); }
    void removeSpecifiedTarget(Ref<Collider2D> target);
    void removeSpecifiedTarget(Ref<SceneObject> target);
    int specifiedTargetCount() const { return static_cast<int>(targets.size()); }
    int RemovedSpecifiedTargetCount() const { return removedCount; }
    const std::vector<Ref<Collider2D>>& Targets() const { return targets; }

    void OnHover(const Physics2D::Hits& hits);
    void OnHoverOut();
    void OnDrop(const Physics2D::Hits& hits);

    void OnFirstFrame() override;

    std::vector<Ref<Collider2D>> specifiedTargets;
    HoveCallBack callBack;
    Ref<SceneObject> tool;

private:
    std::vector<Ref<Collider2D>> targets;
    Ref<Collider2D> hovered;
    int removedCount = 0;
};

}  // namespace pavolia
