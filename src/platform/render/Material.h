#pragma once

#include "platform/core/Color.h"
#include "platform/scene/DataAsset.h"

namespace platform {

/// A pattern on a surface: a faint checker, by which the eye reads speed and distance.
class Texture final : public DataAsset {
public:
    float CheckerSize = 2;   // m
    float Contrast = 0.04f;  // the share by which a square is lighter or darker

    static void Describe(TypeBuilder<Texture>& type);
};

/// The look of a surface: {"BaseColor": "#c8281e", "Gloss": 0.7}, {"BaseColor": "#6b8c54", "Texture": {}}.
class Material final : public DataAsset {
public:
    Color BaseColor{0.8f, 0.8f, 0.8f};  // an alpha below 1 makes it see-through
    float Gloss = 0;                    // 0..1: how much it mirrors the sun and the sky
    Ref<Texture> Pattern;               // "Texture" in content
    /// The light that the surface gives off is `Glow` × `EmissionColor`. Content sets the hue with the first, and the
    /// game dims or boosts it with the second, so a red lamp stays red and what has no glow stays dark.
    Color Glow = Color::Black;
    Color EmissionColor = Color::White;
    bool Emits = true;

    static void Describe(TypeBuilder<Material>& type);

    /// The one keyword is "_EMISSION", which stands for `Emits`; any other is passed over.
    void SetKeyword(std::string_view keyword, bool isOn);
};

enum class ShaderProperty { BaseColor, EmissionColor };

/// The id of "_BaseColor" or "_EmissionColor". Throws for any other name.
ShaderProperty ShaderPropertyId(std::string_view name);

/// Colours that one renderer shows in place of those of its materials.
struct MaterialOverrides {
    std::optional<Color> BaseColor;
    std::optional<Color> EmissionColor;

    void SetColor(ShaderProperty property, Color color);
};

}  // namespace platform
