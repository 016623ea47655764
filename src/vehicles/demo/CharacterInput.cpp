/*
 * Merges on-screen sticks and input actions into one move and one view value per frame, and raises
 * a single signal for entering or leaving a car, whether the button or the action asks for it.
 */
#include "vehicles/demo/CharacterInput.h"

#include "vehicles/player/InputActionSets.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/ui/TouchWidgets.h"

namespace vehicles {
namespace {

Vector2 Read(const MobileStickUI& stick, const InputAction& action) {
    // A held stick wins outright; the two sources are never added up.
    return stick.IsPressed() ? stick.InputValue() : action.ReadValue<Vector2>();
}

}  // namespace

void CharacterInput::Describe(TypeBuilder<CharacterInput>& type) {
    type.Field("PfrentForUI", &CharacterInput::PfrentForUI);
    type.Field("MoveStick", &CharacterInput::MoveStick).Required();
    type.Field("ViewStick", &CharacterInput::ViewStick).Required();
    type.Field("EntrerInCarBtn", &CharacterInput::EntrerInCarBtn);
}

CharacterInput::CharacterInput() = default;
// Defined here because the unique_ptr can only delete CharacterInputActions where that type is
// complete, and the header merely declares it.
CharacterInput::~CharacterInput() = default;

void CharacterInput::OnCreate() {
    // Has to exist before OnEnable, which uses it without a test.
    m_InputActions = std::make_unique<CharacterInputActions>();
}

void CharacterInput::OnEnable() {
    m_InputActions->Enable();
}

void CharacterInput::OnStart() {
    if (EntrerInCarBtn) EntrerInCarBtn->OnClick.Subscribe(this, [this] { OnEntrerInCar.Raise(); });
    if (PfrentForUI) PfrentForUI->SetActive(GameSettings::IsMobilePlatform());
    m_InputActions->Input.EnterExit->Started.Subscribe(this, [this](const InputContext&) { OnEntrerInCar.Raise(); });
}

void CharacterInput::OnFrame() {
    m_MoveInput = Read(*MoveStick, *m_InputActions->Input.Move);
    m_ViewInput = Read(*ViewStick, *m_InputActions->Input.View);
}

void CharacterInput::OnDisable() {
    m_InputActions->Disable();
    // The character may read these before the first frame step after its return.
    m_MoveInput = m_ViewInput = Vector2::Zero;
}

}  // namespace vehicles
