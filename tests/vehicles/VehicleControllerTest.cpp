/*
 * Checks what a vehicle works out about itself (bounds, motion, visibility, reset) and how it
 * reports missing parts, along with the small helper components for wings, rods and centre of
 * mass. Most tests use a floating crate without wheels, whose velocity changes only by what the
 * test sets or the component under test adds. Values are published during physics steps, so a test
 * sets a velocity, runs a step and then reads. The reset and the missing-part cases spawn sedans
 * and other templates instead.
 */
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/VehicleAttachments.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/settings/Settings.h"

namespace vehicles {
namespace {

class VehicleControllerTest : public VehicleTest {
protected:
    /// A vehicle without wheels that floats, with a small and a large box.
    Ref<VehicleController> SpawnCrate(const std::string& rotation = "[0, 0, 0]") {
        // Without gravity and at a height of 50 the crate touches nothing. The rotation is pasted
        // in as JSON text, so it has to be a complete array. COM points at the small box, which
        // puts the centre of mass at its place, one unit up.
        return Spawn(R"({"name": "Crate", "position": [5, 50, 0], "rotation": )" + rotation + R"(, "components": [
            {"type": "Rigidbody", "UseGravity": false, "Mass": 100}, {"type": "VehicleController", "COM": "./Small"}],
          "children": [
            {"name": "Small", "position": [0, 1, 0],
             "components": [{"type": "MeshRenderer", "Mesh": {"Primitive": "Box"}}]},
            {"name": "Large",
             "components": [{"type": "MeshRenderer", "Mesh": {"Primitive": "Box", "Size": [2, 1, 4]}}]}]})")
            ->GetComponent<VehicleController>();
    }
};

TEST_F(VehicleControllerTest, MeasuresItselfSquareHoweverItIsPlaced) {
    const auto crate = SpawnCrate("[20, 45, 10]");
    // The large box spans -0.5 to 0.5 in height and the small one 0.5 to 1.5, so together they run
    // from -0.5 to 1.5: centre 0.5, half height 1. The tilt of the crate must not swell these
    // numbers, as a box aligned to the world would.
    EXPECT_TRUE(Near(crate->Bounds().Center, {0, 0.5f, 0}));
    EXPECT_TRUE(Near(crate->Bounds().Extents, {1, 1, 2}));
    EXPECT_FLOAT_EQ(crate->Size(), 4);
    EXPECT_TRUE(Near(crate->rotation().EulerAngles(), {20, 45, 10}, 0.01f));
    EXPECT_TRUE(Near(crate->RB()->CenterOfMass(), {0, 1, 0}));
    EXPECT_THAT(crate->BaseViews, ElementsAre(Part<MeshRenderer>(crate, "Large")));

    const auto box = Part<BoxCollider>(crate, "Collider for AI detection");
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_TRUE(Near(box->Size(), {2, 2, 4}));
    EXPECT_TRUE(Near(box->Center(), {0, 0.5f, 0}));
    EXPECT_EQ(box->Owner().Layer(), B::GameSettings().LayerForAiDetection);
}

TEST_F(VehicleControllerTest, PublishesItsMotionInItsOwnFrame) {
    const auto crate = SpawnCrate("[0, 90, 0]");
    const struct {
        Vector3 LocalVelocity;
        float Angle;
        int Direction;
    } cases[] = {
        {{0.05f, 0, 0}, 0, 0}, {{0.5f, 0, 0}, 90, 0}, {{-3, 9, 3}, -45, 1}, {{3, 0, -3}, 135, -1}, {{0, -10, 0}, 0, 1}};
    // Angles are measured in the crate's ground plane from straight ahead: {-3, 9, 3} gives -45,
    // and the climb of 9 does not count. At 0.05 m/s the crate passes as standing, with angle and
    // direction 0, while sliding purely sideways gives 90 but still no direction. Turning the
    // local velocity by the crate's rotation makes the expectations independent of its heading.
    for (const auto& [velocity, angle, direction] : cases) {
        const float before = crate->VelocityAngle();
        crate->RB()->SetVelocity(crate->rotation() * velocity);
        RunSteps();
        EXPECT_NEAR(crate->VelocityAngle(), angle, 0.01f);
        EXPECT_EQ(crate->PrevVelocityAngle(), before);
        EXPECT_EQ(crate->VehicleDirection(), direction);
    }
    // Still the last case, a fall at 10 m/s: 10 * 3.6 = 36 km/h, so the vertical part does count
    // towards the speed.
    EXPECT_FLOAT_EQ(crate->SpeedInHour(), 36);
    B::GameSettings().EnumMeasurementSystem = MeasurementSystem::Mile;
    EXPECT_FLOAT_EQ(crate->SpeedInHour(), 22.369363f);
}

TEST_F(VehicleControllerTest, AResetPutsACarOnItsRoofBackOnItsWheels) {
    const auto car = SpawnSedan("", R"("position": [0, 1.6, 0], "rotation": [0, 70, 180])");
    int contacts = 0;
    std::vector<float> heights;
    car->CollisionAction.Subscribe([&](VehicleController&, const Contact&) { ++contacts; });
    // Both handlers record the height, so the two entries show that the reset lifts the car by 2
    // between the two announcements, and that it does so within the call.
    car->BeforeResetVehicleAction.Subscribe([&] { heights.push_back(car->position().y); });
    car->AfterResetVehicleAction.Subscribe([&] { heights.push_back(car->position().y); });
    RunSeconds(1);
    EXPECT_GT(contacts, 0);
    EXPECT_FALSE(car->VehicleIsGrounded());

    car->ResetVehicle();
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_NEAR(heights[1] - heights[0], 2, 1e-4f);
    EXPECT_EQ(car->RB()->Velocity(), Vector3::Zero);
    RunSeconds(3);
    EXPECT_TRUE(car->VehicleIsGrounded());
    EXPECT_NEAR(Heading(car), 70, 3);
}

