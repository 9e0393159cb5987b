// The tools of a tool bar that rub over several painters at once while they are dragged.
#pragma once

#include "engine/animation/particle_system.h"
#include "tools/drag/base_tool.h"
#include "tools/paint/painting_tool_parts.h"

namespace pavolia {

/// Painters that are missing or not initialised are skipped. `onToolStart` and `onToolEnd` are each raised twice.
class RubbingTool : public BaseTool {
public:
    static void Describe(Type<RubbingTool>& type);

    std::vector<Ref<RenderTexturePainter>> painterCanvas;
    Ref<ParticleSystem> draggingParticle;

protected:
    RubbingTool() = default;

    void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragTool(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragToolTweenOver(Ref<UIDrag> drag) override;

    virtual void BeginRubbing() {}
    virtual void Rub(Vec2 screenPos);
    virtual void EndRubbing();
    std::vector<Ref<RenderTexturePainter>> ReadyPainters() const;
};

/// Draws in whatever mode its painters are in; it erases because they are set up to.
class EarserTool : public RubbingTool {
public:
    static void Describe(Type<EarserTool>& type);
};

/// Switches its painters to erasing with its own pen for the length of a drag.
class ScribbleCleanTool : public RubbingTool, public CheckedStrokes {
public:
    static void Describe(Type<ScribbleCleanTool>& type);

    void OnDeactivate() override { OnDragToolEnd(drager(), nullptr); }

    Shared<Texture> penTex;
    float penScale = 1;

private:
    void BeginRubbing() override;
    void Rub(Vec2 screenPos) override;
    void EndRubbing() override;
};

}  // namespace pavolia
