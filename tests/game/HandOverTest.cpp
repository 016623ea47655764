/*
 * Puts a player into and out of two sedans and checks what changes hands: the offered car, the
 * camera and canvases, the seat, the limbs and the audio listener. A car is offered either by
 * moving the player into a door's volume and running steps, or directly through Enter. TryEnterCar
 * on the hand-over component then takes the seat, and ExitFromCar on the control component gives
 * it back. The seat component holds the current vehicle in between, and a log line from the seat
 * actions counts the changes.
 */
#include "game/driving/QorCameraIndexIdentity.h"
#include "game/driving/QorCharacterForDrivex.h"
#include "game/driving/QorPlayerControlForDrivex.h"
#include "game/driving/QorVehicleIdentity.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/FirstScene.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/camera/CameraController.h"

namespace game {
namespace {

using support::Near;
using vehicles::CarController;

/// A player that does not walk, with bare objects for its interfaces, and two sedans side by side whose doors' volumes
/// overlap between them.
class HandOverTest : public vehicles::VehicleTest {
protected:
    // The player starts 20 units behind the cars, out of reach of their doors, so no test begins
    // with an offer. The control component registers itself as an instance, so the player has to
    // be spawned before it is looked up.
    HandOverTest() {
        Player = Spawn(R"({"name": "Player", "tag": "Player", "position": [0, 1, -20], "components": [
            {"type": "CharacterController", "Radius": 0.2, "IsTrigger": true}, {"type": "Character", "enabled": false},
            {"type": "QorVehicleIdentity", "PlayerPosition": "./Body", "BipedIk": "./Rig",
             "RightHandIKTarget": "./Hand", "LeftFootIKTarget": "./Foot"},
            {"type": "Actions", "m_Instructions": [{"type": "InstructionLog", "m_Text": "seat actions"}]},
            {"type": "QorCharacterForDrivex", "Camera": "./Camera", "CameraParentInCar": "./Mount",
             "CharacterController": ".", "PlayerControllerForCar": "./Control", "ShotCamera": "./Shot",
             "CanvasDRIVEX": "./InCar", "CanvasPlayer": "./OnFoot", "ExitCar": "./Exit", "qorVehicleIdentity": ".",
             "seatActions": "."}],
          "children": [
            {"name": "Control", "components": [{"type": "QorPlayerControlForDrivex"}]},
            {"name": "Camera", "template": "templates/main-camera", "active": false},
            {"name": "Mount"}, {"name": "Shot"}, {"name": "Body"}, {"name": "Hand"},
            {"name": "Foot", "position": [0, -1, 0]}, {"name": "Rig", "active": false},
            {"name": "OnFoot", "children": [{"name": "Enter", "active": false}]},
            {"name": "InCar", "active": false}, {"name": "Exit", "active": false}]})");
        HandOver = Player->GetComponent<QorCharacterForDrivex>();
        Seat = Player->GetComponent<QorVehicleIdentity>();
        Control = QorPlayerControlForDrivex::Instance();
        Left = Spawn(R"({"template": "templates/driving/sedan"})")->GetComponent<CarController>();
        Right =
            Spawn(R"({"template": "templates/driving/sedan", "position": [3, 0, 0]})")->GetComponent<CarController>();
        RunSteps(2);
    }

    // Bypasses the doors: the car is set as if it had been offered, so the player may stand
    // anywhere. A null car is allowed.
    void Enter(Ref<CarController> car) {
        HandOver->CarController = car;
        HandOver->TryEnterCar();
    }
    bool IsOn(std::string_view path) const { return Player->Find(path)->IsActiveSelf(); }
    // Counts over the whole log of the test, so the expected numbers are running totals and not
    // the runs since the last check.
    int SeatActionRuns() const { return int(std::ranges::count(LogEntries, "seat actions", &LogEntry::Text)); }

    Ref<SceneObject> Player;
    Ref<QorCharacterForDrivex> HandOver;
    Ref<QorVehicleIdentity> Seat;
    Ref<QorPlayerControlForDrivex> Control;
    Ref<CarController> Left, Right;
};

