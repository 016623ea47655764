/*
 * Covers the way from JSON content to live objects and back: templates, scenes that override them,
 * shared assets, references, preferences and the type registry. The small types below describe
 * their fields to the registry, and the fixture registers them and provides one truck template
 * that most of the scenes and copies here start from. `LoadScene` writes a scene file and loads
 * it, so a test can look up the result by name or catch the refusal. Members that are left out of
 * `Describe` record when a hook ran and what it could see at that time.
 */
#include "platform/core/Curve.h"
#include "platform/core/Files.h"
#include "platform/scene/Assets.h"
#include "platform/scene/BoundOperation.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/PreferenceStore.h"
#include "platform/scene/References.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using support::Near;
using support::RefusalOf;

// The values have gaps, and 256 does not fit in a byte: cut down to one, `Electric` would come
// back as 0, which is `Petrol`.
enum class Fuel { Petrol, Diesel = 2, Electric = 256 };

struct Motor {
    float MaxRPM = 7000;
    Fuel Burns = Fuel::Petrol;
    Curve Torque;
    float IdleRPM = 800;

    static void Describe(TypeBuilder<Motor>& type) {
        // A modifier applies to the field named just before it. "Redline" is thus another accepted
        // key for `MaxRPM`, and `IdleRPM` must be finite while `MaxRPM` may be infinite.
        type.Field("MaxRPM", &Motor::MaxRPM)
            .Formerly("Redline")
            .Field("IdleRPM", &Motor::IdleRPM)
            .Finite()
            .Field("Burns", &Motor::Burns)
            .Field("Torque", &Motor::Torque);
    }
};

// An entry in `Truck::Load` names its concrete type under "type"; a type outside this family, such
// as Truck, is refused there.
struct Cargo : Object {
    using Family = Cargo;
    virtual int Weight() const = 0;
};

struct Crate : Cargo {
    int Size = 1;
    int Bumps = 0;  // run state
    int WeightWhenNew = 0;
    Ref<SceneObject> Label;

    static void Describe(TypeBuilder<Crate>& type) { type.Field("Size", &Crate::Size).Field("Label", &Crate::Label); }
    int Weight() const override { return 10 * Size; }
    // Runs before the fields are read, so it sees the default `Size` of 1 and stores 10 even when
    // the content says 3.
    void OnConstructed() override { WeightWhenNew = Weight(); }
};

struct Livery : DataAsset {
    std::string Shade;
    Ref<Livery> Twin;
    std::string TwinShadeWhenEnabled;

    static void Describe(TypeBuilder<Livery>& type) {
        type.Field("Shade", &Livery::Shade).Field("Twin", &Livery::Twin);
    }
    void OnEnable() override {
        if (Shade == "plaid") throw std::invalid_argument("no plaid");
        // Shows how far the twin had been read when this asset was enabled, which matters when two
        // assets refer to each other.
        if (Twin) TwinShadeWhenEnabled = Twin->Shade;
    }
};

struct Lamp : SceneComponent {
    float Watts = 0;
    static void Describe(TypeBuilder<Lamp>& type) { type.Field("Watts", &Lamp::Watts); }
};

struct Truck : SceneComponent {
    Motor Engine;
    std::vector<std::shared_ptr<Cargo>> Load;
    Ref<SceneObject> Hook;
    Ref<Truck> Leader;
    Ref<Livery> Paint;
    BoundEvent Arrived;
    int Honks = 0;
    Vector3 CreatedAt;

    static void Describe(TypeBuilder<Truck>& type) {
        type.Field("Engine", &Truck::Engine)
            .Field("Load", &Truck::Load)
            .Field("Hook", &Truck::Hook)
            .Required()
            .Field("Leader", &Truck::Leader)
            .Field("Paint", &Truck::Paint)
            .Field("Arrived", &Truck::Arrived)
            .Operation("Honk", &Truck::Honk);
    }
    void Honk(int times) { Honks += times; }
    // Uses `Hook` without a check. It relies on the field being required, and on references and
    // poses being in place before creation hooks run.
    void OnCreate() override { CreatedAt = Hook->Position(); }
};

