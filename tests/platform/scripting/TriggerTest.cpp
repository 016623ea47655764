/*
 * Runs whole scripts, from an event through a trigger to its list of instructions, mostly written
 * as the JSON that content would use. Two small events defined here let a test start a list on
 * demand or while its object is being destroyed. The tests then move time forward and judge by the
 * log, the scene or the text of a label. The last ones feed in scripts that would run without end
 * and check that a limit stops them.
 */
#include "ScriptTest.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scripting/InputSource.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

struct Bell {
    Signal<int> Rung;
};

// Subscribes on enabling and never unsubscribes here, so dropping the subscription on disabling is
// left to the base class.
class EventOnBell : public Event {
    void OnEnable() override { FireOn(Service<Bell>().Rung); }
};

// Fires while its owner is being destroyed, to start a list at the last possible moment.
class EventOnFarewell : public Event {
    void OnDestroy() override { Fire(); }
};

class TriggerTest : public ScriptTest {
protected:
    TriggerTest() { Register<EventOnBell, EventOnFarewell>(); }

    static void Ring() { Service<Bell>().Rung.Raise(1); }
    // Runs a frame after the change so that the input is taken in before the test goes on; a value
    // of 0 releases the control.
    void Press(const std::string& control, float value) {
        Service<InputFeed>().Set(control, value);
        RunFrames();
    }
};

TEST_F(TriggerTest, IgnoresItsEventWhileItIsExecuting) {
    const auto trigger = AddTrigger(R"("EventOnBell")", List({Say("a"), Pause(1)}));
    trigger->EventBeforeExecute.Subscribe([&] { Log::Info("<{0}", trigger->IsExecuting()); });
    trigger->EventAfterExecute.Subscribe([&] { Log::Info(">{0}", trigger->IsExecuting()); });
    Ring();
    // Falls into the one-second pause of the first run and is dropped, not queued: the log would
    // otherwise hold another "a" before ">False".
    Ring();
    RunSeconds(1);
    Ring();
    // The flag is already true before the first instruction and already false when the after-event
    // is raised.
    EXPECT_EQ(Heard(), "<Truea>False<Truea");
}

TEST_F(TriggerTest, AFailingInstructionIsLoggedFailsTheTaskAndLeavesTheTriggerUsable) {
    const auto trigger = AddTrigger(R"("EventOnBell")", List({Say("a"), R"("InstructionFail")", Say("b")}));
    Ring();
    // The pattern must match the whole error text, so there is exactly one line and it begins with
    // the name of the object.
    EXPECT_THAT(Errors(), testing::MatchesRegex("Holder[^\n]*out of order\n"));
    EXPECT_TRUE(TakeLog("out of order"));
    // A direct Execute hands the failure to its caller through the task. Both runs say "a" and
    // neither gets to "b".
    EXPECT_TRUE(trigger->Execute().TakeFailure());
    EXPECT_EQ(Heard(), "aa");
}

TEST_F(TriggerTest, AnEventListensExactlyWhileItsTriggerIsEnabled) {
    const auto trigger = AddTrigger(R"("EventOnBell")", List({Say("a")}));
    trigger->SetEnabled(false);
    Ring();
    trigger->SetEnabled(true);
    Ring();
    Destroy(trigger->Owner());
    // Lets the destruction take effect before the last ring, which then must find no listener.
    RunFrames();
    Ring();
    EXPECT_EQ(Heard(), "a");
}

TEST_F(TriggerTest, AListThatRunsOnDestructionStillHasItsSelf) {
    const std::string sayName = R"({"type": "InstructionLog", "m_Text": {"type": "GetSceneObjectSelf"}})";
    // The first instruction still runs with its object as self, but even a pause of zero seconds
    // suspends the list, and it does not resume once the object is gone.
    Destroy(AddTrigger(R"("EventOnFarewell")", List({sayName, Pause(0), Say("late")}))->Owner());
    RunFrames(3);
    EXPECT_EQ(Heard(), "Holder");
}

