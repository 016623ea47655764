#pragma once

#include "platform/physics/Contact.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/PointerEvents.h"
#include "vehicles/Module.h"

namespace platform {
class Button;
class RectTransform;
class TextLabel;
}  // namespace platform

namespace vehicles {

enum class DisappearAction { OnEnter, OnExit };

/// A text in the world that fades, and then takes its object with it, once anything passes the trigger volume.
class DisappearingText final : public SceneComponent, public ContactListener {
public:
    Ref<TextLabel> Text;
    float DisappearTime = 3;  // s
    DisappearAction Action = DisappearAction::OnEnter;

    static void Describe(TypeBuilder<DisappearingText>& type);

    void OnTriggerEnter(Collider&) override { StartFadeOn(DisappearAction::OnEnter); }
    void OnTriggerExit(Collider&) override { StartFadeOn(DisappearAction::OnExit); }

private:
    void StartFadeOn(DisappearAction happened);
    ResumableRoutine Fade();

    ResumableRoutine m_Fade;
};

/// A panel of buttons that slides in and out. The device remembers whether it was left open.
class MobileButtonsPanel final : public SceneComponent {
public:
    float CloseY = 0;  // anchored heights
    float OpenY = 0;
    float OpenCloseSpeed = 1000;  // units a second
    Ref<Button> OpenButton;
    Ref<Button> CloseButton;

    static void Describe(TypeBuilder<MobileButtonsPanel>& type);
    static bool ButtonsPanelIsOpen();

private:
    void OnStart() override;
    void OnFrame() override;

    void Choose(bool isOpen);
    void Show(bool isOpen);

    Ref<RectTransform> m_RectTR;
    float m_TargetY = 0;
};

/// Caps the frame rate at 30 on a phone and at 60 elsewhere; a click changes to the other.
class TargetFrameSwitch final : public SceneComponent, public IPointerClickHandler {
public:
    Ref<TextLabel> CurrentFpsText;

    static void Describe(TypeBuilder<TargetFrameSwitch>& type);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnStart() override;

    void Apply(int frameRate) const;
};

/// Writes the frames a second into the text on its object.
class FPSCounter final : public SceneComponent {
public:
    float UpdateTime = 0.3f;  // s over which it counts

    static void Describe(TypeBuilder<FPSCounter>& type);

private:
    void OnStart() override;
    void OnAfterFrame() override;

    Ref<TextLabel> m_Text;
    int m_FpsCount = 0;
    float m_Timer = 0;
};

}  // namespace vehicles
