/*
 * Builds graphs as JSON text, registers them under asset names with Provide and loads them through
 * Assets::Load, which either yields a usable graph or refuses with a message. The tests check what
 * such a refusal says, that ids and edge order survive a round trip through storage, and which
 * ports may be joined. The rest needs no asset text: a plan filled by Reset, settings copied
 * between nodes, and elbow ports that turn with a direction.
 */
#include <gmock/gmock.h>

#include "behavior/BehaviorTest.h"
#include "behavior/Icons.h"
#include "behavior/machine/MachineNodes.h"
#include "behavior/plan/ActionPlan.h"
#include "behavior/plan/PlanNodes.h"
#include "behavior/tree/TreeNodes.h"
#include "platform/scene/Assets.h"

namespace behavior {
namespace {

using GraphTest = BehaviorTest;
using testing::HasSubstr;

// Returns a bare "m_Ports" member without outer braces, so that it can be passed to Node as extra
// members. The single output names a port id that no node in these tests declares. Doubled braces
// are Format's escape for literal ones, and {0} takes the output class.
std::string LoosePorts(std::string_view outputClass) {
    return Format(R"("m_Ports": {{"m_Outputs": [{{"type": "{0}", "m_Connections": ["nowhere"]}}]}})", outputClass);
}

TEST_F(GraphTest, BadGraphsAreRefusedWithTheAssetAndTheNode) {
    const std::string sequence = Node("behavior-tree:composite", "all");
    // The output connects to "in", which is the id of this node's own input, so the smallest
    // possible cycle is one node.
    const std::string backEdge = Node("behavior-tree:decorator", "loop", R"("m_Ports": {
        "m_Inputs": [{"type": "InputPortBehaviorTreeDefault", "m_Id": "in"}],
        "m_Outputs": [{"type": "OutputPortBehaviorTreeDefault", "m_Connections": ["in"]}]})");
    const std::string entryToLoop = Node("behavior-tree:entry", "entry", R"("m_Ports": {
        "m_Outputs": [{"type": "OutputPortBehaviorTreeDefault", "m_Connections": ["in"]}]})");
    // Pairs a graph with a part of the message that must refuse it. The indices depend on the
    // helper: Tree puts an entry in front, so its first listed node is reported as m_Nodes[1],
    // while GraphOf keeps the list as given and a leading null is m_Nodes[0].
    const std::pair<std::string, std::string> cases[] = {
        {Tree({Node("behavior-tree:subgraph", "again", R"("m_Graph": "bad")")}, ""),
         R"(node "again" makes the graph contain itself)"},
        {Tree({sequence, Task("walk")}, R"("all": ["wolk"])"),
         R"(edges.all: there is no node "wolk" (did you mean "walk"?))"},
        {Tree({Node("behavior-tree:composite", "all", LoosePorts("OutputPortBehaviorTreeComposite"))}, ""),
         R"(node "all" has an edge to the port "nowhere")"},
        {Tree({Node("behavior-tree:tusk", "walk")}, ""), R"(m_Nodes[1]."walk": unknown type "behavior-tree:tusk")"},
        {Tree({Task("a"), Task("b")}, R"("entry": ["a", "b"])"), R"(no free output of "entry" fits)"},
        {Tree({sequence, Task("a")}, R"("entry": ["a"], "all": ["a"])"), R"(a free input of "a")"},
        {Tree({Task("a"), Task("a")}, ""), R"(two nodes have the id "a")"},
        {GraphOf("BehaviorTree", {entryToLoop, backEdge}), R"(node "loop" is its own descendant)"},
        {GraphOf("BehaviorTree", {"null"}), R"(m_Nodes[0] must be a "behavior-tree:entry")"},
        {GraphOf("StateMachine", {Node("state-machine:enter", "enter")}),
         R"(m_Nodes[1] must be a "state-machine:exit")"},
        {Tree({Task("a", 0, R"("m_Ports": {"m_Inputs": [null]})")}, ""), "a port cannot be null"},
    };
    // The graphs all go by the name "bad" because the first case refers to itself by that name.
    // Providing the name again must therefore replace the text that the next Load reads.
    for (const auto& [graph, message] : cases) {
        Provide("bad", graph);
        const std::string refusal = support::RefusalOf([] { Assets::Load<Graph>("bad"); });
        // The asset has to open the message, whereas the node may be named anywhere after it.
        EXPECT_THAT(refusal, testing::StartsWith("bad.json: "));
        EXPECT_THAT(refusal, HasSubstr(message));
    }
}

