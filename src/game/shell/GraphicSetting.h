#pragma once

#include "game/Module.h"
#include "platform/render/RenderQuality.h"
#include "platform/ui/Graphic.h"

namespace game {

/// Applies the player's stored graphics presets when the scene starts. A preset that was never chosen is the lowest;
/// a stored value that names none changes nothing.
class CheckGraphic : public SceneComponent {
public:
    Ref<PostProcessVolume> postVolume;
    Ref<PostProcessVolume> volumeProfile;  // stored with scenes, and not read
    Ref<RenderQuality> renderAsset;        // none stands for the one in use

    static void Describe(TypeBuilder<CheckGraphic>& type);

    void CheckSetting();

protected:
    enum class Preset { Bloom, RenderScale, ShadowQuality };

    /// Stores the choice, and applies all three.
    void Choose(Preset preset, int choice);

private:
    void OnStart() override;
    virtual void OnApplied(Preset, int /*choice*/) {}

    void CheckBloomSetting();
    void CheckRenderScale();
    void CheckShadowQuality();
    static std::optional<int> StoredChoice(Preset preset, std::size_t choices);
    RenderQuality& Quality() const { return renderAsset ? *renderAsset : RenderQuality::InUse(); }

    Ref<BloomEffect> bloom;
};

/// The graphics menu: its buttons choose presets, and in each row the marker of the chosen one is lit.
class GraphicSetting final : public CheckGraphic {
public:
    static constexpr Color kSelected{1, 0.92156863f, 0.015686275f};
    static constexpr Color kNotSelected = Color::Gray;

    Ref<Graphic> bloomOn, bloomOff;
    Ref<Graphic> renderLow, renderMed, renderHigh;
    Ref<Graphic> shadowLow, shadowMed, shadowHigh;
    // Stored with scenes, and not read.
    bool disable = false;
    Ref<SceneObject> Menu;
    Ref<SceneObject> DistanceSet;

    static void Describe(TypeBuilder<GraphicSetting>& type);

    void SetBloomOff() { Choose(Preset::Bloom, 0); }
    void SetBloomOn() { Choose(Preset::Bloom, 1); }
    void SetRenderScaleLow() { Choose(Preset::RenderScale, 0); }
    void SetRenderScaleMed() { Choose(Preset::RenderScale, 1); }
    void SetRenderScaleHigh() { Choose(Preset::RenderScale, 2); }
    void ShadowQualityLow() { Choose(Preset::ShadowQuality, 0); }
    void ShadowQualityMed() { Choose(Preset::ShadowQuality, 1); }
    void ShadowQualityHigh() { Choose(Preset::ShadowQuality, 2); }

private:
    void OnApplied(Preset preset, int choice) override;
};

/// Caps the frame rate, in place of waiting for the display.
class TargetFramerate final : public SceneComponent {
public:
    int targetFrameRate = 30;  // frames a second

    static void Describe(TypeBuilder<TargetFramerate>& type);

private:
    void OnStart() override;
};

}  // namespace game
