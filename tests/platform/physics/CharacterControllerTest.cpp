/*
 * Moves a character among obstacles and checks where it stops, what it touches and whether it
 * stays grounded. Every scene is built by Obstacle, from box colliders in one run and from meshes
 * of the same shape in the other, and both must give the same results within the tolerances.
 */
#include "platform/physics/CharacterController.h"

#include "PhysicsTest.h"

namespace platform {
namespace {

/// Runs once among boxes and once among meshes.
class CharacterControllerTest : public PhysicsTest, public testing::WithParamInterface<bool> {
protected:
    CharacterControllerTest() {
        // The ground's top lies at y = 0. Raising the centre puts the owner's position at the
        // feet, which is what Feet relies on.
        Obstacle({0, -0.5f, 0}, {1000, 1, 1000});
        Walker->Owner().SetName("Walker");
        Walker->SetCenter(Vector3::Up);
    }

    static void Obstacle(Vector3 position, Vector3 size, Quaternion rotation = {}) {
        (GetParam() ? SpawnMeshScenery(MeshData::Box(size)) : Block("Obstacle", {}, size))->SetPose(position, rotation);
    }
    void Walk(Vector3 velocity, float seconds) {
        // Counts 60 frames to the second, so 3 seconds are 180 moves.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            RunFrames();
            Walker->SimpleMove(velocity);
        }
    }
    Vector3 Feet() const { return Walker->Owner().Position(); }

    // Spawned by the initializer, so it exists before the constructor's body uses it.
    Ref<CharacterController> Walker = SpawnWith<CharacterController>();
};

TEST_P(CharacterControllerTest, FallsLandsAndSlidesAlongAWall) {
    Obstacle({0, 2, 3}, {100, 4, 0.1f});
    // A collider of the walker's own, on the side of the wall, must not hold it back.
    Block("Sword", {0, 1, 0.4f}, Vector3::One, Walker->Owner());
    Walker->Owner().SetPosition({0, 2, 0});
    Walk({}, 0.2f);
    EXPECT_FALSE(Walker->IsGrounded());
    Walk({2, 0, 2}, 3);
    EXPECT_TRUE(Walker->IsGrounded());
    // x runs on for 2 * 3 = 6, while z stops 0.5 short of the wall's face at 3 - 0.05 = 2.95.
    EXPECT_TRUE(Near(Feet(), {6, 0, 2.45f}, 0.02f));
    EXPECT_TRUE(Near(Walker->Velocity(), {2, 0, 0}, 0.05f));

    // One move of 20 must not jump through a wall only 0.1 thick.
    EXPECT_TRUE(Walker->Move({0, 0, 20}).Sides);
    EXPECT_NEAR(Feet().z, 2.45f, 0.02f);
}

TEST_P(CharacterControllerTest, ClimbsALowStepButNotAHighOne) {
    Obstacle({0, 0.125f, 4}, {10, 0.25f, 4});
    Obstacle({0, 0.35f, 8}, {10, 0.7f, 4});
    Walk({0, 0, 3}, 4);
    // The first top is at 0.25 and is climbed. The second, at 0.7, begins at z = 6 and stops the
    // walker 0.5 before it.
    EXPECT_TRUE(Near(Feet(), {0, 0.25f, 5.5f}, 0.02f));
}

TEST_P(CharacterControllerTest, KeepsToAGentleSlopeAndCannotClimbASteepOne) {
    Obstacle({0, 0, 2}, {10, 0.01f, 30}, Quaternion::Euler(-30, 0, 0));
    Obstacle({0, 0, -3}, {10, 0.01f, 10}, Quaternion::Euler(60, 0, 0));
    Walk({0, 0, 3}, 3);
    const Vector3 top = Feet();
    EXPECT_NEAR(top.y, 4.1f, 0.1f);
    Walk({}, 2);
    EXPECT_TRUE(Near(Feet(), top, 0.005f));

    // Goes frame by frame to catch any hop on the way down. At 6 per second, 4 seconds lead well
    // into the steep slope behind, where the walker has to stay at the bottom.
    for (int frame = 0; frame < 240; ++frame) {
        Walk({0, 0, -6}, 1 / 60.0f);
        ASSERT_TRUE(Walker->IsGrounded()) << frame;
    }
    EXPECT_LT(Feet().y, 0.05f);
}

TEST_P(CharacterControllerTest, BumpsItsHeadAndSetsOffTriggers) {
    Obstacle({0, 3, 0}, {2, 1, 2});
    EXPECT_TRUE(Walker->Move({0, 2, 0}).Above);
    // The block's underside is at 2.5, so a head at 2 rises by only 0.5 of the 2 asked for.
    EXPECT_NEAR(Feet().y, 0.5f, 0.01f);

    const auto door = Block("Door", {0, 1, 4});
    door->GetComponent<Collider>()->SetTrigger(true);
    const auto ear = door->AddComponent<Recorder>();
    Walk({0, 0, 4}, 2);
    EXPECT_THAT(ear->Heard, testing::ElementsAre("enter Walker", "exit Walker"));
}

INSTANTIATE_TEST_SUITE_P(BoxesAndMeshes, CharacterControllerTest, testing::Bool());

}  // namespace
}  // namespace platform
