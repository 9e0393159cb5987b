// The logic of a stroke over many check points, and of a frame with much foam.
#include <benchmark/benchmark.h>

#include "engine/system/engine.h"
#include "tools/foam/foam_tool.h"
#include "tools/paint/paint_complete_checker.h"

namespace pavolia {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

Data Yaml(const std::string& text) {
    return Data::Parse(text, "benchmark");
}

/// The worst move that a finger can make in one frame: from corner to corner.
void StrokeOver10000CheckPoints(benchmark::State& state) {
    Engine engine({});
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const auto sheet = SceneObject::Create("Sheet");
    sheet->AddComponent<RenderTexturePainter>()->penTex = std::make_shared<Texture>(Bitmap(64, 64));
    const auto checker = sheet->AddComponent<PaintCompleteChecker>();
    checker->checkData = ScribbleCheckData::FromArea(Yaml("{gridSize: 7, box: [-3.5, -3.5, 7, 7]}"));
    checker->canResetData = true;
    engine.Step(kFrameSeconds);

    for (auto _ : state) {
        checker->Reset();
        for (const float corner : {-3.5f, 3.5f}) checker->Drawing(camera->WorldToScreen({corner, corner, 0}));
        checker->EndDraw();
    }
    state.counters["points"] = static_cast<double>(checker->checkData->checkPoints.size());
    state.counters["progress"] = checker->Progress();
}

/// The blobs breathe, and the soap is still being rubbed over them.
void FrameWith500FoamBlobs(benchmark::State& state) {
    Engine engine({});
    const auto soap = SceneObject::Create("Soap")->AddComponent<FoamTool>();
    soap->checkData = ScribbleCheckData::FromArea(Yaml("{gridSize: 30, box: [-3, -3.75, 6, 7.5]}"));
    soap->foamTemplate = std::make_shared<Template>(Yaml("{name: Blob, components: {SpriteRenderer: {}}}"));
    soap->foamAddContainer = SceneObject::Create("Foam");
    engine.Step(kFrameSeconds);
    for (const Vec2 point : soap->checkData->checkPoints) soap->AddFoam(Vec3(point, 0));
    for (int frame = 0; frame < 60; ++frame) engine.Step(kFrameSeconds);

    for (auto _ : state) {
        soap->AddFoam(Vec3(0));
        engine.Step(kFrameSeconds);
    }
    state.counters["blobs"] = soap->foamCount();
}

BENCHMARK(StrokeOver10000CheckPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWith500FoamBlobs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pavolia
