// Puts what the cameras see on the screen, or in a picture of it.
#pragma once

#include <string>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"

namespace pavolia {

class RenderTexture;

struct FrameStats {
    int drawCalls = 0;
    std::size_t textureBytes = 0;
};

class Display {
public:
    /// Sets up drawing, in the window or else off the screen, so that the first frame costs what the others do.
    static void Prepare();
    /// Draws into this part of the window, with black around it.
    static void DrawInWindow(Rect viewport);
    /// Draws a frame that nobody looks at, and waits until it is done: for measuring.
    static void DrawUnseen();

    /// Draws the screen as it is now, window or not, and reads it back.
    static Bitmap ReadScreen();
    /// Draws the one pixel of the screen at this point as it is now, or as it would be without `leftOut` and all below
    /// it, and reads it back; opaque, as the screen is.
    static Color ReadPoint(Vec2 screenPoint, const SceneObject* leftOut = nullptr);
    /// For the renderers: whether the drawing under way leaves this object out.
    static bool IsLeftOut(const SceneObject& object);
    /// Reads back what has been drawn into a window of that size, bars and all.
    static Bitmap ReadWindow(Vec2 windowSize);
    /// Writes the picture as a PNG file; false, and logged, if that fails.
    static bool SaveScreenshot(const std::string& fullPath, const Bitmap& picture = ReadScreen());
    /// For the engine, at the end of each frame. A frame that was not shown still has its drawing into render textures
    /// carried out: until then the driver may keep all that this work touched, render textures let go of among it.
    static void EndFrame();
    /// The draw calls of the last frame drawn or read, and the textures held now.
    static FrameStats Stats();

private:
    /// Gives the number of draw calls. Only `part` of the view fills the viewport.
    static int DrawCameras(Rect viewport, std::vector<Ref<Renderer>>& seen, Rect part = Camera::kWholeView);
    static RenderTexture& DrawOffScreen();
    static void ReportVisibility();
};

}  // namespace pavolia
