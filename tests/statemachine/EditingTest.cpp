/*
 * Tests what happens to ports and edges while a graph is edited: ports rebuilt from a node's
 * declarations, edges replaced or orphaned, and listeners that edit in turn. EditingTest records
 * graph changes and disconnect callbacks in m_Events, so the tests can check the order of
 * notifications as well as the result. RandomEditingTest applies thousands of random edits and
 * checks after each one that graph, nodes, ports and edges still agree. An edge may outlive its
 * node in the graph's list until the next OnEnable, and several checks depend on that.
 */
#include <set>

#include "platform/core/Random.h"
#include "statemachine/GraphTest.h"
#include "statemachine/model/data/ParameterNode.h"

namespace statemachine {
namespace {

/// Has a port for each of its `Slots`, between two plain ports.
struct SlotsNode : BaseNode {
    float first = 0, slots = 0, last = 0;
    Texts Slots;

    // SlotPorts supplies the ports of `slots`, while `first` gets a plain one. `last` is declared
    // as both input and output on purpose, to see which declaration wins.
    static void Describe(TypeBuilder<SlotsNode>& type) {
        type.Annotate(CustomPortBehaviorAttribute("slots", &SlotsNode::SlotPorts));
        type.Transient("first", &SlotsNode::first).Annotate(InputAttribute{});
        type.Transient("slots", &SlotsNode::slots).Annotate(InputAttribute{});
        type.Transient("last", &SlotsNode::last).Annotate(InputAttribute{"In"}).Annotate(OutputAttribute{"Out"});
    }
    // With no Slots the field has no port at all, which is why it is absent from the lists of
    // nodes that leave Slots empty.
    std::vector<PortData> SlotPorts(const Edges&) const {
        std::vector<PortData> ports;
        for (const std::string& slot : Slots) ports.push_back({slot});
        return ports;
    }
};

/// Has as many ports for each whole number as that says.
struct CountingNode : SlotsNode {
    // Gives the ports "count:0" and "count:1".
    int count = 2;

    // The behaviour is tied to the type int, not to a field name, so it applies to `count` and
    // leaves the float fields alone.
    static void Describe(TypeBuilder<CountingNode>& type) {
        type.Base<SlotsNode>().Annotate(CustomPortTypeBehavior(DataTypeOf<int>(), &CountingNode::CountedPorts));
        type.Transient("count", &CountingNode::count).Annotate(InputAttribute{}).Annotate(ShowInInspector{});
    }
    std::vector<PortData> CountedPorts(const std::string&, const std::string&, const AnyValue& value) const {
        std::vector<PortData> ports;
        for (int i = 0; i < value.As<int>(); ++i) ports.push_back({std::to_string(i)});
        return ports;
    }
};

// The first annotation names a field that does not exist; the second passes a method whose
// parameters do not suit a type behaviour.
struct MisdeclaredNode : SlotsNode {
    static void Describe(TypeBuilder<MisdeclaredNode>& type) {
        type.Base<SlotsNode>()
            .Annotate(CustomPortBehaviorAttribute("missing", &SlotsNode::SlotPorts))
            .Annotate(CustomPortTypeBehavior(DataTypeOf<float>(), &SlotsNode::SlotPorts));
    }
};

class EditingTest : public GraphTest {
protected:
    EditingTest() {
        m_Graph->onGraphChanges.Subscribe([this](const GraphChanges& change) {
            if (change.addedEdge) m_Events.push_back("added");
            if (change.removedEdge) m_Events.push_back("removed");
        });
    }

    // Notes `name` whenever an edge is taken off `node`, so m_Events shows where this falls among
    // the graph's own changes.
    void Watch(BaseNode& node, const std::string& name) {
        node.onAfterEdgeDisconnected.Subscribe([this, name](SerializableEdge&) { m_Events.push_back(name); });
    }

