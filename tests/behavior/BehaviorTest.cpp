/*
 * Builds graphs as JSON text and runs them on a processor that the test moves by hand. Scripted
 * work and conditions meet the test in one shared Stage: the work appends notes, the conditions
 * look up flags, and the fixture raises flags and collects notes. Start registers the graph as
 * "main" before it spawns the processor that refers to it by that name. After that, Tick drives
 * everything.
 */
#include "behavior/BehaviorTest.h"

#include <set>

#include "platform/scene/Assets.h"

namespace behavior {
namespace {

struct Stage {
    std::string Notes;
    std::set<std::string> Flags;

    void Note(const std::string& text) { Notes += (Notes.empty() ? "" : " ") + text; }
};

struct TestWork final : Instruction {
    std::string Name;
    int Frames = 0;

    static void Describe(TypeBuilder<TestWork>& type) {
        type.Field("Name", &TestWork::Name).Field("Frames", &TestWork::Frames);
    }
    // Notes its name at once, so work of 0 frames is done without waiting. The count goes up from
    // 0 and is compared with !=, which is why -1 waits until cancelled. Cancellation is seen on
    // resuming, so "name!" comes after whatever was noted in the meantime.
    Task<> Run(Args args) override {
        Service<Stage>().Note(Name);
        for (int frame = 0; frame != Frames && !args.IsCancelled(); ++frame) co_await NextFrame();
        if (args.IsCancelled()) Service<Stage>().Note(Name + "!");
    }
};

struct TestFlag final : Condition {
    std::string Name;

    static void Describe(TypeBuilder<TestFlag>& type) { type.Field("Name", &TestFlag::Name); }
    bool Run(const Args&) const override { return Service<Stage>().Flags.contains(Name); }
};

// Brings the comma along with the members, so that leaving them out still gives valid JSON.
std::string AndAlso(std::string_view members) {
    return members.empty() ? "" : Format(", {0}", members);
}

}  // namespace

BehaviorTest::BehaviorTest() {
    // The JSON below names these types as strings, so they must be registered before a graph is
    // loaded.
    Register<TestWork, TestFlag>();
}

std::string BehaviorTest::Work(std::string_view name, int frames) {
    return Format(R"([{{"type": "TestWork", "Name": "{0}", "Frames": {1}}}])", name, frames);
}

std::string BehaviorTest::When(std::string_view flag) {
    return Format(R"("m_Conditions": [{{"type": "TestFlag", "Name": "{0}"}}])", flag);
}

std::string BehaviorTest::Node(std::string_view type, std::string_view id, std::string_view fields) {
    return Format(R"({{"type": "{0}", "m_Id": "{1}"{2}}})", type, id, AndAlso(fields));
}

std::string BehaviorTest::GraphOf(std::string_view type, const std::vector<std::string>& nodes, std::string_view edges,
                                  std::string_view fields) {
    std::string list;
    for (const std::string& node : nodes) list += list.empty() ? node : AndAlso(node);
    // Doubled braces are literal ones: edges of "a": ["b"] end up as "edges": {"a": ["b"]}.
    return Format(R"({{"type": "{0}", "m_Nodes": [{1}], "edges": {{{2}}}{3}}})", type, list, edges, AndAlso(fields));
}

std::string BehaviorTest::Task(std::string_view id, int frames, std::string_view fields) {
    return Node("behavior-tree:task", id, R"("m_Instructions": )" + Work(id, frames) + AndAlso(fields));
}

std::string BehaviorTest::Tree(std::vector<std::string> nodes, std::string_view edges, std::string_view fields) {
    nodes.insert(nodes.begin(), Node("behavior-tree:entry", "entry"));
    return GraphOf("BehaviorTree", nodes, edges, fields);
}

std::string BehaviorTest::Machine(std::vector<std::string> nodes, std::string_view edges) {
    nodes.insert(nodes.begin(), {Node("state-machine:enter", "enter"), Node("state-machine:exit", "exit")});
    return GraphOf("StateMachine", nodes, edges);
}

std::string BehaviorTest::EndlessTree(std::string_view name) {
    return Tree({Task(name, -1)}, Format(R"("entry": ["{0}"])", name));
}

void BehaviorTest::Start(std::string_view graph, std::string_view settings) {
    Provide("main", graph);
    Brain = SpawnProcessor(settings);
}

// Settings are JSON members without the outer braces. The graph and the manual update are filled
// in where the settings don't name their own.
Ref<Processor> BehaviorTest::SpawnProcessor(std::string_view settings) {
    Json processor = Json::Parse(Format("{{{0}}}", settings));
    processor.Set("type", "Processor");
    if (!processor.Find("m_Graph")) processor.Set("m_Graph", "main");
    if (!processor.Find("m_Update")) processor.Set("m_Update", "Manual");
    const Json object = Json::Object({{"name", "Brain"}, {"components", Json::Array({processor})}});
    return Spawn(object.Dump())->GetComponent<Processor>();
}

void BehaviorTest::Raise(const std::string& flag, bool isRaised) {
    Service<Stage>().Flags.erase(flag);
    if (isRaised) Service<Stage>().Flags.insert(flag);
}

// Work that ends during the frame is noticed by the next iteration. A task of 0 frames is
// therefore Running after one tick and done after two; one of 3 frames is done after four.
Status BehaviorTest::Tick(int count) {
    for (int i = 0; i < count; ++i) {
        Brain->Tick();
        RunFrames();
    }
    return Brain->GetStatus();
}

Status BehaviorTest::StatusOf(const char* node, std::string_view graph) const {
    // Nodes belong to the shared asset, while their status is kept per processor, so the same call
    // works for a subgraph that Brain runs.
    return Assets::Load<Graph>(graph)->GetFromNodeId(node)->GetStatus(*Brain);
}

std::string BehaviorTest::Notes() {
    return std::exchange(Service<Stage>().Notes, {});
}

}  // namespace behavior
