/*
 * Holds the preset quality levels and hands out the one asset in use, the content's own or a
 * default. SetLevel copies a row of the table into the asset's public fields, which
 * BuildRenderFrame reads.
 */
#include "platform/render/RenderQuality.h"

#include "platform/scene/Assets.h"

namespace platform {
namespace {

constexpr struct {
    std::string_view Name;
    float RenderScale;
    int ShadowCascades;
    int ShadowResolution;
} kLevels[] = {{"Low", 0.5f, 1, 256}, {"Medium", 0.75f, 2, 512}, {"High", 1, 3, 1024}};

int NearestLevel(int level) {
    return Clamp(level, 0, RenderQuality::LevelCount() - 1);
}

// The content is searched when this object is made, not at each use.
struct QualityInUse {
    Ref<RenderQuality> FromContent = Assets::Find<RenderQuality>(RenderQuality::kAssetName);
    std::shared_ptr<RenderQuality> Defaults = New<RenderQuality>();
};

}  // namespace

void RenderQuality::Describe(TypeBuilder<RenderQuality>& type) {
    type.Field("RenderScale", &RenderQuality::RenderScale)
        .Field("ShadowCascades", &RenderQuality::ShadowCascades)
        .Field("ShadowResolution", &RenderQuality::ShadowResolution)
        .Field("VSyncCount", &RenderQuality::VSyncCount);
}

RenderQuality& RenderQuality::InUse() {
    const QualityInUse& quality = Service<QualityInUse>();
    return quality.FromContent ? *quality.FromContent : *quality.Defaults;
}

int RenderQuality::LevelCount() {
    return std::size(kLevels);
}

std::string_view RenderQuality::LevelName(int level) {
    return kLevels[NearestLevel(level)].Name;
}

// VSyncCount stays as it is. Level() reports the last choice made here, so writing the fields
// directly does not change it. A new asset counts as "High", whose row equals the defaults in the
// header.
void RenderQuality::SetLevel(int level) {
    m_Level = NearestLevel(level);
    RenderScale = kLevels[m_Level].RenderScale;
    ShadowCascades = kLevels[m_Level].ShadowCascades;
    ShadowResolution = kLevels[m_Level].ShadowResolution;
}

void BloomEffect::Describe(TypeBuilder<BloomEffect>& type) {
    type.Field("Intensity", &BloomEffect::Intensity);
}

void PostProcessVolume::Describe(TypeBuilder<PostProcessVolume>& type) {
    type.Field("Bloom", &PostProcessVolume::Bloom);
}

}  // namespace platform
