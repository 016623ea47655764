/*
 * Takes tamperable evidence through the ways a perceiver learns of it (sight, noise and scent),
 * then through relaying and saving. Door places an evidence component built from JSON. Note turns
 * signals into words and Notes reads and empties that log, so an assertion covers just the signals
 * raised since the previous read.
 */
#include "perception/PerceptionTest.h"
#include "perception/world/Evidence.h"

namespace perception {
namespace {

struct EvidenceTest : PerceptionTest {
    Ref<Evidence> Door(Vector3 position, std::string_view fields = R"("m_OnSight": true)") {
        return Put("Door", position, Format(R"({{"type": "Evidence", {0}}})", fields))->GetComponent<Evidence>();
    }
};

TEST_F(EvidenceTest, SightNoticesEachTamperingOnceAndLearnsOfRestorationsSilently) {
    PostGuard(kSightInAnyLight);
    Note(Guard->EventNoticeEvidence, "noticed");
    const auto door = Door({0, 0, 2});
    Door({0, 0, -2}, R"("m_Tag": "behind", "m_StartTampered": true)");
    Door({0, 0, 1}, R"("m_Tag": "invisible", "m_StartTampered": true, "m_OnSight": false)");
    Note(door->EventTamper, "tamper");
    Note(door->EventChange, "change");

    for (int round = 0; round < 2; ++round) {
        Do("InstructionPerceptionEvidenceTamper", R"("m_Evidence": "Door")");
        // Setting the same state again must raise nothing, or the log would hold a second tamper
        // and change.
        door->SetTampered(true);
        RunFrames(5);
        EXPECT_EQ(Notes(), "tamper change noticed");
        EXPECT_TRUE(Holds("ConditionPerceptionIsEvidenceTampered", R"("m_Evidence": "Door")"));

        Do("InstructionPerceptionEvidenceRestore", R"("m_Evidence": "Door")");
        RunFrames(5);
        EXPECT_EQ(Notes(), "change");
        // Once the guard has looked again the tag reads false, without a notice. The last position
        // and tag, read after the loop, outlive the restoration.
        EXPECT_FALSE(Guard->GetEvidence("my-evidence-tag"));
    }
    EXPECT_EQ(Get("GetPositionLastEvidence", kOfGuard), Value(Vector3{0, 0, 2}));
    EXPECT_EQ(Get("GetStringLastEvidence", kOfGuard), Value("my-evidence-tag"));
}

TEST_F(EvidenceTest, NoiseReachesListenersAtOnceAndScentAfterItsInterval) {
    const auto near = Perceiver("Near", {4, 0, 0}, R"("SensorHear")");
    const auto far = Perceiver("Far", {6, 0, 0}, R"("SensorHear", "SensorSmell")");
    const auto deaf = Perceiver("Deaf", {2, 0, 0}, R"("SensorSmell")");
    for (const auto& perceiver : {near, far, deaf}) Note(perceiver->EventNoticeEvidence, perceiver->Owner().Name());
    Door(
        {},
        R"("m_EmitNoise": true, "m_EmitScent": true, "m_StartTampered": true, "m_Tag": {"type": "GetSceneObjectTarget"})");

    // By 0.9 s the noise has been noticed at 4 m but not at 6 m, and no scent has. By 2.9 s the
    // perceiver at 2 m has smelled the door, and Near has added no second notice.
    RunSeconds(0.9);
    EXPECT_EQ(Notes(), "Near");
    RunSeconds(2);
    EXPECT_EQ(Notes(), "Deaf");
    EXPECT_EQ(deaf->EvidenceTags(), std::vector<std::string>{"Deaf"}) << "the tag is read for each perceiver";
}

TEST_F(EvidenceTest, OnlyKnownTamperingsAreRelayedAndSaved) {
    const std::string sentry = R"({"type": "Perception"}, {"type": "Remember", "m_Memories": ["MemoryEvidences"]})";
    Guard = Put("Guard", {}, sentry)->GetComponent<Perception>();
    const auto other = Perceiver("Other", {}, "");
    Note(other->EventRelayedEvidence, "relayed");
    Guard->SetEvidence("safe");
    Guard->SetEvidence("my-evidence-tag");
    // The door is intact, so investigating it disproves the tampering the guard believed in. That
    // is why this tag is absent from the relay and from the save.
    Guard->InvestigateEvidence(Door({}));

    // The second pass brings Other nothing new, so one notice is expected.
    for (int i = 0; i < 2; ++i) Do("InstructionPerceptionEvidenceRelay", R"("m_Source": "Guard", "m_Target": "Other")");
    EXPECT_EQ(Notes(), "relayed");
    EXPECT_EQ(other->EvidenceTags(), std::vector<std::string>{"safe"});

    Do("InstructionSaveGame");
    RunFrames();
    Restart();
    Guard = Put("Guard", {}, sentry)->GetComponent<Perception>();
    // Loading adds to what the new guard already knows instead of replacing it.
    Guard->SetEvidence("window");
    Do("InstructionLoadGame");
    RunFrames();
    EXPECT_EQ(Guard->EvidenceTags(), (std::vector<std::string>{"window", "safe"}));
}

}  // namespace
}  // namespace perception
