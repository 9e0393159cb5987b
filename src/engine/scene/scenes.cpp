/*
 * Scene loads wait in a queue in global state: Load adds one and starts its background read, and
 * FinishLoads takes the finished ones off the front and puts them up in turn. A load in Single
 * mode clears the world and becomes the active scene, while an additive one leaves the active name
 * and index alone. A failure is logged and quits the application.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/content.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/background.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

// Being Tracked, it is what UntilGone watches: a wait ends when the load is destroyed, so it must
// live until its scene is up.
struct SceneLoad : Tracked {
    std::string name;
    LoadMode mode;
    Background<std::optional<Data>> file;
};

struct SceneState {
    std::vector<std::unique_ptr<SceneLoad>> loads;
    std::string activeName;
    int activeIndex = -1;
    Event<const std::string&, LoadMode> onLoaded;
};

std::string FileOf(const std::string& scene) {
    return "scenes/" + scene + ".yaml";
}

void PutUp(SceneLoad& load) {
    const std::optional<std::optional<Data>> read = load.file.Take();
    if (!read) throw ContentError(TookTooLong(FileOf(load.name)));
    const std::optional<Data>& file = *read;
    if (!file) throw ContentError(fmt::format("there is no scene '{}'", load.name));
    if (file->IsNull()) file->Fail("the file is empty");
    std::vector<Data> objects;
    // Templates are expanded before the world is cleared, so a scene with a broken template fails
    // while the old one still stands.
    for (const Data& object : file->Items()) objects.push_back(Template::Expand(object));

    SceneState& state = Global<SceneState>();
    if (load.mode == LoadMode::Single) {
        const auto order = Scenes::Order();
        Global<World>().ClearScene();
        const auto place = std::ranges::find(order, load.name);
        state.activeName = load.name;
        // With the order Menu, Game, loading Game gives 1; a scene that the list lacks gives -1.
        state.activeIndex = place == order.end() ? -1 : static_cast<int>(place - order.begin());
    }
    SceneBuilder::Build(objects);
    state.onLoaded.Raise(load.name, load.mode);
}

}  // namespace

Waiting Scenes::Load(const std::string& name, LoadMode mode) {
    SceneLoad& load = *Global<SceneState>().loads.emplace_back(std::make_unique<SceneLoad>());
    load.name = name;
    load.mode = mode;
    // The file is looked up here, on the calling thread; only reading it is left to the
    // background.
    load.file = InBackground(
        [path = FileOf(name), file = Content::Find(FileOf(name))] { return Content::ReadYamlAt(file, path); });
    return UntilGone(&load);
}

void Scenes::FinishLoads() {
    // In the order they were asked for: a load that is still being read holds up those after it.
    auto& loads = Global<SceneState>().loads;
    const auto unsettled = std::ranges::find_if(loads, [](const auto& load) { return !load->file.IsSettled(); });
    std::vector<std::unique_ptr<SceneLoad>> settled(std::make_move_iterator(loads.begin()),
                                                    std::make_move_iterator(unsettled));
    // Taken off the queue before any is put up, since a hook may call Load and so grow the vector.
    loads.erase(loads.begin(), unsettled);
    for (const auto& load : settled) {
        try {
            PutUp(*load);
        } catch (const ContentError& error) {
            LogError("{}", error.what());
            Application::Quit(EXIT_FAILURE);
        } catch (const std::exception& error) {
            LogError("{}: {}", FileOf(load->name), error.what());
            Application::Quit(EXIT_FAILURE);
        }
    }
}

// A reference to the live string, which the next single load overwrites; copy it to keep the old
// name.
const std::string& Scenes::ActiveName() {
    return Global<SceneState>().activeName;
}

int Scenes::ActiveIndex() {
    return Global<SceneState>().activeIndex;
}

std::vector<std::string> Scenes::Order() {
    const Data list = Content::ReadYaml("scenes.yaml").value_or(Data());
    std::vector<std::string> names;
    for (const Data& name : list.Items()) names.push_back(name.AsString());
    return names;
}

bool Scenes::Exists(const std::string& name) {
    return Content::Find(FileOf(name)).has_value();
}

Event<const std::string&, LoadMode>& Scenes::OnLoaded() {
    return Global<SceneState>().onLoaded;
}

}  // namespace pavolia
