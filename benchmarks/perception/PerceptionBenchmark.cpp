#include <benchmark/benchmark.h>

#include "perception/Perception.h"
#include "perception/world/Luminance.h"
#include "perception/world/SmellManager.h"
#include "platform/scripting/Instruction.h"
#include "support/Allocations.h"
#include "support/Sandbox.h"

namespace perception {
namespace {

constexpr float kSpacing = 6;  // m
constexpr double kStep = Time::kFixedStep;

/// A square of posts. At each a perceiver with all four senses faces its target, which stands within reach of its
/// touch and on a scent, through a pane of glass.
void Populate(support::Sandbox& sandbox, int count) {
    LuminanceManager::Instance()->AmbientIntensity = 1;
    const int side = CeilToInt(std::sqrt(count));
    for (int i = 0; i < count; ++i) {
        const Vector3 position = Vector3{float(i % side), 0, float(i / side)} * kSpacing;
        const Ref<SceneObject> post = sandbox.Spawn(Format(R"({{"position": {0}, "children": [
            {{"name": "Guard", "components": [{{"type": "Perception"}}]}},
            {{"name": "Glass", "position": [0, 0, 0.4], "components": [
                {{"type": "BoxCollider", "Size": [1, 1, 0.1]}}, {{"type": "Obstruction", "m_SightDamping": 0.5}}]}},
            {{"name": "Target", "position": [0, 0, 0.9]}}]}})",
                                                           ToJson(position).Dump()));
        post->Find("Guard")->GetComponent<Perception>()->Track(post->Find("Target"));
        SmellManager::Instance()->Emit(post->Find("Target"), "sweat", 1e9f, 1);
    }
    sandbox.RunFrames(10, kStep);
}

/// One frame with one physics step.
void SteadyStep(benchmark::State& state) {
    support::Sandbox sandbox;
    Populate(sandbox, state.range());

    for (auto _ : state) sandbox.RunFrames(1, kStep);

    state.counters["allocations"] = support::AllocationsDuring([&] { sandbox.RunFrames(10, kStep); });
    state.counters["each"] =
        benchmark::Counter(state.range(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// It reaches the same nine perceivers, however many there are.
void Noise(benchmark::State& state) {
    support::Sandbox sandbox;
    Populate(sandbox, state.range());
    std::shared_ptr<Instruction> emit;
    FromJson(emit, Json::Parse(R"({"type": "InstructionPerceptionEmitNoise", "m_Position": [18, 0, 18]})"));

    for (auto _ : state) emit->Run({});
}

BENCHMARK(SteadyStep)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(Noise)->Arg(50)->Arg(800);

}  // namespace
}  // namespace perception
