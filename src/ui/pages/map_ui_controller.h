// The buttons at the top of the level map, among them the game's one sound switch.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

class Toggle;

class MapUIController : public Component {
public:
    static void Describe(Type<MapUIController>& type);

    /// The buttons wait above the screen as the scene places them.
    void Init() {}
    Routine ShowUI();
    void OnAudioChange(bool muted);

    /// On means muted.
    Ref<Toggle> btnSound;
    Ref<SceneObject> btnHome;
    Ref<SceneObject> btnMoregame;
};

}  // namespace pavolia
