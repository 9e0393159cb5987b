// Moves that several scenes share.
#pragma once

#include "engine/scene/component.h"
#include "player.h"

namespace pavolia {
class CollisionTriggerTool;
class UIToolCompleteCheck;
}  // namespace pavolia

namespace pavolia::playtest {

/// The active object below `root` that has a listener for the method of that name: a button by what it does.
Ref<SceneObject> ButtonFor(Ref<SceneObject> root, std::string_view method);

/// Closes an ad, an alert, the checklist or the rate-us popup. Tells whether one is in the way.
bool ClearTheWay(Player& player);

/// Taps Next when it shows, or else the skip button. Tells whether a level's story is still being told.
bool FollowStory(Player& player, bool hear);

/// Takes the tool to one of its remaining targets and rubs there until that is finished or the tool is taken away.
/// Tells whether the tool could be picked up.
bool UseTool(Player& player, Ref<CollisionTriggerTool> tool);

/// Taps one of the second bar's choices, and then its close button.
void ChooseFromSecondBar(Player& player, Ref<SceneObject> secondBar);

/// Notes each stamped icon as a milestone, and gives those that are left, in the order given.
std::vector<Ref<UIToolCompleteCheck>> ToolsLeft(Player& player, const std::vector<Ref<UIToolCompleteCheck>>& icons);

}  // namespace pavolia::playtest
