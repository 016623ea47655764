#include <benchmark/benchmark.h>

#include "platform/core/Format.h"
#include "platform/core/Json.h"

namespace platform {
namespace {

/// {"key0": 0, "key1": 1, ...}
std::string ObjectWithKeys(std::int64_t count) {
    std::string text = "{";
    for (std::int64_t i = 0; i < count; ++i) text += Format("{0}\"key{1}\": {1}", i == 0 ? "" : ", ", i);
    return text + "}";
}

/// The time a key, which stays the same as the object grows when the cost is linear in its keys.
void CountKeys(benchmark::State& state) {
    state.counters["each"] =
        benchmark::Counter(state.range(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ParseObject(benchmark::State& state) {
    const std::string text = ObjectWithKeys(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
    CountKeys(state);
}

void DumpObject(benchmark::State& state) {
    const Json json = Json::Parse(ObjectWithKeys(state.range()));
    for (auto _ : state) benchmark::DoNotOptimize(json.Dump());
    CountKeys(state);
}

BENCHMARK(ParseObject)->Arg(10'000)->Arg(80'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DumpObject)->Arg(10'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
