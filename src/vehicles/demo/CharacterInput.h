#pragma once

#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace platform {
class Button;
}

namespace vehicles {

class CharacterInputActions;
class MobileStickUI;

/// What the player asks of the demo character. A stick that is held stands in for the keys, the mouse and the gamepad.
class CharacterInput final : public SceneComponent {
public:
    Ref<SceneObject> PfrentForUI;  // holds the on-screen controls; shown on a phone only
    Ref<MobileStickUI> MoveStick;
    Ref<MobileStickUI> ViewStick;
    Ref<Button> EntrerInCarBtn;

    Signal<> OnEntrerInCar;

    static void Describe(TypeBuilder<CharacterInput>& type);
    CharacterInput();
    ~CharacterInput() override;

    /// x is to the right and y ahead.
    Vector2 MoveInput() const { return m_MoveInput; }
    /// Degrees for this frame, to the right and up.
    Vector2 ViewInput() const { return m_ViewInput; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    std::unique_ptr<CharacterInputActions> m_InputActions;
    Vector2 m_MoveInput;
    Vector2 m_ViewInput;
};

}  // namespace vehicles
