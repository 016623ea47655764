/*
 * Runs the nodes, conditions and getters that work on scene objects, and checks the objects
 * afterwards instead of a script's output. Most tests use the host and its children A, B and C,
 * adding just the components a node looks for. The host's list carries both input and results:
 * overlaps write to it, and the list nodes and conditions read from it. Null, destroyed and
 * non-object entries are mixed in to check that they are passed over. Destruction takes effect
 * with a later frame, so some tests run frames before they look.
 */
#include "game/GameTest.h"
#include "platform/actors/Character.h"
#include "platform/actors/stats/Traits.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Assets.h"

namespace game {
namespace {

using support::Near;
using testing::ElementsAre;

using ObjectNodesTest = GameTest;

TEST_F(ObjectNodesTest, AMoveTakesItsOwnDurationInItsOwnSpace) {
    // The scale tells the spaces apart: a rise of 1 is 1 in world space for A but 3 for B, which
    // moves in the host's local space.
    host->SetLocalScale({3, 3, 3});
    const auto lift = [&](const std::string& more) {
        return Play({R"({"type": "InstructionTransformChangePositionExtended", "m_ExtendedDuration": 2,
                         "m_Position": {"m_Operation": "Add", "m_Value": [0, 1, 0]}, )" +
                     more + "}"});
    };
    // The transition's 9 seconds must have no effect; the move ends after the extended duration of
    // 2.
    const Task<> waiting = lift(R"("m_Transform": "Host/A", "m_Transition": {"m_Duration": 9})");
    const Task<> orphaned = lift(R"("m_Transform": "Host/C")");
    EXPECT_TRUE(lift(R"("m_Transform": "Host/B", "m_Space": "LocalPosition",
                        "m_Transition": {"m_WaitToComplete": false})")
                    .IsDone());
    // The task that moves C has to end when its object is gone, not wait out the 2 seconds.
    Destroy(c);
    RunSeconds(0.5);
    // A quarter of the way through, easing in gives 2 * 0.25 * 0.25 = 0.125, where a steady move
    // would be at 0.25.
    EXPECT_NEAR(a->Position().y, 0.125f, 0.01f) << "eased in";
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_TRUE(orphaned.IsDone());
    RunSeconds(1.6);
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_TRUE(Near(a->Position(), {0, 1, 0}));
    EXPECT_TRUE(Near(b->Position(), {0, 3, 0}));

    Play({R"({"type": "InstructionTransformSetLocalPosition", "m_Source": "Host/A", "m_Vector3": [1, 0, 0]})"});
    EXPECT_TRUE(Near(a->Position(), {3, 0, 0}));
}

TEST_F(ObjectNodesTest, InterpolationIsSetOrTheLogSaysWhatIsMissing) {
    const std::string set = R"({"type": "InstructionSetRigidbodyInterpolation", "m_InterpolateMode": "Extrapolate")";
    // The first node is given no object; the second falls back to the host, which has no body yet.
    // Each has its own message, and neither keeps the list from going on.
    Play({set + R"(, "m_TargetSceneObject": null})", set + "}"});
    EXPECT_TRUE(TakeLog("SceneObject is null"));
    EXPECT_TRUE(TakeLog("Rigidbody component not found on the SceneObject"));
    const auto body = host->AddComponent<Rigidbody>();
    Play({set + "}"});
    EXPECT_EQ(body->Interpolation, InterpolateMode::Extrapolate);
}

TEST_F(ObjectNodesTest, OverlapsCountTriggersAsTheyAreTold) {
    // The floor has a collider too and would turn up among the results.
    Floor->SetActive(false);
    const auto solid = Spawn(R"({"position": [4, 0, 0], "components": [{"type": "BoxCollider"}]})");
    const auto volume = Spawn(R"({"components": [{"type": "BoxCollider", "IsTrigger": true}]})");
    // This box is out of the default radius. The next one is at the centre but on layer 2, which
    // the default mask leaves out, so neither may be listed.
    Spawn(R"({"position": [7, 0, 0], "components": [{"type": "BoxCollider"}]})");
    Spawn(R"({"layer": 2, "components": [{"type": "BoxCollider"}]})");
    // Two nodes that differ in name must give the same results. The exact match also shows that
    // each run replaces the list and does not add to it.
    for (const char* name : {"CanHitTigger", "UseQueryTriggerInteraction"}) {
        const auto overlap = [&](const char* mode) {
            Play({Format(R"({{"type": "InstructionPhysics3DOverlapSphere{0}", "m_QueryTriggerInteraction": "{1}"}})",
                         name, mode)});
            return HostList().GetAll();
        };
        EXPECT_THAT(overlap("Ignore"), ElementsAre(Value(solid)));
        EXPECT_THAT(overlap("Collide"), ElementsAre(Value(solid), Value(volume)));
    }
}

TEST_F(ObjectNodesTest, ABlastPushesABodyOnceForEachCollider) {
    Floor->SetActive(false);
    const auto single =
        Spawn(R"({"position": [-2, 0, 0], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}]})");
    const auto twin = Spawn(R"({"position": [2, 0, 0], "layer": 2,
        "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"}, {"type": "BoxCollider"}]})");
    Play({R"({"type": "TestAction", "sphere": "Host", "radius": 5, "exForce": 500})"});
    RunSeconds(0.5);
    // Both bodies start 2 units from the centre on opposite sides, so the distances can be
    // compared. If the single one gets from -2 to -4, pushed is 2, and the twin with its two
    // colliders should be near 6. Its layer does not shield it from the blast.
    const float pushed = -2 - single->Position().x;
    EXPECT_GT(pushed, 1);
    EXPECT_NEAR(twin->Position().x - 2, 2 * pushed, 0.05f);
}

