/*
 * Plays getting into, driving and leaving the vehicles of one scene, by keyboard, gamepad and
 * touch. The fixture loads the scene and feeds controls into InputFeed, and frames must run before
 * the game reacts to them. ExpectDriving and ExpectLeft check the two states between which the
 * tests move: the active objects, the camera, the figure's pose and the vehicle's engine. The last
 * test plays a replay through the real program instead.
 */
#include <gmock/gmock.h>

#include "game/driving/QorCharacterForDrivex.h"
#include "game/driving/QorPlayerControlForDrivex.h"
#include "platform/actors/Character.h"
#include "platform/actors/body/Figure.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"
#include "support/Program.h"
#include "vehicles/car/CarController.h"
#include "vehicles/damage/VehicleDamageController.h"

namespace game {
namespace {

using support::Near;
using vehicles::CarController;

/// Plays the scene "garage" through its controls.
class GarageTest : public support::EngineTest {
protected:
    // The device must be chosen before Restart, and the references taken after the scene is
    // loaded. The phone tests pass true.
    explicit GarageTest(bool isMobile = false) {
        Options.IsMobile = isMobile;
        Restart();
        Scene::Load("garage");
        Player = Scene::Find("Player");
        Driver = Player->Find("Driver");
        Car = Scene::Find("Car")->GetComponent<CarController>();
        SecondCar = Scene::Find("SecondCar")->GetComponent<CarController>();
        Bike = Scene::Find("Motorbike")->GetComponent<CarController>();
        RunSeconds(0.3);
    }

    static InputFeed& Feed() { return Service<InputFeed>(); }
    // Holds the control for five frames and releases it for five, so that two presses in a row
    // count as two and the game has reacted on return.
    void Press(std::string_view control) {
        Feed().Set(control, 1.f);
        RunFrames(5);
        Feed().Set(control, 0.f);
        RunFrames(5);
    }
    // Gives up after ten seconds. The control is released in either case, so a failed wait does
    // not leave it held for the steps that follow.
    bool HoldUntil(std::string_view control, const std::function<bool()>& condition) {
        Feed().Set(control, 1.f);
        const bool isMet = RunUntil(condition, 10);
        Feed().Set(control, 0.f);
        return isMet;
    }
    // Skips the walk by placing the player 1.3 to the left of the vehicle. The five frames let the
    // game notice that he is at the door; without that the key does nothing.
    void GetInto(Ref<CarController> vehicle) {
        Player->SetPosition(vehicle->Owner().TransformPoint({-1.3f, 0.9f, 0}));
        RunFrames(5);
        Press("<Keyboard>/f");
        RunSeconds(0.5);
    }

    bool IsOn(std::string_view path) const { return Player->Find(path)->IsActiveInHierarchy(); }
    bool IsAtDoor() const { return IsOn("OnFoot/Enter"); }

    void ExpectDriving(Ref<CarController> vehicle) const {
        EXPECT_TRUE(vehicle->IsPlayerVehicle());
        // On foot "Figure" is shown, at the wheel the separate "Driver" is, so exactly one of them
        // may be active.
        EXPECT_TRUE(IsOn("InCar/Exit") && IsOn("InCar/Dashboard") && !IsOn("OnFoot") && !IsOn("Figure"));
        EXPECT_TRUE(Camera::Main()->Owner().IsWithin(*Player->Find("CarControl")));
        EXPECT_TRUE(Near(Player->Position(), Driver->Position(), 1.2f));

        const Ref<Figure> figure = Driver->GetComponent<Figure>();
        const std::pair<Bone, const char*> grips[] = {{Bone::RightHand, "SteeringWheel/RHand"},
                                                      {Bone::LeftHand, "SteeringWheel/LHand"},
                                                      {Bone::RightFoot, "Pedal1/RFoot"},
                                                      {Bone::LeftFoot, "Pedal2/LFoot"}};
        // The anchors belong to the vehicle and move with its steering wheel and pedals, so this
        // also holds while steering only if the limbs follow.
        for (const auto& [bone, anchor] : grips) {
            EXPECT_TRUE(Near(figure->Find(bone)->Position(), vehicle->Owner().Find(anchor)->Position(), 0.05f))
                << anchor;
        }
    }
    void ExpectLeft(Ref<CarController> vehicle) const {
        // None of the three may be true: a vehicle that was left has neither player nor running
        // engine nor control.
        EXPECT_FALSE(vehicle->IsPlayerVehicle() || vehicle->EngineIsOn() || vehicle->CarControl());
        EXPECT_TRUE(IsOn("OnFoot") && IsOn("Figure") && !IsOn("InCar") && !IsOn("CarControl"));
        EXPECT_FALSE(Driver->IsActiveInHierarchy());
        EXPECT_EQ(Camera::Main()->Owner().Name(), "ShotCamera");
        EXPECT_TRUE(Player->GetComponent<Character>()->IsGrounded());
    }
    // Counts entries whose whole text is equal, not those that merely contain it.
    int TimesLogged(std::string_view text) const { return int(std::ranges::count(LogEntries, text, &LogEntry::Text)); }

