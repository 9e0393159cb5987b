// The soaps of a tool bar, which lay foam under their trigger point while they are dragged.
#pragma once

#include "tools/drag/base_tool.h"
#include "tools/foam/foam_zone.h"

namespace pavolia {

class FoamToolBase : public BaseTool, public FoamZone {
public:
    static void Describe(Type<FoamToolBase>& type);

    /// Puts the tool to rest and, unless `keepStatus` is set, clears its foam.
    void ResetStatus() override;
    /// Shrinks away every child of the container, blob or not.
    void ClearFoamData();

    void OnFirstFrame() override;
    void OnDeactivate() override { BaseTool::OnDragToolEnd(drager(), nullptr); }

    /// Raised once; a reset does not bring it back.
    Event<> onAddComplete;

protected:
    FoamToolBase() = default;

    void OnDragTool(Ref<UIDrag> drag, const PointerEvent* event) override;
    bool OnFoamLaid() override;

private:
    bool m_isComplete = false;
};

/// Its blobs breathe, and it tells the progress indicator how far it is.
class FoamTool : public FoamToolBase {
public:
    static void DisableCurrentFoamTool();

private:
    bool Breathes() const override { return true; }
    bool OnFoamLaid() override;
};

/// Its blobs lie still, and it reports only its completion.
class FoamGroupTool : public FoamToolBase {};

}  // namespace pavolia
