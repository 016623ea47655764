/*
 * Ties bodies together with hinges and configurable joints, loads them with forces, springs,
 * driving or falling, and checks that the joints hold, stop, break or let go as set. Each joint's
 * settings are given in the callback passed to AddComponent or changed afterwards on the live
 * joint. Whether a joint holds is judged by comparing its two anchor points in world space, or by
 * how far the body has strayed.
 */
#include "platform/physics/Joint.h"

#include "PhysicsTest.h"

namespace platform {
namespace {

struct BreakCounter final : SceneComponent, ContactListener {
    // Counts a break only if the broken joint can still be found on the object, so listeners must
    // be called before it is removed.
    void OnJointBreak(Joint& joint) override { Breaks += GetComponent<Joint>() == &joint; }
    int Breaks = 0;
};

void LockAll(ConfigurableJoint& joint) {
    joint.XMotion = joint.YMotion = joint.ZMotion = JointMotion::Locked;
    joint.AngularXMotion = joint.AngularYMotion = joint.AngularZMotion = JointMotion::Locked;
}

class JointTest : public PhysicsTest {
protected:
    /// A door 1 m wide whose hinge is its upright left edge.
    static Ref<HingeJoint> Door(Ref<Rigidbody> frame, float mass) {
        // The position is relative to the frame: the hinged edge lies at 1.4 - 0.5 = 0.9, which
        // the tests check against.
        const auto door = Block("Door", {1.4f, 0, 0}, {1, 0.6f, 0.05f}, frame->Owner());
        door->AddComponent<Rigidbody>()->Mass = mass;
        // Starts the door at the frame's speed, so that the hinge takes no jolt in the first step.
        door->GetComponent<Rigidbody>()->SetVelocity(frame->Velocity());
        return door->AddComponent<HingeJoint>([&](HingeJoint& hinge) {
            hinge.ConnectedBody = frame;
            hinge.Anchor = {-0.5f, 0, 0};
            hinge.Axis = Vector3::Up;
        });
    }

    /// A drawbar to the hook at the back of the car, which starts out as long as the gap between them.
    static Ref<ConfigurableJoint> Hitch(const TestCar& trailer, const TestCar& car, float gap) {
        return trailer.Object->AddComponent<ConfigurableJoint>([&](ConfigurableJoint& joint) {
            joint.ConnectedBody = car.Body;
            // The anchors start apart on purpose, so the second one is given by hand instead of
            // being derived from the starting pose.
            joint.AutoConnectedAnchor = false;
            joint.Anchor = {0, -0.3f, 3.2f};
            joint.ConnectedAnchor = {0, -0.3f, -2.2f};
            // The upright axis becomes the joint's X, which gives the wide range of -100 to 100 to
            // turning in a bend and the narrow limits to the other two rotations.
            joint.Axis = Vector3::Up;
            joint.XMotion = joint.ZMotion = JointMotion::Locked;
            joint.YMotion = joint.AngularXMotion = joint.AngularYMotion = joint.AngularZMotion = JointMotion::Limited;
            joint.LowAngularXLimit = -100;
            joint.HighAngularXLimit = 100;
            joint.AngularYLimit = 20;
            joint.AngularZLimit = 13;
            joint.LinearLimit = gap;
            joint.LinearLimitSpring = 1e7f;
            joint.LinearLimitDamper = 1e6f;
        });
    }

