#pragma once

#include "platform/input/Cursor.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/PointerEvents.h"
#include "vehicles/settings/DesignerTypes.h"

namespace platform {
class Button;
class TextLabel;
}  // namespace platform

namespace vehicles {

struct ButtonScene {
    Ref<Button> Btn;
    SceneField Scene;

    static void Describe(TypeBuilder<ButtonScene>& type);
};

/// The demo's main menu, whose buttons open scenes.
class Menu final : public SceneComponent {
public:
    std::vector<ButtonScene> ButtonScenes;
    bool CanHideMainMenu = false;  // it starts hidden, and Escape shows and hides it
    Ref<SceneObject> MainParent;
    Ref<SceneObject> SplitScreenParent;                // optional; always hidden
    Ref<SceneObject> HelpTextGO;                       // optional; hidden on a phone
    CursorLockMode CursorMode = CursorLockMode::None;  // while the menu is hidden

    static void Describe(TypeBuilder<Menu>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Show(bool isShown) const;
};

/// Steps through the quality levels with each click. The device remembers the choice.
class QualitySwitch final : public SceneComponent, public IPointerClickHandler {
public:
    Ref<TextLabel> CurrentFpsText;

    static void Describe(TypeBuilder<QualitySwitch>& type);
    /// The stored level, or the one in use when that names none.
    static int QualityIndex();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnStart() override { Apply(QualityIndex()); }

    void Apply(int level) const;
};

}  // namespace vehicles
