/*
 * Tests how values travel along the edges of a graph: which port types may be linked, how a value
 * is converted on its way, how relays bundle and unbundle, and in which order the nodes run. The
 * fixture registers the conversions of TextAdapter before each test. Tests then build a graph with
 * Source, Shape and Link, and either let Flow carry the values through it or read the computed
 * orders. Messages that an action is expected to log are taken with TakeLog right after it.
 */
#include "statemachine/GraphTest.h"
#include "statemachine/model/data/ParameterNode.h"
#include "statemachine/model/data/TypedParameters.h"
#include "statemachine/model/types/CustomPortIO.h"
#include "statemachine/runtime/GraphProcessors.h"

namespace statemachine {
namespace {

// One conversion is explicit and the other implicit, because just the explicit kind makes two
// types connectable.
struct Metres {
    float Length = 0;
    explicit operator float() const { return Length; }
    operator Vector3() const { return {0, 0, Length}; }
};

// Print and Parse form a pair, since a conversion that lacks its way back is reported as missing.
struct TextAdapter : ITypeAdapter {
    static void Describe(TypeBuilder<TextAdapter>& type) {
        type.Annotate(ConvertionMethod(
                          "Print", +[](int number) { return std::to_string(number); }))
            .Annotate(ConvertionMethod(
                "Parse", +[](const std::string& text) { return std::stoi(text); }))
            .Annotate(ConversionOperator::Between<Metres, float>())
            .Annotate(ConversionOperator::Between<Metres, Vector3>());
    }
};

// Each method breaks a different rule: Second repeats the types of First, Pair takes two
// parameters and Mute returns nothing. Nothing leads from int back to bool either, which is a
// fourth complaint.
struct FaultyAdapter : ITypeAdapter {
    static void Describe(TypeBuilder<FaultyAdapter>& type) {
        type.Annotate(ConvertionMethod(
                          "First", +[](bool) { return 1; }))
            .Annotate(ConvertionMethod(
                "Second", +[](bool) { return 2; }))
            .Annotate(ConvertionMethod(
                "Pair", +[](bool, bool) { return 3; }))
            .Annotate(ConvertionMethod(
                "Mute", +[](bool) {}));
    }
};

template <class A, class B>
bool Connectable() {
    return StateMachineAsset::TypesAreConnectable(&DataTypeOf<A>(), &DataTypeOf<B>());
}

class DataFlowTest : public GraphTest {
protected:
    DataFlowTest() { TypeAdapter::LoadAdapters({&TypeOf<TextAdapter>()}); }

    /// Moves the values through the whole graph.
    void Flow() {
        // The order has to be fresh, because the schedule is built from it. Each node pulls from
        // its edges, processes and pushes on, so a node that ran before its sources would pull
        // values that had not arrived yet.
        m_Graph->UpdateComputeOrder();
        for (const auto& job : JobGraphProcessor(m_Graph, {}).scheduleList) {
            job.node->inputPorts.PullDatas();
            job.node->OnProcess({});
            job.node->outputPorts.PushDatas();
        }
    }

    template <class T>
    std::shared_ptr<ValueNode<T>> Source(T value) {
        const auto node = Add<ValueNode<T>>();
        node->out = value;
        return node;
    }

    /// New nodes, linked by index.
    Nodes Shape(int count, std::vector<std::pair<int, int>> links) {
        Nodes nodes;
        while (std::ssize(nodes) < count) nodes.push_back(Add<FloatNode>());
        for (const auto& [from, to] : links) Link(nodes[from], nodes[to]);
        return nodes;
    }

