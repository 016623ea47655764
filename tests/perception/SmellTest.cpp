/*
 * Checks scent nodes from their emission through spreading and fading to their reuse from a pool,
 * and the trail a guard follows along them. The fixture posts a guard whose smell sensor takes
 * occluders into account. Drop moves the source before emitting, so successive drops of one source
 * form its trail. Nose points into the guard and is not to be used once the guard is gone.
 */
#include "perception/PerceptionTest.h"
#include "perception/senses/SensorSmell.h"
#include "perception/world/SmellManager.h"

namespace perception {
namespace {

struct SmellTest : PerceptionTest {
    SmellTest() {
        PostGuard(R"({"type": "SensorSmell", "m_UseOccluders": {"m_IsEnabled": true}})");
        Nose = Guard->GetSensor<SensorSmell>();
    }

    /// Gives the new node.
    Ref<Scent> Drop(Ref<SceneObject> source, Vector3 position, float duration,
                    const std::string& tag = "my-scent-tag") {
        source->SetPosition(position);
        SmellManager::Instance()->Emit(source, tag, duration, 1);
        // The node is recognised by its place and start time, so two drops on one spot at the same
        // moment could not be told apart.
        for (const Ref<Scent>& node : Scene::FindAll<Scent>()) {
            if (node->Owner().Position() == position && node->StartTime == Time::Now()) return node;
        }
        return {};
    }
    Ref<SceneObject> Next() { return Get("GetSceneObjectScentNext", kOfGuard).As<Ref<SceneObject>>(); }

    SensorSmell* Nose = nullptr;
};

TEST_F(SmellTest, ANodeSpreadsAsItFades) {
    const Ref<Scent> near = Drop(Player, {0, 0, 1}, 5, "near");
    Drop(Player, {0, 0, -3}, 5, "far");
    Drop(Player, {2, 0, 0}, 5, "faint");
    RunSeconds(2.5);
    // Halfway through its 5 s a node has strength 0.5 and reaches 2.5 m. At 1 m that leaves 0.5 ×
    // (1 - 1/2.5) = 0.3, at 2 m 0.1 and at 3 m nothing.
    EXPECT_NEAR(Nose->GetIntensity("near"), 0.3, 0.005);
    EXPECT_EQ(Nose->GetScentId("far"), 0);
    EXPECT_EQ(Get("GetStringScentTagMostIntense", kOfGuard), Value("near"));
    EXPECT_TRUE(Holds("ConditionSmellsScentTag", kOfGuard + R"(, "m_ScentTag": "faint", "m_Value": {">": 0.09})"));

    Pane(0.5f, R"("m_ScentDamping": 0.25)", true);
    EXPECT_NEAR(Nose->CalculateScore(5, *near), 0.05, 0.005);

    // No strength here comes up to 1.1, so the scents vanish and the node is switched off before
    // its duration is over.
    SmellManager::Instance()->SetDissipation(1.1f);
    RunFrames(2);
    EXPECT_EQ(Get("GetDecimalScentAt", kOfGuard + R"(, "m_ScentTag": "@any")"), Value(0));
    EXPECT_FALSE(near->Owner().IsActiveSelf());
}

TEST_F(SmellTest, AFreshNodeUnderfootDoesNotSpoilTheTrace) {
    const Ref<Scent> older = Drop(Player, {0, 0, 0.5f}, 5);
    RunSeconds(2);
    // Stopped time keeps the next node at age 0, unspread and at no distance from the nose. A 0/0
    // in its score must not displace the older node.
    Time::SetScale(0);
    Drop(Player, {}, 5);
    RunFrames();
    EXPECT_EQ(Nose->GetScentId("my-scent-tag"), older.InstanceId());
}

TEST_F(SmellTest, ATrailLeadsToItsSource) {
    for (const Vector3 step : {Vector3{0, 0, 1}, {0, 0, 3}, {2, 0, 3}, {4, 0, 4}}) {
        Drop(Player, step, 10);
        // A second trail laid at the same moments would show up if nodes were linked by time or
        // tag alone.
        Drop(Put("Stranger", {}), step + Vector3{50, 0, 0}, 10);
        RunSeconds(0.5);
    }
    RunSeconds(1);
    // The limit ends the walk if a trail should loop. The frame after a move lets the sensor sense
    // from its new place.
    for (int step = 0; step < 5 && Next(); ++step) {
        Guard->Owner().SetPosition(Get("GetPositionScentNext", kOfGuard).As<Vector3>());
        RunFrames();
    }
    EXPECT_EQ(Guard->Owner().Position(), Player->Position());
    EXPECT_EQ(Get("GetPositionScentCurrent", kOfGuard), Value(Player->Position()));
    EXPECT_FALSE(Next());
}

TEST_F(SmellTest, AReusedNodeJoinsNoForeignTrail) {
    const Ref<SceneObject> stranger = Put("Stranger", {});
    const Ref<Scent> first = Drop(Player, {}, 10);
    const Ref<Scent> brief = Drop(Player, {0, 0, 20}, 0);
    RunFrames(3);
    EXPECT_EQ(Next(), &first->Owner());

    // The equality shows that the stranger received the player's expired node. The guard must not
    // be led to it, and the player's next drop must not be linked to it.
    EXPECT_EQ(Drop(stranger, {30, 0, 0}, 10), brief);
    EXPECT_EQ(Next(), &first->Owner());
    Drop(Player, {0, 0, 21}, 10);
    EXPECT_EQ(brief->NextScentId, 0);
}

TEST_F(SmellTest, ThePoolSurvivesSceneLoadsAndDestroyedNodes) {
    Provide("scenes/next", R"({"objects": []})");
    const Ref<Scent> kept = Drop(Player, {}, 10);
    // Destroying a node behind the manager's back leaves the pool to cope with it when the last
    // Drop asks for a node.
    Destroy(Drop(Player, {1, 0, 0}, 10)->Owner());
    Scene::Load("next");

    EXPECT_EQ(SmellManager::Instance()->GetScent("my-scent-tag", kept.InstanceId()), kept);
    EXPECT_TRUE(kept && Drop(Put("Newcomer", {}), {2, 0, 0}, 10));
}

TEST_F(SmellTest, AStimulusMustReachTheDissipation) {
    // The strength falls to 0 at the radius of 10 m, which still passes at first. Against a
    // dissipation of 0.2, 9 m leaves 0.1 and fails, while 7 m leaves 0.3.
    const auto smellsAt = [&](float z) { return Nose->CanSmell({{"", {0, 0, z}, 10, 1}}); };
    EXPECT_TRUE(smellsAt(10));
    EXPECT_FALSE(smellsAt(10.5f));
    SmellManager::Instance()->SetDissipation(0.2f);
    EXPECT_FALSE(smellsAt(9));
    EXPECT_TRUE(smellsAt(7));
}

}  // namespace
}  // namespace perception
