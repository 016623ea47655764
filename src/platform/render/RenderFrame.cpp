/*
 * Collects the enabled renderers and lights, the daylight and the quality settings into one
 * RenderFrame. The eye and the daylight are set before the effect geometry, which is built from
 * both.
 */
#include "platform/render/RenderFrame.h"

#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectGeometry.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQuality.h"

namespace platform {
namespace {

void AddLamp(std::vector<LampDraw>& lamps, const Light& light) {
    if (light.Kind == LightKind::Directional || light.Range <= 0 || light.Intensity <= 0) return;
    LampDraw& lamp = lamps.emplace_back(
        LampDraw{light.Owner().Position(), light.Owner().Forward(), light.Tint, light.Intensity, light.Range});
    if (light.Kind != LightKind::Spot) return;
    lamp.OuterCosine = std::cos(light.SpotAngle / 2 * kDegToRad);
    // Keeps the inner cosine above the outer one, so that the two never coincide: a cone of 60
    // degrees gives 0.866 for the outer, and an equal inner angle then gives 0.867.
    lamp.InnerCosine = Max(std::cos(light.InnerSpotAngle / 2 * kDegToRad), lamp.OuterCosine + 1e-3f);
}

void ReadQuality(RenderFrame& frame) {
    const RenderQuality& quality = RenderQuality::InUse();
    frame.RenderScale = quality.RenderScale;
    frame.ShadowCascades = quality.ShadowCascades;
    frame.ShadowResolution = quality.ShadowResolution;
    const Ref<PostProcessVolume> volume = PostProcessVolume::LastEnabled();
    frame.Bloom = volume && volume->Bloom ? volume->Bloom->Intensity : 0;
}

}  // namespace

void BuildRenderFrame(RenderFrame& frame) {
    // Without a camera only the eye and the lists are emptied; the other fields keep their last
    // values, so Eye has to be checked first.
    frame.Eye.reset();
    frame.Meshes.clear();
    frame.Lamps.clear();
    frame.Effects.clear();
    const Ref<Camera> camera = Camera::OnScreen();
    if (!camera) return;

    frame.Eye = camera->CurrentView();
    frame.Day = Atmosphere::CurrentDaylight();
    ReadQuality(frame);
    MeshRenderer::ForEachEnabled([&frame](const MeshRenderer& renderer) { renderer.AddDraws(frame.Meshes); });
    Light::ForEachEnabled([&frame](const Light& light) { AddLamp(frame.Lamps, light); });
    AddEffectGeometry(frame.Effects, *frame.Eye, frame.Day);
}

}  // namespace platform
