// A tool of a tool bar that scribbles a picture into view.
#pragma once

#include "tools/drag/base_tool.h"
#include "tools/paint/painting_tool_parts.h"

namespace pavolia {

class ScribbleTool : public BaseTool, public CheckedStrokes {
public:
    enum class ScribbleMode {
        MouseMove,  ///< A tap chooses the tool; the finger then paints anywhere, and `hand` follows it.
        DragPen,    ///< The tool is dragged and paints under its trigger. `onToolEnd` is raised twice.
    };
    friend EnumNames<ScribbleMode> NamesOf(ScribbleMode);

    static void Describe(Type<ScribbleTool>& type);
    static void DisableCurrentScribbleTool();

    /// Unless `keepStatus` is set, the painting fades away and the tool can complete again.
    void ResetStatus() override;
    void OnClickTool() override;
    /// Disposes of the painter at its end.
    Routine FadeOutPaintCanvas();

    void OnFirstFrame() override;
    void Tick() override;

    ScribbleMode scribbleMode = ScribbleMode::MouseMove;
    Ref<RenderTexturePainter> painterCanvas;
    Ref<Image> hand;
    Shared<Texture> penTex;
    float penScale = 1;
    /// The picture to reveal, or its path among the page's preloaded textures.
    Shared<Texture> sourceTex;
    std::string sourceTexPath;

protected:
    void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragTool(Ref<UIDrag> drag, const PointerEvent* event) override;
    void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event) override;

private:
    bool FollowsFinger() const { return scribbleMode == ScribbleMode::MouseMove; }
    void TakeOverPainter();
    void ShowHand();
    void HideHand();

    void OnFingerDown();
    void OnFingerHeld();
    void OnFingerUp();
    void Paint(Vec2 screenPos);
    void EndStroke();

    RoutineHandle fadeOut_;
    Vec3 m_cacheHandPos{0};
    bool m_isMouseMoved = false;
    Vec2 m_mousePressPos{0};
};

}  // namespace pavolia
