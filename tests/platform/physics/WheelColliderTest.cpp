/*
 * Checks wheels against simple vehicle mechanics: load, rolling, braking, cornering, wheelspin and
 * landing. The tests place one or more cars, set torque, brake or steering, run steps and compare
 * speeds, positions and the wheels' ground hits with worked-out figures. Several cars can share a
 * floor, so they get lanes of their own through x. Launch comes before tests that need a moving
 * car, because a car that is merely given a velocity has wheels that still stand still.
 */
#include "PhysicsTest.h"

namespace platform {
namespace {

class WheelColliderTest : public PhysicsTest {
protected:
    /// Gets the car up to speed with its wheels rolling.
    void Launch(const TestCar& car, float speed) {
        // The velocity is written again before each of the 50 steps, so the wheels can spin up
        // without slowing the car. The car moves on by about `speed` metres meanwhile.
        for (int i = 0; i < 50; ++i) {
            car.Body->SetVelocity(Vector3::Forward * speed);
            Step();
        }
    }

    float StoppingDistance(float stiffness, float x) {
        const TestCar car({x, 0, 0});
        for (const auto& wheel : car.Wheels) wheel->ForwardFriction.Stiffness = stiffness;
        Launch(car, 20);
        const float start = car.Body->Position().z;
        car.Brake(10000);
        Step(10);
        // A slip of -1 means that the wheel is locked while the car slides on, which the distance
        // in the caller's formula assumes.
        EXPECT_NEAR(car.Wheels[0]->GroundHit().ForwardSlip, -1, 1e-3f);
        Simulate(8);
        EXPECT_LT(car.Speed(), 1e-3f);
        return car.Body->Position().z - start;
    }
};

TEST_F(WheelColliderTest, AtRestTheWheelsCarryTheWeightAndNothingMoves) {
    Floor();
    // The car starts 0.2 m above its resting height, so the springs have to settle first. After
    // that it may not creep by more than 1 mm in 10 s.
    const TestCar car({30, 0.2f, -70}, Quaternion::Euler(0, 30, 0));
    Simulate(3);
    const Vector3 settled = car.Body->Position();
    Simulate(10);

    EXPECT_TRUE(Near(car.Body->Position(), settled, 0.001f));
    EXPECT_NEAR(car.TotalLoad(), TestCar::kMass * kG, TestCar::kMass * kG * 0.01f);
    EXPECT_NEAR(car.Wheels[0]->HubPosition().y, car.Wheels[0]->Radius, 0.001f);
    EXPECT_EQ(car.Wheels[0]->GroundHit().Collider->Owner().Name(), "Floor");
}

TEST_F(WheelColliderTest, BrakesHoldOnASlopeAndWithoutThemItRolls) {
    const Quaternion slope = Quaternion::Euler(-15, 0, 0);
    SpawnMeshScenery(MeshData::Plane({400, 400}), slope);
    // The slope tilts about the x axis, so points with y and z at 0 lie on it and the cars can
    // stand side by side. They cover brakes along the slope, across it and on the rear wheels
    // alone.
    const TestCar uphill({}, slope), across({20, 0, 0}, slope * Quaternion::Euler(0, 90, 0)),
        handBraked({40, 0, 0}, slope);
    uphill.Brake(3000);
    across.Brake(3000);
    for (size_t i : {2, 3}) handBraked.Wheels[i]->SetBrakeTorque(3000);
    Simulate(2);
    for (const TestCar& car : {uphill, across, handBraked}) {
        const Vector3 parked = car.Body->Position();
        Simulate(10);
        EXPECT_TRUE(Near(car.Body->Position(), parked, 0.01f));
    }

    uphill.Brake(0);
    Simulate(3);
    // Free rolling gains g * sin(15°), about 2.54 m/s each second, so roughly 7.6 m/s after 3 s.
    EXPECT_NEAR(uphill.Speed(), 3 * kG * std::sin(15 * kDegToRad), 0.4f);
}

TEST_F(WheelColliderTest, AFreeWheelTurnsWithTheRoad) {
    Floor();
    for (const float speed : {-12.0f, 0.7f, 25.0f, 60.0f}) {
        const TestCar car({speed * 5, 0, 0});
        Launch(car, speed);
        Simulate(1);
        // Taken from the present speed, as the car may have slowed since the launch. Reversing
        // gives a negative figure, hence the Abs in the tolerance.
        const float expected = car.Body->Velocity().z / car.Wheels[0]->Radius * 60 / (2 * kPi);
        EXPECT_NEAR(car.Wheels[0]->Rpm(), expected, Abs(expected) * 0.01f) << speed;
    }
}

TEST_F(WheelColliderTest, LockedWheelsStopItAsTheAsymptoteSays) {
    Floor();
    // Sliding with friction m stops a car after v² / (2 * g * m). Locked wheels are far past the
    // peak of the curve, so its asymptote applies. Half the stiffness gives half the grip and
    // twice the distance.
    const float expected = 20 * 20 / (2 * kG * FrictionCurve().AsymptoteValue);
    const float full = StoppingDistance(1, 0), half = StoppingDistance(0.5f, 20);
    EXPECT_NEAR(full, expected, expected * 0.1f);
    EXPECT_NEAR(half / full, 2, 0.05f);
}

TEST_F(WheelColliderTest, CorneringReachesTheTyresPeakAndThenSlides) {
    Floor();
    const TestCar car;
    car.Steer(8);
    float bestGrip = 0, worstSlip = 0;
    // The wanted speed rises slowly to 25 m/s over 40 s, so the car passes through the tyres' peak
    // instead of jumping over it.
    for (int step = 0; step < 2000; ++step) {
        const Vector3 before = car.Body->Velocity();
        car.Cruise(float(step) * 0.0125f);
        Step();
        // The cross product of the heading and the change in velocity keeps the sideways part,
        // positive to the right. Divided by the step and by g, it is the cornering force in units
        // of the weight.
        bestGrip = Max(bestGrip, Cross(before.Normalized(), car.Body->Velocity() - before).y / 0.02f / kG);
        worstSlip = Max(worstSlip, Abs(car.Wheels[0]->GroundHit().SidewaysSlip));
    }
    EXPECT_GT(bestGrip, 0.85f);  // and to the right
    EXPECT_LT(bestGrip, 1.1f);
    // Slip beyond the extremum shows that the front tyre went past its peak and slid.
    EXPECT_GT(worstSlip, FrictionCurve().ExtremumSlip);
    EXPECT_GT(car.Object->Up().y, 0.98f);
}

TEST_F(WheelColliderTest, TooMuchTorqueSpinsTheWheelAndAModestOneDoesNot) {
    Floor();
    const TestCar gentle, wild({10, 0, 0});
    gentle.Drive(400);
    wild.Drive(2500);
    Simulate(1);
    EXPECT_LT(gentle.Wheels[0]->GroundHit().ForwardSlip, 0.1f);
    // Four wheels push with 400 / 0.35 N each, which gives 1,500 kg about 3.05 m/s after one
    // second.
    EXPECT_NEAR(gentle.Speed(), 4 * 400 / 0.35f / TestCar::kMass, 0.15f);
    EXPECT_GT(wild.Wheels[0]->GroundHit().ForwardSlip, 2);
    // 2500 / 0.35 is over 7,000 N per wheel, on a load of about 3,700 N. The wheels spin, and grip
    // rather than torque sets the speed.
    EXPECT_NEAR(wild.Speed(), 0.75f * kG, 0.3f);
}

TEST_F(WheelColliderTest, RunsSmoothlyFromRestTo80OverTheSeamsOfAMeshRoad) {
    // 60 divisions over 2,400 m put a seam across the road every 40 m.
    SpawnMeshScenery(MeshData::Plane({40, 2400}, 60));
    const TestCar car({0, 0, -1190});
    car.Drive(500);
    Simulate(1);
    // The first second is left out, as the car is still settling under the torque. At 3.6 m/s² it
    // needs about 1,100 steps to reach 80, so the limit of 1,500 merely ends a failed run.
    for (int step = 0; step < 1500 && car.Speed() < 80; ++step) {
        const float before = car.Speed();
        Step();
        ASSERT_NEAR((car.Speed() - before) / 0.02f, 3.6f, 0.2f) << before;
        ASSERT_NEAR(car.TotalLoad(), TestCar::kMass * kG, 100) << before;
    }
    EXPECT_GE(car.Speed(), 80);
    EXPECT_NEAR(car.Body->Position().x, 0, 0.01f);
}

TEST_F(WheelColliderTest, TheSubStepsAreReallyRunAndEvenOneIsStable) {
    Floor();
    // A wheel can only be as stiff as its sub-step allows, so with fewer of them the same torque slips more.
    const auto slipWith = [&](WheelSubSteps subSteps, float x) {
        const TestCar car({x, 0, 0});
        for (const auto& wheel : car.Wheels) wheel->SubSteps = subSteps;
        car.Drive(300);
        Simulate(2);
        EXPECT_NEAR(car.Speed(), 4.4f, 0.3f);
        return car.Wheels[0]->GroundHit().ForwardSlip;
    };
    // The three values act as a speed limit, the sub-steps below it and the sub-steps above it. At
    // about 4.4 m/s the first car runs 100 and the second 1. The last call puts the limit at 1
    // m/s, so it must also run 1 and slip like the second.
    const float fine = slipWith({40, 100, 1}, 0), coarse = slipWith({40, 1, 100}, 10);
    EXPECT_GT(coarse, 3 * fine);
    EXPECT_NEAR(slipWith({1, 100, 1}, 20), coarse, 0.02f);
}

TEST_F(WheelColliderTest, AHardLandingEndsOnTheBumpStopsWithoutALeap) {
    Floor();
    const TestCar car({0, 3, 0});
    // The thinner box has its underside 0.2 m below the origin instead of 0.4, so the landing is
    // left to the wheels.
    car.Object->GetComponent<BoxCollider>()->SetSize({1.8f, 0.4f, 4.2f});
    Step();
    EXPECT_FALSE(car.Wheels[0]->IsGrounded());
    // A fall of 3 m takes about 0.78 s. Watching starts after touchdown, or the height of the fall
    // itself would count as a leap.
    Simulate(0.85f);
    float lowest = kInfinity, highest = 0;
    for (int step = 0; step < 150; ++step, Step()) {
        lowest = Min(lowest, car.Body->Position().y);
        highest = Max(highest, car.Body->Position().y);
    }
    EXPECT_GT(lowest, 0.4f);
    EXPECT_LT(highest, 1);
    EXPECT_NEAR(car.Body->Position().y, TestCar::kRideHeight, 0.002f);
}

TEST_F(WheelColliderTest, TakesAKerbAndARampAtSpeedAndLandsOnItsWheels) {
    Floor();
    Block("Kerb", {0, 0.06f, 30}, {10, 0.12f, 3});
    // The ramp's centre is at floor level, so its lower half is buried and its surface rises out
    // of the floor near z = 69.5. Its far end is about 1.8 m high.
    Block("Ramp", {0, 0, 70}, {10, 0.2f, 16})->SetEulerAngles({-12, 0, 0});
    const TestCar car({0, 0, -25});
    Launch(car, 25);
    float highest = 0;
    for (int step = 0; step < 350; ++step, Step()) {
        highest = Max(highest, car.Body->Position().y);
        // Up to z = 68 the front wheels have not reached the ramp, so this bound judges the kerb:
        // 0.2 m above the resting height for a kerb of 0.12 m.
        ASSERT_LT(car.Body->Position().y, car.Body->Position().z < 68 ? 0.95f : 5);
        ASSERT_GT(car.Object->Up().y, 0.8f);
    }
    EXPECT_GT(highest, 3);
    EXPECT_GT(car.Speed(), 20);
    EXPECT_NEAR(car.Body->Position().y, TestCar::kRideHeight, 0.005f);
}

TEST_F(WheelColliderTest, ATwoWheelerThatIsHeldAtALeanRoundsABend) {
    Floor();
    const auto bike = Spawn(R"({"name": "Bike", "position": [0, 0.8, 0], "components": [
        {"type": "Rigidbody", "Mass": 250, "CenterOfMass": [0, -0.3, 0]}, {"type": "BoxCollider", "Size": [0.5, 0.7, 1.9]},
        {"type": "WheelCollider", "Center": [0, -0.25, 0.7], "Spring": 14000, "Damper": 1200, "Mass": 12},
        {"type": "WheelCollider", "Center": [0, -0.25, -0.7], "Spring": 14000, "Damper": 1200, "Mass": 12}]})");
    const auto body = bike->GetComponent<Rigidbody>();
    const auto wheels = bike->GetComponents<WheelCollider>();
    // Negative when the right side is down, which is a lean into a right-hand bend.
    const auto lean = [&] { return std::asin(bike->Right().y) * kRadToDeg; };
    const auto ride = [&](float steer, float wantedLean) {
        for (int step = 0; step < 400; ++step, Step()) {
            wheels[0]->SetSteerAngle(MoveTowards(wheels[0]->SteerAngle(), steer, 0.1f));
            wheels[1]->SetMotorTorque(Clamp((15 - body->Velocity().Length()) * 100, 0, 250));
            const Vector3 spin = bike->InverseTransformDirection(body->AngularVelocity());
            // Two wheels do not balance by themselves, so the roll rate is replaced by one that
            // closes the gap: 30 degrees off gives 3 rad/s. Pitch and yaw are kept, so the turning
            // still comes from the tyres.
            body->SetAngularVelocity(bike->TransformDirection(spin.WithZ((wantedLean - lean()) * 0.1f)));
        }
    };
    ride(0, 0);
    EXPECT_NEAR(bike->Position().x, 0, 0.01f);
    ride(2, -30);
    EXPECT_NEAR(lean(), -30, 3);
    // In a balanced bend the yaw rate is g * tan(lean) / speed: 9.81 * 0.577 / 15 is about 0.38
    // rad/s.
    EXPECT_NEAR(body->AngularVelocity().y, 0.4f, 0.1f);
    EXPECT_TRUE(wheels[0]->IsGrounded() && wheels[1]->IsGrounded());
}

