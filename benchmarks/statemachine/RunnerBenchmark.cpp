/*
 * Times state machine runners in three conditions: waiting for a variable, asleep in a long wait,
 * and processing their nodes over and over. Sentries builds the scene for the first and the third,
 * and has every runner process its nodes once before anything is measured. The third also compares
 * ids and components from before and after its loop, which shows whether repeated runs leave
 * objects behind.
 */
#include <benchmark/benchmark.h>

#include "statemachine/runtime/StateMachineRunner.h"
#include "support/Allocations.h"
#include "support/Sandbox.h"

namespace statemachine {
namespace {

/// Waits for its variable to be set, and then passes through one node of each kind that keeps a copy.
constexpr std::string_view kGraph = R"({
    "nodes": [
        {"type": "StartNode", "GUID": "entry"},
        {"type": "TriggerNode", "GUID": "wake",
         "triggerEvent": {"type": "EventOnVariableStateMachineRunnerChange", "m_Variable": {"m_Variable": "sentry"}}},
        {"type": "ConditionsNode", "GUID": "check", "conditions": ["ConditionIsActive"]},
        {"type": "BranchNode", "GUID": "branch", "branch": {"m_Conditions": ["ConditionAlwaysFalse"]}},
        {"type": "ActionsNode", "GUID": "act", "instructions": ["InstructionSetActive"]}],
    "edges": [
        {"outputNodeGUID": "wake", "outputFieldName": "output", "inputNodeGUID": "check", "inputFieldName": "input2"},
        {"outputNodeGUID": "check", "outputFieldName": "success", "inputNodeGUID": "branch", "inputFieldName": "input"},
        {"outputNodeGUID": "branch", "outputFieldName": "output", "inputNodeGUID": "act", "inputFieldName": "input"}]})";

struct Sentries : support::Sandbox {
    explicit Sentries(int count) {
        Provide("sentry", kGraph);
        for (int i = 0; i < count; ++i) {
            Runners.push_back(StateMachineRunner::On(Spawn(R"({"name": "Sentry", "components": [
                {"type": "StateMachineRunner", "stateMachineAsset": "sentry", "m_Runtime": {"m_List": {"alarm": false}}}]})")));
        }
        // This frame lets the runners start, so that they already listen when the variable
        // changes. Setting it before would leave the trigger nodes nothing to react to.
        RunFrames();
        for (const auto& runner : Runners) runner->Set("alarm", true);
        RunFrames(3);
    }

    std::vector<Ref<StateMachineRunner>> Runners;
};

void FrameOfWaitingRunners(benchmark::State& state) {
    Sentries sentries(state.range());
    for (auto _ : state) sentries.RunFrames();
    state.counters["allocations"] = support::AllocationsDuring([&] { sentries.RunFrames(10); });
}

/// With an object destroyed in every frame, each sleeping run has to be asked whether it was its owner.
void FrameOfSleepingRunners(benchmark::State& state) {
    support::Sandbox world;
    world.Provide("sleeper", R"({"nodes": [
        {"type": "StartNode", "instructions": [{"type": "InstructionWait", "m_Seconds": 1e9}]}]})");
    for (int i = 0; i < state.range(0); ++i) {
        world.Spawn(R"({"name": "Sleeper", "components": [
            {"type": "StateMachineRunner", "stateMachineAsset": "sleeper"}]})");
    }
    world.RunFrames(3);
    for (auto _ : state) {
        // The temporary dies at the end of the statement, which makes one destroyed object a frame
        // when the second argument is 1.
        if (state.range(1)) Object();
        world.RunFrames();
    }
}

void ProcessNodesAgain(benchmark::State& state) {
    Sentries sentries(state.range());
    // Just this one runner is set, so a cost that grows with the argument comes from the mere
    // presence of the others. The argument must be at least 1.
    StateMachineRunner& runner = *sentries.Runners.back();
    const std::size_t components = runner.Owner().GetComponents<SceneComponent>().size();
    // Ids are handed out in sequence, so they count every component and every copied script node.
    const int lastId = Object().InstanceId();

    for (auto _ : state) runner.Set("alarm", true);

    // The Object made to read the closing id takes an id itself, hence the - 1: with a lastId of
    // 100, a closing id of 101 means that none were made in between.
    state.counters["objects made"] = Object().InstanceId() - lastId - 1;
    state.counters["components added"] = runner.Owner().GetComponents<SceneComponent>().size() - components;
    state.counters["allocations"] = support::AllocationsDuring([&] { runner.Set("alarm", true); });
}

// Zero runners give the cost of an empty frame, against which the 1,000 can be judged.
BENCHMARK(FrameOfWaitingRunners)->Arg(0)->Arg(1'000);
// Runs all four pairs: 1 and 1,000 runners, each without and with a death in every frame.
BENCHMARK(FrameOfSleepingRunners)->ArgNames({"runners", "deaths"})->ArgsProduct({{1, 1'000}, {0, 1}});
BENCHMARK(ProcessNodesAgain)->Arg(1)->Arg(1'000);

}  // namespace
}  // namespace statemachine
