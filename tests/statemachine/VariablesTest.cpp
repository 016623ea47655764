/*
 * Checks the variables of state machines at two levels: the game-wide values behind an asset and
 * the values that a StateMachineRunner holds for one object. The fixture provides content as JSON
 * and restarts the engine on it; the tests then set values through assets, runners or property
 * fields and read them back another way. Change callbacks and Step instructions both write to one
 * trail, which TakeTrail hands over and empties, so an expected list covers just what happened
 * since the last call. Tests about saving go through the SaveLoadManager and restart the engine
 * between saving and loading.
 */
#include "platform/scripting/saving/SaveLoadManager.h"
#include "platform/scripting/saving/StorageFile.h"
#include "statemachine/RunTest.h"
#include "statemachine/nodes/VariableProperties.h"
#include "statemachine/variables/DetectorNameVariable.h"
#include "statemachine/variables/SaveRecords.h"
#include "statemachine/variables/StateMachineRepository.h"
#include "statemachine/variables/StateMachineVariablesManager.h"
#include "statemachine/variables/ValueLocalList.h"

namespace statemachine {
namespace {

/// Has the listed assets "world", which is saved, and "session", which is not.
class VariablesTest : public RunTest {
protected:
    VariablesTest() {
        // "score" is a plain value and "boss" a reference to an object, two kinds that loading
        // treats differently.
        Provide("world", R"({"m_SaveUniqueID": true, "m_NameList": {"score": 1, "boss": {"game-object": null}}})");
        Provide("session", R"({"m_NameList": {"score": 2}})");
        // The list begins with a null entry, so the fixture starts with a gap that the code
        // reading the list has to step over.
        Provide("settings/statemachine.assets",
                R"({"m_StateMachineAssets": {"m_StateMachineAssets": [null, "world", "session"]}})");
        // Comes last, so that the engine starts with the three contents above in place.
        Restart();
    }

    // Loads on every call instead of keeping a reference, because some tests restart the engine
    // midway and need the asset of the present engine.
    static Ref<StateMachineAsset> World() { return Assets::Load<StateMachineAsset>("world"); }
    static Ref<StateMachineAsset> Session() { return Assets::Load<StateMachineAsset>("session"); }

    // Takes the variables in either form of content: an object of names and values, or an array of
    // m_Name and m_Value entries. Only the array can clearly state the same name twice.
    Ref<StateMachineRunner> Runner(std::string_view variables) { return StateMachineRunner::On(Actor(variables)); }
    // Each call spawns a new object with the same save ID, so a Hero spawned after a restart is
    // matched with what an earlier one saved. The "." in "self" stands for the object itself.
    Ref<StateMachineRunner> Hero() {
        return StateMachineRunner::On(Spawn(R"({"name": "Hero", "components": [{"type": "StateMachineRunner",
            "m_SaveUniqueID": "hero", "m_Runtime": {"m_List": {"lives": 3, "self": {"game-object": "."}}}}]})"));
    }

    // Builds a value by the same route as content, through FromJson, so the tests also cover how
    // the fields are read.
    template <class T>
    static T Read(std::string_view json) {
        T value;
        FromJson(value, Json::Parse(json), "test", LiveReferences());
        return value;
    }
    /// A getter or setter field that names a variable of "world".
    template <class Field>
    static Field Property(std::string_view type, std::string_view name) {
        // The runner kinds get this reference to "world" too. A name such as "n", which "world"
        // does not declare, can then only come from the runner in the Args.
        const Json variable = Json::Object({{"m_Variable", "world"}, {"m_Name", name}});
        return Read<Field>(Json::Object({{"type", type}, {"m_Variable", variable}}).Dump());
    }

    // One callback object serves a whole test, so it can be registered in several places and
    // handed back to StopListening.
    VariableCallback m_Listener{[](const std::string& name) { Service<Trail>().push_back(name); }};
};

