#include <benchmark/benchmark.h>

#include "platform/physics/Physics.h"
#include "support/Allocations.h"
#include "support/Sandbox.h"
#include "vehicles/DamageRig.h"
#include "vehicles/damage/VehicleDamageController.h"

namespace vehicles {
namespace {

constexpr int kDivisions = 40;  // 10,086 vertices

/// One hit of that many m/s, with noise, the upload, new normals and a new collider. At 50 it reaches every vertex.
void HitOnTenThousandVertices(benchmark::State& state) {
    support::Sandbox sandbox;
    const auto damage = sandbox.Spawn(DentableCube("", kDivisions))->GetComponent<VehicleDamageController>();
    damage->UseNoise = true;
    damage->DamageDistanceCurve = Curve::Through({{0, 1}, {0.2f, 0.6f}, {0.5f, 0.25f}, {1, 0}});
    damage->DeformMultiplier = 1e-3f;  // so that thousands of hits leave the body its shape
    sandbox.RunFrames();

    const Vector3 nose = damage->Owner().TransformPoint(Vector3::Forward);
    const auto hit = [&] {
        damage->DoSetDamage({nose, Vector3::Back * float(state.range()), Vector3::Back});
        damage->FinalizeDamage();
        // The physics rebuilds a collider when it is next needed.
        benchmark::DoNotOptimize(Physics::Raycast({nose + Vector3::Forward, Vector3::Back}));
    };
    hit();
    const std::size_t allocations = support::AllocationsDuring([&] {
        for (auto _ : state) hit();
    });
    state.counters["allocations"] = {double(allocations), benchmark::Counter::kAvgIterations};
}

BENCHMARK(HitOnTenThousandVertices)->Arg(15)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vehicles
