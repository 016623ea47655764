/*
 * Exercises the script nodes (getters, conditions, events and instructions), first in bulk with
 * default fields and then in small scenarios. On builds a trigger that logs its Self and Target,
 * and Fired reads and empties that log, so a test causes something and compares the text. AllNodes
 * finds the node types through the type registry. Triggers stay live until they are deactivated,
 * which is why loops over cases switch theirs off at the end of a pass.
 */
#include "perception/PerceptionTest.h"
#include "perception/senses/SensorHear.h"
#include "perception/world/Din.h"
#include "perception/world/Evidence.h"
#include "perception/world/SmellManager.h"
#include "platform/scripting/Event.h"

namespace perception {
namespace {

struct NodesTest : PerceptionTest {
    /// A trigger that logs its Self and its Target.
    Ref<SceneObject> On(std::string_view event, std::string_view fields = R"("m_Perception": "Guard")") {
        // Format turns doubled braces into single ones, so the innermost {0}>{1} is left for
        // GetStringFormat to fill in when the trigger runs.
        return Put("Script", {},
                   Format(R"({{"type": "Trigger", "m_TriggerEvent": {{"type": "{0}", {1}}}, "m_Instructions": [
            {{"type": "InstructionLog", "m_Text": {{"type": "GetStringFormat", "m_Format": "{{0}}>{{1}} ",
                                                    "m_Values": [{{"type": "GetSceneObjectSelf"}}, {{"type": "GetSceneObjectTarget"}}]}}}}]}})",
                          event, fields));
    }
    // Taking the entries out while reading them keeps one step's firings from showing up in the
    // next comparison.
    std::string Fired() {
        std::string fired;
        for (const LogEntry& entry : std::exchange(LogEntries, {})) fired += entry.Text;
        return fired;
    }

    // Creates one node for each registered type derived from Node whose category lies under
    // Perception. The filter keeps the platform's own nodes out of the counts.
    template <class Node>
    static std::vector<std::shared_ptr<Node>> AllNodes() {
        std::vector<std::shared_ptr<Node>> nodes;
        for (const TypeInfo* type : TypeRegistry::Get().DerivedFrom(TypeOf<Node>())) {
            if (type->Category.starts_with("Perception/"))
                nodes.push_back(std::static_pointer_cast<Node>(type->Create()));
        }
        return nodes;
    }
};

TEST_F(NodesTest, WithTheirDefaultsAllNodesAreHarmless) {
    // The counts keep the loops below from passing on an empty registry. Adding or removing a node
    // type means changing them.
    EXPECT_EQ(AllNodes<Getter>().size(), 21u);
    EXPECT_EQ(AllNodes<Condition>().size(), 9u);
    EXPECT_EQ(AllNodes<Event>().size(), 9u);
    EXPECT_EQ(AllNodes<Instruction>().size(), 13u);

    for (const auto& getter : AllNodes<Getter>()) {
        // Empty arguments carry neither Self nor Target. A getter then has to answer with no value
        // or with the zero of its type.
        const Value value = Clone(*getter)->GetBoxed({});
        EXPECT_TRUE(value.IsNone() || value == false || value == 0 || value == "" || value == Vector3())
            << getter->String();
    }
    for (const auto& condition : AllNodes<Condition>()) {
        // One condition is expected to hold by default: it compares a luminance with 0, and this
        // scene has no lamp.
        EXPECT_EQ(condition->Check({}), condition->Summary() == "Player Luminance = 0") << condition->Summary();
    }
    for (const auto& instruction : AllNodes<Instruction>())
        EXPECT_TRUE(instruction->Run({}).IsDone()) << instruction->Title();
}

TEST_F(NodesTest, TextsNameTheFields) {
    // Stages are printed in an order of their own, not in that of the JSON list: Aware, None comes
    // out as None, Aware.
    EXPECT_EQ(Make<Getter>("GetBoolAwarenessInStage", R"("m_Stage": ["Aware", "None"])")->String(),
              "(none)[Player] = None, Aware");
    EXPECT_EQ(Make<Getter>("GetDecimalScentAt", R"("m_ScentTag": "@any")")->String(), "(none) Scent");
    EXPECT_EQ(Make<Instruction>("InstructionPerceptionGlobalDin")->Title(), "Global Din = 0.75");

    PostGuard();
    const auto track =
        Make<Instruction>("InstructionPerceptionTrack",
                          R"("m_Perception": {"type": "GetSceneObjectPerception", "m_Perception": "Guard"})");
    // The title of an instance is put together from its fields, here through a nested getter,
    // while the title of its type stays fixed.
    EXPECT_EQ(track->Title(), "Guard track Player");
    EXPECT_EQ(track->GetType().Title, "Track Awareness");
}