TEST_F(WheelColliderTest, IgnoresItsOwnVehicleTriggersAndDebris) {
    Floor();
    const TestCar car;
    // This part is in the way of the front right wheel and the light crate below lies under the
    // front left one, while the puddle covers all four. Each wheel must still report the floor.
    Block("Mudguard", {0.8f, -0.55f, 1.3f}, {0.3f, 0.1f, 0.3f}, car.Object);
    Block("Puddle", {0, 0.05f, 0}, {10, 0.1f, 10})->GetComponent<Collider>()->SetTrigger(true);
    Crate({-0.8f, 0.05f, 1.3f}, 0.1f, {0.3f, 0.1f, 0.3f});
    Simulate(2);
    for (const auto& wheel : car.Wheels) EXPECT_EQ(wheel->GroundHit().Collider->Owner().Name(), "Floor");
}

TEST_F(WheelColliderTest, PushesBackOnTheBodyThatItStandsOn) {
    const auto raft = Crate({0, -0.5f, 0}, 6000, {20, 1, 40});
    raft->UseGravity = false;
    const TestCar car;
    car.Drive(400);
    Simulate(1);
    // Gravity pulls on the car alone, so after one second the two momenta must add up to its
    // weight times 1 s, straight down. What the drive gives the car forwards, the raft must get
    // backwards.
    const Vector3 momentum = raft->Velocity() * raft->Mass + car.Body->Velocity() * TestCar::kMass;
    EXPECT_GT(car.Body->Velocity().z, 1);
    EXPECT_TRUE(Near(momentum, Vector3::Down * (TestCar::kMass * kG), 20));
}

