// A tool of a tool bar. The `UIDrag` beside it does the moving; this adds its looks, tips, sounds and events.
#pragma once

#include "engine/canvas/image.h"
#include "tools/drag/ui_drag.h"

namespace pavolia {

class AudioClip;
class PageView;

class BaseTool : public Component, public PointerClickHandler, public DragHandler, public RaycastFilter {
public:
    static void Describe(Type<BaseTool>& type);

    /// The one tool that is in use, among those that are chosen by a click.
    static inline Ref<BaseTool> currentTool;

    Ref<UIDrag> drager() const { return GetComponent<UIDrag>(); }

    virtual void SetDragEnable(bool enable);
    virtual void SetTouchEnable(bool enable);
    bool GetTouchEnable() const;
    /// Stops the looping sound of the drag.
    void StopSounds();
    void CancelDrag();
    void HideTips();

    /// Whether the finger pulls upwards. It counts only for a tool that adds it to its drag's checks.
    virtual bool DragValidCheck(const PointerEvent& event);
    virtual void ResetStatus() {}
    virtual void InitStatus() {}
    virtual void OnClickTool() { onToolClick.Raise(); }
    virtual void PlayJumpAnim();
    virtual void PlayRotateAnim();
    virtual void ResetAnim();

    bool IsRaycastLocationValid(Vec2, const Camera&) override { return !m_isDragTool; }
    void OnPointerClick(PointerEvent& event) override;
    /// These three hand a swipe that does not pull the tool out to the tool bar's `PageView`.
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    void OnFirstFrame() override;
    void OnTeardown() override;

    std::string id;
    bool keepStatus = false;

    Ref<Image> tool_default_Image;
    Ref<Image> tool_bottom_img;
    Shared<Sprite> tool_used_sprite;
    Ref<SceneObject> tool_default_go;
    Ref<SceneObject> tool_use_go;
    bool enableClickAnim = false;
    float jumpHeight = 25;
    float rotateAngle = 15;
    bool canEdgeFlip = false;
    float edgeDistance = 20;

    Event<> onToolPreStart, onToolStart, onToolEnd, onToolClick;

    /// Where both are given, the clip plays.
    Shared<AudioClip> clickToolSound, startDragSound, startDragVoice, dragingToolSound, endDragSound;
    std::string clickToolSoundPath, startDragSoundPath, startDragVoicePath, dragingToolSoundPath, endDragSoundPath;

    Ref<SceneObject> dragDestroyTip;
    Ref<SceneObject> dragHideTip;
    Ref<SceneObject> draggingTip;
    std::vector<Ref<SceneObject>> draggingTips;
    float hideDragginTipsTime = 3;

protected:
    virtual void OnDragToolBegin(Ref<UIDrag> drag, const PointerEvent* event);
    virtual void OnDragTool(Ref<UIDrag> drag, const PointerEvent* event);
    virtual void FlipTool();
    virtual void OnDragToolEnd(Ref<UIDrag> drag, const PointerEvent* event);
    virtual void OnDragToolTweenStart(Ref<UIDrag> drag);
    virtual void OnDragToolTweenOver(Ref<UIDrag> drag);

    void StartDraggingSound();
    void ShowUsedSprite(bool used);

    /// The tool is out of the bar.
    bool m_isDragTool = false;

private:
    void ShowDraggingTips(bool show);
    void ShowInUse(bool inUse);
    void FadeBottomImage(float alpha);
    void SettleToolBar();

    Ref<PageView> pageView_;
    Shared<Sprite> restingSprite_;
    Vec2 restingPosition_{0};
    Vec3 restingScale_{1};
    float restingRotation_ = 0;
    std::string draggingSoundHandle_;
    /// A swipe on the tool is under way.
    bool m_isDown = false;
};

}  // namespace pavolia