    Ref<SceneObject> Player, Driver;
    Ref<CarController> Car, SecondCar, Bike;
};

TEST_F(GarageTest, KeysWalkEnterDriveCrashAndLeaveAndThenTakeASecondCar) {
    // Away from any door the key must do nothing, so the count of entries is still 0 here.
    Press("<Keyboard>/f");
    EXPECT_EQ(TimesLogged("EnterDrivingPosition"), 0);
    ASSERT_TRUE(HoldUntil("<Keyboard>/w", [&] { return IsAtDoor(); }));
    Press("<Keyboard>/f");
    RunSeconds(0.5);
    ExpectDriving(Car);

    bool hasCrashed = false;
    Car->GetComponent<vehicles::VehicleDamageController>()->OnDamageAction.Subscribe(
        [&](const vehicles::DamageData&) { hasCrashed = true; });
    // Drives ahead until the damage controller reports a hit, which the subscription above notes
    // in the flag.
    ASSERT_TRUE(HoldUntil("<Keyboard>/w", [&] { return hasCrashed; }));
    HoldUntil("<Keyboard>/space", [&] { return Car->CurrentSpeed() < 0.05f; });
    EXPECT_GT(Car->position().z, 30);
    EXPECT_TRUE(Car->EngineIsOn());
    ExpectDriving(Car);

    Press("<Keyboard>/f");
    ExpectLeft(Car);
    // Measured in the car's own axes, so the heading after the crash does not matter: the player
    // stands 2 beyond the car's half width.
    EXPECT_NEAR(Car->Owner().InverseTransformPoint(Player->Position()).x, Car->Bounds().Extents.x + 2, 0.1);
    // Reads the character's car anew at each call, since it changes as he walks from one door to
    // the next.
    const auto storedCar = [&] { return Player->GetComponent<QorCharacterForDrivex>()->CarController; };
    EXPECT_TRUE(IsAtDoor() && storedCar() == Car) << "where one gets out, one can get in again";

    // D stays down while HoldUntil adds S, which makes him walk diagonally. The condition also
    // asks for the second car, because he starts at the first one's door.
    Feed().Set("<Keyboard>/d", 1.f);
    ASSERT_TRUE(HoldUntil("<Keyboard>/s", [&] { return IsAtDoor() && storedCar() == SecondCar; }));
    Feed().Set("<Keyboard>/d", 0.f);
    Press("<Keyboard>/f");
    ASSERT_TRUE(HoldUntil("<Keyboard>/w", [&] { return SecondCar->CurrentSpeed() > 5; }));
    ExpectDriving(SecondCar);
    EXPECT_FALSE(Car->EngineIsOn());
    Press("<Keyboard>/f");
    ExpectLeft(SecondCar);
    // Two cars were entered and two left; the press far from the door added nothing.
    EXPECT_EQ(TimesLogged("EnterDrivingPosition"), 2);
    EXPECT_EQ(TimesLogged("exitDrivingPosition"), 2);
}

TEST_F(GarageTest, AGamepadRidesTheMotorbike) {
    Feed().Set("<Gamepad>/leftStick", Vector2{-0.5f, 0.85f});
    ASSERT_TRUE(RunUntil([&] { return IsAtDoor(); }, 5));
    // The stick is centred before the button is pressed, so that he stands still at the door.
    Feed().Set("<Gamepad>/leftStick", Vector2::Zero);
    Press("<Gamepad>/buttonNorth");
    ASSERT_TRUE(HoldUntil("<Gamepad>/rightTrigger", [&] { return Bike->CurrentSpeed() > 8; }));
    ExpectDriving(Bike);
    Press("<Gamepad>/buttonNorth");
    ExpectLeft(Bike);
}

TEST_F(GarageTest, TheHandsTurnWithTheWheelAndTheHeadMakesWayForTheInsideView) {
    GetInto(Car);
    Feed().Set("<Keyboard>/d", 1.f);
    RunSeconds(1);
    EXPECT_GT(Angle(Car->SteerWheel->Right(), Car->Owner().Right()), 45);
    // Repeats the check of the grips with the wheel turned by more than 45 degrees.
    ExpectDriving(Car);

    // The first press of C hides the head, the second shows it again and the third leaves it
    // shown.
    for (const bool isShown : {false, true, true}) {
        Press("<Keyboard>/c");
        EXPECT_EQ(Driver->Find("Hips/Spine/Head")->IsActiveSelf(), isShown);
    }
}

TEST_F(GarageTest, LeavingAFallenMotorbikeDoesNotDropThePlayerOutOfTheWorld) {
    GetInto(Bike);
    // Lying on its side, the motorbike has what was beside it now above or below, so the place for
    // getting out is under the ground.
    Bike->Owner().SetPose({-20, 0.4f, 0}, Quaternion::Euler(0, 0, 90));
    Player->Find("CarControl")->GetComponent<QorPlayerControlForDrivex>()->ExitFromCar();
    // Confirms that he really was put below the ground, before any frame has run to correct it;
    // otherwise the check after two seconds would prove nothing.
    ASSERT_LT(Player->Position().y, -1.5);
    RunSeconds(2);
    EXPECT_GT(Player->Position().y, 0.8);
}

class GarageOnAPhoneTest : public GarageTest {
protected:
    GarageOnAPhoneTest() : GarageTest(true) {}

