/*
 * Describes the stored touch settings and works out how many reference units one screen pixel is
 * worth.
 */
#include "touch/settings/GeneralRepository.h"

#include "platform/scene/Application.h"
#include "touch/settings/Icons.h"

namespace touch {

void GeneralRepository::Describe(TypeBuilder<GeneralRepository>& type) {
    type.Field("m_ScaleMode", &GeneralRepository::m_ScaleMode)
        .Field("m_ReferenceResolution", &GeneralRepository::m_ReferenceResolution)
        .Field("m_ReferenceDPI", &GeneralRepository::m_ReferenceDPI)
        .Field("m_DeviceBuilder", &GeneralRepository::m_DeviceBuilder);
}

float GeneralRepository::ScaleFactor() const {
    if (m_ScaleMode == ScaleMode::ScreenSize) {
        const Vector2 screen = Screen::Size();
        // The tighter side decides. A screen of 2560 x 1080 against 1280 x 720 gives 2 and 1.5, so
        // the factor is 1 / 1.5, about 0.67.
        const float fit = Min(screen.x / m_ReferenceResolution.x, screen.y / m_ReferenceResolution.y);
        return fit > 0 ? 1 / fit : 1;
    }
    // At 192 dpi the factor is 96 / 192 = 0.5.
    return m_ScaleMode == ScaleMode::ScaledPixel && Screen::Dpi() > 0 ? m_ReferenceDPI / Screen::Dpi() : 1;
}

EditorIcon GeneralSettings::Icon() const {
    return IconTouch(ColorTheme::Type::TextLight);
}

}  // namespace touch
