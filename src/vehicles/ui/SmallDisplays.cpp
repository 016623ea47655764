/*
 * Holds four small components that do not depend on one another: a text that fades and removes
 * itself, a sliding button panel, a frame rate switch and a frame counter. The panel separates
 * choice from movement: Show sets a target height and OnFrame moves towards it. Its open state is
 * kept in the preferences, and the other three store nothing.
 */
#include "vehicles/ui/SmallDisplays.h"

#include "platform/scene/Application.h"
#include "platform/scene/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/support/Extensions.h"

namespace vehicles {
namespace {

constexpr std::string_view kPanelKey = "ButtonsPanelIsOpen";
constexpr int kLowFrameRate = 30;
constexpr int kHighFrameRate = 60;

}  // namespace

void DisappearingText::Describe(TypeBuilder<DisappearingText>& type) {
    type.Field("Text", &DisappearingText::Text).Required();
    type.Field("DisappearTime", &DisappearingText::DisappearTime).Field("Action", &DisappearingText::Action);
}

void DisappearingText::StartFadeOn(DisappearAction happened) {
    // Other actions are ignored, and a repeat of the right one does not restart a fade that is
    // running.
    if (happened == Action && !m_Fade.IsRunning()) m_Fade = StartRoutine(Fade());
}

ResumableRoutine DisappearingText::Fade() {
    // With a time of 2 s the alpha is 0.75 after half a second. The last step can take the
    // remainder below 0, hence the clamp. A time of 0 skips the loop, so nothing is divided by it
    // and the object is destroyed at once.
    for (float remaining = DisappearTime; remaining > 0;) {
        remaining -= Time::Delta();
        Text->SetAlpha(Clamp01(remaining / DisappearTime));
        co_await NextFrame();
    }
    Destroy(Owner());
}

void MobileButtonsPanel::Describe(TypeBuilder<MobileButtonsPanel>& type) {
    type.Field("CloseY", &MobileButtonsPanel::CloseY)
        .Field("OpenY", &MobileButtonsPanel::OpenY)
        .Field("OpenCloseSpeed", &MobileButtonsPanel::OpenCloseSpeed);
    type.Field("OpenButton", &MobileButtonsPanel::OpenButton).Required();
    type.Field("CloseButton", &MobileButtonsPanel::CloseButton).Required();
}

bool MobileButtonsPanel::ButtonsPanelIsOpen() {
    // Any stored value other than 1 counts as closed.
    return PreferenceStore::GetInt(kPanelKey) == 1;
}

void MobileButtonsPanel::OnStart() {
    OpenButton->OnClick.Subscribe(this, [this] { Choose(true); });
    CloseButton->OnClick.Subscribe(this, [this] { Choose(false); });
    // Show comes before the placement below because it sets m_TargetY. The panel thus starts at
    // its stored position without sliding there.
    Show(ButtonsPanelIsOpen());
    m_RectTR = Owner().GetOrAddComponent<RectTransform>();
    TransformExtensions::SetAnchoredY(*m_RectTR, m_TargetY);
}

void MobileButtonsPanel::OnFrame() {
    const float height = m_RectTR->AnchoredPosition().y;
    // An exact comparison is enough, since MoveTowards ends on the target itself and does not step
    // past it.
    if (height == m_TargetY) return;
    TransformExtensions::SetAnchoredY(*m_RectTR, MoveTowards(height, m_TargetY, OpenCloseSpeed * Time::Delta()));
}

// Only a click comes through here and is stored; OnStart calls Show directly, as it has just read
// the value.
void MobileButtonsPanel::Choose(bool isOpen) {
    Show(isOpen);
    PreferenceStore::SetInt(kPanelKey, isOpen);
}

void MobileButtonsPanel::Show(bool isOpen) {
    m_TargetY = isOpen ? OpenY : CloseY;
    // Just one of the two buttons is visible, the one that leads to the other state.
    OtherExtentions::SetActive(*OpenButton, !isOpen);
    OtherExtentions::SetActive(*CloseButton, isOpen);
}

void TargetFrameSwitch::Describe(TypeBuilder<TargetFrameSwitch>& type) {
    type.Field("CurrentFpsText", &TargetFrameSwitch::CurrentFpsText).Required();
}

void TargetFrameSwitch::OnPointerClick(const PointerEvent&) {
    // Any rate other than the high one, not just the low one, switches to high.
    Apply(Application::TargetFrameRate() == kHighFrameRate ? kLowFrameRate : kHighFrameRate);
}

void TargetFrameSwitch::OnStart() {
    Apply(GameSettings::IsMobilePlatform() ? kLowFrameRate : kHighFrameRate);
}

void TargetFrameSwitch::Apply(int frameRate) const {
    Application::SetTargetFrameRate(frameRate);
    CurrentFpsText->SetText(Format("Max FPS: {0}", frameRate));
}

void FPSCounter::Describe(TypeBuilder<FPSCounter>& type) {
    type.Field("UpdateTime", &FPSCounter::UpdateTime);
}

void FPSCounter::OnStart() {
    m_Text = Owner().GetOrAddComponent<TextLabel>();
}

void FPSCounter::OnAfterFrame() {
    // The second test keeps the counter waiting until some time has passed, so the division below
    // never meets a zero, even with an UpdateTime of 0 or while game time stands still. At half
    // speed, 30 frames in 0.25 s of game time give 0.5 * 30 / 0.25 = 60.
    if (m_Timer < UpdateTime || m_Timer <= 0) {
        m_Timer += Time::Delta();
        ++m_FpsCount;
        return;
    }
    // The timer ran on game time, so the scale turns it back into real seconds.
    m_Text->SetText(std::to_string(MathExtentions::ToInt(Time::Scale() * float(m_FpsCount) / m_Timer)));
    // The frame that writes the text is not counted, and neither is its time, so both start again
    // from 0 together.
    m_FpsCount = 0;
    m_Timer = 0;
}

}  // namespace vehicles
