/*
 * Keeps one factory for each scene name; a second registration for the same name is refused and
 * returns false.
 */
#include "script.h"

#include <map>

namespace pavolia::playtest {
namespace {

std::map<std::string, Script::Factory>& Factories() {
    // Made on first use, because PAVOLIA_SCRIPT registers from static initialisers in other files,
    // whose order is not fixed.
    static std::map<std::string, Script::Factory> factories;
    return factories;
}

}  // namespace

bool Script::Register(const std::string& scene, Factory factory) {
    return Factories().emplace(scene, factory).second;
}

std::unique_ptr<Script> Script::For(const std::string& scene, Player& player, const Goal& goal) {
    const auto factory = Factories().find(scene);
    return factory == Factories().end() ? nullptr : factory->second(player, goal);
}

}  // namespace pavolia::playtest
