/*
 * Tests what a driver sees of a vehicle: the dashboard, the rigging bones, the blending of a rig's
 * weight and objects switched by speed. The helpers build small objects from JSON and leave some
 * fields to the test. Time is then advanced by hand, in physics steps or in frames of a chosen
 * length, which makes the eased values exact enough to compare with numbers.
 */
#include "game/driving/CarDashStateUI.h"
#include "game/driving/CheckSpeed.h"
#include "game/driving/RigWeightAdjustLerp.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Graphic.h"
#include "vehicles/VehicleTest.h"

namespace game {
namespace {

using support::Near;

class DrivingViewTest : public vehicles::VehicleTest {
protected:
    Ref<CarDashStateUI> SpawnDashboard() {
        // The icon and the arrow share one lamp object, so a single image shows both whether it is
        // lit and whether it is turned.
        return Spawn(R"({"template": "templates/ui/dashboard", "components": [{"type": "CarDashStateUI",
            "UpdateSpeedTime": 0, "HandbrakeIcon": "./Lamp", "ArrowRotateTransform": "./Lamp", "MaxRpmArrowAnle": 90}],
            "children": [{"name": "Lamp", "components": [{"type": "Image"}]}]})")
            ->GetComponent<CarDashStateUI>();
    }
    /// A bone at the origin of a vehicle that lies on its side, with its target 1 m ahead.
    Ref<SceneObject> SpawnBone(const std::string& fields) {
        // The vehicle's roll of -90 and the bone's of 90 cancel out, so the bone's own up is the
        // world's while the vehicle's up points right. That lets the tests tell which of the two a
        // bone follows.
        const Ref<SceneObject> vehicle = Spawn(R"({"name": "Vehicle", "rotation": [0, 0, -90],
            "components": [{"type": "QorRiggingModule", "vehicle": ".", "bones": ["./Bone"]}], "children": [
            {"name": "A", "position": [0, 0, 1]}, {"name": "B", "position": [0, 0, -3]},
            {"name": "Bone", "scale": [3, 4, 2], "rotation": [0, 0, 90], "components": [{"type": "QorRiggingBone",
             "thisTransform": ".", "targetTransform": "../A", "targetTransformB": "../B", )" +
                                               fields + "}]}]}");
        // The module needs a frame to place the bone before it is looked at.
        RunFrames();
        return vehicle->Find("Bone");
    }
    Ref<RigWeightAdjustLerp> StartBlend(const std::string& fields) {
        // The fields go in last, so they may end with any setting of the blend but must not end
        // with a comma.
        const auto blend = Spawn(R"({"name": "Rig", "components": [{"type": "AnimationRig"},
            {"type": "RigWeightAdjustLerp", "rig": ".", )" +
                                 fields + "}]}")
                               ->GetComponent<RigWeightAdjustLerp>();
        blend->AdjustWeight();
        return blend;
    }
};

TEST_F(DrivingViewTest, TheDashboardShowsSpeedGearAndDamageButNoTachometerOrWarning) {
    const auto car = SpawnRunningSedan();
    const auto dashboard = SpawnDashboard();
    ASSERT_TRUE(dashboard->Initialize(car));
    AccelerateTo(car, 8);
    Driver(car).HandBrake = true;
    RunSteps(2);

    // The text holds a whole number, so it may differ from the real speed by up to 1.
    EXPECT_NEAR(std::stoi(dashboard->CurrentSpeedText->Text), car->SpeedInHour(), 1);
    EXPECT_EQ(dashboard->CurrentGearText->Text, "1");
    EXPECT_EQ(dashboard->CurrentGearText->Color, Color::White);
    // The hand brake is pulled, yet the icon stays fully transparent, and the arrow below keeps
    // its angle of zero while the engine runs.
    EXPECT_EQ(dashboard->HandbrakeIcon->Color.a, 0);
    EXPECT_TRUE(Near(dashboard->ArrowRotateTransform->LocalEulerAngles(), {}));

    car->Wheels[1]->MaxDamage = kInfinity;
    car->Wheels[1]->SetDamage(1000);
    // Wheel and image share the index 1, and the colour follows the damage without another step.
    EXPECT_EQ(dashboard->WheelImages()[1]->Color, dashboard->DeadPartColor);
}

TEST_F(DrivingViewTest, TheDashboardRefusesAMissingVehicle) {
    EXPECT_FALSE(SpawnDashboard()->Initialize(nullptr));
    EXPECT_TRUE(TakeLog("Error initialize player: Car is null"));
}

TEST_F(DrivingViewTest, ABoneTurnsAndStretchesToItsTargetAndKeepsTheVehiclesUp) {
    const Ref<SceneObject> bone = SpawnBone(R"("doubleSided": false)");
    // Moves the target from 1 m to 1.5 m away, so the length grows by half: the z scale goes from
    // 2 to 3 while x and y stay.
    bone->Find("../A")->SetPosition({0, 1.5f, 0});
    RunFrames();
    EXPECT_TRUE(Near(bone->Forward(), Vector3::Up));
    EXPECT_TRUE(Near(bone->Up(), bone->Parent()->Up()));
    EXPECT_TRUE(Near(bone->LocalScale(), {3, 4, 3}));
}

TEST_F(DrivingViewTest, ADoubleSidedBoneSitsHalfwayAndKeepsItsLengthAndItsOwnUp) {
    const Ref<SceneObject> bone = SpawnBone(R"("doubleSided": true)");
    // Halfway between the targets at 1 and -3 is -1. The distance between them does not affect the
    // scale here.
    EXPECT_TRUE(Near(bone->Position(), {0, 0, -1}));
    EXPECT_TRUE(Near(bone->Forward(), Vector3::Forward));
    EXPECT_TRUE(Near(bone->Up(), Vector3::Up));
    EXPECT_TRUE(Near(bone->LocalScale(), {3, 4, 2}));
}

TEST_F(DrivingViewTest, ABlendEasesStopsWhereItIsAndStartsOver) {
    const auto blend = StartBlend(R"("duration": 2, "targetWeight": 1)");
    RunSteps(25);
    // 25 steps are 0.5 of 2 seconds, so t = 0.25, and the easing 3t² - 2t³ gives 0.1875 - 0.03125
    // = 0.15625.
    EXPECT_NEAR(blend->rig->Weight, 0.15625, 1e-4);
    // Despite its name this call only halts the blend: the weight stays where it was.
    blend->ZeroWeight();
    RunSteps(25);
    EXPECT_NEAR(blend->rig->Weight, 0.15625, 1e-4);
    blend->AdjustWeight();
    RunSteps(50);
    // After the new start 50 steps give t = 0.5 and a weight of 0.5. Had the blend gone on from
    // where it stopped, 75 steps would have given about 0.84.
    EXPECT_NEAR(blend->rig->Weight, 0.5, 1e-4);
}

TEST_F(DrivingViewTest, ABlendEndsExactlyOnItsTargetEvenWithoutADuration) {
    for (const std::string duration : {"0.1", "0"}) {
        const auto blend = StartBlend(R"("startWeight": 1, "targetWeight": 0.1, "duration": )" + duration);
        // A single frame half as long again as the blend must not overshoot the target. With a
        // duration of zero the frame is empty too, and the blend still has to finish without
        // dividing by it.
        RunFrames(1, std::stod(duration) * 1.5);
        EXPECT_EQ(blend->rig->Weight, 0.1f) << duration;
        EXPECT_FALSE(blend->One) << duration;
    }
}

TEST_F(DrivingViewTest, ObjectsAreOnFromTheDemandedSpeedUp) {
    const auto car = SpawnRunningSedan();
    const Ref<SceneObject> lamp = SceneObject::Create("Lamp");
    const auto check = SpawnWith<CheckSpeed>();
    check->vehicle = car;
    check->Object = {lamp};
    check->SpeedDemand = 30;
    for (const int speed : {29, 30, 31, 0}) {
        // Turns km/h into m/s. The extra 0.2 keeps the speed just above the whole number, so that
        // cutting off the fraction gives 29 for 29.2 and not 28.
        car->RB()->SetVelocity(Vector3::Forward * (float(speed) + 0.2f) / 3.6f);
        RunSteps();
        EXPECT_EQ(check->CurrentSpeed, speed);
        // The demanded speed itself already counts, and falling back to 0 switches the lamp off
        // again.
        EXPECT_EQ(lamp->IsActiveSelf(), speed >= 30);
    }
}

}  // namespace
}  // namespace game
