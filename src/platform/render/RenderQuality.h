#pragma once

#include "platform/render/ListedComponent.h"
#include "platform/scene/DataAsset.h"

namespace platform {

/// The render pipeline's quality asset. The one in use serves all scenes for the rest of the run.
class RenderQuality final : public DataAsset {
public:
    static constexpr std::string_view kAssetName = "RenderQuality";

    float RenderScale = 1;        // of the world's picture; the UI is always sharp
    int ShadowCascades = 3;       // 0 for no shadows; each reaches three times as far as the last
    int ShadowResolution = 1024;  // texels across a cascade
    int VSyncCount = 1;           // refreshes of the display to wait for; 0 does not wait

    static void Describe(TypeBuilder<RenderQuality>& type);

    /// The content's "RenderQuality", or the defaults when there is none.
    static RenderQuality& InUse();

    /// The quality levels, from the lowest up. Each is a choice of render scale and shadows.
    static int LevelCount();
    static std::string_view LevelName(int level);
    int Level() const { return m_Level; }
    /// A level that does not exist counts as the nearest that does.
    void SetLevel(int level);

private:
    int m_Level = LevelCount() - 1;
};

/// Lets what glows bleed into its surroundings.
class BloomEffect final : public Object {
public:
    float Intensity = 0.5f;  // 0 is off

    static void Describe(TypeBuilder<BloomEffect>& type);
};

/// The effects on the whole picture of a scene. Without one there is no bloom.
class PostProcessVolume final : public ListedComponent<PostProcessVolume> {
public:
    std::shared_ptr<BloomEffect> Bloom = New<BloomEffect>();  // content may make it null

    static void Describe(TypeBuilder<PostProcessVolume>& type);
};

}  // namespace platform
