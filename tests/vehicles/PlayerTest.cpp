/*
 * Checks how a player gets into a car, drives it with real input and leaves it again. The fixture
 * swaps the player template for a bare one, so what is tested is the path from keys through
 * `CarControllerInput` and `PlayerController` to the car. `GameController` is added where the
 * scene itself has to choose a car. Input is fed by device or key and takes effect when frames
 * run, so the tests run some before they read a value. Later cases cover the character's own
 * action map and the touch helper.
 */
#include "platform/audio/AudioSource.h"
#include "platform/ui/Graphic.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/GameController.h"
#include "vehicles/player/InputActionSets.h"
#include "vehicles/player/InputHelper.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/settings/Settings.h"

namespace vehicles {
namespace {

/// The settings' player control is a bare one: a control source and nothing else.
class PlayerTest : public VehicleTest {
protected:
    // The template is provided before the restart, so that the program starts with it in place.
    PlayerTest() {
        Provide("templates/player-control",
                R"({"components": [{"type": "PlayerController", "InitializeObjects": ["./Input"]}],
            "children": [{"name": "Input", "components": [{"type": "CarControllerInput"}]}]})");
        Restart();
    }
    // The controller picks or makes its car during these frames, so a test that wants to set it up
    // first spawns it by hand instead.
    Ref<GameController> StartGame() {
        const auto game = SpawnWith<GameController>();
        RunFrames();
        return game;
    }
    Ref<CarController> SpawnCarAt(int x) {
        return SpawnSedan("", Format(R"("name": "Car{0}", "position": [{0}, 0, 0])", x));
    }
    // Leaving a car deactivates the source's object, so a search among active objects would miss
    // it just when a test wants to see that it is dead.
    static Ref<CarControllerInput> Source() { return Scene::FindFirst<CarControllerInput>(Search::IncludeInactive); }
    static InputFeed& Feed() { return Service<InputFeed>(); }
};

TEST_F(PlayerTest, TheSceneStartsInTheFirstCarAndNGoesRoundThemAll) {
    const std::vector cars = {SpawnCarAt(0), SpawnCarAt(5), SpawnCarAt(10)};
    const auto game = SpawnWith<GameController>();
    // The empty slot is skipped and Car5 is the first one driven. The cars that aren't listed
    // still join the round after it.
    game->AllCars = {nullptr, cars[1]};
    RunFrames();
    EXPECT_TRUE(TakeLog("Player for Car5 is initialized"));
    EXPECT_EQ(game->Player1->Owner().Name(), "PlayerController_Car5");
    EXPECT_TRUE(Screen::NeverSleeps());

    // Each pass checks before it taps, so the first one sees the start. The round goes from the
    // listed car to 0, then 2, and back to 1.
    for (const int expected : {1, 0, 2, 1}) {
        for (const auto& car : cars) {
            const bool isDriven = car == cars[expected];
            EXPECT_EQ(car->IsPlayerVehicle(), isDriven);
            EXPECT_EQ(bool(car->CarControl()), isDriven);
            // The listener has to move with the player; a car that has been left must not keep
            // one.
            EXPECT_EQ(bool(car->GetComponent<AudioListener>()), isDriven);
        }
        Tap(Key::N);
    }
}

TEST_F(PlayerTest, ASceneWithoutACarGetsOneAtTheRespawnPoint) {
    // The made car has to take both place and heading from this object. The small tolerance on the
    // position leaves room for it to settle on its wheels.
    Spawn(R"({"tag": "Respawn", "position": [30, 0, 40], "rotation": [0, 90, 0]})");
    const auto game = StartGame();
    EXPECT_TRUE(Near(game->PlayerCar1->position(), {30, 0, 40}, 0.05f));
    EXPECT_NEAR(Heading(game->PlayerCar1), 90, 0.1f);
    EXPECT_THAT(game->AllVehicles(), ElementsAre(game->PlayerCar1));
    EXPECT_TRUE(game->PlayerCar1->IsPlayerVehicle());
}

TEST_F(PlayerTest, MissingCarsTemplatesAndSoundsAreSurvived) {
    // With no car in the scene and none to choose from, there is nothing to drive, and asking for
    // the next car must simply leave the player empty.
    B::GameSettings().AvailableVehicles.clear();
    const auto game = StartGame();
    game->SetNextCar();
    EXPECT_FALSE(game->Player1);

    const auto mute = SpawnSedan("", R"("children": [{"name": "Sound", "active": false}])");
    // Without the template no player can be made, so neither way of entering the car succeeds. The
    // setting is put back below because the rest of the test needs it.
    const auto original = std::exchange(B::ResourcesSettings().PlayerControllerPrefab, nullptr);
    mute->EnterInCar();
    EXPECT_FALSE(game->UpdateSelectedCar(nullptr, mute) || mute->IsPlayerVehicle());

    B::ResourcesSettings().PlayerControllerPrefab = original;
    game->AllCars = {mute};
    // With one car in the list the round leads back to the same car, and the second call must not
    // lose it.
    game->SetNextCar();
    game->SetNextCar();
    EXPECT_TRUE(mute->IsPlayerVehicle());
}

TEST_F(PlayerTest, TheDebugKeysChangeTimeWithinLimitsAndRestartTheScene) {
    Provide("scenes/yard", R"({"objects": [{"components": [{"type": "GameController", "TimeScaleText": "Label"}]},
        {"name": "Label", "components": [{"type": "TextLabel"}]}]})");
    Scene::Load("yard");
    RunFrames();
    const auto label = GameController::Instance()->TimeScaleText;
    // The steps build on each other. Time starts at 1 and moves by 0.1 a tap: one tap gives 1.1
    // and two more 1.3. Nine more would give 2.2 but stop at 2. Ten down lead back to 1, where the
    // label hides, and twelve more would pass zero but stop at 0.1.
    const struct {
        Key Pressed;
        int Times;
        const char* Shown;
    } steps[] = {{Key::Equals, 1, "Time scale: 1.1"},
                 {Key::Equals, 2, "Time scale: 1.3"},
                 {Key::Equals, 9, "Time scale: 2"},
                 {Key::Minus, 10, ""},
                 {Key::Minus, 12, "Time scale: 0.1"}};
    for (const auto& [key, times, shown] : steps) {
        for (int i = 0; i < times; ++i) Tap(key);
        EXPECT_EQ(label->IsActiveAndEnabled() ? label->Text : "", shown);
    }
    // The restart destroys the old scene, so the label's reference goes empty. The new controller
    // must be fetched through `Instance` and has a driven car again.
    Tap(Key::F3);
    EXPECT_FALSE(label);
    EXPECT_TRUE(GameController::Instance()->PlayerCar1->IsPlayerVehicle());
}

