/*
 * Writes graphs, nodes, parameters and single values out, reads them back and compares the two.
 * BuildRichGraph fills m_Graph with a broad mix of content that the round trip, edge order and
 * damage tests share, and Wiring lists ports and edges as text for comparison. Other tests feed in
 * handwritten records that are older, incomplete or wrong, and check whether these are migrated,
 * dropped, logged or refused.
 */
#include "platform/core/Random.h"
#include "platform/scene/Assets.h"
#include "statemachine/GraphTest.h"
#include "statemachine/model/JsonSerializer.h"
#include "statemachine/model/data/ParameterNode.h"
#include "statemachine/model/data/TypedParameters.h"

namespace statemachine {
namespace {

using support::RefusalOf;

// Used just for its type, under which the graph keeps a pinned element.
struct Panel {};

/// Counts how often it has been made.
struct Bait : Object {
    // One count for the whole process, never reset, so the test that expects 0 needs every other
    // test to leave Bait alone.
    static inline int s_Made = 0;
    Bait() { ++s_Made; }
};

class StorageTest : public GraphTest {
protected:
    /// The mission, with some of everything else that a graph can hold.
    void BuildRichGraph() {
        // Replaces the fixture's own graph, so everything below is added to the loaded one.
        m_Graph = Load(Assets::Open("graphs/mission").Root);
        const auto speed = New<FloatParameter>();
        speed->Initialize("Speed", AnyValue::Of(2.5f));
        m_Graph->exposedParameters.push_back(speed);
        const auto reader = BaseNode::CreateFromType<ParameterNode>({40, 80});
        // The node finds its parameter by guid. Loading drops a parameter node whose guid is not
        // among exposedParameters, so speed has to be on that list as well.
        reader->parameterGUID = speed->guid;
        m_Graph->AddNode(reader);

        const auto text = Add<TextNode>();
        text->out = "kept";
        const auto pack = Add<RelayNode>(), unpack = Add<RelayNode>();
        unpack->unpackOutput = true;
        Link(reader, pack);
        Link(text, pack);
        Link(pack, unpack);
        // The output "1" of unpack comes about through the links above: pack gathers two values,
        // the reader's at 0 and the text's at 1, and unpack offers them one by one. This line
        // therefore has to follow them.
        m_Graph->Connect(*Add<TextNode>()->GetPort("in"), *unpack->GetPort("output", "1"));
        // Pushing comes before pulling, so that "kept" is on the edge when pack collects its
        // input. It is then stored as part of pack, where the round trip test looks for it.
        text->outputPorts.PushDatas();
        pack->inputPorts.PullDatas();

        m_Graph->AddGroup(New<Group>("Data", Vector2{1, 2}));
        m_Graph->AddStackNode(New<BaseStackNode>(Vector2{3, 4}));
        m_Graph->AddStickyNote(New<StickyNote>("Read me", Vector2{5, 6}));
        m_Graph->OpenPinned(DataTypeOf<Panel>());
        // Closing leaves the element on the list with opened set to false, a state that has to
        // survive storing.
        m_Graph->ClosePinned(DataTypeOf<Panel>());
    }

    // Names, GUIDs and text stand in for pointers, so two separately loaded graphs can be
    // compared.
    static Texts Wiring(const StateMachineAsset& graph) {
        Texts lines;
        for (const auto& node : graph.nodes) {
            std::ranges::copy(NamesOf(node->GetAllPorts()), std::back_inserter(lines));
            for (const auto& edge : node->GetAllEdges()) lines.push_back(edge->GUID + edge->ToString());
        }
        return lines;
    }

