/*
 * Describes a light's fields and finds the sun by walking the enabled lights anew on each call.
 */
#include "platform/render/Light.h"

namespace platform {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("Kind", &Light::Kind)
        .Field("Tint", &Light::Tint)
        .Field("Intensity", &Light::Intensity)
        .Field("Range", &Light::Range)
        .Field("SpotAngle", &Light::SpotAngle)
        .Field("InnerSpotAngle", &Light::InnerSpotAngle);
}

Ref<Light> Light::Sun() {
    Ref<Light> sun;
    ForEachEnabled([&sun](Light& light) {
        // Only a stronger light takes over, so of two equal ones the first enabled stays the sun.
        if (light.Kind == LightKind::Directional && (!sun || light.Intensity > sun->Intensity)) sun = light;
    });
    return sun;
}

}  // namespace platform
