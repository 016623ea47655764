/*
 * Checks what ray casts, sphere casts and overlap queries find in scenes whose answers can be
 * worked out by hand. The tests build boxes, meshes or a terrain, query them at once and compare
 * distances, points, normals or the names of the colliders found. No step runs in between, so
 * queries have to see new, moved and rescaled colliders straight away. Tests that loop over
 * several scenes call Restart first, so that shapes of the last round are not found again.
 */
#include "PhysicsTest.h"
#include "platform/physics/TerrainCollider.h"

namespace platform {
namespace {

using QueryTest = PhysicsTest;
using testing::ElementsAre;

std::vector<std::string> Names(std::span<const Ref<Collider>> colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Owner().Name());
    return names;
}

TEST_F(QueryTest, ARayOnGroundAKilometreWideIsRightToAMillimetre) {
    for (const bool isMesh : {false, true}) {
        Restart();
        isMesh ? SpawnMeshScenery(MeshData::Plane({1000, 1000})) : Floor();
        for (float x = -490; x < 490; x += 70) {
            // The direction has length 5, yet the distance is in metres: dropping 0.8 m along
            // (0.6, -0.8, 0) takes 1 m and moves the hit by 0.6 m in x.
            const RayHit hit = Physics::Raycast({{x, 0.8f, x}, {3, -4, 0}});
            EXPECT_NEAR(hit.Distance, 1, 0.001f);
            EXPECT_TRUE(Near(hit.Point, {x + 0.6f, 0, x}, 0.001f));
            EXPECT_TRUE(Near(hit.Normal, Vector3::Up));
            // The distance is the way the sphere's centre travels: from a height of 2, a radius of
            // 0.5 touches after 1.5 m.
            EXPECT_NEAR(Physics::SphereCast({{x, 2, x}, Vector3::Down}, 0.5f).Distance, 1.5f, 0.005f);
        }
    }
}

TEST_F(QueryTest, EveryShapeIsHitFromOutsideAndIgnoredFromInside) {
    // The number is how far the shape reaches from its object's position towards the ray. The turn
    // of 90 degrees points local -Z at the ray and the scale doubles it, so the first box, which
    // spans -2 to 1 in Z, reaches 4. A box without a Size is expected to fit the renderer's mesh:
    // half of 2, doubled, is 2.
    const std::pair<const char*, float> shapes[] = {
        {R"({"type": "BoxCollider", "Size": [1, 1, 3], "Center": [0, 0, -0.5]})", 4},
        {R"({"type": "BoxCollider"})", 2},
        {R"({"type": "SphereCollider"})", 1},
        {R"({"type": "CapsuleCollider"})", 1},
        {R"({"type": "CapsuleCollider", "Axis": "Z", "Height": 3})", 3},
        {R"({"type": "MeshCollider"})", 2},
        {R"({"type": "MeshCollider"}, {"type": "Rigidbody"})", 2},
    };
    for (const auto& [components, reach] : shapes) {
        SCOPED_TRACE(components);
        Restart();
        Spawn(Format(R"({{"name": "Shape", "position": [20, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                          "components": [{0}, {{"type": "MeshRenderer",
                                               "Mesh": {{"Primitive": "Box", "Size": [1, 1, 2]}}}}]}})",
                     components));
        const RayHit hit = Physics::Raycast({{}, Vector3::Right});
        EXPECT_NEAR(hit.Distance, 20 - reach, 0.005f);
        EXPECT_TRUE(Near(hit.Normal, Vector3::Left, 0.01f));
        EXPECT_NEAR(Physics::SphereCast({{}, Vector3::Right}, 0.5f).Distance, 19.5f - reach, 0.01f);
        // This range ends 0.1 m short of the surface. The next two casts start inside the shape or
        // overlapping it, and must not report it.
        EXPECT_FALSE(Physics::Raycast({{}, Vector3::Right}, 19.9f - reach));
        EXPECT_FALSE(Physics::Raycast({{20, 0.1f, 0}, Vector3::Right}));
        EXPECT_FALSE(Physics::SphereCast({{20 - reach, 0, 0}, Vector3::Left}, 0.5f));
        // The centre is 1 m in front of the surface, so the two radii lie just on either side of
        // touching.
        EXPECT_EQ(Physics::OverlapSphere({19 - reach, 0, 0}, 1.05f).size(), 1u);
        EXPECT_EQ(Physics::OverlapSphere({19 - reach, 0, 0}, 0.95f).size(), 0u);
    }
}