    Texts m_Events;
};

TEST_F(EditingTest, PortsFollowTheDeclarationsFromLastToFirst) {
    EXPECT_THAT(NamesOf(Add<ConditionsNode>()->GetAllPorts()), ElementsAre("input2", "input", "success", "failure"));

    const auto node = Add<CountingNode>();
    EXPECT_THAT(NamesOf(node->GetAllPorts()), ElementsAre("count:0", "count:1", "last", "first"));
    EXPECT_TRUE(node->needsInspector());
    EXPECT_EQ(node->GetCustomName(), "CountingNode");

    // `last` appears once, as an input, yet bears the display name of its output declaration and
    // takes a single edge.
    const PortData& bothWays = node->GetPort("last")->portData;
    EXPECT_TRUE(node->IsFieldInput("last"));
    EXPECT_EQ(bothWays.displayName, "Out");
    EXPECT_FALSE(bothWays.acceptMultipleEdges);
}

TEST_F(EditingTest, MisdeclaredBehavioursAreReportedAndIgnored) {
    EXPECT_THAT(NamesOf(Add<MisdeclaredNode>()->inputPorts), ElementsAre("last", "first"));
    EXPECT_TRUE(TakeLog("Invalid field name for custom port behavior: "));
    EXPECT_TRUE(TakeLog("Cannot convert method"));
    // A type that is not a node yields null.
    EXPECT_EQ(BaseNode::CreateFromType(TypeOf<StateMachineAsset>(), {}), nullptr);
}

TEST_F(EditingTest, RebuildingAFieldKeepsItsPortsAndMovesNoOthers) {
    const auto node = BaseNode::CreateFromType<SlotsNode>();
    node->Slots = {"a", "b"};
    m_Graph->AddNode(node);
    const auto source = Add<FloatNode>();
    const auto kept = m_Graph->Connect(*node->GetPort("slots", "a"), *source->GetPort("out"));
    const auto orphaned = m_Graph->Connect(*node->GetPort("slots", "b"), *source->GetPort("out"));

    // Port b disappears, c is new, and a survives together with its edge, though it now stands
    // last in the list.
    node->Slots = {"c", "a"};
    EXPECT_TRUE(node->UpdateAllPortsLocal());
    EXPECT_THAT(NamesOf(node->inputPorts), ElementsAre("last", "slots:c", "first", "slots:a"));
    EXPECT_THAT(node->GetPort("slots", "a")->GetEdges(), ElementsAre(kept));
    // The edge of the vanished port b stays in the graph's list until OnEnable sorts it out.
    EXPECT_THAT(m_Graph->edges, ElementsAre(kept, orphaned));

    m_Graph->OnEnable();
    EXPECT_THAT(m_Graph->edges, ElementsAre(kept));
}

TEST_F(EditingTest, EnablingAgainNeitherDoublesPortsNorLosesNewEdges) {
    // The nodes and the edge are added while the graph is disabled, so the first OnEnable meets
    // things it has not set up before. The second OnEnable and Deserialize then repeat the work on
    // a graph that is already enabled.
    m_Graph->OnDisable();
    const auto a = Add<FloatNode>(), b = Add<FloatNode>();
    const auto edge = Link(a, b);
    for (const auto step :
         {&StateMachineAsset::OnEnable, &StateMachineAsset::OnEnable, &StateMachineAsset::Deserialize}) {
        (*m_Graph.*step)();
        EXPECT_THAT(NamesOf(b->GetAllPorts()), ElementsAre("in", "out"));
        EXPECT_THAT(b->GetAllEdges(), ElementsAre(edge));
        EXPECT_TRUE(m_Graph->isEnabled());
    }
    EXPECT_EQ(edge->ToString(), "FloatNode:out -> FloatNode:in");
    // A node that the graph already holds is refused.
    EXPECT_THROW(m_Graph->AddNode(a), std::invalid_argument);
}

TEST_F(EditingTest, ASingleEdgePortLosesItsOldEdgeAndIsReset) {
    const auto a = Add<FloatNode>(), b = Add<FloatNode>(), sink = Add<FloatNode>();
    Link(a, sink);
    sink->in = 7;
    // With `true`, the old edge goes before the new one is announced. The port is empty for a
    // moment, which resets the field from 7 to 0.
    const auto replacement = Link(b, sink, true);
    EXPECT_THAT(m_Graph->edges, ElementsAre(replacement));
    EXPECT_THAT(m_Events, ElementsAre("added", "removed", "added"));
    EXPECT_EQ(sink->in, 0);

    // With `false`, the port keeps both edges. Taking one away does not empty it, so the value
    // stays.
    const auto second = Link(a, sink, false);
    sink->in = 7;
    m_Graph->Disconnect(*second);
    EXPECT_EQ(sink->in, 7) << "one edge is left";
}

TEST_F(EditingTest, TheTwoFormsOfDisconnectNotifyInOppositeOrders) {
    const auto from = Add<FloatNode>(), to = Add<FloatNode>();
    Watch(*from, "from");
    Watch(*to, "to");
    // By GUID, the graph's change comes first and the callbacks of the nodes follow. By nodes and
    // field names it is the other way round. In both forms the input node hears of it before the
    // output node.
    m_Graph->Disconnect(Link(from, to)->GUID);
    Link(from, to);
    m_Graph->Disconnect(*to, "in", *from, "out");
    EXPECT_THAT(m_Events, ElementsAre("added", "removed", "to", "from", "added", "to", "from", "removed"));
}

TEST_F(EditingTest, ListenersMayDisconnectAndRemoveInTurn) {
    auto from = Add<FloatNode>(), to = Add<FloatNode>();
    for (int i = 0; i < 3; ++i) Link(from, to);
    Link(to, from);
    // Each removal sets off another one from inside the notification, until no edge and no node is
    // left. The checks for empty lists end the recursion, as back() needs an element.
    m_Graph->onGraphChanges.Subscribe([&](const GraphChanges& change) {
        if (change.removedEdge && !m_Graph->edges.empty()) m_Graph->Disconnect(*m_Graph->edges.back());
        if (change.removedEdge && !m_Graph->nodes.empty()) m_Graph->RemoveNode(*m_Graph->nodes.back());
    });
    const BaseNode &input = *to, &output = *from;
    // With the test's own pointers gone, the listener can drop the nodes while Disconnect is still
    // using them through the references.
    from = to = nullptr;
    m_Graph->Disconnect(input, "in", output, "out");
    EXPECT_THAT(m_Graph->edges, IsEmpty());
    EXPECT_THAT(m_Graph->nodes, IsEmpty());
}

TEST_F(EditingTest, TheEdgesOfARemovedNodeGoAtTheNextEnableStep) {
    const auto kept = Add<FloatNode>();
    Link(Add<FloatNode>(), kept);
    // `kept` was added first, so the last node is the source of the edge. Its edge stays listed,
    // but `kept` no longer reports an input node.
    m_Graph->RemoveNode(*m_Graph->nodes.back());
    EXPECT_EQ(m_Graph->edges.size(), 1u);
    EXPECT_THAT(kept->GetInputNodes(), IsEmpty());

    m_Graph->OnEnable();
    EXPECT_THAT(m_Graph->edges, IsEmpty());
    EXPECT_THAT(m_Events, ElementsAre("added", "removed"));
}

// The relay rejects the edge while it is being connected. Listeners therefore hear of a removal
// without an addition before it.
TEST_F(EditingTest, AnEdgeThatTheInputNodeThrowsOutIsNeitherAttachedNorAnnounced) {
    const auto actions = Add<ActionsNode>();
    Link(actions, Add<RelayNode>());
    EXPECT_THAT(m_Graph->edges, IsEmpty());
    EXPECT_THAT(actions->GetAllEdges(), IsEmpty());
    EXPECT_THAT(m_Events, ElementsAre("removed"));
}

TEST_F(EditingTest, DependenciesAreSearchedUpToALimit) {
    const auto a = Add<FloatNode>(), b = Add<FloatNode>();
    Link(a, b);
    Link(b, a);
    // The two nodes feed each other, so b finds a among its dependencies.
    EXPECT_EQ(b->FindInDependencies([&](const BaseNode& node) { return &node == a.get(); }), a);
    int tests = 0;
    // The test never matches, so in this ring the search would go on forever; it gives up after
    // 2000 calls.
    EXPECT_EQ(b->FindInDependencies([&](const BaseNode&) { return ++tests < 0; }), nullptr);
    EXPECT_EQ(tests, 2000);
}

TEST_F(EditingTest, MessagesAreListedOnce) {
    const auto node = Add<FloatNode>();
    node->onMessageAdded.Subscribe([&](const std::string& text, NodeMessageType) { m_Events.push_back("+" + text); });
    node->onMessageRemoved.Subscribe([&](const std::string& text) { m_Events.push_back("-" + text); });
    // The second "too hot" is not announced, since the text is already listed.
    for (const char* text : {"too hot", "too cold", "too hot"}) node->AddMessage(text, NodeMessageType::Warning);
    node->RemoveMessageContains("cold");
    // Text that matches nothing causes no notification.
    node->RemoveMessageContains("absent");
    node->ClearMessages();
    EXPECT_THAT(m_Events, ElementsAre("+too hot", "+too cold", "-too cold", "-too hot"));
}

/// Edits a graph at random.
class RandomEditingTest : public GraphTest {
protected:
    // Returns a copy of the shared pointer, so the picked node or edge stays alive even if the
    // edit removes it. An empty list gives null.
    template <class List>
    static auto Pick(const List& list) {
        return list.empty() ? nullptr : list[Random::Range(0, static_cast<int>(list.size()))];
    }

