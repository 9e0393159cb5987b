// A jointed figure made from a rig: it plays its animations by number and draws all its slots as one renderer.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/slot.h"
#include "engine/canvas/canvas_drawable.h"

namespace pavolia {

/// `sortingLayer` and `sortingOrder` are those of the whole rig. Sprites hung on its bones sort by their own.
class Armature : public Renderer, public CanvasDrawable {
public:
    static void Describe(Type<Armature>& type);

    /// The armature among whose bones `object` is; null if there is none.
    static Ref<Armature> Of(const SceneObject& object);

    /// From its beginning, easing out of the present pose over `fadeSeconds`, or else over `crossFade`. An unknown
    /// animation is logged and changes nothing.
    void Play(int index, std::optional<float> fadeSeconds = {});
    /// Any state of the animator, listed in `animations` or not.
    void Play(const std::string& name, std::optional<float> fadeSeconds = {});
    /// `onEnd` is called when it has played through once, unless `owner` is gone or another was asked for by then.
    void Play(int index, Ref<Tracked> owner, std::function<void()> onEnd, std::optional<float> fadeSeconds = {});

    /// Raised with the index of each animation that starts by number.
    static Event<const Armature&, int>& OnPlayed();

    /// The one last asked for; -1 when that is not in `animations`.
    int AnimationIndex() const { return animationIndex_; }
    Ref<Animator> GetAnimator() const { return GetComponent<Animator>(); }

    void Draw(Batcher& batcher) override { DrawSlots(batcher, {}); }
    void DrawOnCanvas(Batcher& batcher, const CanvasContext& context) override;
    Rect LocalBounds() const override;

    /// The animator's state for each animation index.
    std::vector<std::string> animations;
    float crossFade = 0.15f;

protected:
    void OnLoaded() override;
    void OnActivate() override { ChooseWhoDraws(); }
    void LateTick() override { ChooseWhoDraws(); }

private:
    void PlayIndex(int index) { Play(index); }
    void ChooseWhoDraws();
    /// The slots that show a picture, from back to front.
    const std::vector<const Slot*>& ShownSlots() const;
    void CollectSlots(const SceneObject& bone) const;
    void DrawSlots(Batcher& batcher, const CanvasContext& context) const;

    Ref<SceneObject> rootBone_;
    int animationIndex_ = 0;
    bool onCanvas_ = false;
    mutable std::vector<const Slot*> shownSlots_;
};

}  // namespace pavolia
