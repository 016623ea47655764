#pragma once

#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/MeshData.h"
#include "platform/render/View.h"

namespace platform {

/// Particles and trails update after everything that moves them.
inline constexpr int kEffectsExecutionOrder = 10000;

/// A run of a mesh's triangles with one material.
struct MeshDraw {
    const MeshData* Data = nullptr;
    std::int64_t MeshId = 0;  // with the version, tells whether an uploaded copy is still good
    int MeshVersion = 0;
    int FirstTriangle = 0;
    int TriangleCount = 0;

    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale = Vector3::One;
    Bounds WorldBounds;

    Color BaseColor;
    Color Emission;
    float Gloss = 0;
    float CheckerSize = 0;
    float CheckerContrast = 0;
    bool CastsShadow = true;
};

/// A point or spot light.
struct LampDraw {
    Vector3 Position;
    Vector3 Direction;
    Color Tint;
    float Intensity = 0;
    float Range = 0;
    float OuterCosine = -2;  // of half the cone's angle; the defaults shine all round
    float InnerCosine = -1;
};

/// A corner of a particle or of a piece of a trail.
struct EffectVertex {
    Vector3 Position;
    Vector2 Offset;  // from the middle; the effect fades out toward a length of 1
    Color Tint;      // lit, and multiplied by its opacity; with an alpha of 0 it only adds light
};

/// The light and the air of the whole scene.
struct Daylight {
    Vector3 ToSun = Vector3::Up;
    Color Sun;
    Color Sky;
    Color Horizon;  // also the fog
    Color AmbientAbove;
    Color AmbientBelow;
    float FogDistance = kInfinity;
};

/// Everything that it takes to draw the world once, as plain data. It is good until the scene next changes.
struct RenderFrame {
    std::optional<View> Eye;  // none without a camera
    Daylight Day;
    std::vector<MeshDraw> Meshes;  // those out of sight too, for their shadows
    std::vector<LampDraw> Lamps;
    std::vector<EffectVertex> Effects;  // triangles, back to front

    float RenderScale = 1;
    int ShadowCascades = 0;
    int ShadowResolution = 0;
    float Bloom = 0;
};

/// Refills `frame` from the scene, as the main camera sees it.
void BuildRenderFrame(RenderFrame& frame);

}  // namespace platform
