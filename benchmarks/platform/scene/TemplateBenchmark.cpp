/*
 * Times loading a scene in which one object overrides every component of a template, to show how
 * the cost grows with their number. Tallies writes both JSON lists, the template's without fields
 * and the scene's with a new Count.
 */
#include <benchmark/benchmark.h>

#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"
#include "support/Sandbox.h"

namespace platform {
namespace {

struct Tally : SceneComponent {
    int Count = 0;
    static void Describe(TypeBuilder<Tally>& type) { type.Field("Count", &Tally::Count); }
};

/// [{"type": "Tally", fields}, ...]
std::string Tallies(std::int64_t count, std::string_view fields) {
    std::string list = "[";
    // The fields bring their own leading comma, as they are pasted right after the type; empty
    // fields leave a bare {"type": "Tally"}.
    for (std::int64_t i = 0; i < count; ++i)
        list += (i == 0 ? "" : ", ") + std::string(R"({"type": "Tally")") + std::string(fields) + "}";
    return list + "]";
}

/// A scene whose one object overrides every component of its template.
void LoadOverridingCopy(benchmark::State& state) {
    support::Sandbox sandbox;
    // Has to come before the load, since the JSON refers to the type by name.
    TypeRegistry::Get().Add<Tally>();
    sandbox.Provide("templates/tallies", R"({"components": )" + Tallies(state.range(), "") + "}");
    sandbox.Provide("scenes/tallies", R"({"objects": [{"template": "templates/tallies", "components": )" +
                                          Tallies(state.range(), R"(, "Count": 1)") + "}]}");

    for (auto _ : state) Scene::Load("tallies");

    state.counters["each"] =
        benchmark::Counter(state.range(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(LoadOverridingCopy)->Arg(10'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
