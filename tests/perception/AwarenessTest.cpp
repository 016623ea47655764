/*
 * Checks how a perceiver gains, loses, relays and announces awareness of its targets, and how its
 * senses feed it. Most tests post a guard that tracks the player, record its events under short
 * names and compare the order in which they came. Levels lie between 0 and 1 and are divided into
 * stages, and they change through direct calls, sensor passes, relaying and forgetting. Handlers
 * may change the scene while such a pass is running, and two tests cover exactly that.
 */
#include "perception/PerceptionTest.h"
#include "perception/senses/SensorFeel.h"
#include "perception/senses/SensorHear.h"
#include "perception/world/Luminance.h"
#include "perception/world/SmellManager.h"

namespace perception {
namespace {

using AwarenessTest = PerceptionTest;

// Each stage includes its upper bound: 0.05 is still None, 0.5 still Suspicious and 0.95 still
// Alert, and the next larger value starts the following stage.
TEST_F(AwarenessTest, ABoundBelongsToTheStageBelowIt) {
    using enum AwareStage;
    const std::pair<float, AwareStage> cases[] = {
        {0.05f, None}, {0.0500001f, Suspicious}, {0.5f, Suspicious}, {0.95f, Alert}, {0.9500001f, Aware}};
    for (const auto& [level, stage] : cases) EXPECT_EQ(Tracker::GetStage(level), stage) << level;
}

TEST_F(AwarenessTest, ChangesAreClampedCappedAndAnnouncedInOrder) {
    PostGuard();
    Note(Guard->EventChangeAwarenessLevel, "level");
    Note(Guard->EventAwarenessChange, "change");
    Note(Guard->EventChangeAwarenessStage, "stage");
    Note(Guard->EventTrack, "track");
    Note(Guard->EventUntrack, "untrack");

    EXPECT_TRUE(Guard->AddAwareness(Player, 0.2f));
    // Going from 0 to 0.2 passes the bound at 0.05, so the stage event follows the other two.
    // Reading the notes also empties them.
    EXPECT_EQ(Notes(), "level change stage");
    // 0.2 + 0.3 would be 0.5, but the third argument caps it at 0.4. The second call starts at the
    // cap, changes nothing and returns false.
    EXPECT_TRUE(Guard->AddAwareness(Player, 0.3f, 0.4f));
    EXPECT_FALSE(Guard->AddAwareness(Player, 0.3f, 0.4f));
    Guard->SetAwareness(Player, 0.4f);
    // Not a number is ignored, and so is setting the level it already has. The notes therefore
    // hold just the one change from 0.2 to 0.4, which stays within a stage.
    Guard->SetAwareness(Player, std::nanf(""));
    EXPECT_EQ(Notes(), "level change");

    Guard->SetAwareness(Player, 1.5f);
    EXPECT_EQ(Awareness(), 1);
    Guard->SubtractAwareness(Player, 3);
    EXPECT_EQ(Awareness(), 0);

    // Discards what the clamping checks recorded.
    Notes();
    Guard->Track(Player);
    Guard->Untrack(Player);
    EXPECT_FALSE(Guard->AddAwareness(Player, 1));
    Guard->Track(nullptr);
    Guard->Track(Player);
    // The first Track found the player already tracked and raised nothing, as did the null target
    // and the attempt to add awareness while untracked.
    EXPECT_EQ(Notes(), "untrack change track change");
}

TEST_F(AwarenessTest, ForgettingWaitsAndSparesTheFullyAware) {
    PostGuard();
    const auto steadfast = Perceiver("Steadfast", {}, "");
    const auto forgetful = Perceiver("Forgetful", {}, "", R"("m_CanForget": true, "m_Duration": 3)");
    Guard->SetAwareness(Player, 0.8f);
    steadfast->SetAwareness(Player, 1);
    forgetful->SetAwareness(Player, 1);

    RunSeconds(0.95);
    EXPECT_EQ(Awareness(), 0.8f);
    RunSeconds(1.05);
    // Forgetting starts after one second and takes 0.5 per second, so 2 seconds leave 0.8 - 0.5 =
    // 0.3.
    EXPECT_NEAR(Awareness(), 0.3, 0.01);
    EXPECT_EQ(forgetful->AwarenessOf(Player), 1);
    RunSeconds(2);
    // Here the wait is 3 seconds, so after 4 seconds one second of forgetting has brought 1 down
    // to 0.5. Without m_CanForget, a level of 1 stays.
    EXPECT_NEAR(forgetful->AwarenessOf(Player), 0.5, 0.01);
    EXPECT_EQ(steadfast->AwarenessOf(Player), 1);
}

TEST_F(AwarenessTest, ACharacterOnUnscaledTimeForgetsDuringAPause) {
    Guard = Put("Guard", {}, R"({"type": "Perception"}, {"type": "Character", "Clock": "UnscaledTime"})")
                ->GetComponent<Perception>();
    Guard->Track(Player);
    Guard->SetAwareness(Player, 0.8f);
    Time::SetScale(0);
    RunSeconds(2);
    // The same result as with running time; on scaled time the level would still be 0.8.
    EXPECT_NEAR(Awareness(), 0.3, 0.01);
}

TEST_F(AwarenessTest, DisablingLosesTheLevelsSilentlyAndNothingElse) {
    PostGuard();
    Guard->SetAwareness(Player, 1);
    Guard->SetEvidence("door");
    Note(Guard->EventChangeAwarenessLevel, "level");

    Guard->SetEnabled(false);
    Guard->SetEnabled(true);
    // The level falls from 1 to 0 without an event, so listeners cannot rely on one when a
    // perceiver is disabled.
    EXPECT_EQ(Notes(), "");
    EXPECT_TRUE(Guard->IsTracking(Player) && Guard->GetEvidence("door"));
    EXPECT_EQ(Awareness(), 0);
    Guard->SetAwareness(Player, 1);
    // The subscription made before the disabling still works.
    EXPECT_EQ(Notes(), "level");
}

TEST_F(AwarenessTest, RelayingNeverLowersAndNeverStartsTracking) {
    PostGuard();
    const auto other = Perceiver("Other", {}, "");
    Note(other->EventRelayedAwareness, "relayed");
    Note(other->EventChangeAwarenessLevel, "level");

    Guard->SetAwareness(Player, 0.6f);
    Guard->RelayAwareness(other);
    Guard->RelayAwareness(other);
    // The second relay brings the same level: it raises no level event but is still announced as
    // relayed.
    EXPECT_EQ(Notes(), "level relayed relayed");

    Guard->SetAwareness(Player, 0.3f);
    Guard->RelayAwareness(other);
    EXPECT_EQ(other->AwarenessOf(Player), 0.6f);
    other->Untrack(Player);
    Guard->RelayAwareness(other);
    // Neither the lower level of 0.3 nor the relay to a perceiver that has stopped tracking is
    // announced.
    EXPECT_EQ(Notes(), "");
    EXPECT_FALSE(other->IsTracking(Player));
}

TEST_F(AwarenessTest, ATargetThatIsUntrackedInMidPassRaisesNothingMore) {
    // The high speed makes a single pass raise the level of any target in reach.
    PostGuard(R"({"type": "SensorFeel", "m_Radius": 5, "m_DetectionSpeed": 50})");
    const Ref<SceneObject> second = Put("Second", {1, 0, 0});
    Guard->Track(second);
    Note(Guard->EventChangeAwarenessLevel, "level");
    Note(Guard->EventChangeAwarenessStage, "stage");
    // Subscribed after the notes, so the first level event is recorded before both targets are
    // untracked. The stage event of that target and everything for the other one must then stay
    // away.
    Guard->EventChangeAwarenessLevel.Subscribe([&](Ref<SceneObject>, float) {
        Guard->Untrack(Player);
        Guard->Untrack(second);
    });

    RunFrames(3);
    EXPECT_EQ(Notes(), "level");
}

// Runs each upset against each kind of pass, so that the perceiver or a target is removed,
// deactivated or added while the pass is still going through its targets.
TEST_F(AwarenessTest, TriggersMayUpsetEveryKindOfPass) {
    const char* upsets[] = {
        R"({"type": "InstructionPerceptionUntrack", "m_Perception": "@self", "m_Untrack": "@target"})",
        R"({"type": "InstructionPerceptionTrack", "m_Perception": "@self", "m_Track": "@self"})",
        R"({"type": "InstructionSetActive", "m_SceneObject": "@self", "m_Active": false})",
        R"({"type": "InstructionSetActive", "m_SceneObject": "@target", "m_Active": false})",
        R"({"type": "InstructionDestroy", "m_SceneObject": "@self"})",
        R"({"type": "InstructionDestroy", "m_SceneObject": "@target"})",
    };
    for (const char* upset : upsets) {
        for (const std::string_view pass : {"senses", "forgetting", "relay"}) {
            Restart();
            Player = Put("Player", {0, 0, 0.5f});
            PostGuard(pass == "senses" ? kSightInAnyLight + R"(, "SensorFeel")" : "");
            const auto sender = Perceiver("Sender", {}, "");
            // Three targets, so that the pass has others to go through when one of them sets off
            // the trigger.
            for (const Ref<SceneObject> target : {Player, Put("A", {0, 0, 0.6f}), Put("B", {0, 0, 0.7f})}) {
                // The guard starts just above the bound at 0.5: forgetting soon takes it below,
                // while the sender's level of 1 lifts it on a relay.
                for (const auto& [perceiver, level] : {std::pair(Guard, 0.501f), {sender, 1.0f}}) {
                    perceiver->Track(target);
                    perceiver->SetAwareness(target, level);
                }
            }
            // Created after the levels are set, because the setup would otherwise set off the
            // trigger itself.
            Put("Script", {},
                Format(R"({{"type": "Trigger", "m_Instructions": [{0}, {{"type": "InstructionLog", "m_Text": "ran"}}],
                "m_TriggerEvent": {{"type": "EventPerceptionOnAwarenessLevel", "m_Perception": "Guard"}}}})",
                       upset));

