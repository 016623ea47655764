#pragma once

#include "vehicles/lights/GlassDO.h"

namespace platform {
class Animator;
class Light;
struct Color;
}  // namespace platform

namespace vehicles {

enum class CarLightType { Main, Brake, TurnLeft, TurnRight, Reverse, Alarm };

/// A lamp: glass that can be lit. A hard lamp swaps its material; a soft one keeps the lit material and fades its
/// emission, as a bulb does.
class LightObject final : public GlassDO {
public:
    vehicles::CarLightType CarLightType = CarLightType::Main;
    Ref<Light> LightGO;  // optional, on an object of its own; shines while the lamp is lit
    Ref<Material> OnLightMaterial;
    bool IsSoftSwitch = false;
    float OnSwitchSpeed = 10;  // fades a second
    float OffSwitchSpeed = 2;
    float Intensity = 2;  // of a soft lamp's emission
    bool EnableOnStart = false;

    static void Describe(TypeBuilder<LightObject>& type);

    /// Stays as it is through a death and a restore.
    bool LightIsOn() const { return m_LightIsOn; }
    /// A broken lamp takes any command as "off". A forced switch skips the fade.
    void Switch(bool value, bool forceSwitch = false);
    /// Toggles, without a fade.
    void Switch() { Switch(!m_LightIsOn, true); }
    /// Gives a soft lamp its lit material for good; until then it shows nothing.
    void TryInitSoftSwitch();

    void InitDamageObject() override;
    void RestoreObject() override;

private:
    void OnStart() override;
    void DoDeath() override;

    void ShowHardState();
    void ShowSoftState(bool isInstant);
    ResumableRoutine Fade(Color from, float speed);
    void FinishFade();
    Color TargetEmission() const;
    void SetEmission(Color emission);
    void SetShining(bool isShining);

    Ref<Material> m_MaterialForSoftSwitch;
    Ref<Animator> m_LightsAnimator;
    ResumableRoutine m_Fade;
    bool m_LightIsOn = false;
};

}  // namespace vehicles
