/*
 * Measures two workloads of the behavior module: ticking a thousand processors that have settled
 * on an endless task, and planning over a graph of tasks without preconditions. Both build their
 * graphs as JSON in code, provide them to a sandbox under a name and load them through Assets.
 * SteadyTick samples the heap around spawning and warming up, so the order of those steps decides
 * what its byte counters mean.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "behavior/plan/ActionPlan.h"
#include "behavior/plan/Planner.h"
#include "platform/scene/Assets.h"
#include "support/Allocations.h"
#include "support/Sandbox.h"

namespace behavior {
namespace {

constexpr int kProcessors = 1'000;

Json NodeOf(std::string_view type, const std::string& id) {
    return Json::Object({{"type", type}, {"m_Id", id}});
}

/// A selector over four sequences, each of two instant tasks and an endless one. Only the last one's condition holds.
Json FourWayTree() {
    Json nodes = Json::Array({NodeOf("behavior-tree:entry", "entry"), NodeOf("behavior-tree:composite", "choose")});
    Json edges = Json::Object({{"entry", Json::Array({"choose"})}, {"choose", Json::Array({"0", "1", "2", "3"})}});
    for (const std::string branch : {"0", "1", "2", "3"}) {
        // m_Not is true for branch "3" alone, so the negated always-false condition holds there
        // and fails in the other three.
        const Json condition = Json::Object({{"type", "ConditionAlwaysFalse"}, {"m_Not", branch == "3"}});
        Json sequence = NodeOf("behavior-tree:composite", branch);
        sequence.Set("m_Composite", "CompositeSequence");
        sequence.Set("m_Conditions", Json::Array({condition}));
        nodes.Append(sequence);

        Json steps = Json::Array();
        for (const char step : {'a', 'b', 'c'}) {
            // Branch and step joined make the id: branch "3" gets the tasks "3a", "3b" and "3c".
            Json task = NodeOf("behavior-tree:task", branch + step);
            task.Set("m_Instructions", Json::Parse(step == 'c' ? R"([{"type": "InstructionWait", "m_Seconds": 1e9}])"
                                                               : R"(["InstructionProcessorUpdate"])"));
            nodes.Append(task);
            steps.Append(branch + step);
        }
        edges.Set(branch, steps);
    }
    return Json::Object({{"type", "BehaviorTree"}, {"m_Nodes", nodes}, {"edges", edges}});
}

/// Stays a function of its own, so that callgrind can count it: --toggle-collect='*TickAll*'.
[[gnu::noinline]] void TickAll(const std::vector<Processor*>& processors) {
    for (Processor* processor : processors) processor->Run();
}

void SteadyTick(benchmark::State& state) {
    support::Sandbox sandbox;
    sandbox.Provide("tree", FourWayTree().Dump());
    // Loaded ahead of the first heap sample, so that the cost of this load stays out of the bytes
    // per processor.
    Assets::Load<Graph>("tree");

    const std::size_t heapBefore = mallinfo2().uordblks;
    // The vector grows after heapBefore was taken, so its own array of pointers, about 8 bytes a
    // processor, is part of bytes_each.
    std::vector<Processor*> processors;
    for (int i = 0; i < kProcessors; ++i) {
        const auto object =
            sandbox.Spawn(R"({"name": "NPC", "components": [{"type": "Processor", "m_Graph": "tree"}]})");
        processors.push_back(object->GetComponent<Processor>().Get());
    }
    const std::size_t heapSpawned = mallinfo2().uordblks;
    sandbox.RunFrames(5);
    const std::size_t heapRunning = mallinfo2().uordblks;
    state.counters["bytes_each"] = (heapRunning - heapBefore) / kProcessors;  // with the scene object
    // What the first iterations add: node states, value objects and the frames of the lists that they run.
    state.counters["run_state_each"] = (heapRunning - heapSpawned) / kProcessors + sizeof(RuntimeData);

    // Calls Run directly instead of running frames, which keeps the rest of the scene's work out
    // of the timing.
    for (auto _ : state) TickAll(processors);

    state.counters["allocations"] = support::AllocationsDuring([&] { sandbox.RunFrames(10); });
    // The inverted rate is the time per processor and tick: a tick of 50 µs would show as 50 ns.
    state.counters["each"] =
        benchmark::Counter(kProcessors, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// The worst case: any task may follow any other, and none reaches the goal.
void PlanUnconstrained(benchmark::State& state) {
    Json nodes = Json::Array({NodeOf("action-plan:root", "root")});
    Json edges = Json::Object();
    for (int i = 0; i < state.range(); ++i) {
        const std::string id = std::to_string(i);
        Json effect = NodeOf("action-plan:post-conditions", id + " done");
        effect.Set("m_Beliefs", Json::Array({Json::Object({{"m_Name", id}, {"m_Value", true}})}));
        nodes.Append(NodeOf("action-plan:task", id));
        nodes.Append(effect);
        // Each task leads just to its own effect: task "2" to "2 done", which sets the belief "2".
        edges.Set(id, Json::Array({id + " done"}));
    }
    support::Sandbox sandbox;
    sandbox.Provide("plan", Json::Object({{"type", "ActionPlan"}, {"m_Nodes", nodes}, {"edges", edges}}).Dump());
    const ValueActionPlanRoot planner(*Assets::Load<Graph>("plan"));
    // No effect sets this belief, so the search cannot end early with a plan.
    const Goal goal("out of reach");

    for (auto _ : state) benchmark::DoNotOptimize(planner.PlanFor(goal, {}, {}));
}

BENCHMARK(SteadyTick)->Unit(benchmark::kMicrosecond);
// Four tasks in free order can be arranged in 24 ways, eight in 40,320, which is how steeply the
// work can grow over this range.
BENCHMARK(PlanUnconstrained)->DenseRange(4, 8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace behavior
