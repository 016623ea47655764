#pragma once

#include "platform/scene/Assets.h"
#include "statemachine/GraphTest.h"
#include "statemachine/runtime/StateMachineRunner.h"

namespace statemachine {

/// What the scripts of a test have done, in order.
struct Trail : Texts {};

/// Notes its mark, then waits or fails if told to, and after a wait that was not cut short notes that too.
struct Step : Instruction {
    std::string Mark;
    double Wait = 0;  // s
    bool Fails = false;

    static void Describe(TypeBuilder<Step>& type) {
        type.Field("Mark", &Step::Mark).Field("Wait", &Step::Wait).Field("Fails", &Step::Fails);
    }
    Task<> Run(Args args) override {
        Service<Trail>().push_back(Mark);
        if (Wait > 0) co_await WaitFor(args, Wait);
        if (Fails) throw std::runtime_error(Mark + " failed");
        if (Wait > 0 && !args.IsCancelled()) Service<Trail>().push_back(Mark + " done");
    }
};

struct Broken : Condition {
    bool Run(const Args&) const override { throw std::runtime_error("the condition broke"); }
};

/// Builds a graph of named nodes and runs it.
class RunTest : public GraphTest {
protected:
    RunTest() { Register<Step, Broken>(); }

    template <class Node>
    std::shared_ptr<Node> Named(const std::string& guid, std::string_view fields = "{}") {
        const auto node = New<Node>();
        node->GUID = guid;
        Reader(guid, LiveReferences()).ReadObject(*node, Json::Parse(fields));
        return m_Graph->AddNode(node);
    }

    /// A node with one step, whose mark is the node's GUID.
    template <class Node = ActionsNode>
    std::shared_ptr<Node> Stepping(const std::string& guid, double wait = 0, bool fails = false) {
        const auto step = New<Step>();
        step->Mark = guid;
        step->Wait = wait;
        step->Fails = fails;
        const auto node = Named<Node>(guid);
        node->instructions = {step};
        return node;
    }

    void Wire(const std::string& from, const std::string& to, std::string_view output = "output") {
        const Ref<BaseNode> source = m_Graph->FindNode(from);
        m_Graph->Connect(*m_Graph->FindNode(to)->GetPort(source.As<TriggerNode>() ? "input2" : "input"),
                         *source->GetPort(output));
    }

    /// An object that runs the graph from the next frame on.
    Ref<SceneObject> Actor(std::string_view variables = "{}") {
        const Ref<SceneObject> actor = SceneObject::Create("Actor");
        actor->AddComponent<StateMachineRunner>([&](StateMachineRunner& runner) {
            runner.stateMachineAsset = m_Graph;
            FromJson(runner.Runtime().List(), Json::Parse(variables), "variables", LiveReferences());
        });
        return actor;
    }

    static Texts TakeTrail() { return std::exchange(Service<Trail>(), {}); }

    /// Puts the node's starts and stops on the trail.
    static void Follow(BaseHearthforgeNode& node) {
        node.eventStartRunning.Subscribe([](Ref<SceneObject>) { Service<Trail>().push_back("start"); });
        node.eventStopRunning.Subscribe(
            [](Ref<SceneObject>, bool result) { Service<Trail>().push_back(Format("stop {0}", result)); });
    }
};

}  // namespace statemachine