    // Two frames after each phase let the game see it before the next one replaces it.
    void Touch(int finger, TouchPhase phase, Vector2 position) {
        Feed().SetFinger(finger, phase, position);
        RunFrames(2);
    }
    /// On a screen of the canvases' own size, a place in the UI is one in pixels.
    Vector2 PlaceOf(std::string_view path) const { return Player->Find(path)->Position().XY(); }
    // Uses finger 9, so that a tap does not disturb finger 0, which may be holding the stick or
    // the pedal.
    void Tap(std::string_view path) {
        const Vector2 place = PlaceOf(path);
        Touch(9, TouchPhase::Began, place);
        Touch(9, TouchPhase::Ended, place);
    }
};

TEST_F(GarageOnAPhoneTest, FingersAloneLookWalkEnterDriveAndLeave) {
    // DeltaAngle folds the angle around zero, so that 350 degrees counts as -10.
    const auto yaw = [] { return DeltaAngle(0, Camera::Main()->Owner().EulerAngles().y); };
    Touch(0, TouchPhase::Began, {900, 500});
    Touch(0, TouchPhase::Moved, {1000, 500});
    EXPECT_NEAR(yaw(), 20, 1);
    // Dragging 100 pixels turned the view by about 20 degrees; dragging back undoes it, so that he
    // walks straight to the car.
    Touch(0, TouchPhase::Moved, {900, 500});
    Touch(0, TouchPhase::Ended, {900, 500});

    // The thumb stays on the stick, and later on the pedal, while the other one presses the door's button.
    Touch(0, TouchPhase::Began, {200, 150});
    Touch(0, TouchPhase::Moved, {200, 250});
    ASSERT_TRUE(RunUntil([&] { return IsAtDoor(); }, 5));
    Tap("OnFoot/Enter");
    Touch(0, TouchPhase::Ended, {200, 250});

    // The place is taken once the controls for driving are up, and is used again for the second
    // car.
    const Vector2 gas = PlaceOf("InCar/Controls/Buttons/Gas");
    Touch(0, TouchPhase::Began, gas);
    ASSERT_TRUE(RunUntil([&] { return Car->CurrentSpeed() > 3; }, 5));
    ExpectDriving(Car);
    // The exit is tapped with the pedal still held: the finger goes up only after the pedal has
    // left the screen.
    Tap("InCar/Exit");
    Touch(0, TouchPhase::Ended, gas);
    RunSeconds(0.5);
    ExpectLeft(Car);
    EXPECT_TRUE(Near(Player->GetComponent<Character>()->Velocity(), {}));

    // No finger touches the pedal for this second, so a running engine would mean that the earlier
    // press was never ended.
    GetInto(SecondCar);
    RunSeconds(1);
    EXPECT_FALSE(SecondCar->EngineIsOn()) << "the pedal has stuck";
    Touch(0, TouchPhase::Began, gas);
    EXPECT_TRUE(RunUntil([&] { return SecondCar->CurrentSpeed() > 3; }, 5));
}

TEST(GarageScene, AReplayGetsInCrashesAndGetsOutTheSameWayEveryTime) {
    const support::TemporaryFolder folder;
    const std::string input = folder.Write("drive.json", R"([
        {"at": 0.3, "control": "<Keyboard>/w", "value": 1}, {"at": 1.4, "control": "<Keyboard>/w", "value": 0},
        {"at": 2, "control": "<Keyboard>/f", "value": 1}, {"at": 2.1, "control": "<Keyboard>/f", "value": 0},
        {"at": 3, "control": "<Keyboard>/w", "value": 1}, {"at": 9, "control": "<Keyboard>/w", "value": 0},
        {"at": 11, "control": "<Keyboard>/f", "value": 1}])");
    const auto play = [&] {
        return support::RunProgram({"garage", "--headless", "--seconds", "12", "--input", input, "--watch", "Player",
                                    "--watch", "Car", "--watch", "Car:CarController.EngineRPM"});
    };
    // Follows the order of the watches above: the time, three coordinates for each object, then
    // the single value.
    enum Column { kTime, kPlayerX, kPlayerY, kPlayerZ, kCarX, kCarY, kCarZ, kRpm };

    const support::ProgramRun run = play();
    ASSERT_EQ(run.ExitStatus, 0) << run.Log;
    const std::vector<double> last = run.Rows().back();
    EXPECT_NEAR(last[kCarZ], 36, 2);
    // The car has driven along z, so x is its sideways axis, and the distance is the half width
    // plus 2 seen in the test with keys.
    EXPECT_NEAR(last[kPlayerX] - last[kCarX], 3, 0.3);
    EXPECT_NEAR(last[kPlayerY], 0.9, 0.1);
    EXPECT_EQ(last[kRpm], 0);
    // Compares the whole output, so that the two runs must agree in every row and not just at the
    // end.
    EXPECT_TRUE(play().Output == run.Output);
}

}  // namespace
}  // namespace game
