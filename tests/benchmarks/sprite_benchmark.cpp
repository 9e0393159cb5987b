// What a frame costs as the number of tweened sprites grows, and what it allocates.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/system/engine.h"
#include "engine/system/random.h"
#include "engine/tween/tween.h"

namespace {
// Atomic because the replaced operator new below serves the whole program, whichever thread
// allocates.
std::atomic<std::size_t> allocations = 0;
}

// Counts every plain allocation; the standard library's default array form calls this one, so
// arrays count too.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Memory now comes from malloc, so it has to go back through free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace pavolia {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kWarmUpFrames = 10;

void AddTweenedSprites(std::int64_t count) {
    const auto somewhere = [] { return Vec3(Random::Range(-3.5f, 3.5f), Random::Range(-5, 5), 0); };
    // One sprite and one texture are shared by all the dots, so the count raises objects and
    // tweens, not textures.
    const auto dot = Sprite::Create(std::make_shared<Texture>(Bitmap(12, 12, kWhite.WithAlpha(0.5f))));
    for (std::int64_t i = 0; i < count; ++i) {
        const auto object = SceneObject::Create("Dot");
        object->SetPosition(somewhere());
        const auto renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = dot;
        renderer->sortingOrder = Random::Int(0, 10);
        // Endless loops keep the number of running tweens constant however many frames are
        // measured.
        tween::Move(object, somewhere(), Random::Range(0.5f, 2)).Loops(kForever, Loop::Yoyo);
    }
}

void TweenedSprites(benchmark::State& state, const std::function<void()>& draw) {
    Engine engine({});
    SceneObject::Create("Camera")->AddComponent<Camera>();
    AddTweenedSprites(state.range());
    // Run before the counter is read, so allocations made only in the first frames stay out of the
    // average.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.Step(kFrameSeconds, draw);

    const std::size_t allocationsBefore = allocations;
    for (auto _ : state) engine.Step(kFrameSeconds, draw);
    // kAvgIterations divides the total by the iterations: 500 allocations over 100 frames show as
    // 5.
    state.counters["allocations/frame"] = {static_cast<double>(allocations - allocationsBefore),
                                           benchmark::Counter::kAvgIterations};
    state.counters["draw calls"] = Display::Stats().drawCalls;
    state.SetComplexityN(state.range());
}

void OverSpriteCounts(benchmark::internal::Benchmark* run) {
    // Runs 1000, 4000, 7000 and 10000 sprites and fits the times to a straight line.
    run->DenseRange(1000, 10000, 3000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
}

// The nullptr becomes an empty function, so this run has no draw callback.
BENCHMARK_CAPTURE(TweenedSprites, Stepped, nullptr)->Apply(OverSpriteCounts);
BENCHMARK_CAPTURE(TweenedSprites, Drawn, Display::DrawUnseen)->Apply(OverSpriteCounts);

}  // namespace
}  // namespace pavolia
