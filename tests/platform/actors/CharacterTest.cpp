/*
 * Checks the body of a character in a running scene: walking, jumping, the camera behind it,
 * gestures, inverse kinematics and the ragdoll. The tests spawn a character, give it an order or
 * an input, let frames or seconds pass and then measure positions of the body and its bones.
 * Orders and gestures are tasks, so several tests also check that a task ends when its character,
 * its owner or a newer gesture cuts it short. A standing body has its position 0.9 above the
 * ground, which explains many of the expected heights.
 */
#include "platform/actors/body/Ragdoll.h"
#include "platform/actors/stats/Traits.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Assets.h"
#include "support/ActorsTest.h"

using namespace platform;
using support::Near;

namespace {

class CharacterTest : public support::ActorsTest {
protected:
    static float HeightOf(Ref<Character> character, Bone bone) { return character->FindBone(bone)->Position().y; }
};

TEST_F(CharacterTest, ThePlayerWalksTheWayTheCameraLooksAndSwingsItsLegs) {
    const auto player = SpawnCharacter(0, 0, "templates/player");
    SceneObject& body = player->Owner();
    RunFrames(2);
    // This mouse movement amounts to a quarter turn to the right, so walking forward leads along
    // +x from here on.
    Service<InputFeed>().Set("<Mouse>/delta", Vector2{600, 0});
    RunFrames(2);
    Service<InputFeed>().Set("<Keyboard>/w", 1);
    RunSeconds(1);

    // The foot swings to and fro, so its greatest lead over the body is taken across many frames;
    // a single frame could catch it behind.
    float stride = 0;
    for (int frame = 0; frame < 60; ++frame, RunFrames()) {
        stride = Max(stride, player->FindBone(Bone::LeftFoot)->Position().x - body.Position().x);
    }
    EXPECT_TRUE(Near(body.Position(), {9.6f, 0.9f, 0}, 0.2f));
    EXPECT_TRUE(Near(body.Forward(), Vector3::Right, 0.01f));
    EXPECT_GT(stride, 0.4f);
    // The camera trails by about 4.2 against the walking direction, so it has turned and moved
    // along with the body.
    EXPECT_NEAR(body.Find("ShotCamera")->Position().x, body.Position().x - 4.2f, 0.3f);
    EXPECT_EQ(FindPlayer(), &body);
}

TEST_F(CharacterTest, APostBehindThePlayerBringsTheCameraOverHisShoulderAndNotIntoHisHead) {
    const auto player = SpawnCharacter(0, 0, "templates/player");
    const Ref<SceneObject> camera = player->Owner().Find("ShotCamera");
    RunFrames(2);
    const float unblocked = Distance(camera->Position(), player->FindBone(Bone::Head)->Position());

    // The post stands behind the player and a little to the right, in the way of the camera.
    // Moving straight in along the line of sight would end in the head, so the camera must also
    // keep a distance and shift sideways.
    SpawnBlock({0.3f, 2, -0.6f}, {0.25f, 4, 0.25f});
    RunSeconds(0.5);
    const Vector3 head = player->FindBone(Bone::Head)->Position();
    EXPECT_GT(unblocked, 3);
    EXPECT_GT(Distance(camera->Position(), head), 0.5f);
    EXPECT_GT(player->Owner().InverseTransformPoint(camera->Position()).x, 0.4f) << "over the right shoulder";
}

TEST_F(CharacterTest, ItJumpsOnlyFromTheGroundAndFallsWhenThatGoes) {
    const auto ledge = SpawnBlock({0, 1, 0}, {2, 2, 2});
    const auto character = SpawnCharacter();
    // The top of the ledge is at 2 and the body's centre belongs 0.9 above it. At 2.1 the feet are
    // inside the block, and the character has to be pushed up to 2.9.
    character->Owner().SetPosition({0, 2.1f, 0});
    RunFrames(5);
    EXPECT_NEAR(character->Owner().Position().y, 2.9f, 0.02f) << "it steps out of what it was put into";

    float top = 0;
    for (int frame = 0; frame < 30; ++frame, RunFrames()) {
        // Jumping is asked for in every frame. If it worked in the air too, the top would lie well
        // above 3.9, which is one jump of 1 from 2.9.
        character->Jump();
        top = Max(top, character->Owner().Position().y);
    }
    EXPECT_NEAR(top, 3.9f, 0.1f);

    RunSeconds(1);
    // The character stands still when its ground disappears, so it must notice that without having
    // moved.
    Destroy(ledge);
    RunSeconds(1);
    EXPECT_NEAR(character->Owner().Position().y, 0.9f, 0.02f);
    EXPECT_TRUE(character->IsGrounded());
}

TEST_F(CharacterTest, OnlyAnUnscaledCharacterWalksWhileTheGameIsPaused) {
    const auto paused = SpawnCharacter(0, 0);
    const auto unscaled = SpawnCharacter(5, 0);
    unscaled->Clock = TimeMode::UnscaledTime;
    Time::SetScale(0);
    // At a speed of 2, one second takes the unscaled character about 2 along z. The goal is so far
    // away that neither could arrive.
    for (const auto& character : {paused, unscaled}) character->Steering.MoveTo({0, 0, 100}, 0, 2);
    RunSeconds(1);
    EXPECT_EQ(paused->Owner().Position().z, 0);
    EXPECT_NEAR(unscaled->Owner().Position().z, 2, 0.2f);
}

TEST_F(CharacterTest, AWalkEndsOnArrivalWhenBlockedWhenCancelledAndWithTheCharacter) {
    Spawn(R"({"name": "Post", "position": [3, 0, 4]})");
    // One instruction serves all four endings: whoever waits for the walk would hang if its task
    // stayed open in any of them.
    const char* kWalk = R"({"type": "InstructionCharacterMoveTo", "m_Location": "Post"})";
    const auto guard = SpawnCharacter();
    SceneObject& body = guard->Owner();

    Task<> walk = Do(kWalk, body);
    ASSERT_TRUE(RunUntil([&] { return walk.IsDone(); }, 2));
    EXPECT_TRUE(Near(body.Position(), {3, 0.9f, 4}, 0.25f));

    // The wall is 100 wide and cuts off the post, so there is no way round. The walk has to give
    // up by itself within the 8 seconds.
    const auto wall = SpawnBlock({0, 1, 2}, {100, 2, 0.2f});
    body.SetPosition({0, 0.9f, 0});
    walk = Do(kWalk, body);
    EXPECT_TRUE(RunUntil([&] { return walk.IsDone(); }, 8));
    EXPECT_LT(body.Position().z, 2);
    Destroy(wall);

    // The list runs on the body but belongs to another object. Destroying that owner must end the
    // task and also take the order from the steering, or the guard would walk on for nobody.
    const auto owner = SceneObject::Create("Script");
    walk = Read<InstructionList>(Format("[{0}]", kWalk)).Run(body, {.Owner = owner});
    Destroy(owner);
    // Three frames are too few to reach the post, so the walk can't have ended by arriving.
    RunFrames(3);
    EXPECT_TRUE(walk.IsDone());
    EXPECT_FALSE(guard->Steering.HasOrder());

    walk = Do(kWalk, body);
    Destroy(body);
    RunFrames(2);
    EXPECT_TRUE(walk.IsDone());
}

TEST_F(CharacterTest, AFollowerKeepsItsDistanceUntilItIsStopped) {
    const auto leader = Spawn(R"({"name": "Leader", "position": [0, 0, 6]})");
    SceneObject& guard = SpawnCharacter()->Owner();
    Do(R"({"type": "InstructionCharacterFollow", "m_Leader": "Leader", "m_Distance": 2})", guard);
    RunSeconds(3);
    // The leader stands at 6 and the distance is 2, so the guard stops at 4. With the leader at -6
    // it comes from the other side and stops at -4.
    EXPECT_NEAR(guard.Position().z, 4, 0.1f);
    leader->SetPosition({0, 0, -6});
    RunSeconds(4);
    EXPECT_NEAR(guard.Position().z, -4, 0.1f);

    // After the stop the leader moves away once more, and the guard has to stay where it was.
    Do(R"("InstructionCharacterStop")", guard);
    leader->SetPosition({0, 0, 6});
    RunSeconds(1);
    EXPECT_NEAR(guard.Position().z, -4, 0.1f);
}

TEST_F(CharacterTest, TheShotComesCloserInFrontOfAWall) {
    const auto camera = SpawnCharacter(0, 0, "templates/player")->Owner().Find("ShotCamera");
    const auto wall = SpawnBlock({0, 2, -2.5f}, {20, 10, 1});
    RunFrames(3);
    // The near face of the wall is at -2.5 + 0.5 = -2, and the camera stays 0.25 in front of it.
    // It gets there within three frames, while the way back is given a second.
    EXPECT_NEAR(camera->Position().z, -1.75f, 0.05f);
    Destroy(wall);
    RunSeconds(1);
    EXPECT_LT(camera->Position().z, -3.8f);
}

TEST_F(CharacterTest, AGestureMovesItsBonesAndCompletesEvenWhenInterrupted) {
    // A pitch of -180 lifts an arm straight up. The clip moves both arms, so the mask alone
    // decides that the left one stays down.
    Provide("wave", R"({"Length": 2, "RootVelocity": [0, 0, 1], "Tracks": [
        {"Target": "RightUpperArm", "Pitch": [[0, -180]]}, {"Target": "LeftUpperArm", "Pitch": [[0, -180]]}]})");
    Provide("right", R"({"Bones": ["RightUpperArm"]})");
    const auto clip = Assets::Load<AnimationClip>("wave");
    const auto character = SpawnCharacter();
    Gestures& gestures = character->Gestures;

    const Task<> wave = gestures.CrossFade(clip, Assets::Load<AvatarMask>("right"), BlendMode::Blend,
                                           {.DelayIn = 0.5f, .Duration = 2, .RootMotion = true}, false);
    RunSeconds(0.4);
    // After 0.4 of the 0.5 seconds of delay the hand still hangs: the gesture has not begun.
    EXPECT_LT(HeightOf(character, Bone::RightHand), 1);
    RunSeconds(1.1);
    EXPECT_GT(HeightOf(character, Bone::RightHand), 1.8f);
    EXPECT_LT(HeightOf(character, Bone::LeftHand), 1.2f);
    // Of the 1.5 seconds that have passed, 0.5 were delay. One second of root motion at 1 per
    // second gives z = 1.
    EXPECT_NEAR(character->Owner().Position().z, 1, 0.05f);

    EXPECT_FALSE(wave.IsDone());
    // The last argument is true this time, and the new gesture stops the running one, whose task
    // completes at once.
    const Task<> next = gestures.CrossFade(clip, {}, BlendMode::Additive, {.Duration = 2}, true);
    EXPECT_TRUE(wave.IsDone());
    Destroy(character->Owner());
    RunFrames();
    EXPECT_TRUE(next.IsDone());
}

