// A side-bar icon that reports a tap or, when it has a toggle, the toggle turning on.
#pragma once

#include "engine/canvas/button.h"

namespace pavolia {

class ToolIconButton : public Component, public PointerClickHandler {
public:
    static void Describe(Type<ToolIconButton>& type);

    void OnFirstFrame() override;
    void OnPointerClick(PointerEvent& event) override;

    std::string id;
    Event<> onClickEvent;
};

}  // namespace pavolia
