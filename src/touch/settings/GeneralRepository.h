#pragma once

#include "platform/core/Vector.h"
#include "platform/scripting/support/Settings.h"
#include "touch/device/DeviceBuilder.h"

namespace touch {

/// The project's touch settings.
class GeneralRepository final : public SettingsRepository<GeneralRepository> {
public:
    static constexpr std::string_view RepositoryID = "touch.general";

    enum class ScaleMode {
        ScreenPixel,  ///< A unit is a pixel.
        ScreenSize,   ///< A unit is a pixel of the reference resolution, fitted into the screen.
        ScaledPixel,  ///< A unit is a pixel at the reference density.
    };

    static void Describe(TypeBuilder<GeneralRepository>& type);

    const touch::DeviceBuilder& DeviceBuilder() const { return m_DeviceBuilder; }
    /// Reference units for each pixel of the screen as it is now.
    float ScaleFactor() const;

private:
    ScaleMode m_ScaleMode = ScaleMode::ScreenSize;
    Vector2 m_ReferenceResolution{1280, 720};
    float m_ReferenceDPI = 96;
    touch::DeviceBuilder m_DeviceBuilder;
};

class GeneralSettings final : public SettingsAsset<GeneralRepository> {
public:
    std::string Name() const override { return "Dedidez"; }
    EditorIcon Icon() const override;
    int Priority() const override { return 60; }
};

}  // namespace touch