            if (pass == "relay") sender->RelayAwareness(Guard);
            // Longer than the one second before forgetting begins.
            RunSeconds(1.2);
            // The log instruction stands behind the upset, so it also shows that the list goes on
            // after its own target or perceiver is gone.
            EXPECT_TRUE(TakeLog("ran")) << pass << upset;
        }
    }
}

TEST_F(AwarenessTest, FeelReachesItsRadiusUnlessSomethingSolidIsBetween) {
    PostGuard(R"({"type": "SensorFeel", "m_Radius": 2})");
    const auto* feel = Guard->GetSensor<SensorFeel>();
    EXPECT_TRUE(feel->CanFeel(Player));
    EXPECT_FALSE(feel->CanFeel(Put("Beyond", {0, 0, -2.001f})));

    Pane(0.5f, "", true);
    EXPECT_TRUE(feel->CanFeel(Player));
    const Ref<SceneObject> wall = Pane(1);
    EXPECT_FALSE(feel->CanFeel(Player));
    // A wall on layer 2 does not block feeling, although it stands in the same place.
    wall->SetLayer(2);
    EXPECT_TRUE(feel->CanFeel(Player));

    wall->SetLayer(0);
    // The guard's own pane at 0.3 is hit before the wall at 1, and a hit on itself does not block.
    Pane(0.3f)->SetParent(Guard->Owner());
    EXPECT_TRUE(feel->CanFeel(Player)) << "only the first hit is judged";
}

