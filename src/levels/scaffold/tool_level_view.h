// The game view of the four levels that are played with five tools, and the moves their tool handlers share.
#pragma once

#include <set>
#include <vector>

#include "engine/tween/tween.h"
#include "levels/scaffold/level_view.h"

namespace pavolia {

class BaseTool;
class CollisionTriggerTool;
class UIToolCompleteCheck;

class ToolLevelView : public LevelView {
public:
    /// Seconds from `SetToolDone` to the flying star, and to the icon's stamp.
    struct DoneDelays {
        float star;
        float stamp;
    };

    static void Describe(Type<ToolLevelView>& type);

    /// Celebrates and stamps a tool, once. With the last of the five the play is over, and the fifth stamp leads to
    /// `OnAllToolsDone`.
    virtual void SetToolDone(Ref<SceneObject> tool);

    /// In the order of the checklist's lines.
    std::vector<Ref<UIToolCompleteCheck>> tools;

protected:
    ToolLevelView(float storyDelay, DoneDelays delays) : LevelView(storyDelay), delays_(delays) {}

    // The steps of `SetToolDone` that a level may change.

    /// At the call: switches the tool's drag off.
    virtual void RetireTool(Ref<CollisionTriggerTool> tool);
    /// With the star: the full-screen particles.
    virtual void CelebrateTool();
    /// After the stamp: logs the count.
    virtual void OnToolStamped(int doneCount);
    virtual void OnAllToolsDone() { OnGameDone(); }

    /// Has the hand show the way from the tool to `target`, and again whenever the tool comes home still unused.
    void ShowDragHint(Ref<CollisionTriggerTool> tool, Vec3 target);
    /// Sends a finished tool back, and stamps it when it is home.
    void SendBackDone(Ref<CollisionTriggerTool> tool);

private:
    void FlyStarTo(Ref<SceneObject> tool);
    void Stamp(Ref<SceneObject> tool);

    DoneDelays delays_;
    std::set<Ref<SceneObject>> finished_;
};

/// Switches both the tool component and its drag.
void SetToolOn(Ref<BaseTool> tool, bool on);
/// The tool goes on by itself, and a blocking layer keeps all touches away.
void TakeFromHand(Ref<CollisionTriggerTool> tool);
/// Undoes `TakeFromHand`: the tool flies home and can be used again.
void ReturnToBar(Ref<CollisionTriggerTool> tool);
/// The tool's way back, with no time to it.
void SendBackAtOnce(Ref<CollisionTriggerTool> tool);
/// Tells the progress bar how far this tool has come.
void ReportProgress(Ref<CollisionTriggerTool> tool, float fraction);
/// The share of its targets that the tool has finished.
float FinishedFraction(Ref<CollisionTriggerTool> tool);
/// Brings a part of the scene closer, or with 1 and the origin back; gives the move.
Tween Zoom(Ref<SceneObject> container, float scale, Vec3 localPosition);

}  // namespace pavolia
