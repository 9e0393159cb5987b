// The tools that sit beside a `SpriteDrag`, and the spray.
#pragma once

#include "engine/animation/particle_system.h"
#include "tools/drag/sprite_drag.h"

namespace pavolia {

/// The looks, tips and sounds of a sprite while it is dragged.
class SpriteTool : public Component {
public:
    static void Describe(Type<SpriteTool>& type);

    Shared<Sprite> defaultSprite() const { return restingSprite_; }

    void OnFirstFrame() override;
    void OnDeactivate() override { OnEndDragAction(drag_); }

    Shared<Sprite> usedSprite;
    Ref<SceneObject> tips;
    Ref<SceneObject> draggingTips;
    Ref<ParticleSystem> dragingParticle;
    std::string beginDragSoundPath, draggingSoundPath, hoverSoundPath, startDragSoundTipPath;

protected:
    virtual void OnBeginDragAction(Ref<SpriteDrag> dragged);
    virtual void OnEndDragAction(Ref<SpriteDrag> dragged);

    void RememberSprite();
    void ShowUsedSprite(bool used);

    Ref<SpriteDrag> drag_;

private:
    Ref<SpriteRenderer> renderer_;
    Shared<Sprite> restingSprite_;
    bool inUse_ = false;
};

/// Switches its targets on while it is dragged, and reports when the topmost hit is one of them.
class SpriteCollisionTriggerTool : public SpriteTool {
public:
    static void Describe(Type<SpriteCollisionTriggerTool>& type);

    Ref<Collider2D> hoverCollider2D() const { return hovered_; }

    virtual void OnToolHover(const Physics2D::Hits& hits);
    virtual void OnToolHoverOut();

    void OnFirstFrame() override;
    void OnDeactivate() override;

    std::vector<Ref<Collider2D>> cols;
    /// One report until the tool has been tweened back.
    bool sendHoverOnce = false;
    Ref<SceneObject> shadow;
    Event<> onHover, onBeginDrag, onEndDrag;

protected:
    virtual void OnTweenBackAction(Ref<SpriteDrag> dragged);
    void OnBeginDragAction(Ref<SpriteDrag> dragged) override;
    void OnEndDragAction(Ref<SpriteDrag> dragged) override;

private:
    Ref<Collider2D> hovered_;
    bool hoverReported_ = false;
};

/// Keeps the sprite inside a zone and reports that it moves.
class SpriteDragTool : public SpriteTool {
public:
    static void Describe(Type<SpriteDragTool>& type);

    void OnFirstFrame() override;

    Ref<Collider2D> dragZone;
    /// World units in one frame.
    float moveDistance = 0.02f;
    Event<> onDragMove;

protected:
    virtual void OnDragAction(Ref<SpriteDrag> dragged);
    void OnBeginDragAction(Ref<SpriteDrag> dragged) override;

private:
    Vec2 lastPosition_{0};
};

class SprayTool : public Component {
public:
    static void Describe(Type<SprayTool>& type);

    void Play();

    Ref<ParticleSystem> particle;
};

}  // namespace pavolia