TEST_F(VariablesTest, PathsReachIntoOtherRunners) {
    // "health" is listed twice on purpose: the first entry counts, so reading it gives 10 and not
    // 99.
    const auto boss = Runner(R"([{"m_Name": "health", "m_Value": 10}, {"m_Name": "health", "m_Value": 99}])");
    const auto hero = Runner(R"({"foe": {"game-object": null}, "coins": 0})");
    // "foe" is still null, so the path ends early and yields an empty value instead of an error.
    EXPECT_TRUE(hero->Get("foe/health").IsNone());
    hero->Set("foe", Ref(&boss->Owner()));
    // Empty parts of a path are skipped, so "/foe//health" is read as "foe/health".
    EXPECT_EQ(hero->Get("/foe//health"), Value(10));
    // Unlike Get, Exists does not follow a path: it answers for the names of this runner alone.
    EXPECT_FALSE(hero->Exists("foe/health"));

    hero->Register(m_Listener);
    boss->Register(m_Listener);
    // Only the first two names lead to a variable, and the second is reported although the value
    // is 4 already. The empty paths, the unknown name and the path through the number "coins"
    // change nothing and report nothing.
    for (const char* name : {"foe/health", "foe/health", "", "/", "unheard", "coins/health"}) hero->Set(name, 4);
    // Both runners have the listener, yet each successful Set is reported once, under the path as
    // it was given to hero.
    EXPECT_THAT(TakeTrail(), ElementsAre("foe/health", "foe/health"));
    EXPECT_EQ(boss->Get("health"), Value(4));
}

TEST_F(VariablesTest, AContextWithARunnerHidesTheGameWideVariables) {
    const Ref<SceneObject> actor = Actor(R"({"score": 50})");
    // A context object without a runner leads to the game-wide values, so this Set changes what
    // World()->Get("score") returns.
    World()->Set("score", 7, SceneObject::Create("No runner"));
    EXPECT_EQ(World()->Get("score"), Value(7));
    EXPECT_EQ(World()->Get("score", actor), Value(50));
    // The runner of the actor has no "boss", and there is no falling back to the game-wide one: a
    // runner in the context replaces the whole set of names.
    EXPECT_FALSE(World()->Exists("boss", actor));
    EXPECT_EQ(World()->m_NameList.Find("score")->m_Value.Get(), Value(1)) << "the declaration never changes";

    // The graph now declares the same names, but it is not in the settings' list. Declaring a
    // variable is not enough to give it a game-wide value.
    m_Graph->m_NameList = World()->m_NameList;
    EXPECT_FALSE(m_Graph->Exists("score")) << "not listed";
    EXPECT_EQ(m_Graph->Title("score"), "");
}

TEST_F(VariablesTest, SavedVariablesComeBackAndReferencesStayAlive) {
    // Every value set before the save differs from its declared one (3, 1, 2 and null), so a value
    // that was not restored shows up below.
    Hero()->Set("lives", 1);
    World()->Set("score", 10);
    Session()->Set("score", 20);
    World()->Set("boss", Scene::Find("Hero"));
    SaveLoadManager::Instance()->Save();

    // Drops the values set so far, so that whatever differs from the declarations afterwards came
    // from the save.
    Restart();
    const Ref<SceneObject> boss = SceneObject::Create("Boss");
    // Set before the listener is registered, so this change is not in the trail and the only entry
    // expected there is the one that loading causes.
    World()->Set("boss", boss);
    World()->Register(m_Listener);
    SaveLoadManager::Instance()->Load();
    EXPECT_THAT(TakeTrail(), ElementsAre("score"));
    EXPECT_EQ(World()->Get("score"), Value(10));
    // A reference to an object is not restored: loading neither brings back the Hero that was
    // saved nor clears the Boss set since.
    EXPECT_EQ(World()->Get("boss"), Value(boss));
    // "session" is not marked as saved, so it is back at its declared 2 and not at 20.
    EXPECT_EQ(Session()->Get("score"), Value(2));

    // This Hero did not exist when Load ran. It still gets its saved 1 in place of the declared 3,
    // while "self" refers to the new object and not to the one that was saved.
    const auto hero = Hero();  // is loaded while it subscribes
    EXPECT_EQ(hero->Get("lives"), Value(1));
    EXPECT_EQ(hero->Get("self"), Value(Ref(&hero->Owner())));
}

