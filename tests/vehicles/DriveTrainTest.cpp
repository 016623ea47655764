/*
 * Checks the engine, gearbox, brakes and torque limits of a sedan through its public state. A test
 * spawns the car with JSON fields that override its template, often to fix one factor such as the
 * gear or the torque curve, then sets Driver controls or calls the car directly and advances a
 * counted number of steps. Since a step is 0.02 s, the counts are chosen to fall just before or
 * just after a timed event.
 */
#include "platform/core/Random.h"
#include "vehicles/VehicleTest.h"

namespace vehicles {
namespace {

using DriveTrainTest = VehicleTest;

TEST_F(DriveTrainTest, TheThrottleCranksTheEngineOnceAndADamagedOneMayNotCatch) {
    const auto car = SpawnSedan();
    std::vector<float> crankings;
    car->OnStartEngineAction.Subscribe([&](float seconds) { crankings.push_back(seconds); });
    // 7 points of damage in all, which cut full throttle to the 0.3 checked at the end.
    for (const float damage : {3, 3, 1}) car->EngineDamageableObject->SetDamage(damage);

    // Half throttle is not enough to crank the engine, and the brake stays at 0 while it is off.
    Driver(car) = {.Acceleration = 0.5f, .BrakeReverse = 1};
    RunSteps(5);
    EXPECT_THAT(crankings, IsEmpty());
    EXPECT_EQ(car->CurrentBrake(), 0);

    // Two attempts are scripted: 0.35 fails to start the damaged engine and 0.25 succeeds.
    Random::Script({0.35f, 0.25f});
    Driver(car) = {.Acceleration = 1};
    RunSteps(11);
    // The first step begins the cranking and the other ten last 0.2 s, which is 0.4 of the 0.5 s
    // it takes. The speed rises with the square of that share: 700 * 0.16 = 112.
    EXPECT_NEAR(car->EngineRPM(), 700 * 0.4f * 0.4f, 1);
    RunSteps(25);
    EXPECT_FALSE(car->EngineIsOn());
    RunSteps(25);
    EXPECT_TRUE(car->EngineIsOn());
    // One notice for each attempt, although the throttle was held down throughout.
    EXPECT_THAT(crankings, ElementsAre(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(car->CurrentAcceleration(), 0.3f);
}

TEST_F(DriveTrainTest, TheLimiterBouncesAFreeEngineAndBackfires) {
    // A manual box stays in neutral, which leaves the engine free of the wheels, and a probability
    // of 1 takes chance out of the backfires.
    const auto car =
        SpawnRunningSedan(R"("Gearbox": {"AutomaticGearBox": false}, "Engine": {"ProbabilityBackfire": 1})");
    int backfires = 0;
    car->BackFireAction.Subscribe([&] { ++backfires; });
    Driver(car).Acceleration = 1;
    // Lets the engine reach the limiter first; the climb would otherwise spoil the lowest value
    // measured below.
    RunSeconds(1);

    float lowest = kInfinity, highest = 0;
    RunSteps(50, [&] {
        lowest = Min(lowest, car->EngineRPM());
        highest = Max(highest, car->EngineRPM());
    });
    EXPECT_THAT(lowest, testing::FloatNear(6450, 50));
    EXPECT_THAT(highest, testing::FloatNear(6900, 100));
    EXPECT_GT(backfires, 4);
    EXPECT_LT(car->CurrentSpeed(), 0.05f);
}

TEST_F(DriveTrainTest, ManualShiftsTakeTheirTimeAndStayInsideTheTable) {
    const auto car =
        SpawnRunningSedan(R"("Gearbox": {"AutomaticGearBox": false, "GearsRatio": [3, 2, 1], "MainRatio": 4,
                                                      "ReversGearRatio": 3, "ChangeUpGearTime": 0.3})");
    // Reverse comes first and is negative, then neutral, then the forward gears, each multiplied
    // by MainRatio: 3 * 4 = 12. Gear g therefore sits at index g + 1.
    EXPECT_THAT(car->AllGearsRatio(), ElementsAre(-12, 0, 12, 8, 4));
    const auto motorTorque = [&] { return car->Wheels[2]->Collider()->MotorTorque(); };

    Driver(car).Acceleration = 1;
    car->NextGear();
    // Refused, because the first shift is still under way.
    car->NextGear();
    EXPECT_EQ(car->CurrentGear(), 1);
    // 14 steps are 0.28 s, just short of the 0.3 s shift, so there is neither torque nor turbo;
    // three more steps go past its end.
    RunSteps(14, [&] { EXPECT_EQ(motorTorque() + car->CurrentTurbo(), 0); });
    RunSteps(3);
    EXPECT_GT(motorTorque(), 0);

    Driver(car) = {};
    for (const auto& [shift, last] : {std::pair(&CarController::NextGear, 3), {&CarController::PrevGear, -1}}) {
        // Asks for a shift on each of 100 steps, far more than there are gears, so the box must
        // stop at the ends of its table. The init capture gives the lambda a plain variable in
        // place of the structured binding.
        RunSteps(100, [&, shift = shift] { (*car.*shift)(); });
        EXPECT_EQ(car->CurrentGear(), last);
    }
}

TEST_F(DriveTrainTest, AGearThatTheCarLacksDrivesNothing) {
    const auto car = SpawnRunningSedan(R"("Gearbox": {"GearsRatio": [], "HasRGear": false})");
    Driver(car).Acceleration = 1;
    RunSeconds(1);
    EXPECT_EQ(car->CurrentGear(), 0);

    Driver(car) = {.BrakeReverse = 1};
    RunSeconds(1);
    // Reverse can be selected even though it is missing, but it passes no drive to the wheels.
    EXPECT_EQ(car->CurrentGear(), -1);
    EXPECT_LT(car->CurrentSpeed(), 0.05f);
}

TEST_F(DriveTrainTest, TheBoxReturnsToNeutralWhenTheCarRunsOutAndOnAReset) {
    const auto car = SpawnRunningSedan();
    AccelerateTo(car, 0.5f);
    RunSteps(2);
    EXPECT_EQ(car->CurrentGear(), 0);

    AccelerateTo(car, 20);
    RunSteps(2);
    EXPECT_EQ(car->CurrentGear(), 2);
    car->ResetVehicle();
    EXPECT_EQ(car->CurrentGear(), 0);
    EXPECT_EQ(car->EngineRPM(), 700);
}

TEST_F(DriveTrainTest, ASlowingCarShiftsDownGearByGearWithoutOverRevving) {
    const auto car = SpawnRunningSedan();
    AccelerateTo(car, 30);
    ASSERT_EQ(car->CurrentGear(), 3);
    std::vector<int> gears;
    // Subscribes only once third gear is reached, so the list holds nothing but the shifts down.
    car->OnChangeGearAction.Subscribe([&](int gear) { gears.push_back(gear); });

    Driver(car).BrakeReverse = 0.3f;
    float highest = 0;
    RunUntil(
        [&] {
            highest = Max(highest, car->EngineRPM());
            return car->CurrentSpeed() < 3;
        },
        20);
    EXPECT_THAT(gears, ElementsAre(2, 1));
    // A shift down that took the engine past RPMToNextGear would call for a shift up again, and
    // the box would hunt between two gears.
    EXPECT_LT(highest, car->Engine.RPMToNextGear);
}

TEST_F(DriveTrainTest, TheDriftLimitTakesAwayOnlyYawThatWidensASlide) {
    const auto car = SpawnRunningSedan(R"("Gearbox": {"AutomaticGearBox": false}, "Steer": {"DriftLimitAngle": 40})");
    car->NextGear();
    for (const auto& wheel : car->Wheels) {
        // Without grip in either direction the tyres cannot turn the car, so any loss of yaw comes
        // from the drift limit.
        wheel->Collider()->ForwardFriction.ExtremumValue = wheel->Collider()->ForwardFriction.AsymptoteValue = 0;
        wheel->Collider()->SidewaysFriction.ExtremumValue = wheel->Collider()->SidewaysFriction.AsymptoteValue = 0;
    }
    const struct {
        float Slide, YawRate, Kept;
    } cases[] = {{-15, 1, 1}, {-30, 1, 0.9f}, {-50, 1, 0.8f}, {50, -1, 0.8f}, {50, 1, 1}};
    for (const auto& [slide, yawRate, kept] : cases) {
        // The slide is added to the present heading, because the car has turned a little in each
        // earlier case.
        car->RB()->SetVelocity(Quaternion::Euler(0, Heading(car) + slide, 0) * Vector3::Forward * 10);
        car->RB()->SetAngularVelocity({0, yawRate, 0});
        RunSteps();
        // Dividing by the rate that was set gives the share kept for either sign. Turning right
        // while sliding left widens the slide: 0.1 is lost at 30 degrees and 0.2 at 50, past the
        // limit of 40. At 50 with yaw towards the motion nothing is lost.
        EXPECT_NEAR(car->RB()->AngularVelocity().y / yawRate, kept, 0.02f) << slide << " degrees";
    }
}

TEST_F(DriveTrainTest, WheelsThatTurnAgainstTheGearGetFreshTorqueAndNeutralGivesNone) {
    const auto car = SpawnRunningSedan(R"("Gearbox": {"AutomaticGearBox": false, "ChangeUpGearTime": 0,
                                                      "ChangeDownGearTime": 0})");
    car->RB()->SetVelocity({0, 0, -10});
    // Gives the wheels time to spin backwards with the car before first gear goes in.
    RunSteps(25);
    car->NextGear();
    Driver(car).Acceleration = 0.5f;
    RunSteps();
    EXPECT_LT(car->Wheels[2]->RPM(), 0);
    EXPECT_GT(car->Wheels[2]->Collider()->MotorTorque(), 100);

    car->PrevGear();
    RunSteps();
    EXPECT_EQ(car->Wheels[2]->Collider()->MotorTorque(), 0);
}

TEST_F(DriveTrainTest, TurboBoostTractionControlAndSpeedLimitScaleTheTorque) {
    // A flat curve of 1 makes CurrentMotorTorque equal to the product of the factors under test.
    const auto car = SpawnRunningSedan(R"("Engine": {"MotorTorqueFromRpmCurve": [[0, 1]], "SpeedLimit": 30,
                                                     "BoostAdditionalPower": 1})");
    // Torque fades over the upper half of the limit: (30 - 22.5) / 15 = 0.5, with all of it left
    // at 15 and none beyond 30.
    for (const auto& [speed, share] : {std::pair(15.0f, 1.0f), {22.5f, 0.5f}, {31.0f, 0.0f}}) {
        car->RB()->SetVelocity({0, 0, speed});
        RunSteps();
        EXPECT_NEAR(car->CurrentMotorTorque(), share, 1e-3f);
    }
    // Zero switches the limit off. No step runs between here and the check, so the values set by
    // hand are not recalculated: 1.1 for half turbo, 2 for boost and 0.25 for traction control
    // give 0.55.
    car->Engine.SpeedLimit = 0;
    car->SetCurrentTurbo(0.5f);
    car->SetInBoost(true);
    car->SetTCSMultiplayer(0.25f);
    EXPECT_FLOAT_EQ(car->CurrentMotorTorque(), 1.1f * 2 * 0.25f);
}

TEST_F(DriveTrainTest, BoostEndsWithTheEngineOrTheReserveAndIsNotRefilled) {
    const auto car = SpawnRunningSedan(R"("Engine": {"BoostAmount": 1})");
    Driver(car).Boost = true;
    RunSteps(25);
    EXPECT_TRUE(car->InBoost());
    // Boost drains one unit a second, so 25 steps use half of the reserve.
    EXPECT_NEAR(car->BoostAmount(), 0.5f, 1e-4f);

    car->StopEngine();
    RunSteps();
    EXPECT_FALSE(car->InBoost());

    car->SetEngineIsOn(true);
    // Two seconds with the button still held outlast the remaining 0.5, and the reserve must stop
    // at exactly 0.
    RunSteps(100);
    EXPECT_FALSE(car->InBoost());
    EXPECT_EQ(car->BoostAmount(), 0);
}

TEST_F(DriveTrainTest, TheHandBrakeReleasesTheOtherWheelsAndBlockedControlsDoNothing) {
    const auto car = SpawnRunningSedan(R"("Gearbox": {"AutomaticGearBox": false})");
    Driver(car) = {.BrakeReverse = 1, .HandBrake = true};
    RunSteps();
    // The pedal is fully down as well, but the hand brake frees the front wheels and holds the
    // rear ones at their maximum.
    EXPECT_EQ(car->Wheels[0]->CurrentBrakeTorque(), 0);
    EXPECT_EQ(car->Wheels[2]->CurrentBrakeTorque(), car->Wheels[2]->MaxBrakeTorque);

    // Sets all six controls, so that whichever leaked through the block would show up.
    Driver(car) = {1, 1, 1, 1, true, true};
    car->SetBlockControl(true);
    RunSteps(5);
    EXPECT_EQ(car->Wheels[2]->CurrentBrakeTorque() + car->CurrentAcceleration() + car->CurrentSteerAngle(), 0);
    EXPECT_FALSE(car->InBoost());
}

}  // namespace
}  // namespace vehicles