TEST_F(TriggerTest, AnIntervalDoesNotDrift) {
    AddTrigger(R"({"type": "EventOnInterval", "m_Seconds": 0.11})", List({Say("a")}));
    RunSeconds(11);
    // 0.11 seconds is 6.6 frames. Restarting the count at each firing would round up to 7 frames
    // and give 94 in 660 frames; carrying the remainder over gives 100.
    EXPECT_EQ(Heard().size(), 100u);
}

TEST_F(TriggerTest, AnyOfSeveralBindingsFiresAnInputEvent) {
    const auto trigger =
        AddTrigger(R"({"type": "EventOnInput", "m_Button": ["<Keyboard>/e", "<Keyboard>/f"]})", List({Say("a")}));
    Press("<Keyboard>/e", 1);
    // The release makes the later press of the same key a new one, so only the disabled trigger
    // can keep it silent.
    Press("<Keyboard>/e", 0);
    Press("<Keyboard>/f", 1);
    trigger->SetEnabled(false);
    Press("<Keyboard>/e", 1);
    EXPECT_EQ(Heard(), "aa");
}

TEST_F(TriggerTest, AValueFieldReadsItsStrongestSource) {
    // The raw string needs a delimiter of its own because the processor text contains a
    // parenthesis followed by a quote, which would end a plain one.
    Provide("input/test", R"json({"Maps": [{"Name": "M", "Actions": [{"Name": "Zoom", "Type": "Value",
        "Bindings": [{"Path": "<Keyboard>/z", "Processor": "ScaleVector2(x=3,y=1)"}]}]}]})json");
    const auto zoom = FloatSourceField::FromText(
        R"([{"Negative": "<Keyboard>/a", "Positive": "<Keyboard>/d"}, {"Asset": "input/test", "Action": "Zoom"}])");
    zoom.OnStartup();
    Press("<Keyboard>/a", 1);
    EXPECT_EQ(zoom.Read(), -1);
    Press("<Keyboard>/z", 1);
    // The first key is still held and gives -1, but the action gives 1 scaled by 3, and the value
    // of greater magnitude wins over the order of the list.
    EXPECT_EQ(zoom.Read(), 3);
}

TEST_F(TriggerTest, AVolumeNoticesOnlyTheObjectThatItWaitsFor) {
    // The collider sits on a child and the body on the root; the log must name the root, "Hero",
    // as the target, not "Body".
    const auto visitor = [&](const std::string& nameAndTag) {
        return Spawn("{" + nameAndTag +
                     R"(, "position": [9, 0, 0], "components": [{"type": "Rigidbody", "IsKinematic": true}],
            "children": [{"name": "Body", "components": [{"type": "SphereCollider"}]}]})");
    };
    const auto hero = visitor(R"("name": "Hero", "tag": "Player")");
    const auto crate = visitor(R"("name": "Crate")");
    Spawn(R"({"name": "Zone", "components": [{"type": "BoxCollider", "IsTrigger": true},
        {"type": "Trigger", "m_TriggerEvent": {"type": "EventOnTriggerEnter", "m_Object": "@player"},
         "m_Instructions": [{"type": "InstructionLog", "m_Text": {"type": "GetSceneObjectTarget"}}]},
        {"type": "Trigger", "m_TriggerEvent": "EventOnTriggerExit", "m_Instructions": )" +
          List({Say("-out")}) + "}]}");
    // The crate goes in first and must not set off the enter trigger, which waits for the player.
    // The exit trigger names no object, so the crate sets it off on leaving.
    crate->SetPosition({});
    RunFrames(3);
    hero->SetPosition({});
    RunFrames(3);
    crate->SetPosition({9, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Heard(), "Hero-out");
}

