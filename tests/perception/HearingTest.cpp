/*
 * Follows a noise from the emitting instruction to a listener's record, and checks how background
 * din decides whether it is heard. PostListener has to run before Ear is used. It logs reception
 * and hearing as separate words, so the text that Noise returns can show a noise that arrived but
 * was not heard. Dins and the global level meet in HearManager, which supplies the level a noise
 * has to reach.
 */
#include "perception/PerceptionTest.h"
#include "perception/senses/SensorHear.h"
#include "perception/world/Din.h"

namespace perception {
namespace {

struct HearingTest : PerceptionTest {
    void PostListener(std::string_view fields = R"("m_DecayTime": 2)") {
        PostGuard(Format(R"({{"type": "SensorHear", {0}}})", fields));
        Ear = Guard->GetSensor<SensorHear>();
        Note(Ear->EventReceiveNoise, "received");
        Note(Ear->EventHearNoise, "heard");
    }
    std::string Noise(float intensity) {
        Do("InstructionPerceptionEmitNoise", Format(R"("m_Tag": "step", "m_Intensity": {0})", intensity));
        return Notes();
    }

    SensorHear* Ear = nullptr;
};

TEST_F(HearingTest, ANoiseIsHeardFromTheDinUpToTheMaximumAndWithinItsRadius) {
    PostListener();
    // The lower bound is inclusive: 0.6 falls short of 0.7, while 0.7 is heard. 1.2 lies above
    // what the sensor accepts, yet it still counts as received.
    HearManager::Instance()->SetGlobalDin(0.7f);
    EXPECT_EQ(Noise(0.6f), "received");
    EXPECT_EQ(Get("GetStringLastNoiseTag", kOfGuard), Value(""));
    EXPECT_EQ(Noise(0.7f), "received heard");
    EXPECT_EQ(Get("GetStringLastNoiseTag", kOfGuard), Value("step"));
    EXPECT_EQ(Noise(1.2f), "received");

    Player->SetPosition({0, 0, 10.1f});
    EXPECT_EQ(Noise(0.7f), "");
    EXPECT_TRUE(Holds("ConditionCanHearNoise", kOfGuard)) << "whatever the distance";
}

TEST_F(HearingTest, ARecordKeepsTheLoudestLevelAndTheLatestPlaceAndFades) {
    PostListener();
    Noise(1);
    Player->SetPosition({3, 0, 0});
    // The quieter noise moves the record to x = 3 but leaves its level at 1. With a decay time of
    // 2 s that level is 0.5 after one second and gone after 2.1 s.
    Noise(0.2f);
    EXPECT_EQ(Get("GetPositionLastNoise", kOfGuard + R"(, "m_NoiseTag": "step")"), Value(Vector3{3, 0, 0}));
    EXPECT_EQ(Get("GetDecimalNoiseAt", kOfGuard + R"(, "m_NoiseTag": "@any")"), Value(1));
    EXPECT_EQ(Get("GetDecimalNoiseAt", kOfGuard), Value(0));

    const std::string stillRings = kOfGuard + R"(, "m_NoiseTag": "step", "m_Value": {">": 0})";
    RunSeconds(1);
    EXPECT_NEAR(Ear->GetIntensity("step"), 0.5, 0.01);
    EXPECT_TRUE(Holds("ConditionHearsNoiseTag", stillRings));
    RunSeconds(1.1);
    EXPECT_FALSE(Holds("ConditionHearsNoiseTag", stillRings));
}

TEST_F(HearingTest, WithoutADecayTimeRecordsVanishEvenInAPause) {
    // With time stopped a frame lasts 0 s, so a decay based on elapsed time alone would keep the
    // record. A decay time of 0 must not end up as a divisor either.
    Time::SetScale(0);
    for (const int decayTime : {0, -1}) {
        PostListener(Format(R"("m_DecayTime": {0})", decayTime));
        Noise(1);
        RunFrames();
        EXPECT_EQ(Ear->GetIntensity("step"), 0);
    }
}

TEST_F(HearingTest, OnlyObstructionsDampANoise) {
    PostListener(R"("m_UseObstruction": {"m_IsEnabled": true})");
    Pane(0.5f);
    EXPECT_EQ(Noise(0.8f), "received heard");
    // Dampings add up, whether the pane is solid or a trigger: 0.8 - 0.5 - 0.5 = -0.2, with no
    // clamp at 0. The pane above has no obstruction and takes nothing.
    Pane(1, R"("m_NoiseDamping": 0.5)");
    Pane(1.5f, R"("m_NoiseDamping": 0.5)", true);
    EXPECT_NEAR(Ear->GetStimulusIntensity({{"", {0, 0, 2}, 5, 0.8f}}), -0.2, 1e-6);
    EXPECT_EQ(Noise(0.8f), "received");
}

TEST_F(HearingTest, ADinRollsOffAndTheLoudestCounts) {
    PostListener();
    // The share of the level that is left at half the radius. For example, 3 leaves 1 - 0.5³ =
    // 0.875, so the din reads 0.75 × 0.875 = 0.656. A value below the others is tolerated: -9
    // gives what 1 gives.
    const std::pair<int, float> halfway[] = {{3, 0.875f},  {6, 0.5f},      {1, 0.96875f}, {10, 0.0625f},
                                             {7, 0.2929f}, {-9, 0.96875f}, {99, 0.03125f}};
    for (const auto& [rollOff, share] : halfway) {
        const auto din = Put("Din", {2.5f, 0, 0}, Format(R"({{"type": "Din", "m_RollOff": {0}}})", rollOff));
        EXPECT_NEAR(din->GetComponent<Din>()->GetValue(Guard), 0.75 * share, 1e-4) << rollOff;
        // A din left active would take part in the maximum read at the end.
        din->SetActive(false);
    }
    Put("Near", {}, R"({"type": "Din", "m_Level": 0.5})");
    Put("Quiet", {}, R"({"type": "Din", "m_Level": 0.25})");
    Put("Far", {5, 0, 0}, R"({"type": "Din"})");
    // The dins are not summed: 0.5 and 0.25 alone would make 0.75.
    EXPECT_EQ(Get("GetDecimalDinIntensityAt", kOfGuard), Value(0.5));
}

TEST_F(HearingTest, ADinsSoundFadesTowardItsRadius) {
    Player->AddComponent<AudioListener>();
    // At 2 m from a din of radius 8 the volume matches 1 - 2/8 = 0.75. The second din sits on the
    // listener with radius 0, where that ratio would be 0/0, and has to be silent.
    for (const auto& [radius, z, volume] : {std::tuple(8, 0.f, 0.75f), {0, 2.f, 0.f}}) {
        const auto din = Put("Din", {0, 0, z},
                             Format(R"({{"type": "AudioSource"}},
            {{"type": "Din", "m_AudioSource": ".", "m_Radius": {0}}})",
                                    radius));
        RunFrames();
        EXPECT_EQ(din->GetComponent<AudioSource>()->Volume, volume);
    }
}

TEST_F(HearingTest, AnsweringANoiseWithANoiseDoesNotRecurse) {
    PostListener();
    constexpr int kCrowd = 20;
    for (int i = 0; i < kCrowd; ++i) {
        const std::string name = Format("Neighbour {0}", i);
        Perceiver(name, {1, 0, 0}, R"("SensorHear")");
        Put("Script", {},
            Format(R"({{"type": "Trigger", "m_Instructions": ["InstructionPerceptionEmitNoise"],
            "m_TriggerEvent": {{"type": "EventPerceptionOnHear", "m_Perception": "{0}"}}}})",
                   name));
    }
    int heard = 0;
    Ear->EventHearNoise.Subscribe([&](const std::string&) { ++heard; });
    for (int round = 1; round <= 2; ++round) {
        Noise(0.5f);
        // Answers are noises too and reach the other neighbours, so triggers that answered answers
        // would go on without end. The second round shows that a trigger is able to answer again
        // afterwards.
        EXPECT_EQ(heard, round * (1 + kCrowd)) << "the noise, and one answer from each";
    }
}

TEST_F(HearingTest, ADinThatFollowsTheDinFollowsTheGlobalOne) {
    PostListener();
    HearManager::Instance()->SetGlobalDin(0.25f);
    // The level of this din asks for the din at the same perceiver, which includes this din
    // itself. The loop has to be cut, which leaves the global 0.25.
    Put("Echo", {}, R"({"type": "Din", "m_Level": {"type": "GetDecimalDinIntensityAt", "m_Perception": "@target"}})");
    EXPECT_EQ(HearManager::Instance()->DinFor(Guard), 0.25f);
}

}  // namespace
}  // namespace perception
