/*
 * Puts a placeholder on the screen from a template and takes it down on `Close`, which `Tick`
 * calls once the lifetime has passed.
 */
#include "platform/simulated/simulated_panel.h"

#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {

PAVOLIA_COMPONENT(SimulatedPanel);

void SimulatedPanel::Describe(Type<SimulatedPanel>& type) {
    type.Field("label", &SimulatedPanel::label)
        .Field("lifetime", &SimulatedPanel::lifetime)
        .Method("Close", &SimulatedPanel::Close);
}

Ref<SimulatedPanel> SimulatedPanel::Show(const std::string& look, const std::string& text,
                                         std::function<void()> onClosed) {
    const auto object = Instantiate("Simulated/" + look);
    if (!object) {
        if (onClosed) onClosed();
        return {};
    }

    object->KeepAcrossScenes();
    // The template has to carry a SimulatedPanel whose label is set.
    const auto panel = object->GetComponent<SimulatedPanel>();
    panel->label->text = text;
    panel->onClosed_ = std::move(onClosed);
    return panel;
}

void SimulatedPanel::Close() {
    // The object goes first, so the callback finds the screen clear and can show the next panel.
    Object()->DestroyNow();
    // Emptying the member keeps the callback from running twice.
    if (const auto onClosed = std::exchange(onClosed_, nullptr)) onClosed();
}

void SimulatedPanel::Tick() {
    age_ += Time::RealDelta();
    if (lifetime > 0 && age_ >= lifetime) Close();
}

}  // namespace pavolia
