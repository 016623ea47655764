#include <benchmark/benchmark.h>

#include "platform/core/Random.h"
#include "platform/host/Window.h"
#include "platform/render/RenderQuality.h"
#include "support/Sandbox.h"

namespace platform {
namespace {

void BuildTown(support::Sandbox& sandbox, int objectCount) {
    sandbox.Spawn(
        R"({"position": [0, 3, -8], "rotation": [10, 0, 0], "components": [{"type": "Camera"}, {"type": "PostProcessVolume"}]})");
    sandbox.Spawn(
        R"({"components": [{"type": "MeshRenderer", "Mesh": {"Primitive": "Plane", "Size": [2000, 0, 2000]}, "Materials": [{"Texture": {}}]}]})");
    sandbox.Spawn(
        R"({"components": [{"type": "Canvas"}, {"type": "TextLabel", "Text": "Dreadmire", "Alignment": "Top"}]})");

    constexpr std::string_view kPrimitives[] = {"Box", "Sphere", "Cylinder", "Capsule"};
    for (int i = 0; i < objectCount; ++i) {
        const auto object = sandbox.Spawn(Format(
            R"({{"components": [{{"type": "MeshRenderer", "Mesh": {{"Primitive": "{0}"}}, "Materials": [{{"Gloss": {1}}}]}}]}})",
            kPrimitives[i % 4], i % 3 * 0.5));
        const float size = Random::Range(1.0f, 4.0f);
        const float ahead = Random::Range(0.0f, 120.0f);
        object->SetLocalScale(Vector3::One * size);
        object->SetPosition({Random::Range(-0.8f, 0.8f) * (ahead + 8), size / 2, ahead});
    }
}

/// Whole frames of 300 objects, all in sight, at 1280 x 720 with bloom; the argument is the quality level.
/// Reading each picture back makes sure that it was finished. The time is the wall's, and the CPU's that of all
/// threads.
void Draw300Objects(benchmark::State& state) {
    support::Sandbox sandbox;
    BuildTown(sandbox, 300);
    RenderQuality::InUse().SetLevel(static_cast<int>(state.range()));
    Window window(Window::Mode::Offscreen);
    window.Capture();

    for (auto _ : state) {
        sandbox.RunFrames();
        benchmark::DoNotOptimize(window.Capture());
    }
    state.SetLabel(std::string(RenderQuality::LevelName(RenderQuality::InUse().Level())));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Draw300Objects)->DenseRange(0, 2)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
