/*
 * Shows one set of touch controls at a time and passes button clicks on to the car input, the game
 * controller or the player controller. OnCreate comes first and gives the sets their input;
 * OnStart then shows the set whose index was stored and wires the buttons. The selection button
 * moves to the next set, stores its index and shows it. The wiring passes through OnClick, which
 * skips a button that is not there.
 */
#include "vehicles/ui/MobileUI.h"

#include "platform/scene/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/GameController.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/support/Extensions.h"
#include "vehicles/ui/ControlSets.h"

namespace vehicles {
namespace {

constexpr std::string_view kSelectionKey = "MobileControlsIndex";

}  // namespace

void MobileUI::Describe(TypeBuilder<MobileUI>& type) {
    type.Field("UserInput", &MobileUI::UserInput).Required();
    type.Field("PlayerController", &MobileUI::PlayerController)
        .Field("CurrentControlText", &MobileUI::CurrentControlText)
        .Field("AllControls", &MobileUI::AllControls)
        .Field("NextGearBtn", &MobileUI::NextGearBtn)
        .Field("PrevGearBtn", &MobileUI::PrevGearBtn)
        .Field("SwitchLightsBtn", &MobileUI::SwitchLightsBtn)
        .Field("SwitchLeftTurnSignalBtn", &MobileUI::SwitchLeftTurnSignalBtn)
        .Field("SwitchRightTurnSignalBtn", &MobileUI::SwitchRightTurnSignalBtn)
        .Field("SwitchAlarmBtn", &MobileUI::SwitchAlarmBtn)
        .Field("ConnectTrailerBtn", &MobileUI::ConnectTrailerBtn)
        .Field("ResetCarBtn", &MobileUI::ResetCarBtn)
        .Field("ChangeViewBtn", &MobileUI::ChangeViewBtn)
        .Field("RestoreCarBtn", &MobileUI::RestoreCarBtn)
        .Field("RestartSceneBtn", &MobileUI::RestartSceneBtn)
        .Field("SetNextCarBtn", &MobileUI::SetNextCarBtn)
        .Field("ExitFromCar", &MobileUI::ExitFromCar)
        .Field("SelectNextControl", &MobileUI::SelectNextControl)
        .Operation("SelectControl", &MobileUI::SelectControl)
        .Operation("OnSelectNextControl", &MobileUI::OnSelectNextControl);
}

// Visits every set, so that the others are switched off as well. The name is written only if the
// set is really visible, which also needs its parents to be active; if none is shown, the text
// stays as it was.
void MobileUI::SelectControl(int index) {
    for (int i = 0; i < int(AllControls.size()); ++i) {
        SceneObject& set = AllControls[i]->Owner();
        set.SetActive(i == index);
        if (CurrentControlText && set.IsActiveInHierarchy()) CurrentControlText->SetText(set.Name());
    }
}

void MobileUI::OnSelectNextControl() {
    if (AllControls.empty()) return;
    // The stored index can be anything, so it is wrapped before it is counted up.
    const int count = int(AllControls.size());
    // The remainder of a negative number is negative in C++, hence the added count. With 3 sets, 2
    // goes to 0 and 7 goes to 2; -4 leaves -1, then -1 + 3 + 1 = 3, which wraps to 0.
    m_SelectedIndex = (m_SelectedIndex % count + count + 1) % count;
    PreferenceStore::SetInt(kSelectionKey, m_SelectedIndex);
    SelectControl(m_SelectedIndex);
}

void MobileUI::OnCreate() {
    Owner().SetActive(GameSettings::IsMobilePlatform());
    // With the object off, the sets are left without an input. The test looks at the whole
    // hierarchy, so an inactive parent has the same effect.
    if (!Owner().IsActiveInHierarchy()) return;
    for (const Ref<BaseControls>& set : AllControls) set->Init(UserInput);
}

void MobileUI::OnStart() {
    // A controller that was assigned wins over the one found among the parents.
    if (!PlayerController) PlayerController = GetComponentInParent<vehicles::PlayerController>();
    OnClick(SelectNextControl, [this] { OnSelectNextControl(); });
    m_SelectedIndex = PreferenceStore::GetInt(kSelectionKey);
    // The stored index is not wrapped here. One outside the list shows no set until the next
    // selection brings it back into range.
    SelectControl(m_SelectedIndex);
    WireCommands();
    // WireExit dereferences the button, so it is tested first.
    if (ExitFromCar) WireExit();
}

void MobileUI::WireCommands() {
    const auto forCar = [this](Ref<Button> button, void (CarControllerInput::*command)()) {
        // The command is captured by value, since the parameters of forCar are gone by the time of
        // a click. The input is dereferenced untested, which is why the field is required.
        OnClick(button, [this, command] { std::invoke(command, *UserInput); });
    };
    forCar(NextGearBtn, &CarControllerInput::NextGear);
    forCar(PrevGearBtn, &CarControllerInput::PrevGear);
    forCar(SwitchLightsBtn, &CarControllerInput::SwitchLights);
    forCar(SwitchLeftTurnSignalBtn, &CarControllerInput::SwitchLeftTurnSignal);
    forCar(SwitchRightTurnSignalBtn, &CarControllerInput::SwitchRightTurnSignal);
    forCar(SwitchAlarmBtn, &CarControllerInput::SwitchAlarm);
    forCar(ConnectTrailerBtn, &CarControllerInput::ConnectTrailer);
    forCar(ResetCarBtn, &CarControllerInput::ResetCar);
    forCar(ChangeViewBtn, &CarControllerInput::ChangeView);
    forCar(RestoreCarBtn, &CarControllerInput::RestoreCar);

    const auto forGame = [this](Ref<Button> button, void (GameController::*command)()) {
        OnClick(button, [command] {
            // The game controller is looked up at each click and not at the start. If there is
            // none, the click does nothing.
            if (const Ref<GameController> game = GameController::Instance()) std::invoke(command, *game);
        });
    };
    forGame(RestartSceneBtn, &GameController::RestartScene);
    forGame(SetNextCarBtn, &GameController::SetNextCar);
}

void MobileUI::WireExit() {
    // Read once, at the start. The handler is subscribed only if this holds, so a player
    // controller was present when the button was wired.
    const bool canExit = PlayerController && PlayerController->CanExitFromCar;
    OtherExtentions::SetActive(*ExitFromCar, canExit);
    if (canExit) OnClick(ExitFromCar, [this] { PlayerController->ExitFromCar(); });
}

void MobileUI::OnClick(Ref<Button> button, std::function<void()> action) {
    // This test is what makes the buttons optional for the code that calls it.
    if (button) button->OnClick.Subscribe(this, std::move(action));
}

}  // namespace vehicles
