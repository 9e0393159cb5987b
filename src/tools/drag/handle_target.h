// A drop target with a hint arrow. Once it has been switched off, the arrow is gone for good.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

class HandleTarget : public Component {
public:
    static void Describe(Type<HandleTarget>& type);

    void ShowArrow();
    void HideArrow();

    void OnDeactivate() override;

    Ref<SceneObject> arrow;
};

}  // namespace pavolia
