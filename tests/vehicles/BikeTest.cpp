/*
 * Rides a motorbike from a template through the physics and checks that it balances, leans, falls
 * and gets up again. The fixture starts the engine, counts crashes and runs ten steps so that the
 * bike has settled before a test begins. Tests then write the rider's input, let time pass and
 * measure the body, its tilt and its wheels.
 */
#include "vehicles/VehicleTest.h"
#include "vehicles/ai/RaceAIControl.h"
#include "vehicles/bike/BikeController.h"
#include "vehicles/damage/VehicleDamageController.h"

namespace vehicles {
namespace {

class BikeTest : public VehicleTest {
protected:
    BikeTest() {
        Bike->SetEngineIsOn(true);
        Bike->OnCrashAction.Subscribe([this] { ++Crashes; });
        RunSteps(10);
    }
    /// Degrees off the vertical.
    float Tilt() const { return Angle(Bike->Owner().Up(), Vector3::Up); }

    Ref<BikeController> Bike = Spawn(R"({"template": "templates/motorbike"})")->GetComponent<BikeController>();
    int Crashes = 0;
};

TEST_F(BikeTest, ItStandsUpByItselfUntilItLosesAWheel) {
    Bike->SetRotation(Quaternion::Euler(0, 0, 25));
    RunSeconds(5);
    EXPECT_LT(Tilt(), 1);
    EXPECT_LT(Bike->CurrentSpeed(), 0.1f);

    // Read before the wheel is lost, because the restore must bring the model back to exactly this
    // place.
    const Vector3 place = Bike->FrontWheel()->WheelView->LocalPosition();
    Bike->FrontWheel()->Kill();
    // A roll of 3 rad/s starts the fall, and a tilt above 60 degrees shows that nothing holds the
    // bike up any more.
    Bike->RB()->SetAngularVelocity({0, 0, 3});
    RunSeconds(2);
    EXPECT_GT(Tilt(), 60);
    Bike->RestoreVehicle();
    RunSeconds(3);
    EXPECT_LT(Tilt(), 1);
    EXPECT_EQ(Bike->FrontWheel()->WheelView->LocalPosition(), place);
}

TEST_F(BikeTest, AWheelThatRollsAwayReturnsToItsForkInARestoreAtOnce) {
    const Ref<SceneObject> model = Bike->FrontWheel()->WheelView;
    const Vector3 place = model->LocalPosition();
    Bike->FrontWheel()->Kill();
    // The lost wheel has a body of its own. At 8 m/s it rolls about 1.6 m away in ten steps of
    // 0.02 s.
    model->GetComponent<Rigidbody>()->SetVelocity({8, 0, 0});
    RunSteps(10);
    Bike->GetComponent<VehicleDamageController>()->ForceRestoreCar();
    RunSteps(3);
    EXPECT_EQ(model->LocalPosition(), place);
}

TEST_F(BikeTest, ItLeansIntoABendAndComesUpAgain) {
    AccelerateTo(Bike, 15);
    for (const float side : {1, -1}) {
        const float heading = Heading(Bike);
        // Assigning the whole input puts the controls that are not named back to their defaults.
        Driver(Bike) = {.Acceleration = 0.3f, .Horizontal = side};
        RunSeconds(2.5);
        EXPECT_NEAR(Bike->Lean(), -36 * side, 6);
        EXPECT_GT(DeltaAngle(heading, Heading(Bike)) * side, 30);
        // The rear wheel shifts sideways with the lean: -36 degrees give 36 / 900 = 0.04 m.
        EXPECT_NEAR(Bike->RearWheel()->Owner().LocalPosition().x, -Bike->Lean() / 900, 0.002f);
    }
    Driver(Bike) = {.BrakeReverse = 1};
    ASSERT_TRUE(RunUntil([&] { return Bike->CurrentSpeed() < 1; }, 5));
    EXPECT_LT(Tilt(), 6);
    EXPECT_EQ(Crashes, 0);
}

TEST_F(BikeTest, ARaceDriverTakesItRoundTheCircuitUpright) {
    const auto path = Spawn(R"({"template": "templates/track/circuit"})")->GetComponent<AIPath>();
    const auto rider = Bike->Owner().AddComponent<RaceAIControl>();
    Bike->SetCarControl(rider);
    int resets = 0;
    Bike->AfterResetVehicleAction.Subscribe([&] { ++resets; });
    float tilt = 0, stray = 0;
    // Runs as the condition of the wait, so it also gathers the largest tilt and the largest
    // distance from the route along the way.
    const auto hasLapped = [&] {
        tilt = Max(tilt, Tilt());
        stray = Max(stray, Distance(Bike->position(), path->GetRoutePosition(rider->ProgressDistance()).Position));
        return rider->ProgressDistance() > path->Length();
    };
    ASSERT_TRUE(RunUntil(hasLapped, 90));
    // The lower bound proves that the bike leaned into the bends, the upper one that it did not
    // fall over.
    EXPECT_GT(tilt, 20);
    EXPECT_LT(tilt, 48);
    EXPECT_LT(stray, 8);
    EXPECT_EQ(Crashes + resets, 0);
}

TEST_F(BikeTest, AHardHitThrowsItOnceAndAResetPicksItUp) {
    Spawn(
        R"({"position": [0, 2, 40], "rotation": [0, 15, 0], "components": [{"type": "BoxCollider", "Size": [90, 4, 2]}]})");
    Driver(Bike).Acceleration = 1;
    RunSeconds(8);
    // The throttle stays open for the whole eight seconds, yet the fallen bike must not count a
    // second crash.
    EXPECT_EQ(Crashes, 1);
    EXPECT_TRUE(Bike->InCrash() && Bike->BlockControl());
    EXPECT_GT(Tilt(), 60);

    // The throttle is released first, or the bike would ride off again after the reset.
    Driver(Bike) = {};
    Bike->ResetVehicle();
    RunSeconds(3);
    EXPECT_FALSE(Bike->InCrash() || Bike->BlockControl());
    EXPECT_LT(Tilt(), 5);
}

TEST_F(BikeTest, RollingBackFastThrowsItOnlyOnTheGround) {
    // Falling 1 m takes about 0.45 s. After the ten steps below the bike is still in the air, and
    // after twenty more it has landed.
    Bike->SetPosition({0, 1, 0});
    RunSteps(2);
    Bike->RB()->SetVelocity({0, 0, -6});
    RunSteps(10);
    EXPECT_FALSE(Bike->InCrash());
    RunSteps(20);
    EXPECT_TRUE(Bike->InCrash());
}

TEST_F(BikeTest, TheRiderWalksItBackAndItStopsWhenTheRiderLeaves) {
    Driver(Bike).BrakeReverse = 1;
    RunSteps(15);
    EXPECT_LE(Bike->CurrentSpeed(), 1.5f);
    RunSeconds(2);
    // It backs up at 3 m/s, half the speed that throws it in the test above.
    EXPECT_NEAR(Bike->RB()->Velocity().z, -3, 0.1f);
    Bike->SetCarControl(nullptr);
    RunSeconds(1);
    EXPECT_LT(Bike->CurrentSpeed(), 1);
}

TEST_F(BikeTest, TheRiderShiftsTheWeightOnTheGroundAndTurnsItInTheAir) {
    for (const auto& [pitch, place] : {std::pair{1, "FrontCOM"}, {-1, "RearCOM"}, {0, "COM"}}) {
        Driver(Bike).Pitch = float(pitch);
        RunSteps();
        EXPECT_TRUE(Near(Bike->RB()->CenterOfMass(), Bike->Owner().Find(place)->LocalPosition(), 0.01f)) << place;
    }
    Bike->SetPosition({0, 100, 0});
    // Drag, drift help and the roll speed are switched off, so that only the rider's input turns
    // the bike.
    Bike->RB()->AngularDrag = 0;
    Bike->Steer.HelpDriftIntensity = 0;
    Bike->Bike.SpeedRollAngle = {};
    RunSteps(2);
    Bike->RB()->SetAngularVelocity(Vector3::Zero);
    Driver(Bike) = {.Horizontal = -1, .Pitch = 1};
    RunSteps(10);
    EXPECT_TRUE(Near(Bike->RB()->AngularVelocity(), {0.4f, -0.4f, 0}, 0.03f));

    Bike->SetCarControl(nullptr);
    RunSteps(10);
    // The two turns of 0.4 combine to 0.4 * sqrt(2), about 0.57, which must remain once nobody
    // rides.
    EXPECT_NEAR(Bike->RB()->AngularVelocity().Length(), 0.57f, 0.05f);
}

TEST_F(BikeTest, TheForksCarryTheModelsWithTheWheels) {
    EXPECT_EQ(Bike->RearFork->Parent()->Name(), "SwingArm_Parent");
    Watch(Bike);
    // The two masses press the springs down by different amounts, but the centre of each wheel
    // model must stay one radius above the ground.
    for (const float mass : {120, 400}) {
        Bike->RB()->Mass = mass;
        RunSeconds(2);
        for (const Ref<Wheel>& wheel : Bike->Wheels) {
            EXPECT_NEAR(wheel->WheelView->Position().y, wheel->Radius(), 0.015f) << wheel->DebugName() << mass;
        }
    }
    Driver(Bike).Horizontal = 1;
    RunSeconds(1);
    EXPECT_NEAR(Angle(Bike->FrontWheel()->WheelView->Right(), Bike->Owner().Right()), 30, 1);
}

}  // namespace
}  // namespace vehicles