TEST_F(GraphTest, TwoGraphsThatContainEachOtherAreRefused) {
    Provide("outer", Tree({Node("behavior-tree:subgraph", "down", R"("m_Graph": "inner")")}, ""));
    Provide("inner", Machine({Node("state-machine:subgraph", "up", R"("m_Graph": "outer")")}, ""));
    // Loading goes from outer through "down" to inner, and the circle closes only at "up". The
    // message therefore names inner.json although outer was the asset asked for.
    EXPECT_EQ(support::RefusalOf([] { Assets::Load<Graph>("outer"); }),
              R"(inner.json: node "up" makes the graph contain itself)");
}

// The composite with the same loose connection is refused while loading. Here the graph starts,
// the connection is logged, and the entry has nothing to run, so the first tick already succeeds.
TEST_F(GraphTest, AStoredEdgeThatLeadsNowhereIsReportedAndCountsAsSuccessBelowAnEntry) {
    Start(GraphOf("BehaviorTree", {Node("behavior-tree:entry", "entry", LoosePorts("OutputPortBehaviorTreeDefault"))}));
    EXPECT_TRUE(TakeLog(R"(node "entry" has an edge to the port "nowhere")"));
    EXPECT_EQ(Tick(), Status::Success);
}

TEST_F(GraphTest, AStoredGraphKeepsItsIdsAndRunsTheSame) {
    // The edges list b before a, against the order of the nodes, so that the final notes "b a"
    // show that the edge order decides.
    Provide("written", Tree({Node("behavior-tree:composite", "all", R"("m_Composite": "CompositeSequence")"), Task("a"),
                             Task("b")},
                            R"("entry": ["all"], "all": ["b", "a"])"));
    const Json stored = WritePolymorphic(Assets::Load<Graph>("written").Get());

    Start(stored.Dump());
    // Start stores its graph under the name "main". Writing the loaded graph again must give equal
    // JSON, which would fail if loading handed out new ids.
    EXPECT_EQ(WritePolymorphic(Assets::Load<Graph>("main").Get()), stored);
    // Three ticks are the least this sequence needs: b starts in the first, b ends and a starts in
    // the second, a ends in the third.
    EXPECT_EQ(Tick(3), Status::Success);
    EXPECT_EQ(Notes(), "b a");
}

TEST_F(GraphTest, PortsAreFoundByIdAndKnowWhatMayFeedThem) {
    // Only a is connected, which leaves b with a free input for the checks below.
    Provide("tree", Tree({Node("behavior-tree:composite", "all"), Task("a"), Task("b")}, R"("all": ["a"])"));
    const Ref<Graph> tree = Assets::Load<Graph>("tree");
    const auto inputOf = [&](const char* id) { return tree->GetFromNodeId(id)->GetPorts().Inputs()[0]; };
    const Ports& ports = tree->GetFromNodeId("all")->GetPorts();
    const TOutputPort* output = ports.Outputs()[0].get();

    EXPECT_EQ(tree->GetFromPortId(inputOf("a")->Id()), tree->GetFromNodeId("a"));
    EXPECT_EQ(tree->GetFromNodeId("c"), nullptr);
    // The lookup needs both the id and the class to match; the right id with another port class
    // gives null.
    EXPECT_EQ(ports.GetOutput<OutputPortBehaviorTreeComposite>(output->Id()), output);
    EXPECT_EQ(ports.GetOutput<OutputPortBehaviorTreeDefault>(output->Id()), nullptr);

    // The output already feeds a, so the same link is refused a second time, while the free input
    // of b accepts it. An output from a state machine and a null output are refused even though b
    // is free.
    EXPECT_FALSE(inputOf("a")->CanConnectFrom(output));
    EXPECT_TRUE(inputOf("b")->CanConnectFrom(output));
    EXPECT_FALSE(inputOf("b")->CanConnectFrom(New<OutputPortStateMachineSingle>().get()));
    EXPECT_FALSE(inputOf("b")->CanConnectFrom(nullptr));
}