    static float Gap(const Joint& joint) {
        return Distance(joint.Owner().TransformPoint(joint.Anchor),
                        joint.ConnectedBody->Owner().TransformPoint(joint.ConnectedAnchor));
    }
};

TEST_F(JointTest, HoldsAt90PercentOfItsBreakLoadAndBreaksAt110) {
    enum Kind { kHinge, kWeld, kWeldTwisted };
    for (const Kind kind : {kHinge, kWeld, kWeldTwisted}) {
        for (const float share : {0.9f, 1.1f}) {
            SCOPED_TRACE(Format("kind {0} at {1}", int(kind), share));
            Restart();
            const auto body = Crate({});
            body->UseGravity = false;
            const auto counter = body->Owner().AddComponent<BreakCounter>();
            // A weld is made for every kind, and the hinge then takes its place.
            Ref<Joint> joint = body->Owner().AddComponent<ConfigurableJoint>(LockAll);
            if (kind == kHinge) {
                Destroy(joint);
                joint = body->Owner().AddComponent<HingeJoint>();
            }
            (kind == kWeldTwisted ? joint->BreakTorque : joint->BreakForce) = 1000;
            for (int step = 0; step < 50; ++step, Step()) {
                // The direction has length 1 but spreads over all three axes. At 1100 the largest
                // part is only about 733, so a check of single axes would miss the break.
                const Vector3 force = Vector3{1, 2, 2} / 3 * (1000 * share);
                body->AddForce(kind == kWeldTwisted ? -force : force);
                // With the opposite force at the centre, this leaves no net force, only torque.
                // The arm has length 1 and is square to the force, so the torque equals the force:
                // 900 or 1100.
                if (kind == kWeldTwisted) body->AddForceAt(force, body->Position() + Vector3{2, -2, 1} / 3);
            }
            EXPECT_EQ(counter->Breaks, share > 1 ? 1 : 0);
            EXPECT_EQ(bool(joint), share < 1);
            if (joint) {
                EXPECT_TRUE(Near(body->Position(), {}, 0.001f));
            }
        }
    }
}

TEST_F(JointTest, AHingeStopsAtItsLimitsAndItsSpringFindsTheTarget) {
    // The frame reaches to x = 1 and the door begins at 0.9, so the joined bodies overlap and must
    // not push each other away.
    const auto frame = Crate({}, 1, {2, 1, 1});
    frame->IsKinematic = true;
    const auto hinge = Door(frame, 5);
    const auto door = hinge->GetComponent<Rigidbody>();
    hinge->UseLimits = true;
    hinge->MinAngle = -10;
    hinge->MaxAngle = 70;
    for (const auto& [push, stop] : {std::pair(-20.0f, 70.0f), std::pair(20.0f, -10.0f)}) {
        // The push turns along with the door and so stays square to it up to the stop.
        for (int step = 0; step < 100; ++step, Step()) door->AddForce(door->Owner().Forward() * push);
        EXPECT_NEAR(hinge->Angle(), stop, 1);
        // The joint's own angle must agree with the real pose. DeltaAngle brings an Euler angle
        // such as 350 back to -10.
        EXPECT_NEAR(DeltaAngle(0, door->Owner().EulerAngles().y), stop, 1);
    }

    hinge->UseSpring = true;
    hinge->Spring = 20;
    hinge->Damper = 8;
    hinge->TargetAngle = 45;
    Simulate(5);
    EXPECT_NEAR(hinge->Angle(), 45, 1);
    EXPECT_TRUE(Near(door->Owner().TransformPoint(hinge->Anchor), {0.9f, 0, 0}, 0.005f));
}

TEST_F(JointTest, ABouncyHingeSwingsBackFromItsLimit) {
    const auto frame = Crate({});
    frame->IsKinematic = true;
    const auto hinge = Door(frame, 5);
    hinge->UseLimits = true;
    hinge->MinAngle = -170;
    hinge->MaxAngle = 30;
    hinge->Bounciness = 0.8f;
    hinge->GetComponent<Rigidbody>()->SetVelocity({0, 0, -2});
    Simulate(0.8f);
    // The push leads to the stop at 30. A door that stopped dead there would not be on the other
    // side of zero.
    EXPECT_LT(hinge->Angle(), 0);
}

TEST_F(JointTest, ALightPanelStaysOnACarThatRacesAndTurns) {
    Floor();
    const TestCar car({0, 0, -400});
    car.Body->Interpolation = InterpolateMode::Interpolate;
    const auto hinge = Door(car.Body, 0.1f);
    hinge->UseLimits = hinge->UseSpring = true;
    hinge->MaxAngle = 60;
    hinge->Spring = 10;
    hinge->Damper = 1;
    hinge->TargetAngle = 30;
    // For a mass of 0.1 this is an acceleration of 250, so the panel holds only if the joint
    // follows the car without jolts.
    hinge->BreakForce = 25;
    car.Drive(600);
    RunSeconds(8);
    car.Drive(0);
    car.Steer(1);
    RunSeconds(2);
    // The reference is empty once the hinge has broken, and the checks below read through it.
    ASSERT_TRUE(hinge);
    EXPECT_GT(car.Speed(), 30);
    EXPECT_NEAR(hinge->Angle(), 30, 10);
    EXPECT_TRUE(Near(hinge->Owner().TransformPoint(hinge->Anchor), car.Object->TransformPoint({0.9f, 0, 0}), 0.01f));
}

TEST_F(JointTest, ATrailerIsDrawnOntoTheHookTowedRoundABendAndParked) {
    Floor();
    // With the car at the origin, the trailer's anchor is 0.9 behind the hook and 0.5 to the side,
    // about 1.03 away.
    const TestCar car, trailer({0.5f, 0, -6.3f});
    trailer.Body->Mass = 600;
    // With two of its wheels off, the trailer has to lean on the hook.
    for (size_t i : {0, 1}) trailer.Wheels[i]->SetEnabled(false);
    const auto joint = Hitch(trailer, car, 1);
    for (int step = 0; step < 150; ++step, Step()) {
        // Shrinks the slack by 4% a step: from 1 it falls below 0.01 after 113 steps and is then
        // set to 0, well within the 150. Drawing it in slowly keeps the car from being jerked
        // along.
        joint->LinearLimit = joint->LinearLimit < 0.01f ? 0 : joint->LinearLimit * 0.96f;
        ASSERT_LT(car.Speed(), 1);
    }
    EXPECT_LT(Gap(*joint), 0.01f);

    car.Steer(10);
    for (int step = 0; step < 500; ++step, Step()) {
        car.Cruise(8);
        ASSERT_LT(Gap(*joint), 0.02f);
    }
    EXPECT_NEAR(SignedAngle(trailer.Object->Forward(), car.Object->Forward(), Vector3::Up), 19, 5);

    car.Drive(0);
    car.Brake(3000);
    Simulate(5);
    const Vector3 parked = trailer.Body->Position();
    Simulate(10);
    // The parked pair must not creep, even over 10 seconds.
    EXPECT_TRUE(Near(trailer.Body->Position(), parked, 0.002f));
    // Part of the trailer's weight goes through the hook into the car, so only the sum of both
    // loads is known: 600 for the trailer and 1500 for the car.
    EXPECT_NEAR(car.TotalLoad() + trailer.TotalLoad(), 2100 * kG, 100);
}

TEST_F(JointTest, AChainOfLimbsFallsInAHeapAndStaysInOnePiece) {
    Floor();
    std::vector<Ref<Rigidbody>> limbs{Crate({0, 1, 0}, 20, {0.3f, 0.4f, 0.2f})};
    for (int i = 1; i < 7; ++i) {
        // Each limb is a child of the one before, set 0.4 above it, so the chain starts upright
        // with its ends touching.
        const auto limb = Block("Limb", {0, 0.4f, 0}, {0.15f, 0.4f, 0.15f}, limbs.back()->Owner());
        limbs.push_back(limb->AddComponent<Rigidbody>([](Rigidbody& body) { body.Mass = 3; }));
        limb->AddComponent<ConfigurableJoint>([&](ConfigurableJoint& joint) {
            LockAll(joint);
            joint.ConnectedBody = limbs[i - 1];
            joint.Anchor = {0, -0.2f, 0};
            // Loosens only the rotations that LockAll has fixed. The positions stay locked, which
            // keeps the limbs end to end.
            joint.AngularXMotion = joint.AngularYMotion = joint.AngularZMotion = JointMotion::Limited;
            joint.LowAngularXLimit = -60;
            joint.HighAngularXLimit = joint.AngularYLimit = joint.AngularZLimit = 30;
        });
    }
    // An impulse of 50 on a mass of 3 whips the far end of the chain hard.
    limbs.back()->AddImpulse({30, 0, 40});
    Simulate(6);
    for (size_t i = 1; i < limbs.size(); ++i) {
        EXPECT_TRUE(Near(limbs[i]->Owner().TransformPoint({0, -0.2f, 0}),
                         limbs[i - 1]->Owner().TransformPoint({0, 0.2f, 0}), 0.02f));
        EXPECT_LT(limbs[i]->Velocity().Length(), 0.05f);
        // The last limb started at 1 + 6 * 0.4 = 3.4, so the chain must have come down and not
        // stand stiffly.
        EXPECT_LT(limbs[i]->Position().y, 0.6f);
    }
}

TEST_F(JointTest, LetsGoWhenTheOtherBodyIsDestroyedAndComplainsWithoutOneOfItsOwn) {
    const auto hook = Crate({0, 2, 0}), load = Crate({});
    hook->IsKinematic = true;
    load->Owner().AddComponent<HingeJoint>([&](HingeJoint& hinge) { hinge.ConnectedBody = hook; });
    Simulate(1);
    EXPECT_NEAR(load->Position().y, 0, 0.001f);
    Destroy(hook->Owner());
    Simulate(1);
    // A free fall of one second covers about 4.9, so nothing may hold the load once the hook is
    // gone.
    EXPECT_LT(load->Position().y, -4);

    // Has no Rigidbody beside it, which must lead to a log entry rather than a failure.
    SpawnWith<HingeJoint>();
    EXPECT_TRUE(TakeLog("a joint needs a Rigidbody"));
}

}  // namespace
}  // namespace platform
