// Starts the game on a running engine, for the program and the playtest alike.
#pragma once

#include <string>

namespace pavolia {

/// Asks for `scene`, or for the first scene when it is empty. Any other scene gets the persistent services that the
/// first would have set up. Throws if there is no such scene.
void StartGame(const std::string& scene = {});

}  // namespace pavolia
