// The brushes and showers of a tool bar, which take away the foam within their drag's trigger radius.
#pragma once

#include "engine/animation/particle_system.h"
#include "tools/foam/foam_tool.h"

namespace pavolia {

/// `onToolStart` and `onToolEnd` are each raised twice for a drag.
class FoamCleanToolBase : public BaseTool {
public:
    static void Describe(Type<FoamCleanToolBase>& type);

    void OnDeactivate() override { OnDragToolEnd(drager(), nullptr); }

    Ref<ParticleSystem> showerParticle;
    std::vector<Ref<FoamTool>> foamTools;
    /// Raised by the move that takes the last blob.
    Event<> onCleanComplete;

protected:
    FoamCleanToolBase() = default;

    void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragTool(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragToolTweenOver(Ref<UIDrag> drag) override;

    /// Given the number of blobs before and after each move.
    virtual void ReportProgress(int /*before*/, int /*after*/) {}
    int FoamLeft() const;
};

/// Tells the progress indicator how much of the foam is gone.
class FoamCleanTool : public FoamCleanToolBase {
public:
    void OnFirstFrame() override;

private:
    void ReportProgress(int before, int after) override;

    int _totalFoamCount = 0;
};

/// Reports only its completion.
class FoamCleanGroupTool : public FoamCleanToolBase {};

}  // namespace pavolia
