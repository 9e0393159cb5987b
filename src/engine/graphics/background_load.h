// Loads built-in pictures while the frame goes on: they are read and decoded on the engine's threads, side by side
// when several are started together. The main thread waits for none of them without a bound.
#pragma once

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
/// side and holds each as `Resources::Load` would as soon as it is in, so that later loads find it. It waits until all
/// are in, or for the main thread's patience past the last that came in (up to the time that work is given up when
/// the host steps its own clock). The rest are left to their reads, or to wait for a thread, and `Resources::Load`
/// takes each once it is in. A picture that is not a plain file is not read. Keep what it gives for as long as the
/// pictures are wanted.
std::vector<Shared<Texture>> LoadSideBySide(std::vector<std::string> paths);

/// For `Texture::Load`, on the main thread: reads and decodes the picture on another thread and waits for it within
/// the main thread's patience (`LateWork`). A picture whose read goes on past that is left out, and said so once; a
/// later call takes it once it is in. While every thread is held by a read that has not ended, none is waited for,
/// and that is said once. One that is not a plain file is refused, and said so once.
Shared<Texture> LoadWithinPatience(const std::string& path);

}  // namespace pavolia
