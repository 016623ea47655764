/*
 * Checks the fields through which scripts read and write values: JSON is read into a typed field,
 * which is then asked for a value with Args that can name a Self and a target. The constructor
 * sets up the scene that the tests share. m_Self carries variables, a list and a Marker; m_Hero is
 * tagged Player and has none of these, so it also serves as the case with nothing to read.
 * Misspelt or mistyped fields are refused while being read, before a Get or Set.
 */
#include "ScriptTest.h"
#include "platform/core/Random.h"
#include "platform/scripting/AssetGetters.h"
#include "platform/scripting/NodeTable.h"
#include "platform/scripting/values/Comparisons.h"
#include "platform/scripting/variables/ListFields.h"

namespace platform {
namespace {

class GetterTest : public ScriptTest {
protected:
    GetterTest() {
        Provide("variables/game", R"({"type": "GlobalNameVariables", "m_Variables": {"score": 7}})");
        // m_Self and m_Hero differ by 4 in z alone, which is the distance expected below. The "."
        // in the list stands for the object that holds it, so the third element is m_Self.
        m_Self = Spawn(R"({"name": "Me", "position": [1, 2, 3], "components": [{"type": "Marker"},
            {"type": "LocalNameVariables", "m_Variables": {"ammo": 12, "name": "Ann", "foe": {"game-object": null}}},
            {"type": "LocalListVariables", "m_Elements": [5, "six", {"game-object": "."}]}]})");
        m_Hero = Spawn(R"({"name": "Hero", "tag": "Player", "position": [1, 2, 7]})");
    }

    Ref<SceneObject> m_Self;
    Ref<SceneObject> m_Hero;
};

TEST_F(GetterTest, NumberFieldsGiveTheirValuesAndTexts) {
    Random::Script({0.5f});
    // A number that cannot be had is 0 and not an error: name holds text, the Player has no ammo,
    // and 1 ÷ 0 has no result. The scripted 0.5 makes Random(0, 4) give 2.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"0.1", 0.1, "0.1"},
        {R"({"variable": "ammo"})", 12, "Self[ammo]"},
        {R"({"variable": "name"})", 0, "Self[name]"},
        {R"({"variable": "ammo", "of": "@player"})", 0, "Player[ammo]"},
        {R"({"variable": "score", "in": "variables/game"})", 7, "variables/game[score]"},
        {R"("GetDecimalDistance")", 4, "Distance from Self to Player"},
        {R"({"type": "GetDecimalRandom", "m_Max": 4})", 2, "Random(0, 4)"},
        {R"({"type": "GetDecimalSubtract", "m_A": {"variable": "ammo"}, "m_B": 2})", 10, "(Self[ammo] - 2)"},
        {R"({"type": "GetDecimalDivide", "m_A": 1})", 0, "(1 ÷ 0)"},
        {R"({"type": "GetListElement"})", 5, "Self[First]"},
        {R"({"type": "GetComponentValue", "m_Value": "LocalListVariables.Count"})", 3,
         "Self[LocalListVariables.Count]"},
    };
    for (const auto& [json, value, text] : cases) {
        const auto field = Read<NumberGetterField>(json);
        EXPECT_EQ(field.Get(*m_Self), value) << json;
        EXPECT_EQ(field.ToString(), text);
    }
    // The fraction is cut off towards zero; rounding or flooring would give -3.
    EXPECT_EQ(IntegerGetterField(-2.9).Get({}), -2);
}

TEST_F(GetterTest, ObjectsStandInForTheirPosesAndTextsStayTexts) {
    const Args args(m_Self, m_Hero);
    EXPECT_EQ(Read<PositionGetterField>(R"("@target")").Get(args), m_Hero->Position());
    // A plain name is looked up in the scene, so empty Args are enough here, whereas "@target"
    // needs filled ones.
    EXPECT_EQ(Read<PositionGetterField>(R"("Me")").Get({}), m_Self->Position());
    EXPECT_EQ(Read<LocationGetterField>(R"("@self")").Get(args).AtMarker, m_Self->GetComponent<Marker>());
    EXPECT_TRUE(Read<LocationGetterField>(R"("@camera")").Get(args).IsEmpty());
    EXPECT_EQ(Read<TextGetterField>(R"("@self")").Get(args), "@self");
    EXPECT_EQ(SceneObjectGetterField().ToString(), "(none)");
    EXPECT_TRUE(Read<GetterField<Ref<Material>>>(R"({"type": "Material"})").Get({}));
}

TEST_F(GetterTest, ThePlayerIsStillFoundWhileInactiveButNotOnceDestroyed) {
    const SceneObjectGetterField player = Role::Player;
    EXPECT_EQ(player.Get({}), m_Hero);
    m_Hero->SetActive(false);
    EXPECT_EQ(player.Get({}), m_Hero);
    Destroy(m_Hero);
    RunFrames();
    EXPECT_FALSE(player.Get({}));
}