TEST_F(VariablesTest, TheVariablesOfAGraphThatIsNoLongerListedStayInTheSaveUntilItIsListedAgain) {
    // Swaps the list of assets, then restarts and loads, in this order, since the new list has to
    // be there when the engine starts. The doubled braces are literal ones for Format; only {0} is
    // replaced.
    const auto listing = [&](std::string_view assets) {
        Provide("settings/statemachine.assets",
                Format(R"({{"m_StateMachineAssets": {{"m_StateMachineAssets": {0}}}}})", assets));
        Restart();
        SaveLoadManager::Instance()->Load();
    };
    World()->Set("score", 10);
    SaveLoadManager::Instance()->Save();

    listing(R"(["session"])");
    EXPECT_TRUE(TakeLog(StorageFile::Path() + ": the state machine \"world\" with saved variables is unknown"));
    // Saves while "world" is not listed. Its values have to be carried over into this save, or the
    // 10 expected at the end would be lost here.
    SaveLoadManager::Instance()->Save();
    SaveLoadManager::Instance()->Load();
    EXPECT_FALSE(TakeLog("\"world\"")) << "told once";

    // Once "world" is listed again, the value saved two saves ago reappears.
    listing(R"(["world", "session"])");
    EXPECT_EQ(World()->Get("score"), Value(10));
}

TEST_F(VariablesTest, TheManagerAndSavedRunnersAreSubscribersThatASaveManagerCanHandOn) {
    Hero();
    Runner("{}");
    Texts ids;
    for (const auto& subscription : SaveLoadManager::Instance()->Subscriptions()) {
        ids.push_back(subscription.Subscriber->SaveID());
    }
    // A superset is enough, because other parts of the engine may subscribe as well, and the order
    // does not matter.
    EXPECT_THAT(ids, testing::IsSupersetOf({"state-machine-name-variables", "hero"}));
}

TEST_F(VariablesTest, WhatIsSavedFollowsTheFlagsAndThePresentList) {
    const auto manager = StateMachineVariablesManager::Instance();
    const auto groups = [&](bool all) {
        // Count is called within the same expression, while the returned data is still held.
        return static_cast<SaveGroupNameVariables&>(*manager->GetSaveData(all)).Count();
    };
    // Only "world" carries the flag for saving, and the null entry in the list adds no group.
    EXPECT_EQ(groups(false), 1);
    // Takes "world" off the list while the engine runs. "session" remains but is not flagged, so
    // nothing is left to save.
    StateMachineRepository::Get()->m_StateMachineAssets.Set({Session()});
    EXPECT_EQ(groups(false), 0);
    // Asking for all passes over both the flag and the present list: "session" counts without a
    // flag, and "world" counts though it was just taken off.
    EXPECT_EQ(groups(true), 2);

    const auto unsaved = Runner(R"({"lives": 9})");
    const auto hero = Hero();
    // A runner that is not marked as saved has no data to give, even when all is asked for.
    EXPECT_EQ(unsaved->GetSaveData(true), nullptr);
    // Loading into such a runner succeeds but changes nothing: "lives" stays 9 and does not become
    // the 3 of hero.
    EXPECT_TRUE(unsaved->OnLoad(hero->GetSaveData(false)).Result());
    EXPECT_EQ(unsaved->Get("lives"), Value(9));
    // Data of the wrong kind is refused with false, in both directions: the manager's groups for a
    // runner, and a runner's data for the manager.
    EXPECT_FALSE(hero->OnLoad(manager->GetSaveData(true)).Result());
    EXPECT_FALSE(manager->OnLoad(hero->GetSaveData(true)).Result());

    // The unknown group "gone" and the unknown variable "old" both stand before the entry that
    // matters. Each is passed over without ending the load, so "score" still becomes 5, and the
    // result is true.
    EXPECT_TRUE(manager
                    ->OnLoad(Read<std::shared_ptr<SaveGroupNameVariables>>(R"({"m_Groups": [{"m_ID": "gone"},
        {"m_ID": "session", "m_Data": {"m_Variables": [{"m_Name": "old", "m_Value": 1}, {"m_Name": "score", "m_Value": 5}]}}]})"))
                    .Result());
    EXPECT_EQ(Session()->Get("score"), Value(5));
}

