// The road of the level map: its nodes, and the marker that walks to the level that is tapped.
#pragma once

#include <optional>

#include "core/sprite_layer_input_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/component.h"

namespace pavolia {

class Sprite;
class SpriteRenderer;

class MapPageViewController : public Component {
public:
    static void Describe(Type<MapPageViewController>& type);

    void OnCreate() override;
    void Init();
    Routine ShowAnim();
    void OnClick(const SpriteLayerInputManager::TouchEvent& event);

    Ref<SceneObject> container;
    Ref<SpriteRenderer> bg;
    /// Its children are the nodes in level order, each named by a letter and its level. A node has a sprite renderer,
    /// a collider, and two children first: where it bursts, and where the marker stands.
    Ref<SceneObject> roadLvs;
    Shared<Sprite> mapStatusGray;
    Shared<Sprite> mapStatusUnlocked;
    Shared<Sprite> mapStatusCurrent;
    Shared<Sprite> mapStatusClick;
    /// The marker.
    Ref<SceneObject> sign;

private:
    Ref<SceneObject> Node(int level) const;
    Vec3 StopOf(int level) const;
    void SetLook(int level, const Shared<Sprite>& look);
    void SetOpen(int level, bool open);
    void Burst(int level);
    Routine WalkTo(int level);
    void LoadLevel(int level);

    int markerLevel_ = 1;
    std::optional<int> justOpened_;
    bool chosen_ = false;
};

}  // namespace pavolia
