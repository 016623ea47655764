/*
 * Checks driving on a phone: the three control sets, the sliding panel, the exit button and the
 * free-standing stick. `GetIn` restarts the program as a phone, seats the player in a sedan and
 * fetches the references anew. Fingers are then placed by object path and the results read from
 * `CarControllerInput`, which is where the widgets' values arrive. The chosen set and the state of
 * the panel outlive a restart through stored preferences, so a test may call `GetIn` twice to see
 * what was kept.
 */
#include <climits>

#include "platform/scene/PreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "vehicles/ScreenTest.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/GameController.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/ui/ControlSets.h"
#include "vehicles/ui/MobileUI.h"
#include "vehicles/ui/TouchWidgets.h"

namespace vehicles {
namespace {

using enum TouchPhase;

class TouchDrivingTest : public ScreenTest {
protected:
    // The order is that of the stored index and of `SelectControl`, so it must match the order of
    // the sets on the screen.
    enum Set { kButtons, kWheel, kTilt };

    void GetIn() {
        // The restart ends the old scene, so `Car` and `Controls` from an earlier call are of no
        // use and are filled again below.
        RestartAsPhone();
        Car = SpawnRunningSedan();
        Car->EnterInCar();
        Controls = Scene::FindFirst<CarControllerInput>();
        RunFrames(2);
    }
    void GetInWith(int set) {
        // The index is stored before the restart, because the controls read it when they are
        // built.
        PreferenceStore::SetInt("MobileControlsIndex", set);
        GetIn();
    }
    void Tilt(float degrees) {
        Service<InputFeed>().SetTilt({degrees / 90, -1, 0});
        RunFrames();
    }

