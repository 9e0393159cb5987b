// Lets a finger drag a sprite in the world by its collider. `SpriteDragNew` is the lighter form, which cannot pause.
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "tools/drag/checks.h"
#include "tools/drag/drag.h"

namespace pavolia {

/// It polls the pointer, and is disabled while a tweened way back runs.
class SpriteDragBase : public Drag {
public:
    static void Describe(Type<SpriteDragBase>& type);

    /// Real time, and screen pixels.
    double mouseDownTime() const { return pressTime_; }
    Vec2 mousePressPosition() const { return pressPosition; }
    using Drag::BackPosition;
    void BackPosition(DragBackEffect effect, float seconds) override;

    void OnFirstFrame() override;
    void Tick() override;
    void OnAppFocus(bool focused) override;

    LayerMask dragRayCastMask = LayerMask::All();
    LayerMask dropRayCastMask = LayerMask::All();
    /// Presses over the UI are refused.
    bool dragCheckUI = true;
    /// Presses are refused where another collider lies on top.
    bool dragIgnoreTop = true;
    /// Only the topmost hit is told of a hover or a drop.
    bool dropIgnoreBottom = true;
    std::string dragSortLayerName;
    int dragChangeOrder = 0;

    Checks<> DragValidCheckEvent;

protected:
    enum class Moment { PrevBegin, Begin, Drag, End, TweenStart, TweenBack };

    SpriteDragBase();

    virtual void Announce(Moment moment) = 0;
    virtual bool TakesTouches() const { return true; }
    virtual bool TakesPress() const;
    virtual bool Moves() const { return true; }
    /// Tell the drag's own object what is under the trigger.
    virtual void ReportHover(const Physics2D::Hits& hits);
    virtual void ReportDrop(const Physics2D::Hits& hits) = 0;

    /// A press that never became a drag has nothing to end.
    void Release(bool endsDrag);

private:
    Vec3 Place() const override { return Target()->Position(); }
    void SetPlace(Vec3 place) override { Target()->SetPosition(place); }
    void Lower() override { SetRaised(false); }
    Tween FlyHome(float seconds) override;
    void OnWayBackOver(DragBackEffect effect) override;

    Vec3 FingerPoint() const;
    Vec3 WorldPoint(Vec2 screenPoint) const;
    void Begin();
    void Hold();
    void SetRaised(bool raise);
    void SetSuspended(bool suspend);
    Physics2D::Hits HitsUnderTrigger() const;
    void TellHits(const Physics2D::Hits& hits, const std::string& message) const;

    std::string restingLayer_ = "Default";
    bool raised_ = false;
    /// Disabled by its own way back.
    bool suspended_ = false;
    Vec3 grabOffset_{0};
    Vec2 pressPosition{0};
    double pressTime_ = 0;
};

/// Gives a sprite drag events that carry it as its own class.
template <class Self>
class SpriteDragWithEvents : public SpriteDragBase {
public:
    Event<Ref<Self>> OnPrevBeginDragAction;
    Event<Ref<Self>> OnBeginDragAction;
    Event<Ref<Self>> OnDragAction;
    Event<Ref<Self>> OnEndDragAction;
    Event<Ref<Self>> OnTweenStartAction;
    /// At the end of a tweened way back; the instant ones raise nothing.
    Event<Ref<Self>> OnTweenBackAction;

protected:
    void Announce(Moment moment) override {
        const std::array events{&OnPrevBeginDragAction, &OnBeginDragAction,  &OnDragAction,
                                &OnEndDragAction,       &OnTweenStartAction, &OnTweenBackAction};
        events[static_cast<std::size_t>(moment)]->Raise(static_cast<Self*>(this));
    }
};

class SpriteDrag : public SpriteDragWithEvents<SpriteDrag> {
public:
    static void Describe(Type<SpriteDrag>& type);

    /// The world position and the scale that a way back leads to.
    Vec3 cachePosition() const { return home_.place; }
    void SetCachePosition(Vec3 position) { home_.place = position; }
    Vec3 cacheScale() const { return home_.scale; }
    void SetCacheScale(Vec3 scale) { home_.scale = scale; }

    using Drag::BackPosition;
    void BackPosition(DragBackEffect effect, float seconds) override;
    /// Holds the sprite still, whatever the finger does, until the drag is resumed, ended or sent back.
    void PauseDragState();
    /// The next press on the sprite carries the same drag on.
    void ResumeDragState();
    /// Ends the drag as a release would, also when it is paused or `SetCanDrag` has let go of the sprite.
    void EndDragAndBackPosition();
    void EndDragAndBackPosition(Vec3 newPosition);

    void OnFirstFrame() override;

    /// This, not `canDrag`, is what keeps new presses away.
    bool touchEnable = true;
    bool moveEnable = true;
    Ref<SpriteRenderer> spriteRender;
    Event<Ref<SpriteDrag>> OnTweenBackActionOnce;

private:
    void Announce(Moment moment) override;
    bool TakesTouches() const override { return touchEnable; }
    bool Moves() const override { return moveEnable; }
    void ReportHover(const Physics2D::Hits& hits) override;
    void ReportDrop(const Physics2D::Hits& hits) override;

    bool paused_ = false;
};

class SpriteDragNew : public SpriteDragWithEvents<SpriteDragNew> {
    bool TakesPress() const override;
    void ReportDrop(const Physics2D::Hits& hits) override;
};

}  // namespace pavolia
