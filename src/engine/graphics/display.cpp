/*
 * Runs the cameras in order of depth into the window, an off-screen target or a single pixel, and
 * reads pictures back. `DrawCameras` is the shared core: it clears the bound target and collects
 * the renderers in view. Whole-screen drawings collect into the shared state, and
 * `ReportVisibility` must follow each of them to compare that list with the last one and call the
 * hooks. Reading one point uses a list of its own and leaves visibility alone.
 */
#include "engine/graphics/display.h"

#include "engine/assets/content.h"
#include "engine/graphics/batcher.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"
#include "engine/system/application.h"
#include "engine/system/global.h"
#include "engine/system/log.h"

namespace pavolia {
namespace {

struct DisplayState {
    int drawCalls = 0;
    // Set by the drawings that finish a frame, and taken back by `EndFrame`.
    bool shown = false;
    std::vector<Camera*> cameras;
    std::vector<Ref<Renderer>> seen;
    std::vector<Ref<Renderer>> seenBefore;
    // Kept between unseen frames, but let go of after `ReadScreen`.
    std::optional<RenderTexture> offScreen;
    std::optional<RenderTexture> point;
    const SceneObject* leftOut = nullptr;
};

/// The screen is opaque, whatever the cameras and materials have left in the alpha of the bound target.
void MakeOpaque() {
    // With only alpha writable, the clear leaves the colours as drawn. The mask is context state,
    // so it must be opened again or later drawings would lose their colours.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    gpu::Clear(kBlack);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

void Display::Prepare() {
    gpu::Require();
    Global<Batcher>().Prepare();
}

void Display::DrawInWindow(Rect viewport) {
    DisplayState& state = Global<DisplayState>();
    state.shown = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    state.drawCalls = DrawCameras(viewport, state.seen);
    ReportVisibility();
}

void Display::DrawUnseen() {
    DrawOffScreen();
    glFinish();
    Global<DisplayState>().shown = true;
    ReportVisibility();
}

Bitmap Display::ReadScreen() {
    RenderTexture& target = DrawOffScreen();
    MakeOpaque();
    // The pixels must be copied out before the reset below, which destroys what `target` refers
    // to.
    Bitmap picture = target.Pixels();
    Global<DisplayState>().offScreen.reset();
    ReportVisibility();
    return picture;
}

// The view is narrowed to that one pixel, so that all else is passed over as out of view. Nothing is shown, so no
// renderer learns that it was seen.
Color Display::ReadPoint(Vec2 screenPoint, const SceneObject* leftOut) {
    DisplayState& state = Global<DisplayState>();
    if (!state.point) state.point.emplace(1, 1);
    state.point->BindAsTarget();
    // Whole pixels keep the view on exactly one: on a screen 100 wide, x = 10.7 gives pixel 10,
    // which spans -0.8 to -0.78 of the view.
    const Vec2 pixel = glm::floor(screenPoint);
    const auto toView = [](Vec2 onScreen) { return onScreen / Screen::Size() * 2.0f - 1.0f; };
    std::vector<Ref<Renderer>> seen;
    {
        // A drawing that fails still puts the object back, for every drawing after it.
        struct LeavingOut {
            explicit LeavingOut(const SceneObject* object) { Global<DisplayState>().leftOut = object; }
            LeavingOut(const LeavingOut&) = delete;
            LeavingOut& operator=(const LeavingOut&) = delete;
            ~LeavingOut() { Global<DisplayState>().leftOut = nullptr; }
        } leavingOut(leftOut);
        DrawCameras({0, 0, 1, 1}, seen, Rect::Between(toView(pixel), toView(pixel + 1.0f)));
    }
    MakeOpaque();
    return state.point->Pixels().GetPixel(0, 0);
}

bool Display::IsLeftOut(const SceneObject& object) {
    const SceneObject* leftOut = Global<DisplayState>().leftOut;
    return leftOut && object.IsInside(leftOut);
}

Bitmap Display::ReadWindow(Vec2 windowSize) {
    const glm::ivec2 size(windowSize);
    Bitmap picture(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Four bytes to a pixel fit OpenGL's default row alignment, so rows come without padding, from
    // the bottom up as `Bitmap` keeps them.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes().data());
    // What a window shows is opaque, whatever is in its alpha.
    for (std::size_t alpha = Bitmap::kChannels - 1; alpha < picture.Bytes().size(); alpha += Bitmap::kChannels) {
        picture.Bytes()[alpha] = 0xff;
    }
    return picture;
}

bool Display::SaveScreenshot(const std::string& fullPath, const Bitmap& picture) {
    const std::vector<std::uint8_t> png = picture.EncodePng();
    const std::string error = WriteFile(fullPath, {reinterpret_cast<const char*>(png.data()), png.size()});
    if (!error.empty()) LogError("{}", error);
    return error.empty();
}

void Display::EndFrame() {
    // The flag is cleared for the next frame even when there is nothing to wait for. Without a
    // context there must be no OpenGL call, hence the second test.
    if (!std::exchange(Global<DisplayState>().shown, false) && gpu::IsOpen()) glFinish();
}

FrameStats Display::Stats() {
    const DisplayState& state = Global<DisplayState>();
    // The off-screen target is the display's own, so its bytes are taken off the total: 100 by 50
    // pixels make 20000.
    const int ownBytes = state.offScreen ? state.offScreen->Width() * state.offScreen->Height() * Bitmap::kChannels : 0;
    return {state.drawCalls, Texture::BytesHeld() - ownBytes};
}

RenderTexture& Display::DrawOffScreen() {
    DisplayState& state = Global<DisplayState>();
    auto& target = state.offScreen;
    const glm::ivec2 size(Screen::Size());
    // A new target is made only when there is none or the screen's size has changed.
    if (!target || target->Size() != Vec2(size)) target.emplace(size.x, size.y);
    target->BindAsTarget();
    state.drawCalls = DrawCameras(Rect::Between(Vec2(0), size), state.seen);
    return *target;
}

int Display::DrawCameras(Rect viewport, std::vector<Ref<Renderer>>& seen, Rect part) {
    DisplayState& state = Global<DisplayState>();
    state.cameras.clear();
    Global<Roster<Camera>>().ForEachRunning([&](Camera& camera) {
        // Inserting after equals keeps cameras of one depth in roster order: with depths 0 and 1
        // held, another 0 goes between them.
        state.cameras.insert(std::ranges::upper_bound(state.cameras, camera.depth, {}, &Camera::depth), &camera);
    });

    gpu::Clear(kBlack);
    seen.clear();
    int drawCalls = 0;
    for (Camera* camera : state.cameras) drawCalls += camera->Draw(viewport, seen, part);
    return drawCalls;
}

// Works in two steps: first all flags and lists are brought up to date, then the hooks run. A hook
// may run any code, so nothing here may be half done by then.
void Display::ReportVisibility() {
    DisplayState& state = Global<DisplayState>();
    std::vector<Ref<Renderer>> changed;
    for (Renderer* renderer : state.seen) {
        if (!renderer) continue;
        renderer->stillVisible_ = true;
        // The exchange gives the old value, so a renderer that two cameras saw, and that is listed
        // twice, is reported once.
        if (!std::exchange(renderer->visible_, true)) changed.emplace_back(renderer);
    }
    for (Renderer* renderer : state.seenBefore) {
        // Seen last time but not marked above means that it has just gone out of view.
        if (renderer && !renderer->stillVisible_ && std::exchange(renderer->visible_, false)) {
            changed.emplace_back(renderer);
        }
    }
    for (Renderer* renderer : state.seen) {
        if (renderer) renderer->stillVisible_ = false;
    }
    // This drawing's list becomes the one to compare with next time; the old one is emptied by the
    // next `DrawCameras`.
    std::swap(state.seen, state.seenBefore);

    for (const Ref<Renderer>& renderer : changed) {
        if (!renderer) continue;
        const auto hook = renderer->visible_ ? &Component::OnRenderVisible : &Component::OnRenderInvisible;
        // Goes through a copy, as a hook may change the object's components; each is checked again
        // just before its turn.
        for (const Ref<Component>& component : std::vector(renderer->Object()->Components())) {
            if (component && component->IsRunning()) component->Run([&] { (component.Get()->*hook)(); });
        }
    }
}

}  // namespace pavolia