TEST_F(QueryTest, HitsComeNearestFirstAndObeyTheFilter) {
    Block("Far", {0, 0, 9});
    Block("Trigger", {0, 0, 3})->GetComponent<Collider>()->SetTrigger(true);
    Block("Unseen", {0, 0, 1})->SetLayer(2);
    Block("Middle", {0, 0, 6})->SetLayer(5);
    Block("Off", {0, 0, 2})->GetComponent<Collider>()->SetEnabled(false);
    const auto hits = [](size_t room, QueryFilter filter) {
        std::vector<RayHit> buffer(room);
        std::vector<Ref<Collider>> colliders;
        for (const RayHit& hit : Physics::RaycastAll({{}, {0, 0, 7}}, kInfinity, buffer, filter)) {
            colliders.push_back(hit.Collider);
        }
        return Names(colliders);
    };
    EXPECT_THAT(hits(8, {}), ElementsAre("Trigger", "Middle", "Far"));
    // Far was created first, so a buffer that is too small has to keep the nearest hits, not the
    // first ones found.
    EXPECT_THAT(hits(2, {}), ElementsAre("Trigger", "Middle"));
    EXPECT_THAT(hits(8, QueryFilter::Solid()), ElementsAre("Middle", "Far"));
    // An explicit mask replaces the default one, which leaves out layer 2. Trigger and Far are on
    // neither of these layers.
    EXPECT_THAT(hits(8, {LayerMask::Of(2) | LayerMask::Of(5)}), ElementsAre("Unseen", "Middle"));
    EXPECT_FALSE(Physics::Raycast({{}, {}}));
    // Trigger's near face is exactly at 2.5, but a range of zero still hits nothing.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 2.5f}, Vector3::Forward}, 0));

    std::array<Ref<Collider>, 1> one;
    // Overlaps are expected in order of creation, not of distance.
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 100)), ElementsAre("Far", "Trigger", "Middle"));
    EXPECT_THAT(Names(Physics::OverlapSphere({}, 7, one, QueryFilter::Solid())), ElementsAre("Middle"));
}

TEST_F(QueryTest, FollowsCollidersThatMoveOrGrow) {
    const auto body = Crate({});
    const auto arm = Block("Arm", {3, 0, 0}, Vector3::One, body->Owner());
    const auto wall = Block("Wall", {0, 0, 10});
    ASSERT_TRUE(Physics::Raycast({{3, 5, 0}, Vector3::Down}));

    // The queries below must follow these writes without a step. Scaled by 4, the wall has a half
    // depth of 2, which puts its face at 18; the ray towards it starts inside the crate and
    // ignores that.
    arm->SetLocalPosition({-3, 0, 0});
    wall->SetPosition({0, 0, 20});
    wall->SetLocalScale({1, 1, 4});
    EXPECT_FALSE(Physics::Raycast({{3, 5, 0}, Vector3::Down}));
    EXPECT_EQ(Physics::Raycast({{-3, 5, 0}, Vector3::Down}).Body, body);
    EXPECT_FLOAT_EQ(Physics::Raycast({{}, Vector3::Forward}).Distance, 18);
}

TEST_F(QueryTest, ATerrainHasItsHeightsAndItsTextureWeights) {
    // Heights run along x over 40 m, starting at the object's position: x = 130 is three quarters
    // of the way, so the ground is at 0.75 * 10 + 1 = 8.5. Weights are listed by texture, then
    // row, then column.
    const auto terrain = Spawn(R"({"name": "Hill", "position": [100, 1, 0], "components": [{"type": "TerrainCollider",
        "Data": {"Size": [40, 10, 20], "Heights": [[0, 0.5, 1], [0, 0.5, 1]],
                 "TextureWeights": [[[1, 0.25, 0]], [[0, 0.75, 1]]]}}]})")
                             ->GetComponent<TerrainCollider>();
    EXPECT_NEAR(Physics::Raycast({{130, 50, 5}, Vector3::Down}).Point.y, 8.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({{130, 50, 21}, Vector3::Down}));
    EXPECT_EQ(terrain->Data().WeightMapWidth(), 3);
    EXPECT_EQ(terrain->Data().WeightMapHeight(), 1);
    EXPECT_EQ(terrain->Data().TextureWeight(1, 0, 1), 0.75f);

    EXPECT_THAT(
        support::RefusalOf([&] {
            Spawn(
                R"({"name": "Bad", "components": [{"type": "TerrainCollider", "Data": {"Heights": [[0, 0], [0]]}}]})");
        }),
        testing::HasSubstr("rows of equal length"));
}

}  // namespace
}  // namespace platform