TEST_F(CharacterTest, TheDriverReachesItsTargetsAsFarAsTheRigSays) {
    const auto driver = SpawnAt("templates/figure/driver", {0, 1, 0});
    const auto hand = driver->Find("Hips/Spine/RightUpperArm/RightLowerArm/RightHand");
    const auto rig = driver->Find("BipedIk");
    const auto target = rig->Find("RightHandTarget");
    target->SetPosition({0.1f, 1.5f, 0.25f});
    rig->Find("RightElbowTarget")->SetPosition({0.2f, 3, 0.1f});
    RunFrames();
    // The pose without the rig has to be read before the rig is switched on, because the half
    // weight below is measured against it.
    const Vector3 resting = hand->Position();

    rig->SetActive(true);
    RunFrames();
    EXPECT_TRUE(Near(hand->Position(), target->Position(), 0.001f));
    EXPECT_GT(hand->Parent()->Position().y, 1.7f) << "the elbow bends to its goal";

    rig->GetComponent<AnimationRig>()->Weight = 0.5f;
    RunFrames();
    // Half the weight puts the hand halfway between the resting pose and the target.
    EXPECT_TRUE(Near(hand->Position(), Lerp(resting, target->Position(), 0.5f), 0.001f));

    rig->GetComponent<AnimationRig>()->Weight = 1;
    // The target is far out of reach. The arm must stretch towards it and stop at its full length,
    // 0.55 from the shoulder, instead of being torn longer.
    target->SetPosition({0.245f, 50, 0});
    RunFrames();
    EXPECT_NEAR(hand->Position().y, hand->Parent()->Parent()->Position().y + 0.55f, 0.01f);
}