TEST_F(NodesTest, ScriptsChangeAndReadAwareness) {
    PostGuard();
    const auto other = Perceiver("Other", {}, "");
    // PostGuard already tracks the player, so untracking first gives the later Track something to
    // prove.
    Do("InstructionPerceptionUntrack", kOfGuard);
    EXPECT_FALSE(Holds("ConditionPerceptionAwareness", kOfGuard));
    Do("InstructionPerceptionTrack", kOfGuard);
    EXPECT_TRUE(Holds("ConditionPerceptionAwareness", kOfGuard));

    // The maximum limits the result: 0 + 2 stops at 0.75. Taking off 0.25 leaves the 0.5 that is
    // then relayed to Other.
    Do("InstructionPerceptionAwarenessAdd", kOfGuard + R"(, "m_Increment": 2, "m_MaxLevel": 0.75)");
    EXPECT_TRUE(Holds("ConditionPerceptionAwareStage", kOfGuard));
    EXPECT_EQ(Get("GetBoolAwarenessInStage", kOfGuard), Value(false));
    Do("InstructionPerceptionAwarenessSubtract", kOfGuard + R"(, "m_Decrement": 0.25)");
    EXPECT_EQ(Get("GetDecimalAwareness", kOfGuard), Value(0.5));
    Do("InstructionPerceptionAwarenessRelay", kOfGuard + R"(, "m_Target": "Other")");
    EXPECT_EQ(other->AwarenessOf(Player), 0.5f);
}

TEST_F(NodesTest, GlobalLevelsChangeOverATransition) {
    // The task is kept so that its progress can be asked for. A quarter of the way in, a linear
    // climb from 0 would read 0.25; the expected 0.125 equals 2 × 0.25², a slow start.
    const Task<> change = Do("InstructionPerceptionGlobalDin", R"("m_Din": 1, "m_Transition": {"m_Duration": 2})");
    RunSeconds(0.5);
    EXPECT_NEAR(Get("GetDecimalDinGlobal").As<double>(), 0.125, 0.01);
    EXPECT_FALSE(change.IsDone());
    RunSeconds(1.6);
    EXPECT_TRUE(change.IsDone());
    EXPECT_EQ(HearManager::Instance()->GlobalDin(), 1);

    Note(SmellManager::Instance()->EventChangeDissipation, "changed");
    // The negative input ends up as 0, and the change is signalled without any transition to wait
    // for.
    Do("InstructionPerceptionDissipation", R"("m_Dissipation": -1)");
    EXPECT_EQ(Notes(), "changed");
    EXPECT_EQ(SmellManager::Instance()->Dissipation(), 0);
}

TEST_F(NodesTest, TheStageEventTellsRisesFromFalls) {
    PostGuard();
    // Which of the steps to Suspicious, Alert, Suspicious and None fire it.
    const std::pair<const char*, const char*> cases[] = {
        {R"("m_Target": "@any")", "x-x-"},
        {R"("m_When": "OnIncrease")", "x---"},
        {R"("m_When": "OnDecrease", "m_Stage": ["None", "Suspicious", "Alert"])", "--xx"},
        {R"("m_Target": "Guard")", "----"},
    };
    // With no stage given, the event fires on reaching 0.3 from below and from above, but not on
    // 0.7 or 0, hence x-x- in the first row. The last row filters for another target than the
    // player and stays silent.
    for (const auto& [fields, expected] : cases) {
        const auto script = On("EventPerceptionOnAwarenessStage", Format(R"("m_Perception": "Guard", {0})", fields));
        std::string fired;
        // The last step returns to 0, so the next case starts from None again. Comparing the whole
        // text also catches a trigger that fires twice in one step.
        for (const float level : {0.3f, 0.7f, 0.3f, 0.f}) {
            Guard->SetAwareness(Player, level);
            fired += Fired() == "Guard>Player " ? 'x' : '-';
        }
        EXPECT_EQ(fired, expected) << fields;
        script->SetActive(false);
    }
}

