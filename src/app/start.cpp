/*
 * Picks the starting scene, checks it against the known ones, and only then changes anything: the
 * simulated phone, the shared services and, last, the scene itself.
 */
#include "app/start.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/system/application.h"
#include "platform/simulated/simulated_device.h"

namespace pavolia {

void StartGame(const std::string& scene) {
    const std::vector<std::string> order = Scenes::Order();
    if (order.empty()) throw ContentError("The game's content is missing; ./play builds it.");
    const std::string& start = scene.empty() ? order.front() : scene;
    if (!Scenes::Exists(start)) {
        throw ContentError(fmt::format("There is no scene '{}'. The scenes are: {}", start, fmt::join(order, ", ")));
    }
    if (Application::Platform() == Platform::Phone) SimulatedDevice::Install();
    if (start != order.front()) {
        // A missing "Services" template is passed over without an error.
        if (const auto services = Resources::Load<Template>("Services")) services->Instantiate()->KeepAcrossScenes();
    }
    Scenes::Load(start);
}

}  // namespace pavolia
