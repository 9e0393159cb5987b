/*
 * Owns the process's single SDL window and OpenGL ES 3 context. Either the application opens a
 * window before anything is drawn, or the first call to `Require` makes a hidden one on SDL's
 * offscreen driver. From then on a second opening throws, until `CloseWindow` has run.
 */
#include "engine/graphics/gpu.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace pavolia::gpu {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

[[noreturn]] void Fail() {
    // Copied before closing, since further SDL calls could replace the message.
    const std::string reason = SDL_GetError();
    CloseWindow();
    throw std::runtime_error("Cannot draw with OpenGL ES 3: " + reason);
}

}  // namespace

SDL_Window* OpenWindow(const char* title, int width, int height, unsigned flags) {
    if (window) throw std::logic_error("The window must be opened once, before anything is drawn");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (!window) Fail();
    context = SDL_GL_CreateContext(window);
    if (!context) Fail();
    glDisable(GL_DITHER);
    return window;
}

void CloseWindow() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

void Require() {
    if (context) return;
    if (SDL_VideoInit("offscreen") != 0) Fail();
    OpenWindow("", 1, 1, SDL_WINDOW_HIDDEN);
}

bool IsOpen() {
    return context != nullptr;
}

GLenum TextureFormat() {
    Require();
    // Asked once and remembered; the query needs a current context, hence `Require` first.
    static const bool hasBgra = SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888");
    return hasBgra ? GL_BGRA_EXT : GL_RGBA;
}

void Clear(Color color) {
    // The target holds premultiplied colour: red 1 at alpha 0.5 is stored as 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace pavolia::gpu