TEST_F(VariablesTest, ADetectorSubscribesOnceAndLeavesWhereItJoined) {
    const auto first = Runner(R"({"y": 0, "z": 0})"), second = Runner(R"({"y": 0})");
    DetectorStateMachine detector;
    // The detector listens for one name only. Given the path "x/y", it answers when "y" is set on
    // the runner that it has joined.
    FromJson(detector, Json::Parse(R"({"m_Variable": "world", "m_When": "Name", "m_Name": "x/y"})"), "",
             LiveReferences());
    const VariableCallback other([](const std::string&) { Service<Trail>().push_back("other"); });
    // One detector serves two callbacks, each with a runner of its own.
    detector.StartListening(m_Listener, first->Owner());
    detector.StartListening(other, second->Owner());
    first->Set("y", 1);
    // "z" is not the name the detector waits for, so this leaves no entry.
    first->Set("z", 1);
    second->Set("y", 1);
    EXPECT_THAT(TakeTrail(), ElementsAre("y", "other"));

    // StopListening is given no object, so the detector itself has to remember which runner each
    // callback joined.
    detector.StopListening(m_Listener);
    detector.StopListening(other);
    EXPECT_FALSE(first->EventChange.HasSubscribers());
}

TEST_F(VariablesTest, VariableEventsFireOnEverySetWhileTheirTriggerIsEnabled) {
    // Two triggers on one object, told apart by their marks: one listens to the asset, the other
    // to the runner of its object. Alarm has no runner at first, so the second listens to the
    // game-wide variables instead.
    const Ref<SceneObject> alarm = Spawn(R"({"name": "Alarm", "components": [
        {"type": "Trigger", "m_Instructions": [{"type": "Step", "Mark": "asset"}],
         "m_TriggerEvent": {"type": "EventOnVariableStateMachineChange", "m_Variable": {"m_Variable": "world"}}},
        {"type": "Trigger", "m_Instructions": [{"type": "Step", "Mark": "no runner"}],
         "m_TriggerEvent": {"type": "EventOnVariableStateMachineRunnerChange", "m_Variable": {"m_Variable": "world"}}}]})");
    // Sets the value that "score" already has: the events follow each Set, not each difference.
    World()->Set("score", 1);
    EXPECT_THAT(TakeTrail(), ElementsAre("asset", "no runner"));

    alarm->AddComponent<StateMachineRunner>();
    // Switching the object off and on makes its triggers subscribe anew. The second one now finds
    // the runner and no longer hears changes to "world".
    alarm->SetActive(false);
    alarm->SetActive(true);
    World()->Set("score", 1);
    EXPECT_THAT(TakeTrail(), ElementsAre("asset"));
}