TEST_F(ObjectNodesTest, AMarkedObjectOutlivesItsScene) {
    Provide("scenes/empty", R"({"objects": []})");
    // The objects are created after this load, so they belong to the scene that the second load
    // replaces. The fixture's host goes with the first one, which is why the list below runs with
    // empty arguments and not through Play.
    Scene::Load("empty");
    const auto kept = SceneObject::Create("Kept"), lost = SceneObject::Create("Lost");
    Read<InstructionList>(R"([{"type": "InstructionDontDestroySceneObject", "m_SceneObject": "Kept"}])").Run({});
    Scene::Load("empty");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(ObjectNodesTest, MaterialsAreSwappedAndAPlayingSourceIsLeftAlone) {
    const auto renderer = b->AddComponent<MeshRenderer>();
    // A has no renderer yet and the second entry is null. Both must be skipped for the material to
    // reach B, the last one.
    Play({R"({"type": "InstructionRendererChangeListMaterial", "m_SceneObjects": ["Host/A", null, "Host/B"],
              "m_Material": "materials/track/sand"})"});
    const auto sand = Assets::Load<Material>("materials/track/sand");
    const auto twin = a->AddComponent<MeshRenderer>();
    Play({R"({"type": "InstructionRendererChangeListMaterial", "m_SceneObjects": ["Host/A", "Host/B"],
              "m_Material": "materials/track/sand"})"});
    for (const auto& own : {renderer, twin}) {
        ASSERT_TRUE(own->CurrentMaterial());
        EXPECT_NE(own->CurrentMaterial(), sand) << "each renderer draws a copy of its own";
        EXPECT_EQ(own->CurrentMaterial()->BaseColor, sand->BaseColor);
    }
    EXPECT_NE(renderer->CurrentMaterial(), twin->CurrentMaterial());

    const auto source = host->AddComponent<AudioSource>();
    const std::string play =
        R"({"type": "InstructionCommonAudioSourcePlay", "m_AudioSource": "@self", "m_AudioClip": )";
    // The second node finds the source playing and changes nothing, not even the clip, so the wind
    // goes on.
    Play({play + R"("sounds/vehicle/wind"})", play + R"("sounds/vehicle/skid"})"});
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip->Name(), "sounds/vehicle/wind");
}

TEST_F(ObjectNodesTest, AListLosesEveryEntryOfTheTargetAndNothingElse) {
    const std::string contains = R"({"type": "ConditionListVariableContainsSceneObject", "m_Target": "Host/A"})";
    HostList().Fill({a, a, b, 7, a});
    EXPECT_TRUE(Ask(contains, *host));
    EXPECT_FALSE(Ask(R"("ConditionListVariableContainsSceneObject")", *host)) << "a missing target is not the number";
    // The second removal has no target and must remove nothing, above all not the 7. The last node
    // then switches off what is left in the list: B is turned off, the number is skipped, and A
    // stays on because it is no longer listed.
    Play({R"({"type": "InstructionVariablesRemoveSceneObjectFromList", "m_Target": "Host/A"})",
          R"("InstructionVariablesRemoveSceneObjectFromList")",
          R"({"type": "InstructionSetAllActiveFomList", "m_SetActive": false})"});
    EXPECT_THAT(HostList().GetAll(), ElementsAre(Value(b), Value(7)));
    EXPECT_FALSE(Ask(contains, *host));
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());
}