TEST_F(PlayerTest, FLeavesOnlyACarThatWasEnteredAndTheKeysGoDead) {
    const auto car = SpawnRunningSedan();
    StartGame();
    std::vector<Ref<CarController>> left;
    PlayerController::Instance()->OnExitAction.Subscribe([&](Ref<CarController> released) {
        // The listeners are called after the release is complete: by then the car has no driver,
        // no running engine and no control.
        EXPECT_FALSE(released->IsPlayerVehicle() || released->EngineIsOn() || released->CarControl());
        left.push_back(released);
    });
    // The game put the player into this car at the start, so the key has no effect. After the
    // explicit `EnterInCar` below, the same key lets the player out.
    Tap(Key::F);
    EXPECT_THAT(left, IsEmpty());

    car->EnterInCar();
    Hold(Key::W);
    RunSeconds(1);
    Tap(Key::F);
    EXPECT_THAT(left, ElementsAre(car));
    EXPECT_FALSE(Source()->Owner().IsActiveSelf());
    // The source is inactive now, so neither this key nor W, which is still held, may give a pedal
    // value.
    Hold(Key::S);
    RunFrames();
    EXPECT_EQ(Source()->BrakeReverse() + Source()->Acceleration(), 0);

    // W has been down since before the exit. The source must read the key's present state on
    // entering and not wait for a new press.
    car->EnterInCar();
    RunFrames();
    EXPECT_EQ(Source()->Acceleration(), 1) << "a pedal that is already down counts";
}

TEST_F(PlayerTest, LeavingOneCarMayEnterAnotherInsideTheKeysOwnCallback) {
    const auto first = SpawnCarAt(0), second = SpawnCarAt(5);
    first->EnterInCar();
    int exits = 0;
    PlayerController::Instance()->OnExitAction.Subscribe([&](Ref<CarController>) {
        ++exits;
        // Entering from inside the callback happens while the press of F is still being handled.
        // That same press must not throw the player out of the second car too, hence the single
        // exit.
        second->EnterInCar();
    });
    Tap(Key::F);
    Hold(Key::W);
    RunSeconds(1);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(second->EngineIsOn() && !first->EngineIsOn());
}