TEST_F(VariablesTest, PropertiesWriteAndReadEachKind) {
    const auto runner = Runner(R"({"n": 0, "b": false, "t": "", "v": [0, 0, 0], "c": {"color": "#000000"},
                                   "o": {"game-object": null}, "m": {"material": null}})");
    // Self is the owner of the runner, which is where the runner properties look up their
    // variables.
    const Args args(runner->Owner());
    // Each case names a variable, a setter, a getter and a value that differs from the one the
    // variable starts with, so a setter without effect cannot pass.
    const std::tuple<const char*, const char*, const char*, Value> cases[] = {
        {"n", "SetNumber", "GetDecimal", 2.5},
        {"b", "SetBool", "GetBool", true},
        {"t", "SetString", "GetString", "hello"},
        {"v", "SetVector3", "GetPosition", Vector3{90, 0, 0}},
        {"c", "SetColor", "GetColor", Color::Red},
        {"o", "SetSceneObject", "GetSceneObject", args.Self},
        {"m", "SetMaterial", "GetMaterial", Assets::Load<Material>("materials/track/grass")},
    };
    for (const auto& [name, setter, getter, value] : cases) {
        const auto place = Property<AnySetterField>(Format("{0}StateMachineRunner", setter), name);
        place.Set(value, args);
        // A setter field can read as well; the getter below has to find the same value by its own
        // way.
        EXPECT_EQ(place.Get(args), value) << setter;
        EXPECT_EQ(Property<AnyGetterField>(Format("{0}StateMachineRunner", getter), name).Get(args), value) << getter;
    }

    // Reads "v", left at (90, 0, 0) by the cases above, as a rotation. As Euler angles, 90 degrees
    // about x turns forward (0, 0, 1) to (0, -1, 0); as a direction, it makes forward point along
    // x, to (1, 0, 0).
    const auto turn = [&](const char* type) {
        return Property<RotationGetterField>(type, "v").Get(args) * Vector3::Forward;
    };
    EXPECT_TRUE(support::Near(turn("GetRotationEulerStateMachineRunner"), {0, -1, 0}));
    EXPECT_TRUE(support::Near(turn("GetRotationDirectionStateMachineRunner"), {1, 0, 0}));
    // When the kinds do not match, a number read from the text "hello" is 0. For text read from
    // the number 2.5, the getter gives an empty string but the setter gives "2.5".
    EXPECT_EQ(Property<NumberSetterField>("SetNumberStateMachineRunner", "t").Get(args), 0);
    EXPECT_EQ(Property<TextGetterField>("GetStringStateMachineRunner", "n").Get(args), "");
    EXPECT_EQ(Property<TextSetterField>("SetStringStateMachineRunner", "n").Get(args), "2.5");
    // Self has a runner without "score", yet the asset's getter returns the game-wide 1, so it
    // does not look at the runner.
    EXPECT_EQ(Property<NumberGetterField>("GetDecimalStateMachine", "score").Get(args), 1);
    // With empty Args there is no runner to ask, and the runner's getter falls back to "world".
    EXPECT_EQ(Property<NumberGetterField>("GetDecimalStateMachineRunner", "score").Get({}), 1);
}

TEST_F(VariablesTest, TheListGetterPicksFromTheListThatAVariableNames) {
    // The variable "members" holds no object but a list component, here the one beside the runner.
    // The getter thus takes two steps: from the variable to the list, then from the list to an
    // element.
    const Ref<SceneObject> squad = Spawn(R"({"name": "Squad", "children": [{"name": "Scout"}], "components": [
        {"type": "LocalListVariables", "m_Elements": [{"game-object": "./Scout"}, 5]},
        {"type": "StateMachineRunner", "m_Runtime": {"m_List": {"members": {"local-list-variables": "."}}}}]})");
    // No way of picking is given, so the default applies, which the display text shows as First.
    const auto first = Property<SceneObjectGetterField>("GetSceneObjectStateMachineList", "members");
    EXPECT_EQ(first.Get(*squad), squad->Find("Scout"));
    EXPECT_EQ(first.ToString(), "members[First]");

    ValueLocalList list(squad->GetComponent<LocalListVariables>());
    EXPECT_EQ(list.ToString(), "Squad");
    // A scene object is not a list, even if it carries one: setting it leaves the value empty.
    list.Set(squad);
    EXPECT_EQ(list.ToString(), "(none)");
}

TEST_F(VariablesTest, ItemsAndParticularItemsAreKeptInVariables) {
    Provide("key", R"({"Title": "Key"})");
    const Ref<Item> key = Assets::Load<Item>("key");
    const std::shared_ptr<RuntimeItem> thisKey = RuntimeItem::Create(key);
    const Args args(Actor(R"({"kind": {"item": null}, "held": {"runtime-item": null}})"));
    // Reads a particular item from "held" and returns the kind of item it is. While "held" is
    // null, so is the result.
    const auto kindOfHeld = Property<ItemGetterField>("GetItemStateMachineRunnerFromRuntimeItem", "held");
    EXPECT_FALSE(kindOfHeld.Get(args));

    Property<ItemSetterField>("SetItemStateMachineRunner", "kind").Set(key, args);
    Property<RuntimeItemSetterField>("SetRuntimeItemStateMachineRunner", "held").Set(thisKey, args);
    EXPECT_EQ(Property<ItemGetterField>("GetItemStateMachineRunner", "kind").Get(args), key);
    EXPECT_EQ(Property<RuntimeItemGetterField>("GetRuntimeItemStateMachineRunner", "held").Get(args), thisKey);
    // The kind is found through thisKey, since "held" stores the particular item and not the
    // asset.
    EXPECT_EQ(kindOfHeld.Get(args), key);
}

