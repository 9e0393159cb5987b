// What the cooking popups share: steps that a close breaks off cleanly, tools offered one at a time, and the hand hint.
#pragma once

#include "engine/tween/tween.h"
#include "ui/popups/base_pop_up.h"

namespace pavolia {

class Armature;
class CollisionTriggerTool;

class FoodPopUp : public BasePopUp {
public:
    static void Describe(Type<FoodPopUp>& type);

    void OnFirstFrame() override;
    /// Breaks off the step that is under way, with its moves, its looping sound and its blocking layer.
    void Close() override;

    Ref<SceneObject> handTip;

protected:
    using Tool = Ref<CollisionTriggerTool>;

    /// Things wait this many pixels beside their places, and leave by as many.
    static constexpr float kAside = kDesignSize.x;
    /// The hand ends its way a little above the middle of a dish.
    static constexpr Vec3 kAboveMiddle{0, 0.1f, 0};

    /// Runs `step` until it ends or the popup is closed.
    void StartStep(Routine step);
    Routine PlayThrough(Ref<Armature> armature, int animation);

    /// Lets the child drag `tool`, and shows the way from there to `goal`.
    void Offer(Ref<SceneObject> tool, Vec3 goal);
    /// Takes `tool` out of the child's hand where it is, and gives the target that it has reached.
    Ref<SceneObject> Take(Tool tool);
    void SwitchToolsOff();
    void ShowHint(Vec3 from, Vec3 to);
    void HideHint();

    /// One sound loops at a time.
    void StartStepSound(const std::string& path);
    void StopStepSound();
    void Block();
    void Unblock(float delay = 0);

    /// These move by `pixels` along x.
    static Tween SlideIn(Ref<SceneObject> object, float pixels = -kAside);
    static Tween SlideOut(Ref<SceneObject> object, float pixels = kAside);
    /// Shrinks `food` to half its size as it hops into `dish`.
    static Tween HopInto(Ref<SceneObject> food, Ref<SceneObject> dish);
    static void Sparkle(Ref<SceneObject> food);

private:
    std::vector<RoutineHandle> steps_;
    std::string loopingSound_;
    bool blocking_ = false;
};

}  // namespace pavolia
