/*
 * Commands single wheels of a sedan directly and checks what reaches the collider, the tyre's grip
 * and heat, the suspension and the visible model. The car first settles with its controller
 * running; then the controller is disabled, so that it cannot overwrite the torques and angles the
 * tests set. Effects build up over physics steps, which is why many checks depend on an exact step
 * count. Checks on the moving model call Watch first, because an unseen vehicle leaves its model
 * alone.
 */
#include "platform/physics/Collider.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/ground/GroundEntity.h"

namespace vehicles {
namespace {

/// A sedan whose drive train keeps its hands off the wheels.
class WheelTest : public VehicleTest {
protected:
    // The field initialisers run first, so the car has settled on its springs with the engine on
    // before its controller is switched off.
    WheelTest() { Car->SetEnabled(false); }

    Ref<CarController> Car = SpawnRunningSedan();
    Ref<Wheel> Front = Car->Wheels[0];
    Ref<Wheel> Rear = Car->Wheels[2];
};

TEST_F(WheelTest, TakesOnlyTheCommandsThatAreMeantForIt) {
    Front->SteerPercent = -0.5f;
    for (const auto& wheel : {Front, Rear}) {
        wheel->SetSteerAngle(20);
        wheel->SetMotorTorque(100);
    }
    // The steer percent scales the angle and may reverse it: 20 * -0.5 = -10. A rear wheel does
    // not steer, and a front wheel ignores motor torque unless the second argument forces it
    // through.
    EXPECT_EQ(Front->Collider()->SteerAngle(), -10);
    EXPECT_EQ(Rear->Collider()->SteerAngle(), 0);
    EXPECT_EQ(Front->Collider()->MotorTorque(), 0);
    EXPECT_EQ(Rear->Collider()->MotorTorque(), 100);
    Front->SetMotorTorque(50, true);
    EXPECT_EQ(Front->Collider()->MotorTorque(), 50);
}

TEST_F(WheelTest, TheBrakeBitesGraduallyAndLetsGoAtOnce) {
    Front->MaxBrakeTorque = 1000;
    Front->SetBrakeTorque(1);
    RunSteps(2);
    // Each step closes 4% of the distance to the full torque: 0.04 * 1000 = 40 after the first,
    // then 0.04 * 960 = 38.4 more, 78.4 in all. Releasing skips this ramp.
    EXPECT_NEAR(Front->Collider()->BrakeTorque(), 40 + 0.04f * 960, 0.01f);
    Front->SetBrakeTorque(0);
    RunSteps();
    EXPECT_EQ(Front->Collider()->BrakeTorque(), 0);
}

TEST_F(WheelTest, ALockedTyreLosesSidewaysGripAndHeatsUpUntilItLeavesTheGround) {
    Floor->GetComponent<ObjectGroundEntity>()->GroundType = GroundType::Sand;
    Car->RB()->SetVelocity({0, 0, 30});
    // So large that even the first steps of the gradual brake lock the wheel.
    Front->MaxBrakeTorque = 1e6f;
    Front->SetBrakeTorque(1);
    Front->Collider()->ForwardFriction.ExtremumSlip = 0.5f;

    RunSteps(2);
    // The slip builds up over the steps. At 0.5 it just equals the extremum, 1 when normalized,
    // and the sideways grip is still whole; one step later it is at 1.5 and the grip is down to
    // 0.65 of the ground's.
    EXPECT_NEAR(Front->CurrentForwardSlip(), 0.5f, 0.01f);
    EXPECT_NEAR(Front->Collider()->SidewaysFriction.Stiffness, Front->GroundStiffness(), 0.01f);
    RunSteps();
    EXPECT_NEAR(Front->ForwardSlipNormalized(), 1.5f, 0.01f);
    EXPECT_NEAR(Front->Collider()->SidewaysFriction.Stiffness, 0.65f * Front->GroundStiffness(), 0.01f);
    RunSteps(50);
    EXPECT_EQ(Front->CurrentGroundConfig().GroundType, GroundType::Sand);
    EXPECT_EQ(Front->Collider()->ForwardFriction.Stiffness, Front->CurrentGroundConfig().WheelStiffness);
    EXPECT_NEAR(Front->WheelTemperature(), 0.1f, 0.005f);

    Car->SetPosition({0, 50, 0});
    // Half a second in the air takes away half the heat that about a second of sliding built up.
    // The ground falls back to asphalt although the floor is still sand, since nothing is touched.
    RunSteps(26);
    EXPECT_EQ(Front->SlipNormalized() + Front->SuspensionPos(), 0);
    EXPECT_EQ(Front->CurrentGroundConfig().GroundType, GroundType::Asphalt);
    EXPECT_NEAR(Front->WheelTemperature(), 0.05f, 0.005f);
}

TEST_F(WheelTest, TheLastContactOutlastsAJumpAndTheNormalIsWholeFromTheLandingOn) {
    Car->SetPosition({0, 1, 0});
    RunSteps(3);
    EXPECT_FALSE(Car->GroundNormal());
    EXPECT_TRUE(Near(Front->GetHit().Normal, Vector3::Up));

    const auto dropped = SpawnSedan("", R"("position": [10, 1, 0])");
    // Stops at the first step that has a normal, so one that is blended in from zero would be
    // caught while still too short.
    ASSERT_TRUE(RunUntil([&] { return dropped->GroundNormal().has_value(); }, 1));
    EXPECT_TRUE(Near(*dropped->GroundNormal(), Vector3::Up));
}

TEST_F(WheelTest, TheCamberFollowsTheTravelOrOnARigidAxleTheOtherWheel) {
    // Shifts the weight to one side, so the two front springs are pressed in by different amounts.
    Car->RB()->SetCenterOfMass({0.3f, 0.45f, 0});
    const Ref<Wheel> left = Front, right = Front->AntiRollWheel;
    for (const auto& wheel : {left, right}) {
        wheel->WheelHub = SceneObject::Create("Hub", wheel->Owner());
        wheel->MaxSuspensionWheelAngle = 20;
    }
    const auto camber = [](Ref<Wheel> wheel) { return DeltaAngle(0, wheel->WheelHub->LocalEulerAngles().z); };
    Watch(Car);
    // The middle of the travel, 0.5, is upright, and the two sides mirror each other: at 0.75 the
    // left hub stands at -5 degrees and the right one at 5.
    EXPECT_NEAR(camber(left), -20 * (left->SuspensionPos() - 0.5f), 0.01f);
    EXPECT_NEAR(camber(right), 20 * (right->SuspensionPos() - 0.5f), 0.01f);

    left->DependentSuspension = right->DependentSuspension = true;
    RunSteps();
    const float tilt = 10 * (right->SuspensionPos() - left->SuspensionPos());
    // Makes sure the springs really differ; with equal travel both cambers would be 0 and the
    // checks below would prove nothing.
    EXPECT_GT(tilt, 0.5f);
    EXPECT_NEAR(camber(left), tilt, 0.01f);
    EXPECT_NEAR(camber(right), tilt, 0.01f);
}

TEST_F(WheelTest, TheAntiRollBarsHoldALopsidedCarLevel) {
    Car->RB()->SetCenterOfMass({0.3f, 0.45f, 0});
    const auto lean = [&](float stiffness) {
        // The bar is set on all wheels, and two seconds let the body come to rest before the
        // travel of the two front wheels is compared.
        for (const auto& wheel : Car->Wheels) wheel->AntiRollBar = stiffness;
        RunSeconds(2);
        return Front->AntiRollWheel->SuspensionPos() - Front->SuspensionPos();
    };
    const float without = lean(0);
    EXPECT_GT(without, 0.2f);
    EXPECT_LT(lean(1), without * 0.6f);
}

TEST_F(WheelTest, TheModelFollowsTheColliderOnlyWhileItCanBeSeen) {
    Front->WheelHub = SceneObject::Create("Hub", Front->Owner());
    // Takes the camber out, so that steering is the only turn left on the hub.
    Front->MaxSuspensionWheelAngle = 0;
    Front->SetSteerAngle(20);
    RunSeconds(1);
    EXPECT_EQ(Front->WheelView->LocalRotation(), Quaternion::Identity);

    Watch(Car);
    Car->RB()->SetVelocity({0, 0, 3});
    RunSeconds(0.5);
    EXPECT_TRUE(Near(Front->WheelView->LocalPosition(), Front->LocalPosition(), 0.005f));
    EXPECT_TRUE(Near(Front->WheelHub->LocalEulerAngles(), {0, 20, 0}, 0.01f));
    const Quaternion before = Front->WheelView->LocalRotation();
    RunSteps();
    // Undoing the earlier rotation leaves just the turn of this one step, however far the wheel
    // had rolled before.
    const Vector3 spin = (before.Inverse() * Front->WheelView->LocalRotation()).EulerAngles();
    EXPECT_NEAR(spin.x, Front->RPM() * 0.02f * 6.28f, 0.05f);
}

TEST_F(WheelTest, DamageBendsTheRimThenTearsTheWheelOffAndARestorePutsItBack) {
    // Taken before the damage, because the view leaves its parent when the wheel is torn off.
    const auto view = Front->WheelView;
    const auto rim = view->Find("Rim");
    const Vector3 place = Front->Owner().LocalPosition();
    Front->SetDamage(90);
    Front->SetDamage(20);
    Front->MoveObject({0, 0, -0.1f});
    // The hit of 90 counts as just 40 and the one of 20 in full, so the rim bends by 5 * 60 / 100
    // = 3 degrees.
    EXPECT_NEAR(rim->LocalEulerAngles().y, 5 * (40 + 20) / 100.0f, 0.01f);

    Front->Kill();
    RunSeconds(1.5);
    EXPECT_FALSE(view->Parent());
    EXPECT_FALSE(Front->IsGrounded());
    EXPECT_EQ(view->GetComponent<Rigidbody>()->Mass, Front->Collider()->Mass);
    EXPECT_GT(view->Position().y, 0.05f) << "it lies on the floor";

    Front->RestoreObject();
    // The model is put back on its hub only while it is seen, so the position check at the end
    // needs the camera.
    Watch(Car);
    RunSeconds(2);
    EXPECT_TRUE(Front->IsGrounded());
    EXPECT_FALSE(view->GetComponent<Rigidbody>());
    EXPECT_FALSE(view->GetComponentInChildren<MeshCollider>()->IsEnabled());
    EXPECT_EQ(rim->LocalRotation(), Quaternion::Identity);
    EXPECT_EQ(Front->Owner().LocalPosition(), place);
    EXPECT_TRUE(Near(view->Position(), Front->Collider()->HubPosition(), 0.01f));
}

}  // namespace
}  // namespace vehicles