TEST_F(TriggerTest, AVolumeKeepsNoticingAVisitorThatStaysInsideIt) {
    const auto hero = Spawn(R"({"name": "Hero", "tag": "Player", "components": [
        {"type": "Rigidbody", "IsKinematic": true}, {"type": "SphereCollider"}]})");
    Spawn(R"({"name": "Zone", "components": [{"type": "BoxCollider", "IsTrigger": true},
        {"type": "Trigger", "m_TriggerEvent": {"type": "EventOnTriggerStay", "m_Object": "@player"},
         "m_Instructions": )" +
          List({Say("in"), Pause(0.5)}) + "}]}");
    // Runs begin at about 0, 0.5 and 1 second, which makes three; the third is still pausing when
    // the hero leaves, and no fourth follows.
    RunSeconds(1.2);
    hero->SetPosition({9, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(Heard(), "ininin") << "once at once, and again after each run, while it stays";
}

TEST_F(TriggerTest, ACopyOfATemplateScriptsItsOwnParts) {
    Provide("templates/sign",
            R"({"name": "Sign", "children": [{"name": "Label", "components": [{"type": "TextLabel"}]}],
        "components": [{"type": "LocalNameVariables", "m_Variables": {"label": {"game-object": "./Label"}}},
        {"type": "Trigger", "m_TriggerEvent": "EventOnStart", "m_Instructions": [
            {"type": "InstructionSetText", "m_Label": {"variable": "label"}, "m_Text": {"type": "GetStringFormat",
             "m_Format": "{0} m {9}", "m_Values": [{"type": "GetDecimalDistance", "m_From": "./Label", "m_To": [0, 0, 0]}]}},
            {"type": "InstructionCall", "m_On": "./Label", "m_Operation": {"call": "SceneObject.SetActive", "argument": false}}]}]})");
    AddTrigger(R"("EventOnEnable")", R"([{"type": "InstructionInstantiate", "m_Template": "templates/sign",
        "m_At": {"Position": [3, 0, 4]}}])");
    RunFrames();
    // The script switches its own label off, so a search of active objects alone would miss it.
    const Ref<SceneObject> label = Scene::Find("Sign/Label", Search::IncludeInactive);
    // The sign stands at (3, 0, 4), 5 from the origin. Index 9 has no value, so its placeholder
    // stays in the text as written.
    EXPECT_EQ(label->GetComponent<TextLabel>()->Text, "5 m {9}");
    EXPECT_FALSE(label->IsActiveSelf());
}

TEST_F(TriggerTest, ATextThatIsSetAgainIsTheNewTextAlone) {
    const auto label = Spawn(R"({"name": "Label", "components": [{"type": "TextLabel"}]})");
    const auto setText = Read<InstructionList>(R"([{"type": "InstructionSetText", "m_Label": "Label",
        "m_Text": {"type": "GetStringFormat", "m_Format": "Beacon  {0} m  ahead",
        "m_Values": [{"type": "GetDecimalDistance", "m_From": "Label", "m_To": [0, 0, 0]}]}}])");
    // Runs the same list with a long result and then a short one, so that leftovers of the first
    // would show. A float holds 1234567 exactly, so every digit can be compared.
    for (const auto& [z, text] : {std::pair{1234567, "Beacon  1234567 m  ahead"}, {5, "Beacon  5 m  ahead"}}) {
        label->SetPosition({0, 0, float(z)});
        setText.Run({});
        EXPECT_EQ(label->GetComponent<TextLabel>()->Text, text);
    }
}

TEST_F(TriggerTest, AScriptWaitsForADoorRunsItsActionsAndLeavesTheScene) {
    Provide("scenes/next", R"({"objects": []})");
    Provide("scenes/hall", R"({"objects": [
        {"name": "Door", "active": false, "position": [4, 0, 0], "components": [{"type": "Actions", "m_Instructions": [
            {"type": "InstructionPlace", "m_SceneObject": "@self", "m_At": "."}, "InstructionWait"]}]},
        {"name": "Guest", "components": [{"type": "Trigger", "m_TriggerEvent": "EventOnFrame", "m_Instructions": [
            {"type": "InstructionWaitUntil", "m_Conditions": [{"type": "ConditionIsActive", "m_SceneObject": "Door"}]},
            {"type": "InstructionRunActions", "m_Actions": "Door"},
            {"type": "InstructionLoadScene", "m_Scene": "next"}]}]}]})");
    Scene::Load("hall");
    RunSeconds(2);
    // The door is still inactive, so after two seconds the guest's list has not got past its first
    // instruction.
    EXPECT_EQ(Scene::Find("Guest")->Position().x, 0);

    Read<InstructionList>(R"([{"type": "InstructionSetActive",
        "m_SceneObject": {"type": "GetSceneObjectFind", "m_Path": "Door"}}])")
        .Run({});
    RunSeconds(0.9);
    // Run from the guest's list, the door's actions take "@self" to be the guest, while "." is the
    // door's own place, at x = 4.
    EXPECT_EQ(Scene::Find("Guest")->Position().x, 4);
    RunSeconds(0.2);
    // The door's list ends with a wait of default length, and the guest's list awaits it: still in
    // the hall after 0.9 seconds, in the next scene after 1.1.
    EXPECT_EQ(Scene::Name(), "next");
}