TEST_F(GetterTest, BadFieldsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("@self")", "this field takes a double"},
        {R"({"type": "GetDecimalRandon"})", R"(did you mean "GetDecimalRandom"?)"},
        {R"({"variable": "x", "of": "@slef"})", R"(did you mean "@self"?)"},
        {R"({"variable": "scor", "in": "variables/game"})", R"(did you mean "score"?)"},
        {R"({"type": "GetComponentValue", "m_Value": "Marker.Nothing"})", "has no value"},
        {"true", "expected a number"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT(support::RefusalOf([&] { Read<NumberGetterField>(json); }), testing::HasSubstr(message));
    }
    EXPECT_THAT(support::RefusalOf([&] { Read<InstructionList>("[null]"); }), testing::HasSubstr("without gaps"));
    EXPECT_THAT(support::RefusalOf([&] { Read<NameList>(R"({"a": {"nmber": 1}})"); }),
                testing::HasSubstr(R"("number"?)"));
}

TEST_F(GetterTest, AVariableKeepsItsKindAndAnnouncesEverySet) {
    // ammo starts at 12, so the first Set changes nothing and is still announced. The second
    // offers text to a number variable, which stays a number and becomes 0. These make the two
    // marks heard at the end; setting foe adds none, since the trigger watches ammo.
    AddTrigger(R"({"type": "EventOnVariableChange", "variable": "ammo", "of": "Me"})", List({Say("!")}));
    const auto ammo = Read<AnySetterField>(R"({"variable": "ammo"})");
    ammo.Set(12, *m_Self);
    ammo.Set("plenty", *m_Self);
    EXPECT_EQ(ammo.Get(*m_Self), Value(0));

    const auto foe = Read<SceneObjectSetterField>(R"({"variable": "foe"})");
    foe.Set(m_Hero, *m_Self);
    EXPECT_TRUE(
        Read<ConditionList>(R"([{"type": "ConditionEquals", "m_Value": {"variable": "foe"}, "m_Is": "@player"}])")
            .Check(*m_Self));
    // The variable does not keep the object: once it is destroyed and frames have run, foe reads
    // as empty.
    Destroy(m_Hero);
    RunFrames();
    EXPECT_FALSE(foe.Get(*m_Self));
    EXPECT_EQ(Heard(), "!!");
}

TEST_F(GetterTest, AListHandsOutACopyAndIsFilledWhole) {
    // Built without arguments, the collector works on the list of Self. Erasing from the result
    // leaves the three stored elements alone; Fill then replaces them with the remaining two.
    const CollectorListVariable list;
    std::vector<Value> values = list.Get(*m_Self);
    EXPECT_EQ(values, (std::vector<Value>{5, "six", m_Self}));
    values.erase(values.begin());
    EXPECT_EQ(list.Get(*m_Self).size(), 3u);
    list.Fill(values, *m_Self);
    EXPECT_EQ(list.Get(*m_Self), values);
    EXPECT_TRUE(list.Get(*m_Hero).empty());
}

TEST_F(GetterTest, ComparisonsTakeAFloatForTheNumberThatItWasRoundedFrom) {
    // As a double, 0.1f is about 0.1000000015, so a plain comparison with 0.1 would call it
    // greater; it counts as equal because 0.1 rounds to that very float. Comparing both sides as
    // floats would go too far: 16777217 becomes 16777216 that way, yet the two must stay
    // different.
    const std::tuple<const char*, double, bool> cases[] = {
        {R"({"=": 0.1})", 0.1f, true},
        {R"({">": 0.1})", 0.1f, false},
        {R"({"<=": 0.1})", 0.1f, true},
        {R"({"!=": 1})", 2, true},
        {R"({"=": 16777217})", 16777216, false},
        {R"({"<": 1})", 1, false},
        {R"({">=": 1})", NAN, false},
        {R"({"m_Comparison": "Greater"})", 1, true},
    };
    for (const auto& [json, value, matches] : cases)
        EXPECT_EQ(Read<CompareDouble>(json).Match(value, {}), matches) << json;
    EXPECT_EQ(Read<CompareDouble>(R"({">=": 3})").ToString(), "≥ 3");
    EXPECT_TRUE(Read<CompareStringOrAny>(R"("@any")").Match("b", {}));
    EXPECT_FALSE(Read<CompareStringOrAny>(R"("a")").Match("b", {}));
}

TEST_F(GetterTest, TableRowsAreNodesThatAreNeutralWithoutTheirSubject) {
    TypeRegistry::Get().Include([](TypeRegistry& types) {
        // The lambda supplies the default subject, Self, whose text takes the place of {0} in
        // "{0}.Reach".
        NodeTable<Marker> markers(types, "m_Marker", [] { return SceneObjectGetterField(Role::Self); });
        markers.AddGetter("GetReach", "{0}.Reach", &Marker::m_StopDistance);
        markers.AddSetter("SetReach", "{0}.Reach", &Marker::m_StopDistance,
                          [](Marker& marker, float reach) { marker.m_StopDistance = reach; });
    });
    const auto getter = Read<NumberGetterField>(R"("GetReach")");
    const auto setter = Read<NumberSetterField>(R"("SetReach")");
    setter.Set(2, *m_Self);
    // m_Hero has no Marker, so this does nothing, and the 2 set on m_Self stays.
    setter.Set(3, *m_Hero);
    EXPECT_EQ(getter.Get(*m_Self), 2);
    EXPECT_EQ(getter.Get(*m_Hero), 0);
    EXPECT_EQ(getter.ToString(), "Self.Reach");
    EXPECT_THAT(support::RefusalOf([&] { Read<TextSetterField>(R"("SetReach")"); }),
                testing::HasSubstr("takes a double"));
}

}  // namespace
}  // namespace platform