    /// A copy with one value, somewhere inside, replaced.
    static Json Damaged(const Json& json) {
        // A scalar or an empty container is always replaced; anything else is replaced one time in
        // ten and otherwise searched further. The descent follows one item per level, so it ends
        // in a single replacement.
        if (json.Size() == 0 || Random::Value() < 0.1f) {
            const Json junk[] = {
                {}, "", "entry", "output", "Bait", "RelayNode", -1, true, Json::Array({Json()}), Json::Object()};
            // 10 is the number of junk entries and has to change along with them.
            return junk[Random::Range(0, 10)];
        }
        const std::size_t victim = Random::Range(0, static_cast<int>(json.Size()));
        Json copy = json.IsArray() ? Json::Array() : Json::Object();
        for (std::size_t i = 0; i < json.Size(); ++i) {
            // All other items keep their keys and order, so the copy differs from its source in
            // one place at most.
            const Json item = i == victim ? Damaged(json.Items()[i]) : json.Items()[i];
            json.IsArray() ? copy.Append(item) : copy.Set(json.Keys()[i], item);
        }
        return copy;
    }
};

TEST_F(StorageTest, AGraphComesBackAsItWasStored) {
    BuildRichGraph();
    const std::string stored = ToJson(m_Graph).Dump();
    const auto loaded = Load(Json::Parse(stored));
    // Comparing the dumped text makes the order of entries count as well as their values.
    EXPECT_EQ(ToJson(loaded).Dump(), stored);
    EXPECT_EQ(Wiring(*loaded), Wiring(*m_Graph));
    EXPECT_EQ(loaded->edges.size(), 11u);
    EXPECT_EQ(loaded->GetNode("Parameter").As<ParameterNode>()->output.As<float>(), 2.5f);
    EXPECT_EQ(loaded->GetNode("RelayNode").As<RelayNode>()->input.values.at(1).As<std::string>(), "kept");
    EXPECT_FALSE(loaded->pinnedElements.at(0)->opened);
    // Opening the same type again has to return the stored element, not add a second one.
    EXPECT_EQ(&loaded->OpenPinned(DataTypeOf<Panel>()), loaded->pinnedElements[0].get());
}

TEST_F(StorageTest, AnEdgeMayBeStoredBeforeThoseThatBringItsPortAbout) {
    BuildRichGraph();
    // The edge from the unpacked output "1" was connected last. Reversed, it is stored before the
    // links that give unpack this port, so loading has to cope with a port that is not there yet.
    std::ranges::reverse(m_Graph->edges);
    const auto loaded = Load(ToJson(m_Graph));
    // Reversing changes the order in which edges are listed, so order is left out of the
    // comparison.
    EXPECT_THAT(Wiring(*loaded), testing::UnorderedElementsAreArray(Wiring(*m_Graph)));
}

TEST_F(StorageTest, ParametersOfTheOlderFormAreReadFromTheirEarlierKey) {
    Provide("old", R"({"nodes": [{"type": "ParameterNode", "parameterGUID": "p"}],
        "exposedParameters": [{"guid": "p", "type": "float"}, {"$type": "IntParameter", "guid": "q"}]})");
    const Ref<StateMachineAsset> graph = Assets::Load<StateMachineAsset>("old");
    const Json stored = WritePolymorphic(graph.Get());
    // Of the two entries only "p", which gives its type under "type", ends up on this list; "q",
    // with "$type", does not.
    ASSERT_EQ(stored["serializedParameterList"].Size(), 1u);
    EXPECT_EQ(stored["serializedParameterList"].Items()[0]["guid"].AsText(), "p");
    // A node whose parameter can't be found is dropped, so the one left shows that "p" was found.
    EXPECT_EQ(graph->nodes.size(), 1u);
}

TEST_F(StorageTest, WhatLeadsNowhereIsDroppedOnLoading) {
    const auto graph = Load(Json::Parse(R"({
        "nodes": [null, {"type": "ActionsNode", "GUID": "a", "networkingSettings": {"networkSync": true}},
                  {"type": "ActionsNode", "GUID": "b"}, {"type": "ParameterNode", "parameterGUID": "lost"}],
        "exposedParameters": [null], "networkNodes": ["", "gone"],
        "edges": [null, {},
            {"outputNodeGUID": "a", "outputFieldName": "output", "inputNodeGUID": "gone", "inputFieldName": "input"},
            {"outputNodeGUID": "a", "outputFieldName": "output", "inputNodeGUID": "b", "inputFieldName": "inlet"},
            {"outputNodeGUID": "a", "outputFieldName": "outlet", "inputNodeGUID": "b", "inputFieldName": "input"},
            {"outputNodeGUID": "a", "outputFieldName": "output", "inputNodeGUID": "b", "inputFieldName": "input"}]})"));
    EXPECT_TRUE(TakeLog("Property \"lost\" Can't be found !"));
    ASSERT_EQ(graph->nodes.size(), 2u);
    // Only the last of the six entries names two nodes and two ports that exist. The others are
    // null, empty, or wrong in the input node, the input port or the output port.
    ASSERT_EQ(graph->edges.size(), 1u);
    EXPECT_EQ(graph->nodes[0]->GetAllEdges(), graph->edges);
    // Neither stored GUID belongs to a node, so both go; "a" is listed because its own networkSync
    // is set.
    EXPECT_THAT(graph->networkNodes, ElementsAre("a"));
    EXPECT_THAT(graph->exposedParameters, IsEmpty());
}

TEST_F(StorageTest, TwoNodesOfOneGuidAreRefused) {
    Provide("twins", R"({"nodes": [{"type": "StartNode", "GUID": "a"}, {"type": "ActionsNode", "GUID": "a"}]})");
    // Unlike a dangling edge, a repeated GUID is not dropped quietly: the whole asset is refused,
    // and the message names the file and the GUID.
    EXPECT_EQ(RefusalOf([] { Assets::Load<StateMachineAsset>("twins"); }), "twins.json: two nodes have the GUID \"a\"");
}

TEST_F(StorageTest, DamagedTextLoadsOrIsRefusedAndMakesNoForeignClass) {
    // Without this the name "Bait" would be unknown, and the count would stay 0 whatever loading
    // did.
    Register<Bait>();
    BuildRichGraph();
    const Json stored = ToJson(m_Graph);
    int refused = 0;
    constexpr int kTries = 500;
    for (int i = 0; i < kTries; ++i) {
        Json damaged = stored;
        // "nodes" is listed twice and so takes 200 of the 500 tries, the other keys 100 each.
        const char* key = std::array{"nodes", "nodes", "edges", "exposedParameters", "pinnedElements"}[i % 5];
        damaged.Set(key, Damaged(stored[key]));
        const std::string name = Format("damaged{0}", i);
        Assets::Provide(name, {name, damaged});
        // RefusalOf gives an empty text if nothing was refused, so this adds 1 for a refusal and 0
        // for a load that went through.
        refused += !RefusalOf([&] { Assets::Load<StateMachineAsset>(name); }).empty();
    }
    // Both outcomes have to occur. With none refused the damage would have had no effect; with all
    // refused, loading damaged graphs would go untested.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, kTries);

    // A node element and a value record can name a class as well, and neither may create one that
    // is foreign to it.
    EXPECT_EQ(JsonSerializer::DeserializeNode({"Bait", "{}"}), nullptr);
    SerializableObject record;
    record.serializedType = "Bait";
    record.Deserialize();
    EXPECT_EQ(Bait::s_Made, 0);
    // What was logged depends on the random damage, so it is cleared, not matched.
    LogEntries.clear();
}

TEST_F(StorageTest, ANodeTravelsAsAnElement) {
    const auto node = Add<FloatNode>();
    node->out = 3;
    const JsonElement element = JsonSerializer::SerializeNode(*node);
    const auto copy = std::dynamic_pointer_cast<FloatNode>(JsonSerializer::DeserializeNode(element));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->out, 3);
    // The copy has the same GUID as its source, and a stored graph with both would be refused on
    // loading, so copy stays out of m_Graph.
    EXPECT_EQ(copy->GUID, node->GUID);
    // Text that breaks off and a type name that nobody registered both give null, without a throw.
    EXPECT_EQ(JsonSerializer::DeserializeNode({element.type, "{"}), nullptr);
    EXPECT_EQ(JsonSerializer::DeserializeNode({"Unheard", "{}"}), nullptr);
}

