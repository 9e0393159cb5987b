#include "engine/system/engine.h"

#include <malloc.h>

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/graphics/display.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/clock.h"
#include "engine/system/global.h"
#include "engine/system/main_thread.h"
#include "engine/tween/tween.h"

namespace pavolia {
namespace {

constexpr int kOwnMappingBytes = 256 * 1024;

std::optional<EngineOptions> runningOptions;
std::vector<std::function<void()>> globalReleases;

}  // namespace

void detail::ReleaseWithEngine(std::function<void()> release) {
    globalReleases.push_back(std::move(release));
}

Engine::Engine(EngineOptions options) {
    if (runningOptions) throw std::logic_error("an engine is already running");
#ifdef __GLIBC__
    // Decoded pictures are large and live a frame or two. Left to itself, the allocator soon keeps such blocks in its
    // heap, where the holes they leave hold on to memory; mapped apart, each goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
    runningOptions = std::move(options);
    if (runningOptions->openSoundDevice) Global<AudioDevice>().Open();
}

Engine::~Engine() {
    Global<World>().Clear();
    // One last end of a frame lets go of the routines and then of their owners, while all services still stand.
    Global<RoutineScheduler>().ResumeAtEndOfFrame();
    Global<World>().EndFrame();
    while (!globalReleases.empty()) {
        const auto release = std::move(globalReleases.back());
        globalReleases.pop_back();
        release();
    }
    MainThread::DropPosted();
    runningOptions.reset();
}

const EngineOptions& Engine::Options() {
    if (!runningOptions) throw std::logic_error("no engine is running");
    return *runningOptions;
}

void Engine::Step(float seconds, const std::function<void()>& draw) {
    World& world = Global<World>();
    Time::Advance(seconds);
    AudioSource::AdvanceAll(Time::RealDelta());
    MainThread::RunPosted();
    Scenes::FinishLoads();

    Input::BeginFrame();
    if (Input::FocusChanged()) world.TellFocus(Input::HasFocus());
    EventSystem::Step();
    Physics2D::SendPresses();

    world.RunFirstFrames();
    StepPhysics();
    world.RunHook(&Component::Tick);
    Global<RoutineScheduler>().ResumeDue();
    tween::StepAll();
    Animator::AdvanceAll(Time::Delta());

    world.RunHook(&Component::LateTick);
    // What this frame has brought in sets itself up before it is first seen.
    world.RunFirstFrames();
    Canvas::LayOutAll();
    if (Application::Platform() == Platform::Editor) world.RunHook(&Component::OnDrawEditorGuides);

    if (draw) draw();
    Global<RoutineScheduler>().ResumeAtEndOfFrame();
    world.EndFrame();
    Display::EndFrame();
}

void Engine::StepPhysics() {
    for (physicsDebt_ += Time::Delta(); physicsDebt_ >= Time::kPhysicsStep; physicsDebt_ -= Time::kPhysicsStep) {
        Global<World>().RunHook(&Component::PhysicsTick);
        Physics2D::SendContacts();
    }
}

}  // namespace pavolia