TEST_F(WheelColliderTest, RidesAMovingPlatform) {
    const auto platform = Crate({0, -0.5f, 0}, 1, {10, 1, 10});
    platform->IsKinematic = true;
    const TestCar car;
    car.Brake(3000);
    for (int step = 0; step < 200; ++step, Step())
        platform->MovePosition(platform->Position() + Vector3{0.04f, 0, 0.02f});
    // 0.04 m and 0.02 m per step are 2 m/s and 1 m/s. Braked wheels must hold to the platform's
    // motion, not to the world.
    EXPECT_TRUE(Near(car.Body->Velocity(), {2, 0, 1}, 0.01f));
}

TEST_F(WheelColliderTest, ADisabledWheelCarriesNothingButKeepsWhatIsWritten) {
    Floor();
    const TestCar car;
    Simulate(1);
    for (const auto& wheel : car.Wheels) wheel->SetEnabled(false);
    // Steered while the wheels are off: the angle has to be there when they come back.
    car.Steer(20);
    Simulate(2);
    EXPECT_FALSE(car.Wheels[0]->IsGrounded());
    // Without wheels the car lies on its box, whose half height is 0.4.
    EXPECT_NEAR(car.Body->Position().y, 0.4f, 0.01f);

    for (const auto& wheel : car.Wheels) wheel->SetEnabled(true);
    Simulate(3);
    EXPECT_NEAR(car.Body->Position().y, TestCar::kRideHeight, 0.002f);
    EXPECT_NEAR(Angle(car.Wheels[0]->GroundHit().ForwardDirection, car.Object->Forward()), 20, 0.1f);
}

