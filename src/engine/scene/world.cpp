/*
 * Takes components from their first frame to their release. `Enlist` feeds two lists:
 * `RunFirstFrames` empties one, and `RunHook` walks the other until `EndFrame` weeds out what has
 * stopped. Hooks may enlist more components meanwhile, so the loops that call them go by index or
 * over a copy.
 */
#include "engine/scene/world.h"

#include "engine/system/clock.h"

namespace pavolia {
namespace {

// Two services that each ask for the other on their way out would never end.
constexpr int kMostFarewellRounds = 8;

}  // namespace

void World::Retire(Tracked& thing) {
    thing.Expire();
    // A second call finds no entry and moves nothing. The memory waits in `retired_` for the next
    // `EndFrame`.
    if (auto entry = owned_.extract(&thing)) retired_.push_back(std::move(entry.mapped()));
}

void World::DestroyLater(Ref<Tracked> thing, float seconds) {
    doomed_.push_back({thing, Time::Now() + seconds});
}

void World::Enlist(Component& component) {
    if (!component.started_) starting_.push_back(&component);
    if (!std::exchange(component.ticked_, true)) ticking_.push_back(&component);
}

void World::RunFirstFrames() {
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i];
        // `started_` is set only on a running component, so one stopped before its first frame can
        // be enlisted again, and a duplicate entry is passed over.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        component->Run([component] { component->OnFirstFrame(); });
    }
    starting_.clear();
}

void World::RunHook(void (Component::*hook)()) {
    for (std::size_t i = 0; i < ticking_.size(); ++i) {
        Component* component = ticking_[i];
        if (component && component->running_ && component->started_) component->Run([=] { (component->*hook)(); });
    }
}

void World::TellFocus(bool focused) {
    for (const auto& component : std::vector(ticking_)) {
        if (component && component->running_) component->Run([&] { component->OnAppFocus(focused); });
    }
}

void World::EndFrame() {
    std::exchange(retired_, {}).clear();
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        // Copied out, because farewell hooks may call `DestroyLater` and so move the storage of
        // `doomed_`.
        const auto [thing, time] = doomed_[i];
        if (time > Time::Now()) continue;
        if (const auto object = thing.As<SceneObject>()) object->DestroyNow();
        if (const auto component = thing.As<Component>()) component->DestroyNow();
    }
    std::erase_if(doomed_, [](const Doom& doom) { return !doom.thing; });
    std::erase_if(ticking_, [](Component* component) {
        // One that stopped and ran again before this point keeps its single entry; one still
        // stopped loses its mark, so that `Enlist` can list it anew.
        if (component) component->ticked_ = component->running_;
        return !component || !component->ticked_;
    });
}

void World::ClearScene() {
    // What farewell hooks make belongs to the old scene too.
    for (int round = 0;; ++round) {
        std::vector<Ref<SceneObject>> leaving;
        std::ranges::copy_if(roots, std::back_inserter(leaving), [](const auto& root) { return !root->kept_; });
        if (leaving.empty()) return;
        // Rounds 0 to 7 destroy; roots still found after those eight are logged and left standing.
        if (round == kMostFarewellRounds)
            return LogError("{} is made anew whenever it is destroyed", leaving[0]->Path());
        DestroyTogether(std::move(leaving));
    }
}

void World::Clear() {
    ClearScene();
    for (int round = 0; round < kMostFarewellRounds && !roots.empty(); ++round) DestroyTogether(roots);
    for (const auto& root : std::exchange(roots, {})) root->RetireTree();
}

// `leaving` is a copy because `Clear` passes `roots` itself, which shrinks here.
void World::DestroyTogether(std::vector<Ref<SceneObject>> leaving) {
    // They go as one, so that every farewell hook still finds the rest.
    const Ref<SceneObject> scene = SceneObject::Create("");
    for (const auto& root : leaving) root->parent_ = scene;
    std::erase_if(roots, [](const auto& root) { return root->parent_; });
    scene->children_ = std::move(leaving);
    scene->DestroyNow();
}

}  // namespace pavolia