TEST_F(HandOverTest, TheDoorThatWasReachedLastOffersItsCarForAsLongAsThePlayerIsAtAnyDoor) {
    // The cars stand at x 0 and 3, so at 1.5 the player is at a door of both. The one not in reach
    // before wins: Right when coming from -1.5, Left when coming from 4.5. Going on from 1.5 to
    // 4.5 leaves Left's doors, and the offer falls back to Right.
    const std::pair<float, Ref<CarController>> walk[] = {{-1.5f, Left}, {1.5f, Right}, {4.5f, Right},
                                                         {1.5f, Left},  {4.5f, Right}, {9.f, nullptr}};
    for (const auto& [x, offered] : walk) {
        Player->SetPosition({x, 1, 0});
        RunSteps(3);
        EXPECT_TRUE(HandOver->CarController == offered) << x;
        EXPECT_EQ(IsOn("OnFoot/Enter"), bool(offered)) << x;
    }

    // The player is back where the walk's first stop offered Left, so the changed tag alone
    // accounts for the missing offer.
    Player->SetTag("Guard");
    Player->SetPosition({-1.5f, 1, 0});
    RunSteps(3);
    EXPECT_FALSE(HandOver->CarController || IsOn("OnFoot/Enter"));
}

TEST_F(HandOverTest, ACarThatGoesAwayTakesItsOfferAlong) {
    Player->SetPosition({1.5f, 1, 0});
    RunSteps(3);
    // Both cars are in reach at 1.5. With one destroyed the offer must pass to the other, and with
    // both gone the hint must go too, although the player never walked out of a volume.
    Destroy(Right->Owner());
    RunSteps(3);
    EXPECT_TRUE(HandOver->CarController == Left && IsOn("OnFoot/Enter"));
    Destroy(Left->Owner());
    RunSteps(3);
    EXPECT_FALSE(IsOn("OnFoot/Enter"));
}

TEST_F(HandOverTest, ChangingStraightIntoAnotherCarReleasesTheFirstAndStillLeavesOnlyOnce) {
    Enter(Left);
    Left->SetEngineIsOn(true);
    Enter(Right);
    RunSteps();
    EXPECT_FALSE(Left->EngineIsOn() || Left->IsPlayerVehicle() || Left->GetComponent<AudioListener>());
    EXPECT_TRUE(Right->IsPlayerVehicle() && Right->GetComponent<AudioListener>());
    EXPECT_TRUE(Seat->CurrentVehicle == Ref(&Right->Owner()));

    Control->ExitFromCar();
    // Two entries and one exit ran the seat actions once each; the direct change has no exit of
    // its own.
    EXPECT_EQ(SeatActionRuns(), 3);
    EXPECT_FALSE(Seat->CurrentVehicle || Seat->SeatPosition || IsOn("Rig"));
    // Leaving does not bring the body's anchor back out: it stays below the car that was left.
    EXPECT_TRUE(Seat->PlayerPosition->IsWithin(Right->Owner()));

    // The flag is still set after leaving, so it is not what makes the second exit do nothing.
    EXPECT_TRUE(Control->CanExitFromCar);
    Control->ExitFromCar();
    EXPECT_EQ(SeatActionRuns(), 3);
}

TEST_F(HandOverTest, WithoutACarOrItsSeatNothingChanges) {
    // The seat is looked up by name, so renaming it gives a car that cannot be entered. The loop
    // expects the same outcome for it as for no car at all.
    Left->Owner().Find("SeatPosition")->SetName("Gone");
    for (const Ref<CarController>& car : {Ref<CarController>(), Left}) {
        Enter(car);
        RunSteps();
        EXPECT_TRUE(IsOn("OnFoot") && IsOn("Shot") && !IsOn("Camera") && !IsOn("InCar"));
        EXPECT_FALSE(Seat->CurrentVehicle || Control->IsInitialized() || Control->CanExitFromCar);
    }
    EXPECT_EQ(SeatActionRuns(), 0);
}

TEST_F(HandOverTest, LimbsSnapToTheirAnchorsAfterAMomentAndOneWithoutAnAnchorStays) {
    Left->Owner().Find("Pedal2/LFoot")->SetName("Gone");
    const Ref<SceneObject> grip = Left->Owner().Find("SteeringWheel/RHand");
    Enter(Left);
    RunSteps();
    // One step after entering, the hand has not been moved to the wheel yet; the second step puts
    // it there, in place and direction. Checking both steps pins the delay down.
    EXPECT_TRUE(Near(Seat->RightHandIKTarget->Position(), Player->Position(), 0.5f));
    RunSteps();
    EXPECT_TRUE(Near(Seat->RightHandIKTarget->Position(), grip->Position()));
    EXPECT_TRUE(Near(Seat->RightHandIKTarget->Forward(), grip->Forward()));
    EXPECT_TRUE(Near(Player->Find("Foot")->LocalPosition(), {0, -1, 0}));
}