class ContentTest : public support::EngineTest {
protected:
    ContentTest() {
        Register<Truck, Lamp, Crate, Livery>();
        // Paths in references start from different places: "." is the object that holds the
        // component, "./Hook" is its child, and the crate's "~/Hook" leads to that same child.
        Provide("templates/truck", R"({"name": "Truck", "children": [{"name": "Hook", "position": [0, 0, -2]}],
            "components": [{"type": "Truck", "Hook": "./Hook", "Engine": {"MaxRPM": 4000, "Burns": "Diesel"},
                "Load": [{"type": "Crate", "Size": 3, "Label": "~/Hook"}], "Paint": {"Shade": "red"},
                "Arrived": [{"object": ".", "call": "Truck.Honk", "argument": 2}]}]})");
    }

    void LoadScene(const std::string& objects) {
        Provide("scenes/test", R"({"objects": [)" + objects + "]}");
        Scene::Load("test");
    }
};

TEST_F(ContentTest, ASceneOverridesItsTemplatesAndMayReferForward) {
    // "Second" changes one engine value through its former key and keeps "Diesel" from the
    // template, so nested fields are merged rather than replaced. Its "Hook" moves the template's
    // child of that name, while "Flag" matches none and is added, which makes two children.
    // `Leader` names an object that comes later in the file.
    LoadScene(R"({"name": "Second", "template": "templates/truck", "position": [5, 0, 0],
                  "components": [{"type": "Truck", "Engine": {"Redline": 5000}, "Leader": {"object": "First"}}],
                  "children": [{"name": "Hook", "position": [0, 1, 0]}, {"name": "Flag"}]},
                 {"name": "First", "template": "templates/truck"})");

    const auto first = Scene::Find("First")->GetComponent<Truck>();
    const auto second = Scene::Find("Second")->GetComponent<Truck>();
    EXPECT_EQ(second->Engine.MaxRPM, 5000);
    EXPECT_EQ(second->Engine.Burns, Fuel::Diesel);
    EXPECT_EQ(first->Engine.MaxRPM, 4000);
    EXPECT_TRUE(second->Leader == first);
    EXPECT_TRUE(second->Paint == first->Paint);
    EXPECT_EQ(second->Owner().ChildCount(), 2);
    // The truck at x 5 plus the overridden hook at y 1. The template's own offset of z -2 would
    // show here if the creation hook ran before the overrides.
    EXPECT_TRUE(Near(second->CreatedAt, {5, 1, 0}));
}

TEST_F(ContentTest, ACopyPointsAtItsOwnPartsAndStartsWithFreshRunState) {
    const auto original = Assets::Load<ObjectTemplate>("templates/truck")->Instantiate()->GetComponent<Truck>();
    // This leader lies outside the copied object, so the copy must keep pointing at it, whereas
    // references to the hook and to the truck itself move over to the copy.
    original->Leader = Spawn(R"({"template": "templates/truck"})")->GetComponent<Truck>();
    static_cast<Crate&>(*original->Load[0]).Bumps = 7;

    const Ref<Truck> copy = Instantiate(original, {.Position = Vector3{0, 0, 10}});
    copy->Arrived.Raise();

    const auto& crate = static_cast<Crate&>(*copy->Load[0]);
    // The copy is placed at z 10 before its creation hook runs, so its hook, 2 behind it, is found
    // at 8.
    EXPECT_TRUE(Near(copy->CreatedAt, {0, 0, 8}));
    EXPECT_TRUE(crate.Label == copy->Owner().Find("Hook"));
    EXPECT_TRUE(copy->Leader == original->Leader);
    EXPECT_EQ(crate.Size, 3);
    EXPECT_EQ(crate.Bumps, 0);
    EXPECT_EQ(crate.WeightWhenNew, 10);
    EXPECT_EQ(copy->Honks, 2);
    EXPECT_EQ(original->Honks, 0);
}

TEST_F(ContentTest, WhatIsWrittenReadsBackTheSame) {
    const auto truck = Spawn(R"({"template": "templates/truck"})")->GetComponent<Truck>();
    // These values are hard to write as text: infinities, and a third, which needs enough digits
    // to give the same float again. `IdleRPM` is left out and keeps its default of 800.
    truck->Engine = {kInfinity, Fuel::Electric, Curve{{0, 0.1f, 1, -kInfinity, 0.5f, 1.f / 3, true, false}, {1, 1}}};

    const auto again = New<Truck>();
    // `LiveReferences` resolves the written references against objects in the scene, so the hook
    // read back is the same object and not a new one.
    FromJson(*again, Json::Parse(ToJson(*truck).Dump()), "saved", LiveReferences());

    EXPECT_EQ(again->Engine.MaxRPM, kInfinity);
    EXPECT_EQ(again->Engine.Burns, Fuel::Electric);
    EXPECT_TRUE(again->Engine.Torque == truck->Engine.Torque);
    EXPECT_TRUE(again->Hook == truck->Hook);
    EXPECT_EQ(ToJson(*again).Dump(), ToJson(*truck).Dump());
}