TEST_F(PlayerTest, AComponentBindsItselfToItsTargetOrWaitsInactive) {
    const auto trailer = Spawn(R"({"name": "Trailer", "template": "templates/trailer"})");
    // It has no target, so it switches its own object off during the first frames.
    const auto idle = SpawnWith<InitializePlayer>();
    const auto player = Spawn(R"({"components": [{"type": "PlayerController", "TargetVehicle": "Trailer"}]})")
                            ->GetComponent<PlayerController>();
    RunFrames();
    EXPECT_FALSE(idle->Owner().IsActiveSelf());
    EXPECT_TRUE(player->Vehicle()->IsPlayerVehicle());
    // A trailer is a vehicle but not a car, so it is bound as the player's vehicle while `Car`
    // stays empty and no listener is added.
    EXPECT_FALSE(player->Car() || trailer->GetComponent<AudioListener>());

    // A failed binding also undoes the earlier one: after the next frames the player component is
    // gone and the trailer is free.
    EXPECT_FALSE(player->Initialize(nullptr));
    EXPECT_TRUE(TakeLog("Error initialize player: Car is null"));
    RunFrames();
    EXPECT_FALSE(player || trailer->GetComponent<VehicleController>()->IsPlayerVehicle());
}

TEST_F(PlayerTest, EveryCommandFiresOnceAfterAnyHistoryOfBindings) {
    const auto car = SpawnRunningSedan();
    const auto source = SpawnWith<CarControllerInput>();
    int changes = 0;
    source->OnChangeViewAction.Subscribe([&] { ++changes; });
    // Binding, unbinding and binding again must leave one subscription for each command. If a
    // second were left over, each tap would count twice and the end result would be 4 instead of
    // 2.
    source->Initialize(car);
    source->Initialize(nullptr);
    source->Initialize(car);
    EXPECT_TRUE(TakeLog("Car is null"));
    Tap(Key::C);
    // A tap during the pause is lost and not saved up, so of three taps two count.
    source->OnSetPause(true);
    Tap(Key::C);
    source->OnSetPause(false);
    Tap(Key::C);
    EXPECT_EQ(changes, 2);

    // The key must no longer reach the destroyed source, and the car must have dropped its
    // reference to it.
    Destroy(source);
    Tap(Key::C);
    EXPECT_EQ(car->CarControl().InstanceId(), 0);
}

TEST_F(PlayerTest, AComputerDriverKeepsTheWheelButTheCommandsReachTheCar) {
    const auto car = SpawnRunningSedan(R"("Gearbox": {"AutomaticGearBox": false})");
    Driver(car);
    // This makes `KeepsCarFromPlayer` answer true, so entering the car leaves the test driver in
    // its seat.
    car->GetComponent<TestDriver>()->IsComputer = true;
    car->EnterInCar();
    // The keys shift up, switch the main lights on and start the alarm, in the order of the three
    // checks that follow.
    for (const Key key : {Key::LeftShift, Key::L, Key::X}) Tap(key);
    EXPECT_EQ(car->CurrentGear(), 1);
    EXPECT_TRUE(car->GetComponent<CarLighting>()->MainLightsIsOn());
    EXPECT_EQ(car->GetComponent<CarLighting>()->CurrentTurnsState(), TurnsStates::Alarm);
    // The reset lifts the car, so its height shows that the command arrived.
    Tap(Key::R);
    EXPECT_GT(car->position().y, 1.5f);

    car->ExitFromCar();
    EXPECT_TRUE(car->CarControl().As<TestDriver>());
}

TEST_F(PlayerTest, KeyboardAndGamepadWorkTheControls) {
    SpawnSedan()->EnterInCar();
    // The order here gives the meaning of `Index` in the table below: 0 is acceleration, 1 brake,
    // 2 steering, 3 pitch, 4 hand brake and 5 boost.
    const auto values = [] {
        const CarControllerInput& source = *Source();
        return std::vector<float>{source.Acceleration(), source.BrakeReverse(),     source.TargetHorizontal(),
                                  source.Pitch(),        float(source.HandBrake()), float(source.Boost())};
    };
    const struct {
        const char* Control;
        float Pushed;
        int Index;
        float Expected;
    } cases[] = {{"<Keyboard>/upArrow", 1, 0, 1},
                 {"<Gamepad>/rightTrigger", 0.25f, 0, 0.25f},
                 {"<Gamepad>/leftTrigger", 0.5f, 1, 0.5f},
                 {"<Keyboard>/leftArrow", 1, 2, -1},
                 {"<Gamepad>/leftStick/x", 0.5f, 2, 0.5f},
                 {"<Keyboard>/numpad2", 1, 3, -1},
                 {"<Keyboard>/space", 1, 4, 1},
                 {"<Gamepad>/buttonEast", 1, 4, 1},
                 {"<Keyboard>/rightAlt", 1, 5, 1},
                 {"<Gamepad>/buttonSouth", 1, 5, 1}};
    for (const auto& [control, pushed, index, value] : cases) {
        // The other five values stay zero, so a control that also moves something else fails the
        // comparison.
        std::vector<float> expected(6);
        expected[index] = value;
        Feed().Set(control, pushed);
        RunFrames(2);
        EXPECT_EQ(values(), expected) << control;
        // Each control is let go before the next one, or its value would show up in the following
        // case.
        Feed().Set(control, 0.0f);
        RunFrames();
    }
    EXPECT_THAT(values(), testing::Each(0));

    Hold(Key::D);
    RunFrames(3);
    EXPECT_NEAR(Source()->Horizontal(), 0.5f, 1e-4f);
    // D is still down, so the two keys cancel out. The smoothed value walks back from 0.5 to 0 and
    // stops there instead of going on to the left.
    Hold(Key::A);
    RunFrames(4);
    EXPECT_EQ(Source()->Horizontal(), 0);
}