    Ref<CarController> Car;
    Ref<CarControllerInput> Controls;
};

TEST_F(TouchDrivingTest, ThereAreNoControlsOnADesktop) {
    // The mobile template is used on purpose without the phone option: its touch controls have to
    // hide while the display stays.
    Spawn(R"({"template": "templates/player-control-mobile"})")
        ->GetComponent<PlayerController>()
        ->EnterInCar(SpawnSedan());
    RunFrames();
    EXPECT_FALSE(IsShown("Controls"));
    EXPECT_TRUE(IsShown("Display"));
}

TEST_F(TouchDrivingTest, APedalHoldsUntilItsFingerLiftsAndTheRestWhileOneIsOverThem) {
    GetInWith(kButtons);
    Finger(0, Began, "Buttons/Gas");
    Finger(1, Began, "Buttons/Left");
    EXPECT_EQ(Controls->TargetHorizontal(), -1);
    // The finger slides across without lifting, so Left must let go and Right take hold in the
    // same move.
    Finger(1, Moved, "Buttons/Right");
    EXPECT_EQ(Controls->TargetHorizontal(), 1);
    Finger(1, Ended, "Buttons/Right");
    EXPECT_EQ(Controls->TargetHorizontal(), 0);

    // This finger came down on the gas and keeps it pressed wherever it goes. The hand brake and
    // the boost each last just while it is over them.
    Finger(0, Moved, "Buttons/HandBrake");
    EXPECT_TRUE(Controls->HandBrake());
    Finger(0, Moved, "Buttons/Boost");
    EXPECT_FALSE(Controls->HandBrake());
    EXPECT_TRUE(Controls->Boost());
    EXPECT_EQ(Controls->Acceleration(), 1);

    // `Click` uses finger 9, so finger 0 is still down on the gas when the set disappears. Without
    // a release on hiding, the car would drive on by itself.
    Click("NextSet");
    EXPECT_EQ(Controls->Acceleration(), 0) << "a hidden set lets go";
}

TEST_F(TouchDrivingTest, TheWheelTurnsWithTheFingerAndSpringsBack) {
    GetInWith(kWheel);
    const auto wheel = Scene::FindFirst<SteerWheelUI>();
    const char* path = "Wheel/SteeringWheel";
    Finger(0, Began, "Wheel/Brake");
    // Offsets are measured from the middle of the wheel, so this takes hold at the top. Moving to
    // the right is a quarter turn clockwise, which counts as -90, and of the 180 degrees to full
    // lock that is a steering of 0.5.
    Finger(1, Began, path, {0, 100});
    Finger(1, Moved, path, {100, 0});
    RunFrames();
    EXPECT_NEAR(wheel->CurrentSteerAngle(), -90, 0.01);
    EXPECT_TRUE(Near(wheel->Owner().Up(), Vector3::Right));
    EXPECT_NEAR(Controls->TargetHorizontal(), 0.5, 1e-4);

    // Down and then left would add up to -270, but the wheel stops at -180.
    Finger(1, Moved, path, {0, -100});
    Finger(1, Moved, path, {-100, 0});
    EXPECT_EQ(wheel->CurrentSteerAngle(), -180);

    // Three sets make a full round, so the wheel is on screen again but no longer held, and it
    // then turns back to the middle.
    for (int i = 0; i < 3; ++i) Click("NextSet");
    EXPECT_FALSE(wheel->WheelIsPressed()) << "it was hidden in between";
    RunSeconds(0.6);
    EXPECT_EQ(Controls->TargetHorizontal(), 0);
}

TEST_F(TouchDrivingTest, TiltSteersBeyondItsDeadZone) {
    GetInWith(kTilt);
    // 4 degrees lie within the dead zone, 27.5 give half steering to either side, and 70 is past
    // the range and stays at 1.
    for (const auto& [degrees, steering] : {std::pair{4.0f, 0.0f}, {27.5f, 0.5f}, {-27.5f, -0.5f}, {70.0f, 1.0f}}) {
        Tilt(degrees);
        EXPECT_NEAR(Controls->TargetHorizontal(), steering, 1e-4) << degrees;
    }
    // Without a range to work through, the dead zone ends in full lock.
    Scene::FindFirst<AccelerometerControls>()->MaxAngle = 0;
    for (const auto& [degrees, steering] : {std::pair{4.0f, 0.0f}, {-6.0f, -1.0f}}) {
        Tilt(degrees);
        EXPECT_EQ(Controls->TargetHorizontal(), steering) << degrees;
    }
}

TEST_F(TouchDrivingTest, TiltCounterSteersASlideUnlessOnTheHandBrakeAndTheWheelOnlyShowsIt) {
    GetInWith(kTilt);
    // The velocity is set in the car's own frame at every step, 10 sideways and 10 forward, so the
    // slide stays near 45 degrees however the car turns. Divided by 90 that gives a steering of
    // about 0.5.
    const auto slide = [&] { RunSteps(30, [&] { Car->RB()->SetVelocity(Car->rotation() * Vector3{10, 0, 10}); }); };
    slide();
    ASSERT_GT(Car->VelocityAngle(), 40);
    EXPECT_NEAR(Controls->TargetHorizontal(), Car->VelocityAngle() / 90, 1e-4);
    Finger(0, Began, "Tilt/HandBrake");
    EXPECT_EQ(Controls->TargetHorizontal(), 0);
    Finger(0, Ended, "Tilt/HandBrake");

    Scene::FindFirst<MobileUI>()->SelectControl(kWheel);
    slide();
    // The wheel turns to twice the slide's angle, about 90 degrees, but that is for show: the
    // steering that reaches the car stays at zero.
    EXPECT_NEAR(Scene::FindFirst<SteerWheelUI>()->CurrentSteerAngle(), 2 * Car->VelocityAngle(), 1);
    EXPECT_NEAR(Controls->TargetHorizontal(), 0, 0.01);
}

TEST_F(TouchDrivingTest, TheSetsCycleAndTheChoiceSurvivesARestartAndAnyStoredValue) {
    GetInWith(kWheel);
    Click("NextSet");
    // Nothing is stored by the test here, so the label shows what the click itself saved.
    GetIn();
    EXPECT_EQ(TextOf("NextSet"), "Tilt");
    EXPECT_FALSE(IsShown("Controls/Wheel") || IsShown("Controls/Buttons"));
    Click("NextSet");
    EXPECT_TRUE(IsShown("Controls/Buttons"));

    // A stored index outside the range shows no set, and the next click takes index + 1 modulo 3,
    // counted upwards from zero: 3 leads to 4 and so to 1, the wheel, and -1 to 0, the buttons.
    // For `INT_MAX` the sum no longer fits an int, yet its remainder of 2, tilt, is expected.
    for (const auto& [stored, next] : {std::pair{INT_MAX, "Tilt"}, {INT_MIN, "Tilt"}, {-1, "Buttons"}, {3, "Wheel"}}) {
        GetInWith(stored);
        EXPECT_FALSE(IsShown("Controls/Buttons") || IsShown("Controls/Wheel") || IsShown("Controls/Tilt"));
        Click("NextSet");
        EXPECT_EQ(TextOf("NextSet"), next);
    }
    // With no sets left there is nothing to divide by or to show, and the click has to pass
    // without harm.
    Scene::FindFirst<MobileUI>()->AllControls.clear();
    Click("NextSet");
}

TEST_F(TouchDrivingTest, ThePanelSlidesOpenStaysOpenAndItsButtonsCommandTheCar) {
    GetIn();
    const auto height = [] { return At("Panel").GetComponent<RectTransform>()->AnchoredPosition().y; };
    const float closed = height();
    Click("Panel/Open");
    // The panel moves down at 1000 pixels a second, and when the click returns it has moved for
    // one frame.
    EXPECT_NEAR(height(), closed - 1000 * kFrame, 0.01);
    RunSeconds(0.3);
    const float open = height();
    // The restart must bring the panel back fully open at once, without sliding again.
    GetIn();
    EXPECT_EQ(height(), open);
    EXPECT_FALSE(IsShown("Panel/Open"));

    Car->Gearbox.AutomaticGearBox = false;
    Click("Panel/NextGear");
    EXPECT_EQ(Car->CurrentGear(), 1);
    Click("Controls/ResetCar");
    EXPECT_GT(Car->position().y, 1.5f);
    Click("Panel/RestartScene");
    Click("Panel/SetNextCar");
    EXPECT_TRUE(Car->IsPlayerVehicle()) << "there is no game controller to do either";

    Click("Panel/Close");
    RunSeconds(0.3);
    EXPECT_EQ(height(), closed);
}

TEST_F(TouchDrivingTest, TheExitButtonIsThereOnlyForACarThatMayBeLeft) {
    GetIn();
    Click("Controls/Exit");
    EXPECT_FALSE(Car->IsPlayerVehicle());

    RestartAsPhone();
    // Here the game gives the player a car at the start, and such a car can't be left, so the
    // button is missing although the other controls are shown.
    SpawnWith<GameController>();
    RunFrames(2);
    EXPECT_TRUE(IsShown("Controls"));
    EXPECT_FALSE(IsShown("Controls/Exit"));
}

TEST_F(TouchDrivingTest, AStickIsHeldWithinItsRadiusAndCentresWhenHidden) {
    Spawn(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Stick",
        "template": "templates/ui/stick", "components": [{"type": "MobileStickUI", "MaxRadius": 200, "DeadZone": 30}]}]})");
    const auto stick = Scene::FindFirst<MobileStickUI>();
    Finger(0, Began, "Stick");
    // The dead zone of 30 is taken off each axis and the rest divided by 230: 20 sideways gives 0,
    // and 76 down gives 46 / 230 = 0.2.
    Finger(0, Moved, "Stick", {20, -76});
    EXPECT_EQ(stick->InputValue(), (Vector2{0, -0.2f}));
    // The knob is held at 200, so the value is 170 / 230 however much farther the finger goes.
    Finger(0, Moved, "Stick", {300, 0});
    EXPECT_NEAR(stick->InputValue().x, 170.0 / 230, 1e-5);
    EXPECT_TRUE(Near(At("Knob").LocalPosition(), {200, 0, 0}));

    stick->Owner().SetActive(false);
    stick->Owner().SetActive(true);
    // The finger was never lifted, but hiding the stick has ended its hold, and a move alone
    // doesn't take hold again.
    Finger(0, Moved, "Stick", {0, 0});
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_EQ(stick->InputValue(), Vector2::Zero);
    EXPECT_EQ(At("Knob").LocalPosition(), Vector3::Zero);
}

}  // namespace
}  // namespace vehicles