TEST_F(ContentTest, AssetsInARingAreEnabledOnceAllAreRead) {
    Provide("a", R"({"Twin": "b", "Shade": "amber"})");
    Provide("b", R"({"Twin": "a", "Shade": "blue"})");
    // Loading "a" leads to "b" while "a" is still being read. "b" notes the shade of its twin when
    // it is enabled, so it gets "amber" only if enabling waits until both have been read.
    EXPECT_EQ(Assets::Load<Livery>("a")->Twin->TwinShadeWhenEnabled, "amber");
    EXPECT_FALSE(Assets::Find<Livery>("c"));
}

TEST_F(ContentTest, BadContentIsRefusedWithItsPlaceAndLeavesTheSceneAlone) {
    Provide("templates/loop", R"({"children": [{"template": "templates/loop"}]})");
    LoadScene(R"({"name": "Keeper"})");

    // Wraps the fields in a truck component that overrides the template's, so a case holds just
    // the part that is wrong.
    const auto truck = [](const std::string& fields) {
        return R"({"template": "templates/truck", "components": [{"type": "Truck", )" + fields + "}]}";
    };
    // Each pair holds the scene's objects and a part of the message that must refuse them. A few
    // are near the edge of a rule: 1e39 is a valid JSON number but beyond the largest float, about
    // 3.4e38; "NaN" is accepted as a number and then refused because `IdleRPM` must be finite; and
    // the long run of brackets must end at the depth limit instead of using up the stack.
    const std::pair<std::string, std::string> cases[] = {
        {truck(R"("Engine": {"MaxRpm": 1})"),
         R"(scenes/test.json: objects[0].components[0].Engine: unknown field "MaxRpm" (did you mean "MaxRPM"?))"},
        {truck(R"("Engine": {"Burns": "Deisel"})"), R"(Engine.Burns: unknown value "Deisel" (did you mean "Diesel"?))"},
        {truck(R"("Engine": {"Burns": ["Diesel", "Electric"]})"), R"(Burns: expected a name such as "Petrol")"},
        {truck(R"("Engine": {"MaxRPM": "high"})"), R"(Engine.MaxRPM: expected a number, found "high")"},
        {truck(R"("Engine": {"MaxRPM": 1e39})"), "expected a number below"},
        {truck(R"("Engine": {"IdleRPM": "NaN"})"),
         R"(objects[0].components[0].Engine: Motor needs its field "IdleRPM" to be finite)"},
        {truck(R"("Load": [{"type": "Truck"}])"), R"(Load[0]: unknown type "Truck" for a Cargo)"},
        {truck(R"("Load": [{"type": "Crate", "Size": 1.5}])"), "Load[0].Size: expected a whole number"},
        {truck(R"("Hook": "./Hok")"),
         R"(Hook: dangling reference "./Hok": there is no object "Hok" (did you mean "Hook"?))"},
        {truck(R"("Hook": "../..")"), "climbs above the root"},
        {truck(R"("Hook": null)"), R"(Truck needs its field "Hook" to be set)"},
        {truck(R"("Leader": "./Hook")"), R"("Truck/Hook" has no Truck)"},
        {truck(R"("Paint": "../CMakePresets")"), "is not a name inside the content folder"},
        {truck(R"("Paint": "/etc/passwd")"), "is not a name inside the content folder"},
        {truck(R"("Paint": {"Shade": "plaid"})"), "components[0].Paint: no plaid"},
        {truck(R"("Arrived": [{"object": ".", "call": "Truck.Honck"}])"),
         R"(no operation "Honck" (did you mean "Honk"?))"},
        {truck(R"("Arrived": [{"object": ".", "call": "Truck.Honk"}])"), R"(takes an "argument")"},
        {R"({"components": [{"type": "Truk"}]})",
         R"(unknown type "Truk" for a SceneComponent (did you mean "Truck"?))"},
        {R"({"template": "templates/nothing"})", R"(objects[0].template: there is no file "templates/nothing.json")"},
        {R"({"template": "templates/loop"})", R"(template "templates/loop" contains itself)"},
        {R"({"position": [1, 2]})", "position: expected [x, y, z]"},
        {R"({"layer": 32})", "expected a layer from 0 to 31"},
        {R"({"name": )", "line 1"},
        {std::string(100'000, '['), "nested more than 100 levels deep"},
        {truck(R"("Engine": {"MaxRPM": 1}, "Engine": {})"),
         R"(scenes/test: objects[0].components[0]: the key "Engine" appears twice)"},
        {R"({"components": [{"type": "Tru\u0000ck"}]})", R"(unknown type "Tru\u0000ck" for a SceneComponent)"},
    };
    for (const auto& [objects, message] : cases) {
        EXPECT_PRED_FORMAT2(testing::IsSubstring, message, RefusalOf([&] { LoadScene(objects); }));
        // Checked after each refusal: the scene loaded before must still be there, and no part of
        // the refused one may remain.
        EXPECT_TRUE(Scene::Find("Keeper"));
        EXPECT_FALSE(Scene::Find("Truck"));
    }
}

TEST_F(ContentTest, AKeptAssetIsLookedForUntilItIsThereAndRefusedOnlyOnce) {
    KeptAsset<Livery> plaid, red;
    EXPECT_FALSE(plaid.Find("liveries/plaid"));
    Provide("liveries/plaid", R"({"Shade": "plaid"})");
    EXPECT_EQ(RefusalOf([&] { plaid.Find("liveries/plaid"); }), "liveries/plaid.json: no plaid");
    // The first refusal throws, later calls return nothing. A caller that asks in every frame thus
    // reports a bad asset once, while a file that is merely absent is looked for again.
    EXPECT_FALSE(plaid.Find("liveries/plaid"));

    Provide("liveries/red", R"({"Shade": "red"})");
    const Ref<Livery> found = red.Find("liveries/red");
    ASSERT_TRUE(found);
    EXPECT_EQ(red.Find("liveries/red"), found);
}

TEST_F(ContentTest, ACopyClaimsItsTemplatesPartsInTheirOrderAndAddsTheRest) {
    Provide("templates/pair", R"({"components": [{"type": "Lamp", "Watts": 1}, {"type": "Lamp", "Watts": 2}],
        "children": [{"name": "Arm", "position": [1, 0, 0]}, {"name": "Arm", "position": [2, 0, 0]}]})");
    // Entries of the same type or name are paired with the template's in order. The first lamp
    // changes 1 to 10, the second gives no value and keeps 2, and the third has no partner left
    // and is added with 30. The arms go the same way, so the third one lies at the origin.
    LoadScene(R"({"name": "Pair", "template": "templates/pair",
        "components": [{"type": "Lamp", "Watts": 10}, {"type": "Lamp"}, {"type": "Lamp", "Watts": 30}],
        "children": [{"name": "Arm", "scale": [3, 3, 3]}, {"name": "Arm"}, {"name": "Arm"}]})");

    std::vector<float> watts;
    for (const auto& lamp : Scene::Find("Pair")->GetComponents<Lamp>()) watts.push_back(lamp->Watts);
    EXPECT_EQ(watts, (std::vector<float>{10, 2, 30}));
    std::vector<Vector3> arms;
    Scene::Find("Pair")->ForEachChild([&](const SceneObject& arm) { arms.push_back(arm.LocalPosition()); });
    ASSERT_EQ(arms.size(), 3u);
    EXPECT_TRUE(Near(arms[0], {1, 0, 0}) && Near(arms[1], {2, 0, 0}) && Near(arms[2], {}));
    EXPECT_TRUE(Near(Scene::Find("Pair")->Child(0)->LocalScale(), {3, 3, 3}));
}

TEST_F(ContentTest, ComponentsCountAgainstTheLimitOnObjects) {
    // One object and 199,999 components make the most that is allowed; one component more is too many.
    std::string lamps;
    for (int i = 0; i < 199'999; ++i) lamps += R"({"type": "Lamp"}, )";
    EXPECT_EQ(RefusalOf([&] { LoadScene(R"({"components": [)" + lamps + R"({"type": "Lamp"}]})"); }),
              "scenes/test.json: objects[0].components: there are more than 200000 objects and components");
    // Cuts the ", " after the last lamp, which the call above needed in front of its extra one.
    lamps.resize(lamps.size() - 2);
    LoadScene(R"({"name": "Full", "components": [)" + lamps + "]}");
    EXPECT_EQ(Scene::Find("Full")->GetComponents<Lamp>().size(), 199'999u);
}

TEST_F(ContentTest, ALoadReplacesAllButWhatIsKept) {
    LoadScene(R"({"name": "Kept"}, {"name": "Gone"})");
    const auto kept = Scene::Find("Kept");
    const auto gone = Scene::Find("Gone");
    Scene::KeepAcrossLoads(kept);
    // Lets the time since the load move away from 0, so that the last check can tell that a load
    // resets it.
    RunSeconds(1);

    Scene::RequestLoad("nowhere");
    RunFrames();
    EXPECT_TRUE(TakeLog("scenes/nowhere.json"));
    // A requested load that fails is logged from within the frame, and the old scene stays.
    EXPECT_TRUE(gone);

    Scene::RequestLoad("test");
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
    // Found by name because the reloaded file makes a new "Gone"; the old reference stays empty.
    EXPECT_TRUE(Scene::Find("Gone"));
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
}

TEST_F(ContentTest, TheRegistryKnowsRowsBasesAndAnnotations) {
    struct Barrel : Crate {
        explicit Barrel(int litres = 0) : Litres(litres) {}
        static void Describe(TypeBuilder<Barrel>& type) {
            // A note given before any field belongs to the type, a later one to the field before
            // it. `Litres` therefore carries 1 and 'l', and "class" stays with Barrel.
            type.Base<Crate>()
                .Annotate(std::string("class"))
                .Transient("Litres", &Barrel::Litres)
                .Annotate(1)
                .Annotate('l');
        }
        int Litres;
    };
    TypeRegistry::Get().AddRow<Barrel>("Keg", 50).Title("A keg");

    std::shared_ptr<Cargo> keg;
    FromJson(keg, Json::Parse(R"({"type": "Keg", "Size": 2})"));
    const auto copy = Clone(*keg);

    EXPECT_EQ(copy->GetType().Title, "A keg");
    EXPECT_EQ(copy->Weight(), 20);
    const FieldInfo& litres = *copy->GetType().AllFields().back();
    // "Litres" is not in the JSON. The 50 comes from the row's constructor argument, and the clone
    // has it as well.
    EXPECT_EQ(*static_cast<int*>(litres.AddressIn(*copy)), 50);
    EXPECT_EQ(std::any_cast<char>(litres.Notes.All().at(1)), 'l');
    EXPECT_EQ(*litres.DeclaringType->Notes.Find<std::string>(), "class");
    EXPECT_EQ(TypeRegistry::Get().DerivedFrom(TypeOf<Crate>()).size(), 2u);
}

TEST_F(ContentTest, PreferencesSurviveARestartAndADamagedFileIsSetAside) {
    PreferenceStore::SetInt("Bloom", 2);
    Restart();
    EXPECT_EQ(PreferenceStore::GetInt("Bloom"), 2);

    const std::string path = Options.DataFolder + "/preferences.json";
    // Cut off in the middle of a value, so it cannot be parsed. After the restart the preferences
    // start empty, and the damaged text is kept under another name, untouched by the new `SetInt`.
    WriteFileAtomically(path, "{\"Bloom\": ");
    Restart();
    EXPECT_EQ(PreferenceStore::GetInt("Bloom"), 0);
    PreferenceStore::SetInt("Bloom", 1);
    EXPECT_TRUE(TakeLog("set aside"));
    EXPECT_EQ(ReadFile(path + ".damaged"), "{\"Bloom\": ");
}

TEST_F(ContentTest, NothingCanBePutInsideATemplate) {
    const auto truck = Assets::Load<ObjectTemplate>("templates/truck");
    EXPECT_THROW(truck->Instantiate({.Parent = truck->Root()}), std::logic_error);
    EXPECT_THROW(SceneObject::Create("Stowaway")->SetParent(truck->Root()), std::logic_error);
    EXPECT_EQ(truck->Root()->ChildCount(), 1);
}

}  // namespace
}  // namespace platform