    void AddAnyNode() {
        // Relays take three of the eight places, which makes chains and rings of them likely.
        const TypeInfo* kinds[] = {&TypeOf<RelayNode>(),      &TypeOf<RelayNode>(),    &TypeOf<RelayNode>(),
                                   &TypeOf<FloatNode>(),      &TypeOf<TextNode>(),     &TypeOf<ActionsNode>(),
                                   &TypeOf<ConditionsNode>(), &TypeOf<ParameterNode>()};
        const auto node = BaseNode::CreateFromType(*kinds[Random::Range(0, 8)], {});
        if (const auto relay = std::dynamic_pointer_cast<RelayNode>(node)) {
            // Set before AddNode, so the relay joins the graph with its final settings.
            relay->unpackOutput = Random::Value() < 0.5f;
            relay->packInput = Random::Value() < 0.3f;
        }
        m_Graph->AddNode(node);
    }

    void Edit() {
        const auto node = Pick(m_Graph->nodes), other = Pick(m_Graph->nodes);
        const auto edge = Pick(m_Graph->edges);
        const int roll = Random::Range(0, 100);
        // An empty graph always gets a node. At ten nodes a roll below 15 falls through to the
        // removal below, so the graph never grows past ten.
        if (!node || (roll < 15 && m_Graph->nodes.size() < 10)) return AddAnyNode();
        if (roll < 22) return m_Graph->RemoveNode(*node);
        if (roll < 75) {
            const auto input = Pick(node->inputPorts), output = Pick(other->outputPorts);
            // Even rolls replace the old edge of a single-edge port, and odd ones leave it in
            // place.
            if (input && output) m_Graph->Connect(*input, *output, roll % 2 == 0);
        } else if (roll < 83) {
            if (edge) m_Graph->Disconnect(*edge);
        } else if (roll < 89) {
            m_Graph->Disconnect(*node, "input", *other, "output");
        } else if (roll < 92) {
            m_Graph->UpdateComputeOrder(roll % 2 == 0 ? ComputeOrderType::DepthFirst : ComputeOrderType::BreadthFirst);
        } else if (roll < 93) {
            m_Graph->OnDisable();
        } else if (roll < 95) {
            m_Graph->Deserialize();
        } else {
            // Rolls 95 to 97 enable the graph again, while 98 and 99 replace it with one loaded
            // from its own JSON. After either, every edge left must have both ends in the current
            // graph; after other edits that may not hold, as removed nodes leave edges behind.
            roll < 98 ? m_Graph->OnEnable() : void(m_Graph = Load(Json::Parse(ToJson(m_Graph).Dump())));
            for (const auto& left : m_Graph->edges) {
                ASSERT_TRUE(left->inputNode && left->inputNode->graph == m_Graph.get());
                ASSERT_TRUE(left->outputNode && left->outputNode->graph == m_Graph.get());
            }
        }
    }

