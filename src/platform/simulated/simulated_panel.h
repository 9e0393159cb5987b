// Something that a real phone would draw over the game: an alert, a toast, a banner or a full-screen ad. Like those it
// outlasts scene loads and takes no notice of the time scale.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace pavolia {

class Text;

class SimulatedPanel : public Component {
public:
    static void Describe(Type<SimulatedPanel>& type);

    /// Shows the template "Simulated/<look>". One that is missing closes at once, so that nobody waits for it.
    static Ref<SimulatedPanel> Show(const std::string& look, const std::string& text,
                                    std::function<void()> onClosed = {});

    void Close();

protected:
    void Tick() override;

private:
    Ref<Text> label;
    /// Seconds of real time after which it closes by itself; 0 is never.
    float lifetime = 0;

    float age_ = 0;
    std::function<void()> onClosed_;
};

}  // namespace pavolia
