// Loads built-in pictures while the frame goes on: they are read and decoded on another thread, side by side when
// several are started together.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/routine.h"

namespace pavolia {

/// In the next frame `result` is what `Resources::Load` gives for that path. It must outlive the routine.
Routine LoadInBackground(std::string path, Shared<Texture>& result);
Routine LoadInBackground(std::string path, Shared<Sprite>& result);
/// After `seconds`, or in the next frame, `result` is what `Sprite::LoadAll` gives for that folder. It must outlive
/// the routine.
Routine LoadAllInBackground(std::string folder, std::vector<Shared<Sprite>>& result, float seconds = 0);

/// For a caller that needs the pictures at `paths` now, such as a scene being built: reads and decodes them side by
/// side on a few threads and holds them as `Resources::Load` would, so that later loads find them. Those that have not
/// come in within `patience` are left to load as usual. Keep what it gives for as long as the pictures are wanted.
std::vector<Shared<Texture>> LoadSideBySide(std::vector<std::string> paths,
                                            std::chrono::steady_clock::duration patience);

}  // namespace pavolia
