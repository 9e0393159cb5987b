// The bottles of the make-up level: the ingredients on the popup's shelves, and the finished potion.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

/// An ingredient's picture, which takes the looks and the name that go with its colour index.
class MagicBottle : public Component {
public:
    static void Describe(Type<MagicBottle>& type);

    void ChangeSlotsDisplay(int index);
    /// Where the liquid comes out.
    Ref<SceneObject> Lip() const { return slots.at(3); }

    void Tick() override;

    int displayIndex = 0;
    /// Each has a `DisplaySceneObjects` or a `Slot`.
    std::vector<Ref<SceneObject>> slots;
    bool startChange = false;

private:
    int shownIndex_ = 0;
};

/// When `updateNames` is set, numbers the bottles below it in their order.
class MagicBottles : public Component {
public:
    static void Describe(Type<MagicBottles>& type);

    void Tick() override;

    bool updateNames = false;
};

class MagicBottleTool : public Component {
public:
    static void Describe(Type<MagicBottleTool>& type);

    void PourTo(Vec3 position);

    Ref<SceneObject> pourParticle;
};

}  // namespace pavolia
