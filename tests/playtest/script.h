// How to play one scene.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "player.h"

namespace pavolia::playtest {

/// What the whole run is after.
struct Goal {
    /// Scenes still to be played to their end.
    std::set<std::string> scenes;
    /// Odd seeds hear each story to its end; even ones skip it.
    bool hearsStories = true;
};

/// A new one is made for each visit to its scene.
class Script {
public:
    using Factory = std::unique_ptr<Script> (*)(Player&, const Goal&);

    static bool Register(const std::string& scene, Factory factory);
    /// None for a scene that passes by itself.
    static std::unique_ptr<Script> For(const std::string& scene, Player& player, const Goal& goal);

    Script(Player& player, const Goal& goal) : player(player), goal(goal) {}
    virtual ~Script() = default;

    /// Looks at the scene as it is and makes one move, or none. It is called again and again, after a short pause and
    /// with the finger lifted. Any move may be broken off, or undone by a stray touch, so decide from the scene and not
    /// from what was done before. Reaching through a dead `Ref` only breaks the move off.
    virtual void Move() = 0;

protected:
    Player& player;
    const Goal& goal;
};

}  // namespace pavolia::playtest

#define PAVOLIA_SCRIPT(Name, scene)                                                               \
    [[maybe_unused]] static const bool k##Name##Known =                                           \
        Script::Register(scene, [](Player& player, const Goal& goal) -> std::unique_ptr<Script> { \
            return std::make_unique<Name>(player, goal);                                          \
        })
