/*
 * Checks where the camera rig puts the camera while it follows a vehicle: its offset, turning,
 * tilt, shake, field of view and distance from walls. Tests either build a small rig with presets
 * of their own and bind it to the car, or enter the car and use the rig of the player controller.
 * Physics steps move the car and frames move the view, so several tests run frames after they have
 * changed the scene.
 */
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/PreferenceStore.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/car/TrailerController.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/PlayerController.h"

namespace vehicles {
namespace {

constexpr auto kChase = R"({"EnableRotation": true, "CheckObstacles": true, "MinCameraLocalPosition": "./Near"})";
constexpr auto kFar = R"({"EnableRotation": true, "CheckObstacles": true, "MinCameraLocalPosition": "./Far"})";
constexpr auto kEyes = R"({"EnableRotation": true, "IsFirstPerson": true})";
// These two repeat the positions of the markers in SpawnRig and must change together with them.
constexpr Vector3 kNearOffset{0, 2, -6};
constexpr Vector3 kFarOffset{0, 2, -20};

class CameraTest : public VehicleTest {
protected:
    // Yaw, pitch and offset are nested nodes, so the offset swings round with both turns while its
    // own local position stays readable. The presets are joined into a JSON list, and an empty
    // list is valid.
    void SpawnRig(std::initializer_list<std::string> presets) {
        std::string list;
        for (const std::string& preset : presets) list += (list.empty() ? "" : ", ") + preset;
        Rig = Spawn(R"({"name": "Rig", "children": [
            {"name": "Yaw", "children": [{"name": "Pitch", "children": [{"name": "Offset"}]}]},
            {"name": "Near", "position": [0, 2, -6]}, {"name": "Far", "position": [0, 2, -20], "rotation": [350, 0, 0]}],
          "components": [{"type": "CameraController", "HorizontalRotation": "./Yaw", "VerticalRotation": "./Yaw/Pitch",
            "CameraParentTransform": "./Yaw/Pitch/Offset", "ObstacleMask": [0], "CameraPresets": [)" +
                    list + "]}]}")
                  ->GetComponent<CameraController>();
    }
    void Follow(std::initializer_list<std::string> presets) {
        SpawnRig(presets);
        // Binding succeeds even for a rig without presets, which a test below relies on.
        ASSERT_TRUE(Rig->Initialize(Car));
    }
    /// With the game's own player control and rig.
    void Play() {
        Car->EnterInCar();
        Rig = PlayerController::Instance()->GetComponentInChildren<CameraController>();
        RunFrames();
    }
    // Measured inside the turned nodes, so it does not change when the view swings round. Lens()
    // is in world space.
    Vector3 Offset() const { return Rig->CameraParentTransform->LocalPosition(); }
    Vector3 Lens() const { return Rig->MainCamera->Owner().Position(); }
    // Brings the angle into the range around zero, so that 350 reads as -10.
    float Yaw() const { return DeltaAngle(0, Rig->HorizontalRotation->LocalEulerAngles().y); }
    /// Holds the car's velocity, whatever its tyres think of it.
    void Glide(Vector3 velocity, double seconds) {
        // The velocity is set again for each step, because tyres and gravity would change it in
        // between. 0.2 s make ten steps.
        RunSteps(int(seconds / 0.02), [&] {
            Car->RB()->SetVelocity(velocity);
            Car->RB()->SetAngularVelocity(Vector3::Zero);
        });
    }
    Ref<SceneObject> SpawnWallBehind(float face) {
        const auto wall = Spawn(R"({"name": "Wall", "components": [{"type": "BoxCollider", "Size": [60, 20, 30]}]})");
        // The box is 30 deep, so its centre lies 15 behind the face: a face at -4 puts the centre
        // at -19. With a height of 20 and its centre at 10, it stands on the ground.
        wall->SetPosition({0, 10, face - 15});
        return wall;
    }

    Ref<CarController> Car = SpawnRunningSedan();
    Ref<CameraController> Rig;
};

TEST_F(CameraTest, TheOffsetGrowsWithTheVehicleBetweenTheMarkers) {
    SpawnRig({R"({"MinCameraLocalPosition": "./Near", "MaxCameraLocalPosition": "./Far"})"});
    CameraPreset preset = Rig->ActivePreset();
    // The marker can no longer be found on the rig, yet the preset still knows its position.
    EXPECT_FALSE(Rig->Owner().Find("Near"));
    // Sizes up to 5 get the near marker, 22.5 gets the middle of -6 and -20, and 99 is held at the
    // far marker.
    for (const auto& [size, z] : {std::pair{0.f, -6.f}, {5, -6}, {22.5f, -13}, {99, -20}}) {
        EXPECT_TRUE(Near(preset.GetLocalPosition(size), {0, 2, z})) << size;
    }
    // The far marker is turned by 350 degrees. Halfway must be 355, the short way round, and not
    // 175.
    EXPECT_NEAR(preset.GetLocalRotation(22.5f).EulerAngles().x, 355, 0.01f);
    // A range that begins and ends at the same size must still give a usable place.
    preset.MaxTargetVehicleSize = 5;
    EXPECT_TRUE(Near(preset.GetLocalPosition(5), kNearOffset));
}

TEST_F(CameraTest, TheViewKeyCyclesThePresetsAndTheNextBindingRemembersTheChoice) {
    Play();
    EXPECT_EQ(Camera::Main()->Owner().Parent(), Rig->CameraParentTransform);
    Tap(Key::C);
    // Four seconds are enough for the soft move to the new preset to end.
    RunSeconds(4);
    EXPECT_TRUE(Near(Lens(), Car->FirstPersonCameraPos->Position(), 0.01f));
    EXPECT_EQ(PreferenceStore::GetInt("CameraIndex0"), 1);

    // Entering another car binds the rig anew, which takes up the stored choice without a key
    // press.
    const auto other = SpawnSedan("", R"("position": [20, 0, 0])");
    other->EnterInCar();
    RunFrames();
    EXPECT_TRUE(Near(Lens(), other->FirstPersonCameraPos->Position(), 0.01f));
    Tap(Key::C);
    Tap(Key::C);
    EXPECT_EQ(Rig->ActivePresetIndex(), 0);
}

TEST_F(CameraTest, FirstPersonIsSkippedOnACarWithoutEyes) {
    // Binding reads this stored index, so it is set here to begin with the first-person preset.
    PreferenceStore::SetInt("CameraIndex0", 0);
    Follow({kEyes, kChase});
    EXPECT_TRUE(Rig->ActivePreset().IsFirstPerson);

    Rig->Initialize(SpawnSedan(R"("FirstPersonCameraPos": null)", R"("position": [20, 0, 0])"));
    EXPECT_EQ(Rig->ActivePresetIndex(), 1);
    // The next preset in turn would be the first-person one. It is passed over, so the choice
    // comes back to 1.
    Rig->SetNextCamera();
    RunSeconds(4);
    EXPECT_EQ(Rig->ActivePresetIndex(), 1);
    EXPECT_TRUE(Near(Offset(), kNearOffset));
}

TEST_F(CameraTest, WithNothingToShowItStaysWhereItIs) {
    Car->FirstPersonCameraPos = nullptr;
    // The stored index lies beyond the end of both lists and must end up as 0.
    PreferenceStore::SetInt("CameraIndex0", 7);
    for (const bool hasPresets : {true, false}) {
        hasPresets ? Follow({kEyes, kEyes}) : Follow({});
        EXPECT_EQ(Rig->ActivePresetIndex(), 0);
        const Vector3 place = Rig->Owner().Position();
        Rig->SetNextCamera();
        // The car moves about 1 m, which the rig must not follow.
        Glide({0, 0, 5}, 0.2);
        EXPECT_EQ(Rig->Owner().Position(), place);
    }
}

TEST_F(CameraTest, ATrailerIsBoundButNotFollowed) {
    SpawnRig({kChase});
    const auto trailer = Spawn(R"({"template": "templates/trailer", "position": [9, 0, 0]})");
    EXPECT_TRUE(Rig->Initialize(trailer->GetComponent<TrailerController>()));
    RunSteps(3);
    Rig->Uninitialize();
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, ItBacksOffForAHitchedTrailer) {
    Play();
    const float alone = Offset().Length();
    Spawn(R"({"template": "templates/trailer", "position": [0, 0, -4.8]})");
    RunSeconds(0.5);
    Car->TryConnectDisconnectTrailer();
    RunSeconds(2);
    EXPECT_GT(Offset().Length(), alone + 3);
}

TEST_F(CameraTest, ALongMoveEndsAndOneThatIsCutOffNoLongerCounts) {
    Follow({kChase, kFar});
    Rig->SetNextCamera();
    RunSeconds(0.2);
    // After 0.2 s the offset has covered 9.5 of the 14 m between the two presets.
    EXPECT_NEAR(Offset().z, -15.5f, 0.7f);
    ASSERT_TRUE(RunUntil([&] { return !Rig->IsSoftMoving(); }, 5));
    EXPECT_TRUE(Near(Offset(), kFarOffset));

    Rig->SetNextCamera();
    // The move is cut off halfway. No frame runs before the check, so the flag must have been
    // cleared by the unbinding or the new binding.
    Rig->Uninitialize();
    Rig->Initialize(Car);
    EXPECT_FALSE(Rig->IsSoftMoving());
}

TEST_F(CameraTest, SceneryPullsItInButACarDoesNot) {
    Follow({R"({"CheckObstacles": true, "MinCameraLocalPosition": "./Near"})", kFar});
    const auto wall = SpawnWallBehind(-4);
    RunFrames(2);
    // The camera wants to be at -6 but stops 0.095 in front of the wall's face at -4.
    EXPECT_NEAR(Lens().z, -4 + 0.095f, 0.01f);

    // A move that ends against the wall must still look all the way back afterwards.
    Rig->SetNextCamera();
    RunSeconds(5);
    // With its centre at -25 the face is now at -10, so the far preset, which wants -20, may go
    // back to about -9.9.
    wall->SetPosition({0, 10, -25});
    RunFrames(2);
    EXPECT_NEAR(Lens().z, -9.9f, 0.01f);

    // A collider with a body counts as a vehicle and not as scenery, so the camera goes through to
    // its full distance.
    wall->AddComponent<Rigidbody>()->IsKinematic = true;
    RunFrames(2);
    EXPECT_TRUE(Near(Offset(), kFarOffset));
}

TEST_F(CameraTest, PushedAllTheWayToTheCarItStillSeesTheWall) {
    Follow({kChase});
    // A clearance of 5 does not fit into the 3 m before the wall. The camera must stop at the rig
    // and not pass to the other side of it.
    Rig->DistanceToObstacle = 5;
    SpawnWallBehind(-3);
    // Several frames show that the camera does not jump back out once it sits at the rig.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_TRUE(Near(Lens(), Rig->Owner().Position())) << frame;
    }
}

TEST_F(CameraTest, TheHorizonTiltsOnlyWithSteepGroundAndInTheAirTheRigLooksAlongTheFlight) {
    // The high turning speed lets the rig finish its tilt within the few steps that are run.
    Follow({R"({"EnableRotation": true, "SetRotationSpeed": 1000})"});
    for (const auto& [bank, tilt] : {std::pair{25.f, 0.f}, {60, 30}}) {
        const Quaternion slope = Quaternion::Euler(0, 0, bank);
        // Moving the floor by 1 along its own downward direction keeps its surface passing through
        // the origin, where the car is put.
        Floor->SetPose(slope * Vector3::Down, slope);
        Car->SetPosition(Vector3::Zero);
        Car->SetRotation(slope);
        Glide({}, 0.06);
        ASSERT_TRUE(Car->VehicleIsGrounded());
        EXPECT_NEAR(Angle(Rig->Owner().Up(), Vector3::Up), tilt, 1) << bank;
    }
    Car->SetPosition({0, 200, 0});
    Glide({20, 20, 0}, 0.1);
    EXPECT_LT(Angle(Rig->Owner().Forward(), {1, 1, 0}), 1);
}

TEST_F(CameraTest, ItStaysOutOfTheWallThatTheCarBacksIntoAndLeaves) {
    SpawnWallBehind(-12);
    Play();
    float nearest = kInfinity;
    for (const Key pedal : {Key::S, Key::W}) {
        Hold(pedal);
        // Lens().z + 12 is the distance to the wall's face. Its smallest value must stay above
        // zero, and below 0.4 to prove that the camera did get to the wall.
        RunSteps(250, [&] { nearest = Min(nearest, Lens().z + 12); });
        Release(pedal);
    }
    EXPECT_GT(nearest, 0);
    EXPECT_LT(nearest, 0.4f);
    EXPECT_GT(Car->position().z, 0);
}

TEST_F(CameraTest, ItFollowsABendSmoothlyAtThirtyAndAtSixtyFramesASecond) {
    Play();
    Hold(Key::W);
    RunSeconds(3);
    Hold(Key::D);
    RunSeconds(1);
    for (const double frame : {1.0 / 30, 1.0 / 60}) {
        std::vector<Vector3> path;
        for (int i = 0; i < 1 / frame; ++i) {
            RunFrames(1, frame);
            path.push_back(Lens());
        }
        // A camera that moved with the physics steps would jump by a step's travel: hundreds of m/s².
        for (std::size_t i = 2; i < path.size(); ++i) {
            // The second difference of three positions divided by the squared frame time is the
            // acceleration. A jump of 0.2 m at 60 frames a second would come out as 0.2 * 3600 =
            // 720.
            EXPECT_LT((path[i] - path[i - 1] * 2 + path[i - 2]).Length() / (frame * frame), 25) << frame << " " << i;
        }
        EXPECT_GT(Distance(path.front(), path.back()), 10);
    }
}

TEST_F(CameraTest, TheViewTurnsTowardTheTravel) {
    Follow({kChase, kEyes});
    // The view takes up half of a slide of 60 degrees but three quarters of one of -135.
    for (const auto& [slide, yaw] : {std::pair{60.f, 30.f}, {-135, -101.25f}}) {
        // One step at a time, because the heading is read again before each, which keeps the slide
        // angle constant even if the car turns.
        for (int i = 0; i < 75; ++i) Glide(Quaternion::Euler(0, Heading(Car) + slide, 0) * Vector3::Forward * 20, 0.02);
        EXPECT_NEAR(Yaw(), yaw, 2) << slide;
    }
    Car->ResetVehicle();
    EXPECT_EQ(Yaw(), 0);

    Driver(Car).BrakeReverse = 1;
    RunSeconds(4);
    // Looking straight back may read as 180 or -180.
    EXPECT_NEAR(Abs(Yaw()), 180, 1);
    Rig->SetNextCamera();
    RunSeconds(2);
    // The first-person view turns back no further than 170 degrees, and the head moves 0.15 m to
    // the side.
    EXPECT_NEAR(Yaw(), 170, 1);
    EXPECT_TRUE(Near(Rig->HorizontalRotation->LocalPosition(), {0.15f, 0, 0}, 0.01f));
}

TEST_F(CameraTest, AViewTurnedByHandSwingsBackOnlyAfterSomeDriving) {
    Play();
    Service<InputFeed>().Hardware("Touchscreen");
    // Ten frames of 4 make 40 degrees of yaw. At the same rate ten of -10 would make 100 degrees
    // of pitch, but that is held at 40.
    Rig->UserControl->SetViewDelta({4, -10});
    RunFrames(10);
    Rig->UserControl->SetViewDelta({});
    RunSeconds(7);
    EXPECT_NEAR(Yaw(), 40, 0.1f);
    EXPECT_NEAR(Rig->VerticalRotation->LocalEulerAngles().x, 40, 0.1f);

    // The seven seconds at a standstill did not count. The view is still held after 4.8 s of
    // driving and has swung back 1.5 s later.
    Glide({0, 0, 5}, 4.8);
    EXPECT_NEAR(Yaw(), 40, 0.1f);
    Glide({0, 0, 5}, 1.5);
    EXPECT_NEAR(Yaw(), 0, 1);
}

TEST_F(CameraTest, SpeedWidensAndShakesTheViewUntilTheCarIsLeft) {
    Follow({kChase});
    // Binding again must bring back the 60 from before the first binding and not adopt this value
    // as the normal one.
    Rig->MainCamera->FieldOfView = 33;
    Rig->Initialize(Car);
    EXPECT_EQ(Rig->MainCamera->FieldOfView, 60) << "as it was before the first binding";

    float shake = 0;
    for (int i = 0; i < 100; ++i) {
        Glide({0, 0, 50}, 0.02);
        shake = Max(shake, Abs(Offset().x));
    }
    EXPECT_NEAR(Rig->MainCamera->FieldOfView, 75, 0.1f);
    EXPECT_GT(shake, 0.04f);
    EXPECT_LT(shake, 0.08f * 35 / 45);

    Glide({0, 0, 10}, 0.2);
    EXPECT_TRUE(Near(Offset(), kNearOffset));
    Rig->Uninitialize();
    EXPECT_EQ(Rig->MainCamera->FieldOfView, 60);
}

TEST_F(CameraTest, AccelerationPushesItBackAndRangesOfNoWidthDoNoHarm) {
    // The speeds between which the shake grows are both 0, as is the limit for looking back, so a
    // division by the width of either range would give a place that is not finite.
    Follow({R"({"EnableRotation": true, "IsFirstPerson": true, "LookingBackLimitAngle": 0, "EnableGForceOffset": true,
                "GForceLerp": 1, "MinSpeedForStartShake": 0, "MaxSpeedForMaxShake": 0})"});
    AccelerateTo(Car, 8);
    const float before = Car->CurrentSpeed();
    Driver(Car).Acceleration = 1;
    RunSteps();
    // The eye moves against the change in speed: a gain of 0.1 m/s puts it 2 m back.
    EXPECT_TRUE(Near(Offset(), {0, 0, (before - Car->CurrentSpeed()) * 20}, 0.01f));
    EXPECT_TRUE(Lens().IsFinite());
}

}  // namespace
}  // namespace vehicles
