#pragma once

#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace platform {
class Button;
class TextLabel;
}  // namespace platform

namespace vehicles {

class BaseControls;
class CarControllerInput;
class PlayerController;

/// The on-screen driving controls: it shows one of the control sets, remembers which, and wires the buttons that they
/// share. Anywhere but on a phone it switches its object off. Every button is optional.
class MobileUI final : public SceneComponent {
public:
    Ref<CarControllerInput> UserInput;
    Ref<vehicles::PlayerController> PlayerController;  // by default the one above it
    Ref<TextLabel> CurrentControlText;                 // optional; gets the name of the shown set's object
    std::vector<Ref<BaseControls>> AllControls;

    Ref<Button> NextGearBtn;
    Ref<Button> PrevGearBtn;
    Ref<Button> SwitchLightsBtn;
    Ref<Button> SwitchLeftTurnSignalBtn;
    Ref<Button> SwitchRightTurnSignalBtn;
    Ref<Button> SwitchAlarmBtn;
    Ref<Button> ConnectTrailerBtn;
    Ref<Button> ResetCarBtn;
    Ref<Button> ChangeViewBtn;
    Ref<Button> RestoreCarBtn;
    Ref<Button> RestartSceneBtn;
    Ref<Button> SetNextCarBtn;
    Ref<Button> ExitFromCar;  // hidden for good unless the player may leave the car at the start
    Ref<Button> SelectNextControl;

    static void Describe(TypeBuilder<MobileUI>& type);

    int SelectedIndex() const { return m_SelectedIndex; }
    /// Shows that set without remembering it; an index outside the list shows none.
    void SelectControl(int index);
    void OnSelectNextControl();

private:
    void OnCreate() override;
    void OnStart() override;

    void WireCommands();
    void WireExit();
    void OnClick(Ref<Button> button, std::function<void()> action);

    int m_SelectedIndex = 0;
};

}  // namespace vehicles
