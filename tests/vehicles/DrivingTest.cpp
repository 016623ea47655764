/*
 * Judges how the car handles as a whole, with bounds wide enough for a simulation rather than
 * exact values. The track tests load a scene and press keys, so input, engine, gearbox and physics
 * all take part. The others spawn sedans on a plain floor and set Driver directly, often comparing
 * two set-ups of a driving aid. Where several cars follow one another, each is switched off after
 * its run so that it does not stand in the way of the next.
 */
#include "vehicles/VehicleTest.h"
#include "vehicles/ground/GroundEntity.h"

namespace vehicles {
namespace {

/// The track, played on the keyboard.
class TrackTest : public VehicleTest {
protected:
    TrackTest() {
        Scene::Load("track");
        // Runs a frame between loading the scene and looking up the car in it.
        RunFrames();
        Car = Scene::Find("Car")->GetComponent<CarController>();
    }

    Ref<CarController> Car;
};

TEST_F(TrackTest, HoldingWStartsTheEngineAndClimbsThroughTheGearsInAStraightLine) {
    std::vector<int> gears;
    Car->OnChangeGearAction.Subscribe([&](int gear) { gears.push_back(gear); });
    EXPECT_FALSE(Car->EngineIsOn());

    Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Car->SpeedInHour() >= 100; }, 12));
    // A lower bound as well as the limit of 12: a car that reaches 100 km/h too quickly fails too.
    EXPECT_GT(Time::Now(), 5);
    EXPECT_THAT(gears, ElementsAre(1, 2, 3));

    const auto isOnAsphalt = [&] { return Car->Wheels[0]->CurrentGroundConfig().GroundType == GroundType::Asphalt; };
    // Also ends when the car leaves the asphalt or its height changes by more than 0.05, in which
    // case the distance check below fails.
    RunUntil([&] { return Car->position().z > 600 || !isOnAsphalt() || Abs(Car->position().y) > 0.05f; }, 20);
    EXPECT_GT(Car->position().z, 600);
    EXPECT_LT(Abs(Car->position().x), 0.5f);
    // The same list goes on growing, so it still begins with the three shifts checked above.
    EXPECT_THAT(gears, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(TrackTest, SStopsTheCarAndThenBacksItUpUntilWBrakes) {
    Hold(Key::W);
    RunSeconds(6);
    Release(Key::W);
    Hold(Key::S);
    ASSERT_TRUE(RunUntil([&] { return Car->CurrentSpeed() < 1; }, 4));
    const float stoppedAt = Car->position().z;

    RunSeconds(3);
    EXPECT_EQ(Car->CurrentGear(), -1);
    EXPECT_EQ(Car->VehicleDirection(), -1);
    // Measured from where the car had almost stopped, so only the distance backed up counts.
    EXPECT_LT(Car->position().z, stoppedAt - 5);

    Release(Key::S);
    Hold(Key::W);
    RunSeconds(0.1);
    // While the car still rolls backwards, W works as a full brake; it drives forward only after
    // that.
    EXPECT_EQ(Car->CurrentBrake(), 1);
    EXPECT_TRUE(RunUntil([&] { return Car->VehicleDirection() == 1; }, 3));
}

TEST_F(TrackTest, DTurnsTheCarAndItsSteeringWheelToTheRight) {
    Hold(Key::W);
    RunSeconds(2);
    Hold(Key::D);
    RunSeconds(1);
    EXPECT_GT(Heading(Car), 30);
    EXPECT_GT(Car->position().x, 2);
    const float leftHand = Car->Owner().Find("SteeringWheel/LHand")->Position().y;
    // Turning the steering wheel to the right lifts the left hand above the right one.
    EXPECT_GT(leftHand, Car->Owner().Find("SteeringWheel/RHand")->Position().y + 0.1f);
}

TEST_F(TrackTest, TheRampThrowsTheCarAndItLandsOnItsWheels) {
    // A run-up of 60 from the ramp, with the height set to 0 so that the car starts on the ground.
    Car->SetPosition(Scene::Find("Ramp")->Position().WithY(0) + Vector3::Back * 60);
    Hold(Key::W);
    RunSeconds(2);
    // Both conditions are needed, since wheels that leave the ground over a bump do not make a
    // jump.
    ASSERT_TRUE(RunUntil([&] { return !Car->VehicleIsGrounded() && Car->position().y > 1.5f; }, 6));
    RunSeconds(2);
    EXPECT_TRUE(Car->VehicleIsGrounded());
    // The height of the up vector is the cosine of the tilt, so 0.99 allows about 8 degrees.
    EXPECT_GT(Car->Owner().Up().y, 0.99f);
    EXPECT_GT(Car->CurrentSpeed(), 15);
}

using DrivingTest = VehicleTest;

TEST_F(DrivingTest, WithAbsItSteersUnderFullBrakingAndWithoutItTheWheelsLock) {
    struct Stop {
        float Course;  // degrees
        int LockedSteps = 0;
        bool AbsActed = false;
    };
    const auto brakeAndSteer = [&](const char* fields) {
        const auto car = SpawnRunningSedan(fields);
        AccelerateTo(car, 30);
        Driver(car).BrakeReverse = 1;
        // 0.6 s of straight braking lets the wheels lock, or the ABS step in, before the steering
        // begins.
        RunSteps(30);
        Driver(car).Horizontal = 1;
        Stop stop;
        RunSteps(75, [&] {
            // Counts the steps, out of 75, in which a front wheel stands completely still while
            // the car moves on.
            stop.LockedSteps += car->Wheels[0]->RPM() == 0;
            stop.AbsActed |= car->ABSIsActive();
        });
        // The direction of travel, not of the nose: a car can turn its nose while it slides
        // straight on.
        stop.Course = Heading(car) + car->VelocityAngle();
        car->Owner().SetActive(false);
        return stop;
    };
    const Stop with = brakeAndSteer(R"("Steer": {"ABS": 1})");
    const Stop without = brakeAndSteer(R"("Steer": {"ABS": 0})");

    EXPECT_TRUE(with.AbsActed);
    EXPECT_LT(with.LockedSteps, 4);
    EXPECT_GT(with.Course, 25);
    EXPECT_FALSE(without.AbsActed);
    EXPECT_GT(without.LockedSteps, 70);
    EXPECT_LT(Abs(without.Course), with.Course / 2);
}

TEST_F(DrivingTest, TractionControlCutsWheelSpinOnSand) {
    Floor->GetComponent<ObjectGroundEntity>()->GroundType = GroundType::Sand;
    const auto meanSlipOfLaunch = [&](const char* fields) {
        const auto car = SpawnRunningSedan(fields);
        Driver(car).Acceleration = 1;
        float slip = 0;
        // Each of the 150 steps adds its share, which makes the sum a mean.
        RunSteps(150, [&] { slip += car->Wheels[2]->ForwardSlipNormalized() / 150; });
        // Keeps a car that hardly moves from passing as one with little slip.
        EXPECT_GT(car->CurrentSpeed(), 4);
        car->Owner().SetActive(false);
        return slip;
    };
    EXPECT_LT(meanSlipOfLaunch(R"("Steer": {"TCS": 1})"), 2.5f);
    EXPECT_GT(meanSlipOfLaunch(R"("Steer": {"TCS": 0})"), 10);
}

TEST_F(DrivingTest, TheHandBrakeSwingsTheTailAndTheDriftHelpCatchesIt) {
    const auto widestSlide = [&](const char* fields, bool pullsHandBrake) {
        const auto car = SpawnRunningSedan(fields);
        AccelerateTo(car, 20);
        float widest = 0;
        // Runs during the slide and the recovery, as the widest angle may come after the hand
        // brake is released.
        const auto measure = [&] { widest = Max(widest, Abs(car->VelocityAngle())); };
        Driver(car) = {.Horizontal = 1, .HandBrake = pullsHandBrake};
        RunSteps(50, measure);
        Driver(car) = {};
        RunSteps(125, measure);
        // A car that has gone past 90 degrees has spun, so only the others must come out straight
        // within 2.5 s and still be rolling.
        if (widest < 90) {
            EXPECT_LT(Abs(car->VelocityAngle()), 2);
            EXPECT_GT(car->CurrentSpeed(), 5);
        }
        car->Owner().SetActive(false);
        return widest;
    };
    EXPECT_LT(widestSlide("", false), 10);
    EXPECT_THAT(widestSlide("", true), testing::AllOf(testing::Gt(30), testing::Lt(70)));
    // An angle of 0 turns the help off, and the same manoeuvre ends in a spin.
    EXPECT_GT(widestSlide(R"("Steer": {"MaxVelocityAngleForHelp": 0})", true), 90);
}

TEST_F(DrivingTest, FullLockAtAnySpeedDoesNotRollItOver) {
    for (const float speed : {5.0f, 15.0f, 30.0f, 45.0f}) {
        const auto car = SpawnRunningSedan();
        AccelerateTo(car, speed);
        float leastUpright = 1;
        // The three manoeuvres follow one another on the same car without a pause, so each starts
        // from the sway left by the last.
        for (const ControlValues controls : {ControlValues{.Acceleration = 1, .Horizontal = 1},
                                             {.Horizontal = -1},
                                             {.Horizontal = 1, .HandBrake = true}}) {
            Driver(car) = controls;
            RunSteps(100, [&] { leastUpright = Min(leastUpright, car->Owner().Up().y); });
        }
        // The least upright moment of all three counts, and it may lean no more than 8 degrees.
        EXPECT_GT(leastUpright, std::cos(8 * kDegToRad)) << speed << " m/s";
        car->Owner().SetActive(false);
    }
}

TEST_F(DrivingTest, BothPedalsHoldTheFrontAndSpinTheRear) {
    // Traction control would hold back the wheel spin that this test needs, and the extra torque
    // lets the rear wheels overcome their brakes.
    const auto car = SpawnRunningSedan(R"("Steer": {"TCS": 0}, "Engine": {"MaxMotorTorque": 500})");
    AccelerateTo(car, 0.5f);
    Driver(car) = {.Acceleration = 1, .BrakeReverse = 1};
    RunSeconds(2);
    EXPECT_LT(car->CurrentSpeed(), 1.5f);
    EXPECT_EQ(car->Wheels[0]->RPM(), 0);
    EXPECT_GT(car->Wheels[2]->RPM(), 200);
    EXPECT_GT(car->Wheels[2]->WheelTemperature(), 0.1f);

    Driver(car).Horizontal = 1;
    RunSeconds(2);
    // With the front wheels locked, the spinning rear still swings the car round.
    EXPECT_GT(car->RB()->AngularVelocity().y, 0.3f);
}

TEST_F(DrivingTest, ASteadyStepAllocatesNothing) {
    const auto car = SpawnRunningSedan();
    // Puts the car in view, so that effects which run only for a watched car are part of the
    // measurement.
    Watch(car);
    Driver(car) = {.Acceleration = 0.3f, .Horizontal = 1};
    // Ten seconds of warm-up let buffers and pools reach their working size, so that the count
    // covers only the steady state.
    RunSteps(500);
    EXPECT_EQ(support::AllocationsDuring([&] { RunSteps(50); }), 0u);
    EXPECT_GT(car->CurrentSpeed(), 3);
}

}  // namespace
}  // namespace vehicles
