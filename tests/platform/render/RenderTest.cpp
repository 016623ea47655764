/*
 * Checks what the renderer would show by reading frame data instead of pixels. The fixture makes
 * the tagged camera first, `SpawnAhead` puts one component ten units in front of it, and `Frame()`
 * gathers meshes, effects, daylight and quality settings from the scene as it stands at that
 * moment. Lights, quality levels and disabled renderers therefore show without running a frame,
 * while particles, trails and the removal of a destroyed camera need `RunFrames` or `RunSeconds`
 * first.
 */
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ObjectTemplate.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using support::Near;

/// A camera at the origin that sees 45 degrees up and down.
class RenderTest : public support::EngineTest {
protected:
    template <class T>
    Ref<T> SpawnAhead(std::string_view fields) {
        const std::string component = Format(R"({{"type": "{0}", {1}}})", TypeOf<T>().Name, fields);
        return Spawn(R"({"position": [0, 0, 10], "components": [)" + component + "]}")->template GetComponent<T>();
    }

    static RenderFrame Frame() {
        RenderFrame frame;
        BuildRenderFrame(frame);
        return frame;
    }

    Ref<Camera> m_Camera = Spawn(R"({"tag": "MainCamera", "components": [{"type": "Camera", "FieldOfView": 90}]})")
                               ->GetComponent<Camera>();
};

TEST_F(RenderTest, TheCameraConvertsBetweenWorldAndScreen) {
    // The camera now looks along +X with -Z to its right, so `upAndRight` lies 10 ahead, 10 up and
    // 5 to the right. At depth 10 the view reaches exactly 10 up, which is the top edge, 720; x is
    // 640 + 5 / 10 * 360 = 820. The distance is sqrt(100 + 100 + 25) = 15, as the ray check needs.
    m_Camera->Owner().SetPose({1, 2, 3}, Quaternion::Euler(0, 90, 0));
    const Vector3 upAndRight{11, 12, -2};
    EXPECT_TRUE(Near(m_Camera->WorldToScreenPoint(upAndRight), {820, 720, 10}, 0.01f));
    EXPECT_TRUE(Near(m_Camera->ScreenToWorldPoint({820, 720, 10}), upAndRight));
    EXPECT_TRUE(Near(m_Camera->ScreenPointToRay({820, 720}).PointAt(15), upAndRight));
    EXPECT_LT(m_Camera->WorldToScreenPoint({-5, 2, 3}).z, 0);
    EXPECT_TRUE(m_Camera->WorldToScreenPoint({1, 9, 3}).IsFinite());
}

TEST_F(RenderTest, TheTaggedCameraIsShownAndAnyOtherStandsIn) {
    const Ref<Camera> other = SpawnWith<Camera>();
    EXPECT_EQ(Camera::OnScreen(), m_Camera);
    m_Camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_EQ(Camera::OnScreen(), other);
    Destroy(other);
    RunFrames();
    EXPECT_FALSE(Frame().Eye);
}

TEST_F(RenderTest, VisibilityNeedsNoWindow) {
    const auto box = SpawnAhead<MeshRenderer>(R"("Mesh": {"Primitive": "Box"})");
    // The box reaches half a unit around its centre. At its far face, depth 10.5, the view also
    // reaches 10.5 up: a box at y 10.9 starts at 10.4 and is seen, one at 11.1 starts at 10.6 and
    // is not.
    const std::pair<Vector3, bool> cases[] = {{{0, 0, 10}, true},    {{0, 0, -10}, false},   {{18, 0, 10}, true},
                                              {{-20, 0, 10}, false}, {{0, 10.9f, 10}, true}, {{0, 11.1f, 10}, false},
                                              {{0, 0, 1001}, false}};
    for (const auto& [position, isVisible] : cases) {
        box->Owner().SetPosition(position);
        EXPECT_EQ(box->IsVisible(), isVisible) << ToJson(position).Dump();
    }
    box->Owner().SetPosition({0, 0, 10});
    box->SetEnabled(false);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_TRUE(Frame().Meshes.empty());
}

TEST_F(RenderTest, OwnMeshesAndMaterialsTouchNoOtherRenderer) {
    const auto first = SpawnAhead<MeshRenderer>(R"("Mesh": {"Primitive": "Box"}, "Materials": [{"Glow": [1, 0, 0]}])");
    first->OwnMaterial().SetKeyword("_EMISSION", false);
    first->OwnMesh()->SetVertices(std::vector(24, Vector3::Zero));
    const auto second = Instantiate(first);
    EXPECT_EQ(first->Emission(), Color::Black);
    EXPECT_EQ(second->Emission(), Color::Red);
    EXPECT_EQ(first->WorldBounds().Size(), Vector3::Zero);
    EXPECT_EQ(second->WorldBounds().Size(), Vector3::One);

    const auto lit = New<Material>();
    lit->Glow = Color::Blue;
    first->SetMaterial(lit);
    EXPECT_EQ(first->Emission(), Color::Blue);
}

TEST_F(RenderTest, EachSlotHasItsMaterialAndAnOverrideLightsOnlyWhatGlows) {
    // "Slots" gives the triangle where the second slot starts. A box has 12, so the first slot
    // draws ten and the second the last two.
    const auto lamp = SpawnAhead<MeshRenderer>(
        R"("Mesh": {"Primitive": "Box", "Slots": [10]}, "Materials": [{}, {"Glow": [1, 0, 0]}])");
    lamp->Overrides.SetColor(ShaderPropertyId("_EmissionColor"), Color::White * 2);
    const std::vector<MeshDraw> draws = Frame().Meshes;
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].Emission, Color::Black);
    EXPECT_EQ(draws[1].Emission, (Color{2, 0, 0}));
    EXPECT_EQ(draws[1].FirstTriangle, 10);
    EXPECT_EQ(draws[1].TriangleCount, 2);
}