    // The result follows the order of the graph's node list, which is the order of creation unless
    // a test changes it.
    std::vector<int> Orders(ComputeOrderType type) {
        m_Graph->UpdateComputeOrder(type);
        std::vector<int> orders;
        for (const auto& node : m_Graph->nodes) orders.push_back(node->computeOrder);
        return orders;
    }
};

TEST_F(DataFlowTest, WhichTypesMayMeet) {
    EXPECT_TRUE((Connectable<ActionPortOut, ActionPortIn>()));
    EXPECT_TRUE((Connectable<ActionPortIn, EntryPort>()));
    EXPECT_TRUE((Connectable<EntryPort, AnyValue>()));
    EXPECT_TRUE((Connectable<Ref<Material>, Ref<DataAsset>>()));
    EXPECT_TRUE((Connectable<Metres, float>())) << "an explicit operator";
    EXPECT_FALSE((Connectable<Metres, Vector3>())) << "an implicit one";
    // Plain numbers get no special treatment: without a registered conversion, int does not meet
    // float.
    EXPECT_FALSE((Connectable<int, float>()));
    EXPECT_FALSE((Connectable<TriggerPortOut, ActionPortIn>()));
    // EntryPort may meet AnyValue, but ActionPortOut may not.
    EXPECT_FALSE((Connectable<ActionPortOut, AnyValue>()));
    EXPECT_FALSE((Connectable<AnyValue, PackedRelayData>()));
    EXPECT_FALSE(StateMachineAsset::TypesAreConnectable(nullptr, &ObjectType()));
    EXPECT_TRUE(CustomPortIO::IsAssignable(ObjectType(), DataTypeOf<PackedRelayData>()));
    EXPECT_FALSE(TypeAdapter::Convert({}, DataTypeOf<int>()).HasValue());
}

TEST_F(DataFlowTest, FaultyConversionsAreReportedAndSkipped) {
    TypeAdapter::LoadAdapters({&TypeOf<FaultyAdapter>()});
    EXPECT_TRUE(TakeLog("Failed to load the type convertion method: Second\n"));
    EXPECT_TRUE(TakeLog("Ignoring convertion method Pair because it does not have exactly one parameter"));
    EXPECT_TRUE(TakeLog("Ignoring convertion method Mute because it does not returns anything"));
    EXPECT_TRUE(TakeLog("Missing convertion method. There is one for bool to int but not for int to bool"));
    // The first method registered for a pair of types wins, so `true` becomes 1 and not 2.
    EXPECT_EQ(TypeAdapter::Convert(AnyValue::Of(true), DataTypeOf<int>()).As<int>(), 1);
}

TEST_F(DataFlowTest, EdgesConvertWhatTheyCarry) {
    const auto text = Add<TextNode>(), stranded = Add<TextNode>();
    const auto whole = Add<IntNode>();
    const auto fraction = Source(2.75f);
    Link(Source(42), text);
    Link(fraction, whole);
    // The edge is made although nothing can convert its value. The complaint comes while linking,
    // and the field keeps its empty text when the values flow.
    Link(fraction, stranded);
    EXPECT_TRUE(TakeLog("no conversion from float to string"));
    Flow();
    EXPECT_EQ(text->in, "42");
    // 2.75 is cut to 2, not rounded to 3.
    EXPECT_EQ(whole->in, 2);
    EXPECT_EQ(stranded->in, "");
}

TEST_F(DataFlowTest, RelaysBundleValuesAndTakeThemApartAgain) {
    const auto pack = Add<RelayNode>(), middle = Add<RelayNode>(), unpack = Add<RelayNode>();
    unpack->unpackOutput = true;
    Link(Source(1.5f), pack);
    Link(Source(7), pack);
    Link(Source<std::string>("12"), pack);
    Link(pack, middle);
    Link(middle, unpack);
    EXPECT_THAT(NamesOf(unpack->outputPorts), ElementsAre("output:_Pack", "output:0", "output:1", "output:2"));
    // The bundle itself is the first output, so index 2 is the port "output:1", which carries the
    // second value, the int 7.
    EXPECT_EQ(unpack->outputPorts[2]->portData.displayType, &DataTypeOf<int>());
    EXPECT_EQ(unpack->outputPorts[2]->portData.displayName, "Result");
    EXPECT_EQ(unpack->inputPorts[0]->portData.sizeInPixel, 10);

    const auto number = Add<FloatNode>();
    const auto parsed = Add<IntNode>();
    m_Graph->Connect(*number->GetPort("in"), *unpack->GetPort("output", "0"));
    // Port 2 holds the text "12", which the Parse conversion turns into a number on the edge.
    m_Graph->Connect(*parsed->GetPort("in"), *unpack->GetPort("output", "2"));
    Flow();
    EXPECT_EQ(number->in, 1.5f);
    EXPECT_EQ(parsed->in, 12);

    // All three values have been handed out by now. Another push without processing in between
    // must leave the edge's buffer as it was.
    unpack->outputPorts.PushDatas();
    EXPECT_EQ(number->GetAllEdges().at(0)->passThroughBuffer.As<float>(), 1.5f) << "past the last value";
}

// The value 3 must arrive as the one entry of the bundle, not wrapped in a further bundle.
TEST_F(DataFlowTest, APackingRelayTakesTheSingleValueOfTheRelayBeforeIt) {
    const auto forward = Add<RelayNode>(), packing = Add<RelayNode>();
    packing->packInput = true;
    Link(Source(3.0f), forward);
    Link(forward, packing);
    Flow();
    ASSERT_EQ(packing->input.values.size(), 1u);
    EXPECT_EQ(packing->input.values[0].As<float>(), 3);
}

// A relay may be linked to a text field, whatever it will carry. That a float does not fit shows
// up when the value moves, and then as an exception.
TEST_F(DataFlowTest, AValueThatDoesNotFitItsFieldFailsThePull) {
    const auto relay = Add<RelayNode>();
    Link(Source(3.0f), relay);
    Link(relay, Add<TextNode>());
    EXPECT_THROW(Flow(), InvalidCast);
}

// GetNonRelayEdges looks through relays for the real sources. In a ring it must come to an end and
// find none, both before and after one of the two nodes is removed.
TEST_F(DataFlowTest, ARingOfRelaysHasNothingBehindIt) {
    const auto a = Add<RelayNode>(), b = Add<RelayNode>();
    Link(a, b);
    Link(b, a);
    EXPECT_THAT(a->GetNonRelayEdges(), IsEmpty());
    EXPECT_EQ(Load(ToJson(m_Graph))->edges.size(), 2u);
    m_Graph->RemoveNode(*b);
    EXPECT_THAT(a->GetNonRelayEdges(), IsEmpty());
}

TEST_F(DataFlowTest, ParameterNodesReadAfterTheirWriters) {
    const auto speed = New<FloatParameter>();
    speed->Initialize("Speed", AnyValue::Of(2.0f));
    m_Graph->exposedParameters.push_back(speed);
    const auto reader = BaseNode::CreateFromType<ParameterNode>(), writer = BaseNode::CreateFromType<ParameterNode>();
    // The guid and the accessor are set before AddNode, after which a reader has just an output
    // and a writer just an input.
    reader->parameterGUID = writer->parameterGUID = speed->guid;
    writer->accessor = ParameterAccessor::Set;
    EXPECT_THAT(NamesOf(m_Graph->AddNode(reader)->GetAllPorts()), ElementsAre("output:output"));
    EXPECT_THAT(NamesOf(m_Graph->AddNode(writer)->GetAllPorts()), ElementsAre("input:input"));

    const auto sink = Add<FloatNode>();
    Link(reader, sink);
    // Changed after the nodes were added, so the 5 at the sink shows that the value is read during
    // the flow.
    speed->SetValue(AnyValue::Of(5.0f));
    Flow();
    EXPECT_EQ(sink->in, 5);
    // No edge joins the two and the reader was added first, yet the writer has to run before it.
    EXPECT_LT(writer->computeOrder, reader->computeOrder);

    reader->parameter = nullptr;
    reader->OnProcess({});
    EXPECT_THAT(reader->Messages(), ElementsAre("Parameter not found: " + speed->guid));
}

TEST_F(DataFlowTest, ComputeOrderOfADiamond) {
    // Node 3 feeds 1 and 2, which both feed 0. Depth first numbers the nodes in running order.
    // Breadth first gives each node one more than the sum of its inputs: 1 for node 3, 2 for nodes
    // 1 and 2, and 1 + 2 + 2 = 5 for node 0.
    const Nodes nodes = Shape(4, {{3, 1}, {3, 2}, {1, 0}, {2, 0}});
    EXPECT_THAT(Orders(ComputeOrderType::DepthFirst), ElementsAre(3, 1, 2, 0));
    EXPECT_THAT(Orders(ComputeOrderType::BreadthFirst), ElementsAre(5, 2, 2, 1));

    // Depth first skips the node and still numbers the one behind it, whereas breadth first marks
    // node 0 with -1 too.
    static_cast<FloatNode&>(*nodes[1]).IsProcessable = false;
    EXPECT_THAT(Orders(ComputeOrderType::DepthFirst), ElementsAre(2, -1, 1, 0));
    EXPECT_THAT(Orders(ComputeOrderType::BreadthFirst), ElementsAre(-1, -1, 2, 1));
}

// Nodes 1 and 2 form the cycle, node 0 leads into it and node 3 hangs behind it. Node 0 keeps a
// valid order; the others get -2 or -1, depending on the method.
TEST_F(DataFlowTest, ComputeOrderMarksCyclesAndWhatTheyFeed) {
    Shape(4, {{0, 1}, {1, 2}, {2, 1}, {2, 3}});
    EXPECT_THAT(Orders(ComputeOrderType::DepthFirst), ElementsAre(0, -2, -2, -2));
    EXPECT_THAT(Orders(ComputeOrderType::BreadthFirst), ElementsAre(1, -1, -1, -1));
}

TEST_F(DataFlowTest, BreadthFirstOrderGivesUpOnALongChainThatIsListedBackwards) {
    std::vector<std::pair<int, int>> links;
    // Each node is fed by the one listed after it, so the first node asked for depends on 1001
    // others. Reversed, every source is listed before its target, and the last of the 1002 nodes
    // gets 1002.
    for (int i = 0; i < 1001; ++i) links.emplace_back(i + 1, i);
    Shape(1002, links);
    EXPECT_EQ(Orders(ComputeOrderType::BreadthFirst).front(), -1);
    EXPECT_TRUE(TakeLog("Recursion error while updating compute order"));

    std::ranges::reverse(m_Graph->nodes);
    EXPECT_EQ(Orders(ComputeOrderType::BreadthFirst).back(), 1002);
}

TEST_F(DataFlowTest, BreadthFirstSumsWrap) {
    std::vector<std::pair<int, int>> links;
    // Three parallel edges per step make each order three times the last plus one: 1, 4, 13 and so
    // on. After 21 steps that is 15,690,529,804, which wraps to -1,489,339,380 in 32 bits.
    for (int i = 0; i < 21; ++i) links.insert(links.end(), 3, {i, i + 1});
    Shape(22, links);
    EXPECT_EQ(Orders(ComputeOrderType::BreadthFirst).back(), static_cast<int>(15'690'529'804));
}

}  // namespace
}  // namespace statemachine