TEST_F(VariablesTest, DisplayTexts) {
    EXPECT_EQ(Property<NumberGetterField>("GetDecimalStateMachine", "score").ToString(), "world[score]");
    // Without a variable name the brackets are left out as well.
    EXPECT_EQ(Property<NumberGetterField>("GetDecimalStateMachine", "").ToString(), "world");
    // Created in code and not read from content, so it has neither an asset nor a name.
    const NumberGetterField blank = StateMachineGetter<NumberKind, FieldGetStateMachine>::Create();
    EXPECT_EQ(blank.ToString(), "(none)");
    EXPECT_EQ(blank.Source()->GetType().Name, "GetDecimalStateMachine");
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // comma between the template arguments.
    EXPECT_EQ((StateMachineSetter<BoolKind, FieldSetStateMachineRunner>::Create().ToString()), "(none)");
    EXPECT_NE(IconStateMachineOverlayRed(ColorTheme::Type::TextLight).Bytes(), StateMachineSettings().Icon().Bytes());
    // A bare type name in a list stands for an instruction with all its fields at their defaults.
    EXPECT_EQ(Read<InstructionList>(R"(["InstructionStateMachineRunNode"])").Get(0)->Title(),
              "Run (none) from (none) on Target");
}

TEST_F(VariablesTest, PickerTexts) {
    struct Row {
        const char* type;
        const char* title;
        const char* category;
        const char* description;
    };
    const Row rows[] = {
        {"OrreryGames.StateMachine.Runtime.GetAudioClipStateMachine", "State Machine Variable",
         "Variables/State Machine Variable", "Returns the Audio Clip value of a State Machine Variable"},
        {"OrreryGames.StateMachine.Runtime.SetNumberStateMachineRunner", "State Machine Runner Variable",
         "Variables/State Machine Runner Variable", "Sets the numeric value of a State Machine Runner Variable"},
        {"OrreryGames.StateMachine.Runtime.GetRotationEulerStateMachineRunner", "Euler State Machine Runner Variable",
         "Variables/Euler State Machine Runner Variable",
         "Returns the euler rotation value of a State Machine Runner Variable"},
        {"OrreryGames.StateMachine.Runtime.GetRotationDirectionStateMachine", "Direction State Machine Variable",
         "Variables/Direction State Machine Variable",
         "Returns the direction vector value of a State Machine Variable"},
        {"OrreryGames.StateMachine.Runtime.GetSceneObjectStateMachineList", "State Machine List Variable",
         "Variables/State Machine List Variable",
         "Returns the Scene Object value of a State Machine Runner List Variable"},
        {"OrreryGames.StateMachine.Runtime.Variables.GetSceneObjectStateMachineRunner", "State Machine Runner Variable",
         "Variables/State Machine Runner Variable",
         "Returns the Scene Object value of a State Machine Runner Variable"},
        {"OrreryGames.StateMachine.Runtime.Variables.GetNodeStateMachine", "State Machine Node",
         "State Machine/State Machine Node", "Returns a node of a State Machine Variable"},
        {"OrreryGames.StateMachine.Runtime.Inventory.GetItemStateMachineRunnerFromRuntimeItem",
         "State Machine Runner Variable from Runtime Item", "Variables/State Machine Runner Variable from Runtime Item",
         "Returns the Item value of a State Machine Runner Variable with a Runtime Item"},
        {"OrreryGames.StateMachine.Runtime.Inventory.SetRuntimeItemStateMachine", "State Machine Variable",
         "State Machine Variable", "Sets the Item value on a State Machine Variable"},
    };
    // The texts are compared whole, as they are not all built alike: the node getter, for one, is
    // filed under "State Machine/" and not under "Variables/".
    for (const Row& row : rows) {
        const TypeInfo* type = TypeRegistry::Get().Find(row.type);
        // Has to stop the test when the type is missing, as the checks below dereference the
        // pointer. Those only report, and let the other rows run.
        ASSERT_TRUE(type) << row.type;
        EXPECT_EQ(type->Title, row.title) << row.type;
        EXPECT_EQ(type->Category, row.category) << row.type;
        EXPECT_EQ(type->Description, row.description) << row.type;
    }
}