TEST_F(GraphTest, ANewAssetIsSeededWithFreshIds) {
    const auto plan = New<ActionPlan>();
    plan->Reset();

    // An assertion that stops the test, because the code below indexes the second node.
    ASSERT_EQ(plan->Nodes().size(), 2u);
    // A cast to a reference throws if the seeded node has another class, so the test fails here
    // and not on a bad read later.
    const auto& task = dynamic_cast<const TNodeActionPlanTask&>(*plan->Nodes()[1]);
    EXPECT_EQ(task.Title(), "My State = 1");
    EXPECT_EQ(task.Position(), Vector2(0, -50));
    EXPECT_EQ(task.Id().ToString().size(), 36u);
    EXPECT_EQ(plan->Nodes()[0]->ToString(), "Root:" + plan->Nodes()[0]->Id().ToString());
    EXPECT_EQ(plan->GetType().QualifiedName(), "Hearthforge.Runtime.Behavior.ActionPlan");
    EXPECT_EQ(IconActionPlanSolid(Color::Red).Bytes().size(), 16'384u);
}

TEST_F(GraphTest, CopyFromTakesTheSettingsOfItsOwnClassOnly) {
    Provide("graphs/go_home", Tree({}, ""));
    Provide("plan",
            GraphOf("ActionPlan", {Node("action-plan:subgraph", "a", R"("m_Graph": "graphs/go_home", "m_Cost": 4)"),
                                   Node("state-machine:state", "b", R"("m_Name": "Idle")")}));
    const NodeList& sources = Assets::Load<Graph>("plan")->Nodes();

    const auto copy = New<NodeActionPlanTaskSubgraph>();
    // The source is a state, not a subgraph task, so nothing is taken and the title keeps its
    // defaults.
    copy->CopyFrom(*sources[1]);
    EXPECT_EQ(copy->Title(), "Graph = 1");
    copy->CopyFrom(*sources[0]);
    // The title is made from the copied settings: "graphs/go_home" is shown as "Go Home" and the
    // cost as 4. The id stays the copy's own, since ids must be unique within a graph.
    EXPECT_EQ(copy->Title(), "Go Home = 4");
    EXPECT_NE(copy->Id(), sources[0]->Id());
}

TEST_F(GraphTest, AnElbowTurnsItsPorts) {
    using enum PortPosition;
    const auto elbow = New<NodeStateMachineElbow>();
    // The larger component picks the axis and the input sits opposite the output: (-2, 1) is
    // mostly horizontal, so the output goes Left. The tie (1, -1) goes to the vertical axis and
    // gives Bottom, but the zero vector gives Left.
    const std::tuple<Vector2, PortPosition, PortPosition> turns[] = {
        {{0, 1}, Top, Bottom}, {{-2, 1}, Left, Right}, {{0, 0}, Left, Right}, {{1, -1}, Bottom, Top}};
    for (const auto& [direction, output, input] : turns) {
        elbow->SetPortDirection(direction);
        EXPECT_EQ(elbow->GetPorts().Outputs()[0]->Position(), output);
        EXPECT_EQ(elbow->GetPorts().Inputs()[0]->Position(), input);
    }

    const auto fixed = New<InputPortBehaviorTreeDefault>();
    // Unlike the ports of an elbow, this input ignores the new position and stays at Top.
    fixed->SetPosition(Left);
    EXPECT_EQ(fixed->Position(), Top);
}

}  // namespace
}  // namespace behavior
