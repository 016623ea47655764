/*
 * Lights a pane of glass and keeps its on/off state apart from its damage. Switch records the
 * state, then swaps the material at once or, for a soft lamp, fades the emission in a routine.
 * Soft lamps need TryInitSoftSwitch first, which installs their lit material. Death puts out the
 * attached light but keeps the recorded state, from which RestoreObject rebuilds the look.
 */
#include "vehicles/lights/LightObject.h"

#include "platform/animation/Animator.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace vehicles {
namespace {

constexpr AnimatorParameterId kLightIsOn = "LightIsOn";
constexpr AnimatorParameterId kIsBroken = "IsBroken";

}  // namespace

void LightObject::Describe(TypeBuilder<LightObject>& type) {
    type.Base<GlassDO>()
        .Field("CarLightType", &LightObject::CarLightType)
        .Field("LightGO", &LightObject::LightGO)
        .Field("OnLightMaterial", &LightObject::OnLightMaterial)
        .Field("IsSoftSwitch", &LightObject::IsSoftSwitch)
        .Field("OnSwitchSpeed", &LightObject::OnSwitchSpeed)
        .Field("OffSwitchSpeed", &LightObject::OffSwitchSpeed)
        .Field("Intensity", &LightObject::Intensity)
        .Field("EnableOnStart", &LightObject::EnableOnStart)
        .Operation("Switch", [](LightObject& lamp) { lamp.Switch(); })
        .Value("LightIsOn", &LightObject::LightIsOn);
}

void LightObject::Switch(bool value, bool forceSwitch) {
    // After a lit lamp breaks, even Switch(true) records off, so a later restore leaves it dark.
    value = value && !IsDead();
    if (std::exchange(m_LightIsOn, value) == value) return;

    if (IsSoftSwitch) {
        ShowSoftState(forceSwitch);
    } else if (!IsDead()) {
        ShowHardState();
    }
    if (m_LightsAnimator && !IsDead()) m_LightsAnimator->SetBool(kLightIsOn, m_LightIsOn);
}

void LightObject::TryInitSoftSwitch() {
    if (!IsSoftSwitch) return;
    // Initialization captures the renderer and the original glass material, so it must come before
    // the lit material is put in.
    InitDamageObject();
    if (!Renderer() || !OnLightMaterial) return;
    m_MaterialForSoftSwitch = OnLightMaterial;
    if (!IsDead()) SetGlassMaterial(m_MaterialForSoftSwitch);
    ShowSoftState(true);
}

void LightObject::InitDamageObject() {
    GlassDO::InitDamageObject();
    m_LightsAnimator = GetComponent<Animator>();
}

void LightObject::RestoreObject() {
    if (!IsInited()) return;
    GlassDO::RestoreObject();
    // The base restore can put the default material back, and a soft lamp needs its lit one again.
    if (m_MaterialForSoftSwitch) SetGlassMaterial(m_MaterialForSoftSwitch);
    if (!IsSoftSwitch) ShowHardState();
    SetShining(m_LightIsOn);
    if (!m_LightsAnimator) return;
    m_LightsAnimator->SetBool(kIsBroken, false);
    m_LightsAnimator->SetBool(kLightIsOn, m_LightIsOn);
}

void LightObject::OnStart() {
    m_LightIsOn = !EnableOnStart;  // so that the switch has something to do
    Switch(EnableOnStart, true);
}

void LightObject::DoDeath() {
    GlassDO::DoDeath();
    if (m_LightsAnimator) m_LightsAnimator->SetBool(kIsBroken, true);
    SetShining(false);
}

void LightObject::ShowHardState() {
    if (!Renderer()) return;
    SetGlassMaterial(m_LightIsOn && OnLightMaterial ? OnLightMaterial : DefaultGlassMaterial());
    SetShining(m_LightIsOn);
}

void LightObject::ShowSoftState(bool isInstant) {
    m_Fade.Stop();
    if (!m_MaterialForSoftSwitch) return;
    // The attached light goes out at the start of a fade-out, but comes on only at the end of a
    // fade-in, in FinishFade.
    if (!m_LightIsOn) SetShining(false);
    if (isInstant || !Owner().IsActiveInHierarchy()) return FinishFade();
    m_Fade = StartRoutine(m_LightIsOn ? Fade(Color::Black.WithAlpha(Intensity), OnSwitchSpeed)
                                      : Fade(Color::White, OffSwitchSpeed));
}

ResumableRoutine LightObject::Fade(Color from, float speed) {
    for (float progress = 0; progress < 1;) {
        SetEmission(Lerp(from, TargetEmission(), progress));
        progress += speed * Time::Delta();
        co_await NextFrame();
    }
    FinishFade();
}

void LightObject::FinishFade() {
    // The lamp may have broken during the fade, which death does not stop.
    if (m_LightIsOn && !IsDead()) SetShining(true);
    SetEmission(TargetEmission());
}

Color LightObject::TargetEmission() const {
    return m_LightIsOn ? Color::White * Intensity : Color::Black;
}

void LightObject::SetEmission(Color emission) {
    static const ShaderProperty property = ShaderPropertyId("_EmissionColor");
    // Needs a renderer; ShowSoftState gets this far only with m_MaterialForSoftSwitch set, which
    // requires one.
    Renderer()->Overrides.SetColor(property, emission);
}

void LightObject::SetShining(bool isShining) {
    if (LightGO) LightGO->Owner().SetActive(isShining);
}

}  // namespace vehicles