TEST_F(VariablesTest, ScriptsControlNodesInTheContextOfTheirTarget) {
    // The Step waits, so the node keeps running while the table below is worked through.
    Provide("guard", R"({"nodes": [{"type": "ActionsNode", "GUID": "patrol", "nodeCustomName": "Patrol",
                                   "instructions": [{"type": "Step", "Wait": 5}]}]})");
    const Ref<SceneObject> guard =
        Spawn(R"({"name": "Guard", "components": [{"type": "StateMachineRunner", "stateMachineAsset": "guard"}]})");
    // Self is the guard with the runner, and Target is another object, so the two roles can be
    // told apart.
    const Args args(guard, Actor());
    const auto node = [](std::string_view type) {
        // Types with a field m_Target act on a runner, here that of Self; the others name the
        // asset directly. The result is a list of one, which can be read as instructions or as
        // conditions.
        const bool isOnRunner = TypeRegistry::Get().Find(type)->FindField("m_Target");
        return Json::Array(
                   {Json::Object({{"type", type},
                                  {"m_Node", "patrol"},
                                  {isOnRunner ? "m_Target" : "m_StateMachine", isOnRunner ? "@self" : "guard"}})})
            .Dump();
    };
    const auto holds = [&](std::string_view type) { return Read<ConditionList>(node(type)).Check(args); };

    // After each instruction: running and enabled on the runner, then on the asset.
    const std::pair<const char*, std::array<bool, 4>> steps[] = {
        {"InstructionStateMachineRunNode", {true, true, true, true}},
        {"InstructionStateMachineAssetStopNode", {true, true, true, true}},
        {"InstructionStateMachineDisableNode", {false, false, true, true}},
        {"InstructionStateMachineEnableNode", {true, true, true, true}},
        {"InstructionStateMachineAssetDisableNode", {true, false, false, false}},
        {"InstructionStateMachineAssetEnableNode", {true, true, true, true}},
        {"InstructionStateMachineStopNode", {false, true, false, true}},
        {"InstructionStateMachineAssetRunNode", {false, true, false, true}},
    };
    // The steps share one state, so their order matters. Disabling on the runner turns both of its
    // answers false while the asset's stay true, and enabling makes the node run again without a
    // new Run. Disabling on the asset also shows on the runner as not enabled, though the node
    // still runs there.
    for (const auto& [instruction, expected] : steps) {
        // The instruction is done at once: it starts the node and does not wait for the node's
        // Step.
        EXPECT_TRUE(Read<InstructionList>(node(instruction)).Run(args).IsDone());
        const std::array answers{holds("ConditionStateMachineRunnerNodeRunning"),
                                 holds("ConditionStateMachineRunnerNodeEnabled"),
                                 holds("ConditionStateMachineNodeRunning"), holds("ConditionStateMachineNodeEnabled")};
        EXPECT_EQ(answers, expected) << instruction;
    }
    // Running the node put no BaseActions on the guard, although the guard has the runner.
    EXPECT_FALSE(guard->GetComponent<BaseActions>()) << "the Target was the context";

    // Run with default fields and empty Args, so there is neither a state machine nor a runner to
    // work on. That must end in a message and not in a crash.
    Read<InstructionList>(R"(["InstructionStateMachineAssetRunNode", "InstructionStateMachineRunNode"])").Run({});
    EXPECT_TRUE(TakeLog("Run State Machine Node: State Machine is null"));
    // Finds the node by its custom name "Patrol", whereas the instructions above name it by its
    // GUID "patrol".
    EXPECT_EQ(
        Read<FieldGetNodeStateMachine>(R"({"m_StateMachine": "guard", "m_Name": "Patrol"})").Get<ActionsNode>()->GUID,
        "patrol");
}

}  // namespace
}  // namespace statemachine