TEST_F(VehicleControllerTest, VisibilityIsLookedAtTwiceASecond) {
    const auto crate = SpawnCrate();
    Watch(crate);
    EXPECT_TRUE(crate->VehicleIsVisible());
    crate->BaseViews[0]->SetEnabled(false);
    // The last result is kept between two looks, so after 0.4 s the hidden box still passes as
    // visible; at 0.6 s more than half a second has gone by and a new look must have been taken.
    RunSeconds(0.4);
    EXPECT_TRUE(crate->VehicleIsVisible());
    RunSeconds(0.2);
    EXPECT_FALSE(crate->VehicleIsVisible());
}

TEST_F(VehicleControllerTest, WhatIsMissingIsReportedOnceAndByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": [{"type": "CarController"}])", "[X] vehicle without a Rigidbody"},
        {R"("template": "templates/sedan", "components": [{"type": "CarController", "COM": null}])",
         "[X] vehicle without a COM"},
        {R"("components": [{"type": "Rigidbody"}, {"type": "CarController", "COM": "."}])",
         "[X] vehicle without a MeshRenderer"},
        {R"("template": "templates/sedan",
            "children": [{"name": "WheelFL", "components": [{"type": "Wheel", "WheelView": null}]}])",
         "[WheelFL] wheel without a WheelView"},
        {R"("template": "templates/sedan", "components": [{"type": "CarController", "Wheels": ["./Spare"]}],
            "children": [{"name": "Spare", "components": [{"type": "Wheel"}]}])",
         "[Spare] wheel without a WheelCollider"},
        {R"("template": "templates/vehicle/wheel")", "[Wheel] Parents without CarController"},
        {R"("components": [{"type": "AerodynamicForce"}])", "VehicleController not found"},
        {R"("components": [{"type": "SetCOMRB"}])", "[X.SetCOMRB] Without Rigidbody"},
        {R"("template": "templates/trailer",
            "components": [{"type": "TrailerController", "TrailerSupportObject": null}])",
         "[X] trailer without TrailerSupportObject"},
    };
    for (const auto& [description, message] : cases) {
        // The doubled braces come out of Format as single ones, and {0} takes the description.
        // What it lists is laid over the template, so a null there takes away a reference that the
        // template had set.
        const auto object = Spawn(Format(R"({{"name": "X", {0}}})", description));
        RunSteps();
        EXPECT_TRUE(TakeLog(message)) << message;
        // The expected message has been taken from the log by now, so these further steps show up
        // a report that is repeated, or a second error that follows from the first.
        RunSteps(30);
        EXPECT_EQ(Errors(), "") << message;
        // Must go before the next case, or its errors could be mistaken for those of the next
        // object.
        Destroy(object);
    }
}

TEST_F(VehicleControllerTest, AWingPushesAlongItsOwnAxesInProportionToTheSpeed) {
    const auto crate = SpawnCrate();
    const auto wing = crate->COM->AddComponent<AerodynamicForce>();
    wing->MaxForvardForce = -500;
    for (const auto& [speed, share] : {std::pair(25.0f, 0.25f), {150.0f, 1.0f}}) {
        crate->RB()->SetVelocity({speed, 0, 0});
        RunSteps();
        // Force / 100 kg * 0.02 s is the speed gained in one step: a quarter share at 25 m/s gives
        // -0.05 up and -0.025 forward. At 150 m/s the share stops at 1, giving -0.2 and -0.1. The
        // crate moves along x, which is dropped, so what remains is the push along the wing's own
        // axes and not against the travel.
        EXPECT_TRUE(Near(crate->RB()->Velocity().WithX(0), Vector3{0, -1000, -500} * share / 100 * 0.02f));
    }
}

TEST_F(VehicleControllerTest, ARodPointsAtItsTargetAndABodyTakesItsCentreOfMass) {
    const auto mount = Spawn(R"({"rotation": [0, 90, 0], "components": [
        {"type": "Rigidbody", "IsKinematic": true}, {"type": "SetCOMRB", "ComPos": [1, 2, 3]}], "children": [
        {"name": "Hub", "position": [2, 0, 0]},
        {"name": "Rod", "components": [{"type": "LookAtTransform", "TargetTransform": "../Hub",
                                        "LocalPositionOffset": [0, 0, 2], "RotationOffset": [0, 10, 0]}]}]})");
    RunFrames();
    // The offset moves the aim from (2, 0, 0) to (2, 0, 2), which lies at 45 degrees from the rod,
    // and the rotation offset adds 10. The mount's own 90 degrees must not show in the local
    // angle.
    EXPECT_NEAR(mount->Find("Rod")->LocalEulerAngles().y, 55, 0.01f);
    EXPECT_TRUE(Near(mount->GetComponent<Rigidbody>()->CenterOfMass(), {1, 2, 3}));
}

}  // namespace
}  // namespace vehicles
