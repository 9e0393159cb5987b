// The HUD controller of the tool levels: the tool bar, and the second bar that takes its place to offer a choice.
#pragma once

#include "levels/scaffold/level_hud.h"

namespace pavolia {

class ToolLevelHud : public LevelHud {
public:
    static void Describe(Type<ToolLevelHud>& type);

    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;
    Routine ShowUI(float delay) override;

    /// The hand shows the first thing in the bar that is in the child's hands: a tool that can be used, or a choice.
    /// Once a choice has been made, the bar's close button.
    void PointAtNextStep();

    void HideFirstBar();
    /// Swaps the tool bar for the second bar, with the panel `bar` in it.
    void ShowSecondBar(Ref<SceneObject> bar);
    /// Swaps them back; nothing happens unless the second bar is in.
    void HideSecondBar();
    void ClearSecondBarContent();

    Ref<SceneObject> firstBar;
    Ref<SceneObject> secondBar;

protected:
    /// `HideSecondBar` has been asked for, with this panel in the bar.
    virtual void OnSecondBarLeaving(Ref<SceneObject> /*panel*/) {}
    virtual void OnSecondBarGone() {}
    virtual void OnFirstBarBack() {}

private:
    void SlideOutFirstBar(float delay);
    /// Nothing else is going on that the hand would get in the way of.
    bool ReadyForReminder() const;
    void OnChoiceMade() { choiceMade_ = true; }

    Ref<SceneObject> m_SecondContent;
    bool secondBarIn_ = false;
    bool choiceMade_ = false;
    float idleSeconds_ = 0;
};

}  // namespace pavolia