TEST_F(CharacterTest, ARagdollFallsAndGetsUpWhereItWasThrown) {
    const auto character = SpawnCharacter();
    const auto ragdoll = character->GetComponent<Ragdoll>();
    RunFrames(2);
    ragdoll->SetAnimatingMode(AnimatingMode::Falling);
    // The bodies are thrown after the switch to falling, since a standing character has no
    // rigidbodies among its bones, as the last check shows.
    for (const auto& body : character->GetComponentsInChildren<Rigidbody>()) body->SetVelocity({8, 3, 0});
    RunSeconds(2);
    EXPECT_LT(HeightOf(character, Bone::Head), 0.5f);
    // The owner has to travel with the thrown bones. Otherwise the character would get up at the
    // origin, which the same check after rising rules out.
    EXPECT_GT(character->Owner().Position().x, 3);

    ASSERT_TRUE(RunUntil([&] { return !ragdoll->IsDown(); }, 6));
    RunSeconds(1);
    EXPECT_NEAR(HeightOf(character, Bone::Head), 1.47f, 0.03f);
    EXPECT_GT(character->Owner().Position().x, 3);
    EXPECT_FALSE(character->GetComponentInChildren<Rigidbody>());
}

TEST_F(CharacterTest, AHeavyBodyRunsACharacterDownButWalkingIntoOneIsHarmless) {
    const auto character = SpawnCharacter();
    const auto cart = Spawn(R"({"position": [0, 0.8, 3], "components": [{"type": "BoxCollider"},
                                {"type": "Rigidbody", "Mass": 1200, "UseGravity": false}]})");
    // It runs at 8 into a cart of 1200 in its path. The speed is its own and not the cart's, so it
    // must stay on its feet.
    character->Steering.MoveTo({0, 0, 10}, 0, 8);
    RunSeconds(1);
    character->Steering.Stop();
    EXPECT_FALSE(character->GetComponent<Ragdoll>()->IsDown());

    // From 5 to the left at a speed of 15 the cart arrives after about a third of a second, within
    // the half second that follows.
    cart->SetPosition(character->Owner().Position() + Vector3::Left * 5);
    cart->GetComponent<Rigidbody>()->SetVelocity({15, 0, 0});
    RunSeconds(0.5);
    EXPECT_TRUE(character->GetComponent<Ragdoll>()->IsDown());
    EXPECT_GT(cart->GetComponent<Rigidbody>()->Velocity().x, 12);
}