TEST_F(HandOverTest, TheCharacterLeavesUprightOnTheSideAwayFromTheSteeringWheel) {
    Left->Owner().SetEulerAngles({20, 90, 10});
    // Half the car's width plus 2 units along its own, tilted right axis. It is computed once,
    // which holds because no steps run between the exits and the car cannot move.
    const Vector3 reach = Left->Owner().Right() * (Left->Bounds().Extents.x + 2);
    const auto exitOffset = [&] {
        Enter(Left);
        Control->ExitFromCar();
        return Player->Position() - Left->Owner().Position();
    };
    EXPECT_TRUE(Near(exitOffset(), reach));
    // Of the car's angles (20, 90, 10) just the turn of 90 about the vertical is kept, which makes
    // forward point along +x; pitch and roll are dropped.
    EXPECT_TRUE(Near(Player->Forward(), Vector3::Right));
    EXPECT_TRUE(Near(Player->Up(), Vector3::Up));

    // A wheel at x 0.4 is on the right, so the exit changes to the left. A car without a wheel is
    // left on that side as well.
    Left->SteerWheel->SetLocalPosition({0.4f, 1, 0});
    EXPECT_TRUE(Near(exitOffset(), -reach));
    Left->SteerWheel = nullptr;
    EXPECT_TRUE(Near(exitOffset(), -reach));
}

TEST_F(HandOverTest, ThePlayerOutlivesACarThatIsDestroyedUnderThem) {
    Enter(Left);
    // Entering has put parts of the player below the car, so its destruction could take them
    // along. The later exit and the entry into the other car show that the player still works.
    Destroy(Left->Owner());
    RunSteps(3);
    Control->ExitFromCar();
    EXPECT_TRUE(IsOn("OnFoot") && IsOn("Shot"));
    Enter(Right);
    RunSteps(3);
    EXPECT_TRUE(Right->IsPlayerVehicle());
}

TEST_F(HandOverTest, TheHeadHidesForTheSecondPresetOrForAnyInFirstPerson) {
    const auto head = Spawn(R"({"name": "Head", "children": [{"name": "Face"}, {"name": "Hair"},
        {"name": "Rig", "template": "templates/vehicle/camera-rig"}], "components": [
        {"type": "QorCameraIndexIdentity", "CameraControllerDRIVEX": "./Rig", "Head": "./Face", "Hair": "./Hair"}]})")
                          ->GetComponent<QorCameraIndexIdentity>();
    head->CameraControllerDRIVEX->Initialize(Left);
    // The presets are stepped through from the first: index 0 shows the head, 1 hides it and 2
    // shows it again. The check is called before each step, since nothing here runs it by itself.
    for (const bool isShown : {true, false, true}) {
        head->CheckIndexCamera();
        EXPECT_EQ(head->Head->IsActiveSelf(), isShown);
        EXPECT_EQ(head->Hair->IsActiveSelf(), isShown);
        head->CameraControllerDRIVEX->SetNextCamera();
    }
    // This check looks at the preset's first-person flag and not at its index. The order matters:
    // the head is hidden first, so the second round proves that it comes back.
    for (const bool isFirstPerson : {true, false}) {
        vehicles::CameraPreset preset;
        preset.IsFirstPerson = isFirstPerson;
        head->CameraControllerDRIVEX->SetActivePreset(preset);
        head->CheckFirstRideIndexCamera();
        EXPECT_NE(head->Head->IsActiveSelf(), isFirstPerson);
    }
}

TEST_F(HandOverTest, ResettingLoadsTheFirstScene) {
    Provide(Format("scenes/{0}", kFirstScene), R"({"objects": []})");
    HandOver->ResetScene();
    // The scene's name is read after a frame, which gives the requested load time to take place.
    RunFrames();
    EXPECT_EQ(Scene::Name(), kFirstScene);
}

}  // namespace
}  // namespace game
