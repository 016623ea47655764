/*
 * Hitches a trailer to a car, tows it, lets it go, and checks the effect on the joint, the lamps
 * and the support leg. The fixture spawns both and counts the car's hitch announcements. Time is
 * run between an action and its checks, since the gap closes and the leg moves as the physics
 * advances. Later checks in a test build on the hitched or parked state that the earlier steps
 * left.
 */
#include "platform/physics/Collider.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/car/TrailerController.h"
#include "vehicles/lights/CarLighting.h"

namespace vehicles {
namespace {

/// A trailer parked askew, with its hitch 0.8 m from the hook of the player's car.
class TrailerTest : public VehicleTest {
protected:
    // The field initialisers have already spawned the car and then the trailer when this body
    // runs, so the half second lets both settle.
    TrailerTest() {
        Car->EnterInCar();
        Car->OnConnectTrailer.Subscribe([this] { ++Announcements; });
        RunSeconds(0.5);
    }
    float Gap(Ref<CarController> car) const {
        return Distance(car->TrailerConnectorPosition->Position(), Trailer->TrailerConnectorPosition->Position());
    }
    bool IsLit(const std::string& lamp) const { return Part<LightObject>(Trailer, "Lamps/" + lamp)->LightIsOn(); }
    std::size_t Joints() const { return Trailer->Owner().GetComponents<Joint>().size(); }
    Vector3 Leg() const { return Trailer->TrailerSupportObject->LocalPosition(); }

    Ref<CarController> Car = SpawnRunningSedan();
    Ref<TrailerController> Trailer =
        Spawn(R"({"template": "templates/trailer", "position": [0, 0, -5.3], "rotation": [0, 10, 0]})")
            ->GetComponent<TrailerController>();
    int Announcements = 0;
};

TEST_F(TrailerTest, IsHitchedTowedThroughABendWithItsLampsFollowingAndParkedAgain) {
    EXPECT_EQ(Car->NearestTrailer(), Trailer);
    Tap(Key::T);
    RunSeconds(3);
    EXPECT_LT(Gap(Car), 0.02f);
    EXPECT_TRUE(Near(Leg(), Trailer->ConnectedSupportPosition));

    Tap(Key::L);
    Tap(Key::E);
    EXPECT_TRUE(IsLit("TailL") && IsLit("RearTurnR") && !IsLit("RearTurnL"));

    Hold(Key::W);
    RunSeconds(3);
    Release(Key::W);
    Hold(Key::D);
    float widestGap = 0, leastUpright = 1;
    // Sampling after each of the 100 steps catches a hitch that stretches, or a trailer that tips,
    // for just a moment of the 2 s bend. An upright of 0.98 is a tilt of about 11 degrees.
    RunSteps(100, [&] {
        widestGap = Max(widestGap, Gap(Car));
        leastUpright = Min(leastUpright, Trailer->Owner().Up().y);
    });
    Release(Key::D);
    RunSeconds(1.5);
    EXPECT_LT(widestGap, 0.1f);
    EXPECT_GT(leastUpright, 0.98f);
    EXPECT_GT(Heading(Trailer), 70);
    EXPECT_NEAR(Heading(Trailer), Heading(Car), 3);

    Hold(Key::S);
    RunSeconds(0.2);
    EXPECT_TRUE(IsLit("BrakeL"));
    EXPECT_EQ(Trailer->Wheels[0]->CurrentBrakeTorque(), Trailer->Wheels[0]->MaxBrakeTorque);
    ASSERT_TRUE(RunUntil([&] { return IsLit("ReverseL"); }, 3));
    Release(Key::S);

    Tap(Key::T);
    Hold(Key::W);
    RunSeconds(2);
    const Vector3 parkedAt = Trailer->position();
    RunSeconds(2);
    EXPECT_TRUE(Near(Trailer->position(), parkedAt, 0.01f));
    EXPECT_TRUE(Near(Leg(), Trailer->DisconnectedSupportPosition));
    EXPECT_GT(Gap(Car), 10);
    EXPECT_FALSE(IsLit("TailL") || Car->CanConnectTrailer());

    Tap(Key::T);
    // Hitching and letting go count one each; a tap with no trailer in reach must not add a third.
    EXPECT_EQ(Announcements, 2) << "nothing is near any more";
}

TEST_F(TrailerTest, AnOverloadedHitchLetsGoByItself) {
    Trailer->CarLighting = nullptr;
    Car->TryConnectDisconnectTrailer();
    RunSeconds(3);
    Trailer->GetComponent<Joint>()->BreakForce = 20000;
    // Only the car gets this speed, so the joint has to drag a standing trailer along and is
    // loaded beyond its limit.
    Car->RB()->SetVelocity({0, 0, 15});
    RunSeconds(1);
    EXPECT_FALSE(Car->ConnectedTrailer() || Trailer->ConnectedToCar());
    EXPECT_EQ(Announcements, 2);
    EXPECT_GT(Gap(Car), 2);
}

TEST_F(TrailerTest, ThereIsNeverMoreThanOneJointOrOneCar) {
    // Hitches, lets go and hitches again with no step between, so a joint left over from the first
    // round would be counted as a second.
    for (int i = 0; i < 3; ++i) Car->TryConnectDisconnectTrailer();
    RunSteps();
    EXPECT_EQ(Joints(), 1u);

    Part<SphereCollider>(Trailer, "Hitch/Reach")->SetRadius(2);
    const auto other = SpawnSedan("", R"("position": [2, 0, -1])");
    RunSteps(5);
    // The trailer is still hitched to the first car here, so the second car has to take it over,
    // and the first must lose both its link and the extra lighting.
    other->TryConnectDisconnectTrailer();
    RunSeconds(4);
    EXPECT_EQ(Joints(), 1u);
    EXPECT_EQ(other->ConnectedTrailer(), Trailer);
    EXPECT_LT(Gap(other), 0.05f);
    EXPECT_FALSE(Car->ConnectedTrailer() || Car->GetComponent<CarLighting>()->AdditionalLighting());

    Destroy(other->Owner());
    RunSeconds(1);
    EXPECT_EQ(Joints(), 0u);
    EXPECT_TRUE(Near(Leg(), Trailer->DisconnectedSupportPosition));
}

}  // namespace
}  // namespace vehicles