TEST_F(CharacterTest, TheDeadAndTheMaimedStayDown) {
    const auto dead = SpawnCharacter(0, 0);
    const auto maimed = SpawnCharacter(5, 0);
    // The arm is looked up while it still belongs to the body, as the bones torn off are no longer
    // found through the character.
    const auto arm = maimed->FindBone(Bone::LeftUpperArm);
    RunFrames(2);
    dead->GetComponent<Traits>()->Hurt(250);
    maimed->GetComponent<Ragdoll>()->TearOff(Bone::LeftUpperArm);
    // Asking the maimed one to stand must have no effect.
    maimed->GetComponent<Ragdoll>()->SetAnimatingMode(AnimatingMode::Standing);
    arm->GetComponent<Rigidbody>()->SetVelocity({-8, 5, 8});
    // This is longer than the 6 seconds in which a healthy character has to be up again.
    RunSeconds(7);

    // 250 is more than the full health, which stops at 0 and does not go below.
    EXPECT_EQ(dead->GetComponent<Traits>()->Health(), 0);
    EXPECT_TRUE(dead->IsDead());
    EXPECT_LT(HeightOf(dead, Bone::Head), 0.5f);
    EXPECT_LT(HeightOf(maimed, Bone::Head), 0.5f);
    EXPECT_FALSE(maimed->FindBone(Bone::LeftHand));
    EXPECT_GT(Distance(arm->Position(), maimed->Owner().Position()), 2);

    Destroy(maimed->Owner());
    RunFrames(2);
    // The torn arm lies apart from the body but still ends with its character, so no limbs pile up
    // in the scene.
    EXPECT_FALSE(arm);
}

}  // namespace