TEST_F(StorageTest, ValuesTravelAsText) {
    const std::pair<AnyValue, std::string> cases[] = {
        {AnyValue::Of(1.5f), "1.5"},
        {AnyValue::Of(true), "true"},
        {AnyValue::Of(std::string("say \"hi\"")), R"("say \"hi\"")"},
        {AnyValue::Of(Vector3{1, 2, 3}), "[1,2,3]"},
        {AnyValue::Of(SceneObject::Create("Door")), R"({"value":{"object":"Door"}})"},
    };
    for (const auto& [value, text] : cases) {
        // The declared type is the general object type, so the type compared at the end has to
        // come from what Serialize recorded.
        SerializableObject record(value, ObjectType(), "field");
        record.Serialize();
        EXPECT_EQ(record.serializedValue, text);
        // Emptied so that the comparisons below see what was read from the text, not what was
        // there before.
        record.value = {};
        record.Deserialize();
        EXPECT_EQ(record.value.Type(), value.Type());
        EXPECT_EQ(record.value.ToString(), value.ToString());
    }
}

TEST_F(StorageTest, UnreadableValuesAreLoggedAndChangeNothing) {
    // A row holds the type, the text and the expected log entry. "1.5x" starts like a number and
    // "[1]" has one component of three; neither is accepted in part.
    const Texts cases[] = {{"", "1", "Can't deserialize the object from null type"},
                           {"Unheard", "1", "Can't deserialize the object from null type"},
                           {"int", "1.5x", "Can't serialize type int"},
                           {"Vector3", "[1]", "Can't serialize type Vector3"}};
    for (const Texts& row : cases) {
        // Starts with 7, so that a failed read can be seen to leave the old value in place.
        SerializableObject record(AnyValue::Of(7), ObjectType(), "field");
        record.serializedType = row[0];
        record.serializedValue = row[1];
        record.Deserialize();
        EXPECT_TRUE(TakeLog(row[2])) << row[0];
        EXPECT_EQ(record.value.As<int>(), 7);
    }
    LogEntries.clear();

    // Here it is writing that fails: a port has no stored form, and this is logged.
    SerializableObject(AnyValue::Of(EntryPort()), ObjectType(), "port").Serialize();
    EXPECT_TRUE(TakeLog("Can't serialize type EntryPort"));
}

