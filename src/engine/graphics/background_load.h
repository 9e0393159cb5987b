// Loads built-in pictures while the frame goes on: they are read and decoded on another thread, side by side when
// several are started together.
#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/routine.h"

namespace pavolia {

/// In the next frame `result` is what `Resources::Load` gives for that path. It must outlive the routine.
Routine LoadInBackground(std::string path, Shared<Texture>& result);
Routine LoadInBackground(std::string path, Shared<Sprite>& result);
/// After `seconds`, or in the next frame, `result` is what `Sprite::LoadAll` gives for that folder. It must outlive
/// the routine.
Routine LoadAllInBackground(std::string folder, std::vector<Shared<Sprite>>& result, float seconds = 0);

}  // namespace pavolia
