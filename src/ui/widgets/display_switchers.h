// Switch what an object shows by a number. Writing `displayIndex` takes effect at the next tick.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace pavolia {

/// Shows one of its children; none for an index that names no child.
class DisplaySceneObjects : public Component {
public:
    static void Describe(Type<DisplaySceneObjects>& type);

    /// The index of the first of its siblings that bears `object`'s name.
    static int GetIndexInParent(Ref<SceneObject> object);

    void ChangeDisplayWithIndex(int index);

    void OnFirstFrame() override;
    void Tick() override;

    int displayIndex = 0;

private:
    int _displayIndex = 0;
};

/// Shows one sprite of a list on its sprite renderer and its image; none, as index -1, for an index outside the list.
class DisplaySpriteFrames : public Component {
public:
    static void Describe(Type<DisplaySpriteFrames>& type);

    /// Lasts only until the next tick, which goes back to `displayIndex`.
    void changeDisplayWithIndex(int index);
    void RefreshDisplay() { changeDisplayWithIndex(displayIndex); }

    void OnFirstFrame() override { changeDisplayWithIndex(0); }
    void Tick() override;

    std::vector<Shared<Sprite>> displaySpriteList;
    int displayIndex = 0;

private:
    int m_currentDisplayIndex = 0;
};

}  // namespace pavolia