TEST_F(WheelColliderTest, ACarDrivesTheSameBitForBitAloneAndInACrowd) {
    const auto drive = [&](int others) {
        Restart();
        Floor();
        // The others are created first and driven differently, so the tested car has another place
        // in the engine's order. They are 60 m apart and do not touch it.
        for (int i = 1; i <= others; ++i) TestCar({float(i) * 60, 0, 0}).Drive(float(i) * 100);
        const TestCar car;
        car.Drive(600);
        car.Steer(12);
        Simulate(4);
        return car.Body->Position();
    };
    // Compared exactly, without a tolerance, because the smallest difference in rounding would
    // show that the other cars had an influence.
    EXPECT_EQ(drive(0), drive(6));
}

TEST_F(WheelColliderTest, TheSteadyStepAllocatesNothing) {
    Floor();
    const TestCar car;
    car.Body->Interpolation = InterpolateMode::Interpolate;
    car.Object->AddComponent<SphereCollider>()->SetTrigger(true);
    car.Steer(8);
    car.Drive(100);
    Crate({50, 0.5f, 0})->Owner().AddComponent<Recorder>();
    // Gives buffers time to grow and the first contacts time to begin, since Recorder builds
    // strings for those. A contact that goes on just overwrites its impulse.
    Simulate(1);
    EXPECT_EQ(support::AllocationsDuring([&] { RunFrames(100); }), 0u);
}

}  // namespace
}  // namespace platform