TEST_F(NodesTest, EachEventPassesItsOwnSelfAndTarget) {
    PostGuard(kSightInAnyLight + R"(, "SensorHear", "SensorSmell")");
    const auto other = Perceiver("Other", {}, "");
    // The door stands behind the guard, so sight does not notice it while frames run and the
    // notice cases have to investigate it themselves.
    const auto door = Put("Door", {0, 0, -2}, R"({"type": "Evidence"})")->GetComponent<Evidence>();
    other->SetEvidence("news");
    other->SetAwareness(Player, 1);

    struct Case {
        const char* Event;
        const char* Fields;
        std::function<void()> Cause;
        const char* Fired;
    };
    const char* ofGuard = R"("m_Perception": "Guard")";
    // Two toggles bring the door back to the state it started in. The default detection fires on
    // both, OnRestore on one of them.
    const auto flip = [&] {
        door->SetTampered(!door->IsTampered());
        door->SetTampered(!door->IsTampered());
    };
    // Investigating the tampered door raises the event and investigating the restored one does
    // not, so a single firing is expected.
    const auto notice = [&] {
        for (const bool isTampered : {true, false}) {
            door->SetTampered(isTampered);
            Guard->InvestigateEvidence(door);
        }
    };
    // What is passed depends on the event. Relays give the receiver as Self and the sender as
    // Target, evidence that changes gives itself as both, and the sensor events give the script as
    // Self and the guard as Target.
    const Case cases[] = {
        {"EventPerceptionOnAwarenessLevel", ofGuard, [&] { Guard->SetAwareness(Player, 0.01f); }, "Guard>Player "},
        {"EventPerceptionRelayedAwareness", ofGuard, [&] { other->RelayAwareness(Guard); }, "Guard>Other "},
        {"EventPerceptionRelayedEvidence", ofGuard, [&] { other->RelayEvidence(Guard); }, "Guard>Other "},
        {"EventPerceptionEvidenceTamper", R"("m_Evidence": "Door")", flip, "Door>Door Door>Door "},
        {"EventPerceptionEvidenceTamper", R"("m_Evidence": "Door", "m_Detection": "OnRestore")", flip, "Door>Door "},
        {"EventPerceptionNoticeEvidence", ofGuard, notice, "Guard>Door "},
        {"EventPerceptionNoticeEvidence", R"("m_Perception": "Guard", "m_Tag": "other")", notice, ""},
        {"EventPerceptionOnHear", ofGuard, [&] { Do("InstructionPerceptionEmitNoise"); }, "Script>Guard "},
        {"EventPerceptionOnSee", ofGuard, [&] { RunFrames(1, 0.021); }, "Script>Guard "},
        {"EventPerceptionOnSmell", ofGuard,
         [&] {
             Do("InstructionPerceptionEmitScent", R"("m_Source": "@self")");
             // Smelling repeats while the scent lasts: three frames give two firings.
             RunFrames(3);
         },
         "Script>Guard Script>Guard "},
    };
    for (const Case& c : cases) {
        const auto script = On(c.Event, c.Fields);
        c.Cause();
        EXPECT_EQ(Fired(), c.Fired) << c.Event << c.Fields;
        script->SetActive(false);
    }
}

TEST_F(NodesTest, TamperingWithDisabledEvidenceCountsAsARestoration) {
    const auto door = Put("Door", {}, R"({"type": "Evidence"})")->GetComponent<Evidence>();
    On("EventPerceptionEvidenceTamper", R"("m_Evidence": "Door", "m_Detection": "OnRestore")");
    door->SetEnabled(false);
    // The event still goes out while the component is disabled, and it passes a filter that asks
    // for restorations.
    door->SetTampered(true);
    EXPECT_EQ(Fired(), "Door>Door ");
}

TEST_F(NodesTest, ADisabledTriggerLetsGoOfTheSensorThatItListenedTo) {
    PostGuard(R"("SensorHear", "SensorHear")");
    const auto script = On("EventPerceptionOnHear");
    auto* first = Guard->GetSensor<SensorHear>();
    // The trigger subscribed while this sensor was enabled. Now a fresh lookup could land on the
    // second sensor, so the trigger has to unsubscribe from the one it remembers.
    first->m_IsEnabled = false;
    script->SetActive(false);
    EXPECT_FALSE(first->EventHearNoise.HasSubscribers());
}

}  // namespace
}  // namespace perception
