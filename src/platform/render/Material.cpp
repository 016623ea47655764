/*
 * Ties textures and materials to the names that content and game code use for them.
 * ShaderPropertyId turns a name into an id that SetColor takes, so a wrong name fails at the
 * lookup and not when a colour is set.
 */
#include "platform/render/Material.h"

#include "platform/core/Format.h"

namespace platform {

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("CheckerSize", &Texture::CheckerSize).Field("Contrast", &Texture::Contrast);
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("BaseColor", &Material::BaseColor)
        .Field("Gloss", &Material::Gloss)
        .Field("Texture", &Material::Pattern)
        .Field("Glow", &Material::Glow)
        .Field("EmissionColor", &Material::EmissionColor)
        .Field("Emits", &Material::Emits);
}

void Material::SetKeyword(std::string_view keyword, bool isOn) {
    if (keyword == "_EMISSION") Emits = isOn;
}

ShaderProperty ShaderPropertyId(std::string_view name) {
    if (name == "_BaseColor") return ShaderProperty::BaseColor;
    if (name == "_EmissionColor") return ShaderProperty::EmissionColor;
    throw std::invalid_argument(Format("There is no shader property \"{0}\"", name));
}

// Once set, the optional holds a value, so even black or white replaces the material's own colour.
void MaterialOverrides::SetColor(ShaderProperty property, Color color) {
    (property == ShaderProperty::BaseColor ? BaseColor : EmissionColor) = color;
}

}  // namespace platform
