// The one OpenGL ES context of the process. Only the engine's source files include this.
#pragma once

#include <GLES3/gl3.h>
// Needs the types of gl3.h.
#include <GLES2/gl2ext.h>

#include "engine/system/math.h"

struct SDL_Window;

namespace pavolia::gpu {

/// Opens a window with `flags` and makes its context the one in use. Throws if the system refuses.
SDL_Window* OpenWindow(const char* title, int width, int height, unsigned flags);
void CloseWindow();
/// Makes sure that there is a context: with no window open, one that needs no display.
void Require();
/// Whether there is a context, that is whether anything has been drawn or uploaded.
bool IsOpen();
/// GL_BGRA_EXT where the driver has it, or else GL_RGBA. A software driver draws several times faster when textures and
/// target have the window's order of bytes, which is BGRA.
GLenum TextureFormat();
/// Fills the bound target with a straight colour.
void Clear(Color color);

}  // namespace pavolia::gpu