TEST_F(PlayerTest, LookingAroundIsScaledAndIsManualOnlyWithATouchscreen) {
    SpawnSedan()->EnterInCar();
    Feed().MoveMouse({100, 100}, {10, -5});
    RunFrames();
    // The mouse's movement is scaled by 0.2: 10 and -5 become 2 and -1.
    EXPECT_EQ(Source()->ViewDelta(), (Vector2{2, -1}));
    EXPECT_FALSE(Source()->ViewDeltaFromGamepad() || Source()->ManualCameraRotation());

    Feed().Hardware("Touchscreen");
    // The stick pushed fully to the right gives 2, and the source now reports that the view is
    // moved by a gamepad. The manual rotation comes with the touchscreen plugged in above.
    Feed().Set("<Gamepad>/rightStick", Vector2::Right);
    RunFrames(2);
    EXPECT_EQ(Source()->ViewDelta(), (Vector2{2, 0}));
    EXPECT_TRUE(Source()->ViewDeltaFromGamepad() && Source()->ManualCameraRotation());
}

TEST_F(PlayerTest, TheCharactersMapMovesAtMostAtFullSpeed) {
    CharacterInputActions actions;
    actions.Input.Enable();
    Hold(Key::W);
    Hold(Key::A);
    RunFrames();
    // W and A together would give (-1, 1), which is longer than 1. The result is shortened to
    // about (-0.71, 0.71), so walking diagonally is no faster.
    EXPECT_TRUE(Near(ToVector3(actions.Input.Move->ReadValue<Vector2>()), Vector3{-1, 1, 0}.Normalized()));
    EXPECT_THAT(actions.KeyboardScheme().RequiredDevices, ElementsAre("<Keyboard>", "<Mouse>"));
    EXPECT_FALSE(P1Input().Contains(*actions.Input.EnterExit));

    const auto names = [](const InputAction& action) {
        std::vector<std::string> result;
        for (const InputBinding& binding : action.Bindings()) result.push_back(binding.Name);
        return result;
    };
    // The key groups carry names, and the last binding, which has none, shows as an empty string.
    EXPECT_THAT(names(*actions.Input.Move), ElementsAre("WASD", "Arrows", ""));
    EXPECT_THAT(names(*P1Input().Input.Steer), ElementsAre("1D Axis", "1D Axis", ""));
    actions.Dispose();
    EXPECT_FALSE(actions.Input.Move);
}

TEST_F(PlayerTest, TheNearestTouchIsTheFirstOfEqualsOrElseTheMouse) {
    EXPECT_EQ(InputHelper::GetAccelerometerData(), Vector3::Zero);
    Feed().MoveMouse({7, 8}, {});
    RunFrames();
    EXPECT_EQ(InputHelper::GetNearestTouchPosition({200, 100}), (Vector2{7, 8}));

    // Measured from (200, 100) the fingers are 300, 100 and 100 away. The last two tie, and the
    // one set down first, at 300, wins. Once it lifts, the finger at 100 is next.
    for (const int x : {500, 300, 100}) Feed().SetFinger(x, TouchPhase::Began, {float(x), 100});
    RunFrames();
    EXPECT_EQ(InputHelper::GetNearestTouchPosition({200, 100}), (Vector2{300, 100}));
    Feed().SetFinger(300, TouchPhase::Ended, {300, 100});
    RunFrames();
    EXPECT_EQ(InputHelper::GetNearestTouchPosition({200, 100}), (Vector2{100, 100}));
}

}  // namespace
}  // namespace vehicles