TEST_F(StorageTest, EveryKindOfParameterIsStoredClonedAndMigratedTo) {
    const auto kinds = TypeRegistry::Get().DerivedFrom(TypeOf<ExposedParameter>());
    // The list starts with ExposedParameter itself, hence the 1; subspan(1) leaves it out below.
    EXPECT_EQ(kinds.size(), 1u + 23);
    for (const TypeInfo* kind : std::span(kinds).subspan(1)) {
        const auto parameter = std::static_pointer_cast<ExposedParameter>(kind->Create());
        parameter->Initialize("Level", parameter->GetValueType().Default());
        std::shared_ptr<ExposedParameter> loaded;
        FromJson(loaded, ToJson(parameter));
        // loaded is a pointer to the base class, so the exact kind has to come from the stored
        // text.
        EXPECT_EQ(&loaded->GetType(), kind);
        EXPECT_TRUE(*loaded == *parameter && loaded->settings->Equals(*parameter->settings)) << kind->Name;
        // Compares pointers: a clone shares its settings with the original, so a change to them
        // shows in both. Loaded settings are a separate object and are compared with Equals.
        EXPECT_EQ(parameter->Clone()->settings, parameter->settings);

        ExposedParameter older;
        // The short type name is all that the older form has here, and it has to be enough to find
        // the matching kind. With no name, as in the last line of this test, the result is null.
        older.type = parameter->shortType();
        EXPECT_EQ(&older.Migrate()->GetValueType(), &parameter->GetValueType());
    }
    EXPECT_EQ(ExposedParameter().Migrate(), nullptr);
}

TEST_F(StorageTest, TypedParametersKeepToTheirType) {
    const auto count = New<IntParameter>();
    count->serializedValue = {AnyValue::Of(4), DataTypeOf<int>(), "Count"};
    // Moves the value 4 from the older record into the typed parameter; the clone below still has
    // it.
    count->OnAfterDeserialize();
    EXPECT_TRUE(TakeLog("Migrated: 4 | Count"));
    // A float is not rounded to fit, and an empty value is no int either. The scene object
    // parameter below does accept an empty value, which clears it.
    EXPECT_THROW(count->SetValue(AnyValue::Of(1.5f)), InvalidCast);
    EXPECT_THROW(count->SetValue({}), InvalidCast);
    EXPECT_EQ(count->Clone()->GetValue().As<int>(), 4);

    const auto door = New<SceneObjectParameter>();
    door->SetValue(AnyValue::Of(SceneObject::Create("Door")));
    door->SetValue({});
    EXPECT_FALSE(door->GetValue().HasValue());

    IntSettings narrow;
    narrow.max = 3;
    EXPECT_FALSE(narrow.Equals(IntSettings()));
    // Settings of different classes are unequal even if both are at their defaults.
    EXPECT_FALSE(FloatSettings().Equals(Vector2Settings()));
}

}  // namespace
}  // namespace statemachine