TEST_F(TriggerTest, ASceneThatAScriptCannotLoadIsLoggedAgainstTheObjectWhoseListAsked) {
    Provide("scenes/hall", R"({"objects": [{"name": "Guest", "components": [{"type": "Trigger",
        "m_TriggerEvent": "EventOnEnable", "m_Instructions": [{"type": "InstructionLoadScene", "m_Scene": "../../x"}]}]}]})");
    Scene::Load("hall");
    RunFrames();
    // A path that climbs out of the content folder is refused by name; the current scene must stay
    // loaded.
    EXPECT_EQ(Errors(), "Guest: \"scenes/../../x\" is not a name inside the content folder\n");
    LogEntries.clear();
    EXPECT_EQ(Scene::Name(), "hall");
}

TEST_F(TriggerTest, ActionsThatRunThemselvesAreStoppedAndStayUsable) {
    const std::string awaited = R"({"type": "InstructionRunActions", "m_Actions": "@self"})";
    const std::string called = R"({"type": "InstructionCall", "m_Operation": {"call": "Actions.Run"}})";
    // The lists with two entries matter most: if each level went on to its second entry after the
    // stop, the work would double per level, up to 2^300 runs. No frame runs here, so the whole
    // chain must unwind inside Run.
    for (const std::string& list : {List({awaited}), List({awaited, awaited}), List({called, called})}) {
        const auto actions = Add<Actions>(R"("m_Instructions": )" + list);
        EXPECT_TRUE(actions->Run().IsDone());
        EXPECT_TRUE(TakeLog("Holder: scripts ran one another more than 300 deep")) << list;
        EXPECT_FALSE(actions->IsRunning());
    }
    // An unrelated list must still run, so the count of nested scripts has to be back down after
    // each stop.
    Read<InstructionList>(List({Say("a")})).Run({});
    EXPECT_EQ(Heard(), "a");
}

TEST_F(TriggerTest, ATemplateThatKeepsCopyingItselfIsStopped) {
    // Each case meets another limit: enabling runs a script inside a script, a parent of "@self"
    // deepens the hierarchy, and copies without a parent only bring more start hooks.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"EventOnEnable", "null", "scripts ran one another"},
        {"EventOnStart", R"("@self")", "nested more than 500 deep"},
        {"EventOnStart", "null", "start hooks brought more than"},
    };
    for (const auto& [event, parent, message] : cases) {
        Provide("templates/weed", Format(R"({{"components": [{{"type": "Trigger", "m_TriggerEvent": "{0}",
            "m_Instructions": [{{"type": "InstructionInstantiate", "m_Template": "templates/weed",
                                 "m_Parent": {1}}}]}}]}})",
                                         event, parent));
        // Clears away the copies of the previous case; the template text is provided before and
        // has to survive this.
        Restart();
        Spawn(R"({"template": "templates/weed"})");
        RunFrames(2);
        EXPECT_TRUE(TakeLog(message)) << message;
    }
}

// Each copy destroys itself on enabling and makes the next while dying, so without a limit the
// clearing of doomed objects would never finish.
TEST_F(TriggerTest, ATemplateThatReplacesItselfAsItDiesIsStopped) {
    Provide("templates/phoenix", R"({"components": [
        {"type": "Trigger", "m_TriggerEvent": "EventOnEnable", "m_Instructions": ["InstructionDestroy"]},
        {"type": "Trigger", "m_TriggerEvent": "EventOnFarewell",
         "m_Instructions": [{"type": "InstructionInstantiate", "m_Template": "templates/phoenix"}]}]})");
    Spawn(R"({"template": "templates/phoenix"})");
    RunFrames();
    EXPECT_TRUE(TakeLog("keeps dooming more"));
    EXPECT_FALSE(Scene::Find("phoenix"));
}

}  // namespace
}  // namespace platform
