// The title on the home page, which wobbles and says its name when it is tapped.
#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/scene/component.h"

namespace pavolia {

class LogoController : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace pavolia