    // Checks from the nodes towards the edges: what is attached to a port must be listed in the
    // graph exactly once. The opposite is not asserted, because a listed edge may be waiting for
    // the next OnEnable.
    void CheckInvariants() {
        ASSERT_EQ(m_Graph->nodesPerGUID.size(), m_Graph->nodes.size());
        for (const auto& node : m_Graph->nodes) {
            ASSERT_TRUE(m_Graph->FindNode(node->GUID) == node.get() && node->graph == m_Graph.get());
            const Texts ports = NamesOf(node->GetAllPorts());
            // A set drops duplicates, so equal sizes mean that each port name is unique within its
            // node.
            ASSERT_EQ(std::set(ports.begin(), ports.end()).size(), ports.size());
            for (const auto& port : node->GetAllPorts()) {
                for (const auto& edge : port->GetEdges()) {
                    ASSERT_EQ(std::ranges::count(m_Graph->edges, edge), 1);
                    ASSERT_EQ(std::ranges::count(port->GetEdges(), edge), 1);
                    ASSERT_TRUE(edge->inputNode == node.get() || edge->outputNode == node.get());
                }
            }
        }
    }
};

TEST_F(RandomEditingTest, TheGraphStaysWhole) {
    int ringsSeen = 0;
    for (int step = 0; step < 6000; ++step) {
        // An ASSERT inside a helper leaves just that helper; the wrapper makes its failure end the
        // test at the step that caused it.
        ASSERT_NO_FATAL_FAILURE(Edit()) << "step " << step;
        ASSERT_NO_FATAL_FAILURE(CheckInvariants()) << "step " << step;
        for (const auto& node : m_Graph->nodes) {
            const auto* relay = dynamic_cast<const RelayNode*>(node.get());
            // Counts relays that have one input node and still no real source behind them. The
            // check after the loop makes sure that the random edits did reach such cases.
            ringsSeen += relay && relay->GetInputNodes().size() == 1 && relay->GetNonRelayEdges().empty();
        }
    }
    EXPECT_GT(ringsSeen, 0);
    // Random edits may log these messages or not, so the results are not checked.
    TakeLog("no conversion from");
    TakeLog("it's ports can't be found");
}

}  // namespace
}  // namespace statemachine
