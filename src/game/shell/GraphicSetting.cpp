/*
 * Applies the stored choices for bloom, render scale and shadows, and lights the matching markers
 * in the menu. A button writes its choice to the preference store, and then all three are read
 * back and applied, so scene start and menu share one path. A choice is an index into a table of
 * values. After applying one, the base class calls OnApplied, which the menu overrides to update
 * its row. The frame rate cap at the end works on its own.
 */
#include "game/shell/GraphicSetting.h"

#include <array>

#include "platform/scene/Application.h"
#include "platform/scene/PreferenceStore.h"

namespace game {
namespace {

struct Shadows {
    int Cascades;
    int Resolution;  // texels
};

// The order must follow the Preset enumerators, whose values are the indices: ShadowQuality is 2
// and picks the third key.
constexpr std::array kPreferenceKeys{"Bloom", "RenderScale", "ShadowQuality"};  // by preset

// By stored choice.
constexpr std::array kBloomIntensities{0.0f, 0.5f};
constexpr std::array kRenderScales{0.5f, 0.75f, 1.0f};
// Cascades and resolution change together: choice 1 gives two cascades and 512 texels.
constexpr std::array kShadows{Shadows{1, 256}, Shadows{2, 512}, Shadows{3, 1024}};

// A marker's place in the row is the choice it stands for, so callers list the markers from choice
// 0 upwards.
void MarkChoice(std::initializer_list<Ref<Graphic>> row, int choice) {
    for (int index = 0; const Ref<Graphic>& marker : row) {
        if (marker) marker->Color = index == choice ? GraphicSetting::kSelected : GraphicSetting::kNotSelected;
        // A missing marker is counted too, so the ones after it keep their numbers.
        ++index;
    }
}

}  // namespace

void CheckGraphic::Describe(TypeBuilder<CheckGraphic>& type) {
    type.Field("postVolume", &CheckGraphic::postVolume)
        .Field("volumeProfile", &CheckGraphic::volumeProfile)
        .Field("renderAsset", &CheckGraphic::renderAsset)
        .Operation("CheckSetting", &CheckGraphic::CheckSetting);
}

void CheckGraphic::OnStart() {
    // The effect must be fetched before the settings are applied. Without a volume it stays null,
    // and then the bloom intensity is skipped while the choice is still reported to OnApplied.
    if (postVolume) bloom = postVolume->Bloom;
    CheckSetting();
}

void CheckGraphic::CheckSetting() {
    CheckBloomSetting();
    CheckRenderScale();
    CheckShadowQuality();
}

void CheckGraphic::Choose(Preset preset, int choice) {
    PreferenceStore::SetInt(kPreferenceKeys[static_cast<int>(preset)], choice);
    CheckSetting();
}

std::optional<int> CheckGraphic::StoredChoice(Preset preset, std::size_t choices) {
    const int choice = PreferenceStore::GetInt(kPreferenceKeys[static_cast<int>(preset)]);
    // With the two bloom intensities, 0 and 1 pass while -1 and 2 give no value. This check is
    // what keeps the table lookups in the callers within bounds.
    return choice >= 0 && std::cmp_less(choice, choices) ? std::optional(choice) : std::nullopt;
}

void CheckGraphic::CheckBloomSetting() {
    const std::optional<int> choice = StoredChoice(Preset::Bloom, kBloomIntensities.size());
    // With no valid choice OnApplied is not called either, so the markers stay as they were.
    if (!choice) return;
    if (bloom) bloom->Intensity = kBloomIntensities[*choice];
    OnApplied(Preset::Bloom, *choice);
}

void CheckGraphic::CheckRenderScale() {
    const std::optional<int> choice = StoredChoice(Preset::RenderScale, kRenderScales.size());
    if (!choice) return;
    Quality().RenderScale = kRenderScales[*choice];
    OnApplied(Preset::RenderScale, *choice);
}

void CheckGraphic::CheckShadowQuality() {
    const std::optional<int> choice = StoredChoice(Preset::ShadowQuality, kShadows.size());
    if (!choice) return;
    Quality().ShadowCascades = kShadows[*choice].Cascades;
    Quality().ShadowResolution = kShadows[*choice].Resolution;
    OnApplied(Preset::ShadowQuality, *choice);
}

void GraphicSetting::Describe(TypeBuilder<GraphicSetting>& type) {
    type.Base<CheckGraphic>()
        .Field("bloomOn", &GraphicSetting::bloomOn)
        .Field("bloomOff", &GraphicSetting::bloomOff)
        .Field("renderLow", &GraphicSetting::renderLow)
        .Field("renderMed", &GraphicSetting::renderMed)
        .Field("renderHigh", &GraphicSetting::renderHigh)
        .Field("shadowLow", &GraphicSetting::shadowLow)
        .Field("shadowMed", &GraphicSetting::shadowMed)
        .Field("shadowHigh", &GraphicSetting::shadowHigh)
        .Field("disable", &GraphicSetting::disable)
        .Field("Menu", &GraphicSetting::Menu)
        .Field("DistanceSet", &GraphicSetting::DistanceSet)
        .Operation("SetBloomOn", &GraphicSetting::SetBloomOn)
        .Operation("SetBloomOff", &GraphicSetting::SetBloomOff)
        .Operation("SetRenderScaleLow", &GraphicSetting::SetRenderScaleLow)
        .Operation("SetRenderScaleMed", &GraphicSetting::SetRenderScaleMed)
        .Operation("SetRenderScaleHigh", &GraphicSetting::SetRenderScaleHigh)
        .Operation("ShadowQualityLow", &GraphicSetting::ShadowQualityLow)
        .Operation("ShadowQualityMed", &GraphicSetting::ShadowQualityMed)
        .Operation("ShadowQualityHigh", &GraphicSetting::ShadowQualityHigh);
}

void GraphicSetting::OnApplied(Preset preset, int choice) {
    switch (preset) {
        // The off marker comes first because SetBloomOff stores 0.
        case Preset::Bloom: return MarkChoice({bloomOff, bloomOn}, choice);
        case Preset::RenderScale: return MarkChoice({renderLow, renderMed, renderHigh}, choice);
        case Preset::ShadowQuality: return MarkChoice({shadowLow, shadowMed, shadowHigh}, choice);
    }
}

void TargetFramerate::Describe(TypeBuilder<TargetFramerate>& type) {
    type.Field("targetFrameRate", &TargetFramerate::targetFrameRate);
}

void TargetFramerate::OnStart() {
    // Waiting for the display is turned off so that the target rate sets the pace.
    RenderQuality::InUse().VSyncCount = 0;
    Application::SetTargetFrameRate(targetFrameRate);
}

}  // namespace game