TEST_F(ObjectNodesTest, TheExistenceConditionDestroysWhatItPasses) {
    const std::string anyExists = R"("ConditionListVariableSceneObjectActive")";
    const std::string anyIsGone = R"({"type": "ConditionListVariableSceneObjectActive", "m_SetActive": false})";
    // An empty list satisfies neither form of the condition.
    EXPECT_FALSE(Ask(anyExists, *host) || Ask(anyIsGone, *host));
    HostList().Fill({a});
    // Asking is not free of effects: A exists, so the answer is no, but the check has destroyed
    // it, as the next frame shows.
    EXPECT_FALSE(Ask(anyIsGone, *host));
    RunFrames();
    EXPECT_FALSE(a || Ask(anyExists, *host));

    b->SetActive(false);
    // A is gone by now and B is inactive. The answer is still yes, so existing is what counts, not
    // being active.
    HostList().Fill({a, b});
    EXPECT_TRUE(Ask(anyExists, *host));
    // The check stops at the first entry that decides it. B comes before the missing A and is
    // destroyed; C comes after it and is spared.
    HostList().Fill({b, a, c});
    EXPECT_TRUE(Ask(anyIsGone, *host));
    EXPECT_TRUE(b->IsDoomed());
    EXPECT_FALSE(c->IsDoomed());
}

TEST_F(ObjectNodesTest, GettersClimbToTheNearestActiveOwner) {
    // Builds the chain host, A, B, C. With C as self and the host as target, the getters start
    // from the bottom and from the root.
    b->SetParent(a);
    c->SetParent(b);
    host->AddComponent<Traits>();
    b->AddComponent<Traits>();
    a->AddComponent<Character>();
    const auto get = [&](const std::string& json) { return Read<SceneObjectGetterField>(json).Get(Args(c, host)); };
    const auto named = [&](const char* name) { return get(Format(R"({{"type": "GetSceneObject{0}"}})", name)); };
    EXPECT_EQ(named("SelfParentWithTraits"), b);
    // The search starts with the object itself, so the host finds its own component although it
    // has no parent.
    EXPECT_EQ(named("TargetParentWithTraits"), host);
    EXPECT_EQ(named("SelfParentWithCharacter"), a);
    EXPECT_FALSE(named("TargetParentWithCharacter"));
    EXPECT_EQ(NewGetter("GetSceneObjectTargetParentWithTraits")->String(), "Target Parent with Traits");
    EXPECT_EQ(get(R"({"type": "GetSceneObjectParentParent", "m_Transform": "@self"})"), a);
    EXPECT_FALSE(get(R"({"type": "GetSceneObjectParentParent", "m_Transform": "@target"})"));

    const std::string withComponent = R"({"type": "GetSceneObjectParentWithComponent", "m_Transform": "@self")";
    EXPECT_FALSE(get(withComponent + "}")) << "no type is chosen";
    // An inactive owner is passed over, so the search from C goes beyond B to the host.
    b->SetActive(false);
    EXPECT_EQ(get(withComponent + R"(, "m_Component": "Traits"})"), host);
}

TEST_F(ObjectNodesTest, FindingInParentsSkipsTheObjectItselfUnlessTold) {
    host->AddComponent<Traits>();
    a->AddComponent<Traits>();
    const auto find = [&](const char* fields) {
        // The variable is not reset between calls, so a search that writes nothing returns the
        // previous result. The order of the checks below depends on this: the last two expect the
        // A that the second one found.
        Play({Format(R"({{"type": "InstructionSceneObjectFindComponentFromParent", {0},
                          "m_SaveParentTo": {{"variable": "found"}}}})",
                     fields)});
        return host->GetComponent<LocalNameVariables>()->Get("found").As<Ref<SceneObject>>();
    };
    EXPECT_EQ(find(R"("m_From": "Host/A", "m_Type": "Traits")"), host);
    EXPECT_EQ(find(R"("m_From": "Host/A", "m_Type": "Traits", "m_IncludesFrom": true)"), a);
    EXPECT_EQ(find(R"("m_From": "Host", "m_Type": "Traits", "m_IncludesFrom": true)"), a) << "a root writes nothing";
    EXPECT_EQ(find(R"("m_From": "Host/B")"), a) << "nor does a search without a type";
}

}  // namespace
}  // namespace game
