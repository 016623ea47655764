#pragma once

#include "behavior/graph/Graph.h"
#include "support/EngineTest.h"

namespace behavior {

/// A manual processor, and two script nodes that let a test steer it and see what it did.
class BehaviorTest : public support::EngineTest {
public:
    BehaviorTest();

    /// A list that notes "name", waits that many frames (-1: for ever), and notes "name!" if it was cancelled.
    static std::string Work(std::string_view name, int frames = 0);
    /// Conditions that hold while the flag is raised.
    static std::string When(std::string_view flag);
    /// `fields` are further members of the node's JSON.
    static std::string Node(std::string_view type, std::string_view id, std::string_view fields = "");
    static std::string GraphOf(std::string_view type, const std::vector<std::string>& nodes,
                               std::string_view edges = "", std::string_view fields = "");

    static std::string Task(std::string_view id, int frames = 0, std::string_view fields = "");
    /// The edges say what hangs below "entry".
    static std::string Tree(std::vector<std::string> nodes, std::string_view edges, std::string_view fields = "");
    /// Between "enter" and "exit".
    static std::string Machine(std::vector<std::string> nodes, std::string_view edges);
    /// A tree of one task that never ends.
    static std::string EndlessTree(std::string_view name);

    /// Makes `graph` the asset "main", and gives it a processor.
    void Start(std::string_view graph, std::string_view settings = R"("m_Loop": "Never")");
    Ref<Processor> SpawnProcessor(std::string_view settings = "");

    static void Raise(const std::string& flag, bool isRaised = true);
    /// Each is an iteration, followed by a frame in which the lists move on.
    Status Tick(int count = 1);
    Status StatusOf(const char* node, std::string_view graph = "main") const;
    /// What the lists have noted since the last call, with spaces between.
    static std::string Notes();

    Ref<Processor> Brain;
};

}  // namespace behavior
