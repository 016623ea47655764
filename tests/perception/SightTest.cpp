/*
 * Measures what a sight sensor scores for the player and how much light reaches a place. Score
 * runs the sensor by hand for one second, so the awareness gained is the score itself. Lamps feed
 * LuminanceManager, which sight consults when luminance is switched on. Panes add colliders, with
 * or without an obstruction, to the rays of both. Luminance is kept per frame and place, so tests
 * that change the light run a frame before reading again.
 */
#include "perception/PerceptionTest.h"
#include "perception/senses/SensorSee.h"
#include "perception/world/Luminance.h"
#include "perception/world/Obstruction.h"

namespace perception {
namespace {

struct SightTest : PerceptionTest {
    void PostWatcher(std::string_view fields = R"("m_UseLuminance": false)") {
        PostGuard(Format(R"({{"type": "SensorSee", "m_Update": "Manual", {0}}})", fields));
    }
    /// What a pass of one second adds is the score.
    float Score() {
        // Awareness accumulates, so it has to start from 0. Manual updates keep ordinary frames
        // from adding to it.
        Guard->SetAwareness(Player, 0);
        Guard->GetSensor<SensorSee>()->Run(1);
        return Awareness();
    }
    Ref<Luminance> Lamp(Vector3 position, std::string_view light) {
        return Put("Lamp", position, Format(R"({{"type": "Light", {0}}}, {{"type": "Luminance"}})", light))
            ->GetComponent<Luminance>();
    }
    float LightAt(Ref<Luminance> lamp, Vector3 position) {
        Player->SetPosition(position);
        return lamp->IntensityTo(Player);
    }
};

TEST_F(SightTest, TheScoreIsTheWorstOfDistanceAngleAndHeight) {
    PostWatcher();
    // The lowest factor counts, not the product. At (4.5, 0, 0) distance gives 0.25 and the right
    // angle 0.5, as (2, 0, 0) shows by itself; the score is 0.25, not 0.125.
    const std::pair<Vector3, float> cases[] = {
        {{0, 0, 2}, 1},  {{0, 0, 4}, 0.5f},  {{0, 0, 5}, 0},    {{0, 0, 5.1f}, 0},     {{2, 0, 0}, 0.5f},
        {{0, 0, -2}, 0}, {{0, 1.25f, 2}, 1}, {{0, 1.3f, 2}, 0}, {{4.5f, 0, 0}, 0.25f}, {{0, 0, 0}, 0},
    };
    for (const auto& [position, score] : cases) {
        Player->SetPosition(position);
        EXPECT_NEAR(Score(), score, 1e-5) << ToJson(position).Dump();
    }
    // The final case scored 0 at the origin, so the last seen place is still that of the case
    // before it.
    EXPECT_EQ(Get("GetPositionLastSeen", kOfGuard), Value(Vector3{4.5f, 0, 0}));
}

TEST_F(SightTest, TheEyeIsOffsetInThePerceiversFrameAndTurnedInItsOwn) {
    Put("Head", {0, 2, 0})->SetEulerAngles({0, 180, 0});
    PostWatcher(R"("m_Optics": "Head", "m_OffsetPosition": [0, 0, 1], "m_OffsetRotation": [90, 0, 0])");
    Guard->Owner().SetEulerAngles({0, 90, 0});
    const auto* sight = Guard->GetSensor<SensorSee>();
    // The guard's yaw of 90° turns the offset (0, 0, 1) into (1, 0, 0), which is added to the head
    // at (0, 2, 0). The rotation builds on the head instead: a pitch of 90° takes up to forward,
    // and the head's yaw of 180° turns that to -z.
    EXPECT_TRUE(support::Near(sight->OpticsPosition(), {1, 2, 0}));
    EXPECT_TRUE(support::Near(sight->OpticsRotation() * Vector3::Up, {0, 0, -1}));
}

TEST_F(SightTest, ObstructionsAndCamouflageTakeFromTheScoreAndAWallTakesAll) {
    PostWatcher();
    Pane(0.2f)->SetParent(Guard->Owner());
    Pane(1.8f)->SetParent(Player);
    Pane(0.4f, "", true);
    EXPECT_EQ(Score(), 1);

    const Ref<SceneObject> window = Pane(0.6f, R"("m_SightDamping": 0.3)");
    Pane(0.8f, R"("m_SightDamping": 0.1)", true);
    EXPECT_FLOAT_EQ(Score(), 0.6f);
    Player->AddComponent<Camouflage>();
    EXPECT_NEAR(Score(), 0.1f, 1e-6);
    // A disabled obstruction stops damping, but its solid pane does not turn into a wall: 1 - 0.1
    // - 0.5 for the camouflage = 0.4. The pane added last has no obstruction component and blocks
    // everything.
    window->GetComponent<Obstruction>()->SetEnabled(false);
    EXPECT_FLOAT_EQ(Score(), 0.4f);

    Pane(1);
    EXPECT_EQ(Score(), 0);
}

TEST_F(SightTest, ADampingGetterMayCastRaysOfItsOwn) {
    PostWatcher();
    Lamp({0, 0, 12}, R"("Range": 20, "Intensity": 0.02)");
    // These panes lie on the way to the lamp, so the luminance getter collects hits of its own
    // while those of the sight ray are still in use. With one shared buffer the 0.25 further on
    // could be lost. The lamp yields √(0.02 × (1 - 10/20)) = 0.1.
    for (const float z : {4.f, 5.f, 6.f}) Pane(z, R"("m_SightDamping": 0)");
    Pane(0.5f, R"("m_SightDamping": "GetDecimalLuminanceAt")");
    Pane(1, R"("m_SightDamping": 0.25)");
    EXPECT_NEAR(Score(), 1 - 0.1 - 0.25, 1e-5);
}

TEST_F(SightTest, AShadeThatDependsOnTheLightBehindItGoesByTheAmbientLevel) {
    const auto manager = LuminanceManager::Instance();
    manager->AmbientIntensity = 0.25f;
    Lamp({}, R"("Kind": "Directional")");
    Pane(1, R"("m_SightDamping": "GetDecimalLuminanceAt")");
    // Working out the shade asks for the luminance again. The inner query answers with the ambient
    // 0.25, so the sun adds 1 - 0.25.
    EXPECT_EQ(manager->LuminanceAt(*Player), 0.25f + (1 - 0.25f));

    Lamp({}, R"("Kind": "Area")");
    RunFrames();
    // The second query has to throw too: a failed one must not leave a stored value or a mark that
    // a query is under way.
    for (int query = 0; query < 2; ++query) EXPECT_THROW(manager->LuminanceAt(*Player), std::domain_error);
}

TEST_F(SightTest, PoorLightScalesTheScore) {
    PostWatcher(R"("m_UseLuminance": true)");
    for (const auto& [ambient, score] : {std::pair(0.f, 0.f), {0.2f, 0}, {0.5f, 0.5f}, {0.75f, 1}}) {
        LuminanceManager::Instance()->AmbientIntensity = ambient;
        RunFrames();
        EXPECT_EQ(Score(), score) << ambient;
    }
}

TEST_F(SightTest, LightsFadeWithDistanceAndTowardTheEdgeOfTheirCone) {
    const auto point = Lamp({}, R"("Kind": "Point")");
    EXPECT_EQ(LightAt(point, {}), 1);
    EXPECT_NEAR(LightAt(point, {5, 0, 0}), 0.7071, 1e-4);
    EXPECT_EQ(LightAt(point, {10, 0, 0}), 0);

    const auto spot = Lamp({}, R"("Kind": "Spot", "SpotAngle": 120, "InnerSpotAngle": 30)");
    EXPECT_NEAR(LightAt(spot, {0, 0, 5}), 0.7071, 1e-4);
    // 45° off the axis lies between the half-angles of 15° and 60°, so cone and distance both
    // weaken the light. The next point, at about 79°, is outside the cone.
    EXPECT_NEAR(LightAt(spot, {5, 0, 5}), 0.5, 1e-4);
    EXPECT_EQ(LightAt(spot, {5, 0, 1}), 0);
    EXPECT_EQ(LightAt(spot, {0, 0, 11}), 0);
    EXPECT_EQ(LightAt(Lamp({}, R"("Kind": "Spot", "Range": 0)"), {}), 0);

    EXPECT_THROW(LightAt(Lamp({}, R"("Kind": "Area")"), {}), std::domain_error);
}

TEST_F(SightTest, SolidCollidersShadeAndOnlyTheSunMindsTheTargetsOwn) {
    const auto point = Lamp({}, R"("Range": 4, "Intensity": 2)");
    const auto sun = Lamp({}, R"("Kind": "Directional")");
    Pane(0.5f, R"("m_SightDamping": 0.25)");
    Pane(1, R"("m_SightDamping": 0.5)", true);
    // √(2 × (1 - 2/4)) = 1, less the 0.25 of the solid pane. The trigger's 0.5 does not count for
    // light, although triggers do damp sight.
    EXPECT_EQ(point->IntensityTo(Player), 0.75f);
    EXPECT_EQ(sun->IntensityTo(Player), 0.75f);

    const Ref<SceneObject> shield = Pane(1.5f);
    EXPECT_EQ(point->IntensityTo(Player), 0);
    shield->SetParent(Player);
    EXPECT_EQ(point->IntensityTo(Player), 0.75f);
    EXPECT_EQ(sun->IntensityTo(Player), 0);
}

TEST_F(SightTest, LuminanceIsWorkedOutOnceForEachFrameAndPlace) {
    const auto manager = LuminanceManager::Instance();
    const auto sun = Lamp({}, R"("Kind": "Directional")");
    EXPECT_EQ(manager->LuminanceAt(*Player), 1);

    manager->AmbientIntensity = 0.5f;
    // The stored value stands although the ambient level has changed. Moving the player forces a
    // new sum, 1 + 0.5, which is not capped at 1.
    EXPECT_EQ(manager->LuminanceAt(*Player), 1);
    Player->SetPosition({});
    EXPECT_EQ(manager->LuminanceAt(*Player), 1.5f);

    sun->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(manager->LuminanceAt(*Player), 0.5f);
}

}  // namespace
}  // namespace perception