TEST_F(AwarenessTest, AnIntervalPassStandsForTheIntervalAndAManualOneForItsArgument) {
    PostGuard(
        R"({"type": "SensorFeel", "m_Radius": 3, "m_DetectionSpeed": 0.2, "m_Update": "Interval", "m_Interval": 0.5})");
    // Has no effect on a sensor that runs by interval; otherwise the level below would be higher.
    Guard->GetSensor<SensorFeel>()->Run(1);
    RunSeconds(0.4);
    // One pass stands for its whole interval: 0.2 per second times 0.5 seconds adds 0.1. The next
    // pass falls into the following 0.2 seconds.
    EXPECT_FLOAT_EQ(Awareness(), 0.1f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Awareness(), 0.2f);

    Guard->GetSensor<SensorFeel>()->Active = false;
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Awareness(), 0.2f);

    PostGuard(
        R"({"type": "SensorFeel", "m_IsEnabled": false}, {"type": "SensorFeel", "m_Radius": 3, "m_Update": "Manual"})");
    // These frames must add nothing, as one sensor is disabled and the other waits for Run. The
    // level then equals the argument, 0.25.
    RunFrames(5);
    Guard->GetSensor<SensorFeel>()->Run(0.25f);
    EXPECT_EQ(Awareness(), 0.25f);
}

TEST_F(AwarenessTest, APerceiverThatWasNeverEnabledSensesNothing) {
    LuminanceManager::Instance()->AmbientIntensity = 1;
    Guard = Spawn(R"({"name": "Guard", "active": false, "components": [{"type": "Perception"}]})")
                ->GetComponent<Perception>();
    const char* conditions[] = {"ConditionPerceptionCanSee", "ConditionCanHearNoise", "ConditionCanSmellScent"};
    for (const char* condition : conditions) EXPECT_FALSE(Holds(condition, kOfGuard)) << condition;
    // The same conditions hold as soon as the guard is enabled, which shows that the earlier
    // refusals came from its state and not from the surroundings.
    Guard->Owner().SetActive(true);
    for (const char* condition : conditions) EXPECT_TRUE(Holds(condition, kOfGuard)) << condition;
}

TEST_F(AwarenessTest, ASteadyStepWithAllFourSensesAllocatesNothing) {
    PostGuard(R"("SensorSee", {"type": "SensorFeel", "m_Radius": 3}, "SensorHear", "SensorSmell")");
    Put("Lamp", {0, 2, 2}, R"({"type": "Light"}, {"type": "Luminance"})");
    Put("Door", {1, 0, 1}, R"({"type": "Evidence"})");
    Pane(1, R"("m_SightDamping": 0.1)");
    Guard->GetSensor<SensorHear>()->OnReceiveNoise({{"step", {}, 1, 1}});
    // A copy of a tag this long would need the heap, so copying it in a step would show up in the
    // count.
    SmellManager::Instance()->Emit(Guard->Owner(), "a tag that is too long to be stored in place", 10, 1);
    // Lets buffers grow to their working size before allocations are counted.
    RunFrames(10);

    EXPECT_EQ(support::AllocationsDuring([&] { RunFrames(10); }), 0u);
    // Guards against a count of zero that comes from senses doing nothing.
    EXPECT_GT(Awareness(), 0);
}

}  // namespace
}  // namespace perception
