/*
 * Times two frequent operations of the scripting layer: a trigger that runs ten instructions which
 * finish at once, and radius queries in a spatial hash. Each counts its allocations after the
 * timed loop, when buffers have had time to grow.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Random.h"
#include "platform/scripting/Trigger.h"
#include "platform/scripting/support/SpatialHash.h"
#include "support/Allocations.h"
#include "support/Sandbox.h"

namespace platform {
namespace {

void TenInstantInstructions(benchmark::State& state) {
    support::Sandbox sandbox;
    const auto object = sandbox.Spawn(R"({"components": [{"type": "LocalNameVariables", "m_Variables": {"n": 0}}]})");
    Json list = Json::Array();
    for (int i = 0; i < 10; ++i) list.Append(Json::Parse(R"({"type": "InstructionAdd", "m_To": {"variable": "n"}})"));
    const auto trigger = object->AddComponent<Trigger>([&](Trigger& added) { FromJson(added.m_Instructions, list); });

    for (auto _ : state) trigger->Execute();

    state.counters["allocations"] = support::AllocationsDuring([&] { trigger->Execute(); });
}
BENCHMARK(TenInstantInstructions);

/// One item to every 16 m², however many there are.
void SpatialLookup(benchmark::State& state) {
    support::Sandbox sandbox;
    SpatialHash hash;
    // The area is 16 m² times the count: 1,000 items give a side of about 126 m, 100,000 one of
    // about 1,265 m.
    const float side = std::sqrt(state.range() * 16.0f);
    const auto somewhere = [](float from, float to) {
        return Vector3{Random::Range(from, to), 0, Random::Range(from, to)};
    };
    for (int i = 0; i < state.range(); ++i) {
        const Ref<Marker> item = sandbox.SpawnWith<Marker>();
        item->Owner().SetPosition(somewhere(0, side));
        hash.Insert(*item);
    }

    constexpr float kRadius = 10;
    std::vector<Ref<Marker>> found;
    // Centres keep kRadius away from the edges, so each circle lies wholly within the populated
    // square and holds about 314 / 16 = 20 items on average, whatever the count.
    for (auto _ : state) hash.Find(somewhere(kRadius, side - kRadius), kRadius, found);

    state.counters["allocations"] = support::AllocationsDuring([&] {
        hash.Find({side / 2, 0, side / 2}, kRadius, found);
    });
}
BENCHMARK(SpatialLookup)->Arg(1'000)->Arg(100'000);

}  // namespace
}  // namespace platform