TEST_F(RenderTest, NightFallsWithTheSun) {
    const Daylight noon = Frame().Day;
    // A pitch of -30 degrees makes the light shine upwards, which puts the sun below the horizon.
    Spawn(R"({"rotation": [-30, 0, 0], "components": [{"type": "Light", "Kind": "Directional"}]})");
    const Daylight night = Frame().Day;
    EXPECT_GT(noon.Sun.r, 0.8f);
    EXPECT_EQ(night.Sun.r, 0);
    EXPECT_LT(night.Sky.b, noon.Sky.b / 4);
    EXPECT_GT(night.AmbientAbove.b, 0.2f);
}

TEST_F(RenderTest, TheQualityAssetOfTheContentIsTheOneInUse) {
    Provide("RenderQuality", R"({"ShadowResolution": 128})");
    EXPECT_EQ(Frame().ShadowResolution, 128);
    Assets::Load<RenderQuality>("RenderQuality")->SetLevel(-3);
    EXPECT_EQ(Frame().RenderScale, 0.5f);
}

TEST_F(RenderTest, ParticlesComeAtTheirRateAndLeaveTheGamesChanceAlone) {
    Random::Script({0.125f});
    const auto smoke =
        SpawnAhead<ParticleSystem>(R"("Burst": 5, "Rate": 10.5, "Duration": 1, "StartLifetime": 3, "Variation": 0)");
    RunSeconds(2);
    // The burst gives 5 and the rate 10 whole particles out of 10.5. The youngest starts at about
    // 1 s and lives 3 s, so all are there at 2 s and gone at 4.1 s.
    EXPECT_EQ(smoke->Particles().size(), 15u);
    EXPECT_EQ(Frame().Effects.size(), 15u * 6);
    EXPECT_FALSE(smoke->IsPlaying());
    RunSeconds(2.1);
    EXPECT_TRUE(smoke->Particles().empty());
    EXPECT_EQ(Random::Value(), 0.125f);
}

TEST_F(RenderTest, ABurstComesOnceWhereTheSystemEndsTheFrameAndTheOldestMakeRoom) {
    const auto sparks = SpawnAhead<ParticleSystem>(R"("Burst": 3, "MaxParticles": 4, "PlayOnEnable": false)");
    sparks->Emit(2);
    sparks->Play();
    sparks->Owner().SetPosition({7, 0, 0});
    sparks->Play();
    RunFrames();
    // Two emitted and three from the burst make five, so the oldest gives way. A second burst from
    // the repeated `Play` would have pushed out the other emitted one, which is still first here.
    ASSERT_EQ(sparks->Particles().size(), 4u);
    EXPECT_GT(sparks->Particles()[0].Position.z, 9);
    EXPECT_EQ(sparks->Particles()[1].Position, (Vector3{7, 0, 0}));
}

class CrossingCounter final : public SceneComponent, public ParticleTriggerListener {
public:
    std::string Story;

    void OnParticleTrigger() override {
        const auto system = GetComponent<ParticleSystem>();
        Story += Format("+{0}-{1} ", system->Entered().size(), system->Exited().size());
    }
};

TEST_F(RenderTest, ParticlesAreReportedAsTheyEnterAndLeaveATriggerVolume) {
    Spawn(R"({"name": "Gate", "position": [0, 0, 13], "components": [{"type": "BoxCollider"}]})");
    // Without spread or variation the three particles fly as one, so they enter in one frame and
    // leave in another. The null collider is passed over.
    const auto jet = SpawnAhead<ParticleSystem>(
        R"("Burst": 3, "StartSpeed": 10, "Spread": 0, "Variation": 0, "TriggerColliders": [null, "Gate"])");
    const auto counter = jet->Owner().AddComponent<CrossingCounter>();
    RunSeconds(1);
    EXPECT_EQ(counter->Story, "+3-0 +0-3 ");
}

TEST_F(RenderTest, ATrailFollowsItsObjectLiesFlatAndFadesAway) {
    const auto trail = SpawnAhead<TrailRenderer>(R"("Lifetime": 2, "Width": 1, "PointSpacing": 0.45)");
    for (int step = 0; step <= 30; ++step) {
        trail->Owner().SetPosition({step * 0.1f, -1, 10});
        RunFrames();
    }
    // At 0.1 a frame, the spacing of 0.45 is first exceeded at 0.5, so points lie at 0, 0.5 and on
    // to 3.0.
    ASSERT_EQ(trail->Points().size(), 7u);
    EXPECT_TRUE(Near(trail->Points().back().Position, {3, -1, 10}));
    const std::vector<EffectVertex> ribbon = Frame().Effects;
    ASSERT_EQ(ribbon.size(), 6u * 6);
    for (const EffectVertex& vertex : ribbon) {
        EXPECT_TRUE(Near(Abs(vertex.Position.WithX(0) - Vector3{0, -1, 10}), {0, 0, 0.5f}));
    }
    RunSeconds(2.1);
    EXPECT_TRUE(Frame().Effects.empty());
}

}  // namespace
}  // namespace platform
