// Puts what the cameras see on the screen, or in a picture of it.
#pragma once

#include <filesystem>

#include "engine/graphics/bitmap.h"

namespace pavolia {

struct FrameStats {
    int drawCalls = 0;
    std::size_t textureBytes = 0;
};

class Display {
public:
    /// Frames are drawn into this part of the window from now on. With no window, stepping the engine draws nothing.
    static void SetWindowViewport(Rect viewport);
    /// The drawing step of a frame.
    static void DrawFrame();

    /// Draws the screen as it is now, window or not, and reads it back.
    static Bitmap ReadScreen();
    /// Writes `ReadScreen` as a PNG file; false, and logged, if that fails.
    static bool SaveScreenshot(const std::filesystem::path& file);
    /// The draw calls of the last frame drawn or read, and the textures held now.
    static FrameStats Stats();

private:
    static void DrawCameras(Rect viewport);
    static void ReportVisibility();
};

}  // namespace pavolia
