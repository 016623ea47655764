/*
 * Times frames of one crowd scene in two variants, made by the same function with speed 0 or 2,
 * after a second of game time for the characters to settle.
 */
#include <benchmark/benchmark.h>

#include "platform/actors/Character.h"
#include "support/Allocations.h"
#include "support/Sandbox.h"

namespace platform {
namespace {

/// One frame of 200 characters that stand, or stroll in rows.
void Crowd(benchmark::State& state, float speed) {
    support::Sandbox sandbox;
    sandbox.Spawn(R"({"position": [0, -1, 0], "components": [{"type": "BoxCollider", "Size": [4000, 2, 4000]}]})");
    for (int i = 0; i < 200; ++i) {
        const Ref<SceneObject> body = sandbox.Spawn(R"({"template": "templates/character"})");
        // Twenty to a row: character 45 stands at x = 15, z = 6.
        body->SetPosition({3.0f * (i % 20), 0.9f, 3.0f * (i / 20)});
        // The goal is over 1,870 m away, yet still on the floor, which ends at z = 2000.
        if (speed > 0) body->GetComponent<Character>()->Steering.MoveTo(body->Position().WithZ(1900), 0, speed);
    }
    sandbox.RunSeconds(1);

    for (auto _ : state) sandbox.RunFrames();

    state.counters["allocations"] = support::AllocationsDuring([&] { sandbox.RunFrames(10); });
}

BENCHMARK_CAPTURE(Crowd, Standing, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Crowd, Walking, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
