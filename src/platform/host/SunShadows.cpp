/*
 * Renders the scene's depth as the sun sees it into an atlas with one tile per cascade, and
 * supplies the shader code that looks it up. Draw places the cascades for the frame and fills the
 * tiles; Apply then hands the same placement to a program, so it has to come after Draw. Without
 * cascades both leave the atlas alone. PlaceCascades reads the frame's eye, which must be there.
 */
#include "platform/host/SunShadows.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

// Tripled for each further cascade: 12, 36, 108 and 324 m.
constexpr float kFirstHalfWidth = 12;  // m
constexpr float kHalfDepth = 400;      // m along the sun's rays, either side of a cascade's centre

constexpr const char* kDepthVertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel, uToCascade;
void main() { gl_Position = uToCascade * (uModel * vec4(aPosition, 1.0)); })";

}  // namespace

// The loop runs from the wider squares to the narrowest, so the finest one that holds the point
// wins. Shadows fade out between 0.75 and 0.95 of the last half width, as 5 * 0.75 - 3.75 = 0 and
// 5 * 0.95 - 3.75 = 1. The lift along the normal is 1.5 texels, since a texel is 2 * half width /
// resolution.
const char* const SunShadows::kShaderCode = R"(
#if CASCADES == 0
float Sunlight(vec3 position, vec3 normal) { return 1.0; }
#else
uniform highp sampler2DShadow uShadowAtlas;
uniform vec4 uCascades[CASCADES];
uniform float uShadowTexel, uShadowHalfDepth;

float Reach(vec2 offset) { return max(abs(offset.x), abs(offset.y)); }

float Tap(vec3 at, vec2 texels) {
    return texture(uShadowAtlas, at + vec3(texels.x / float(CASCADES), texels.y, 0.0) * uShadowTexel);
}

float Sunlight(vec3 position, vec3 normal) {
    vec4 cascade = uCascades[CASCADES - 1];
    float tile = float(CASCADES - 1);
    float fade = clamp(Reach(position.xy - cascade.xy) / cascade.w * 5.0 - 3.75, 0.0, 1.0);
    for (int i = CASCADES - 2; i >= 0; --i) {
        bool inside = Reach(position.xy - uCascades[i].xy) < uCascades[i].w * 0.94;
        cascade = inside ? uCascades[i] : cascade;
        tile = inside ? float(i) : tile;
    }
    // Lifted off the surface by more than the filter is wide, so that nothing shadows itself.
    vec3 offset = position + normal * (cascade.w * uShadowTexel * 3.0) - cascade.xyz;
    vec3 at = offset / vec3(cascade.ww, uShadowHalfDepth) * 0.5 + 0.5;
    at.x = (at.x + tile) / float(CASCADES);
    float lit = Tap(at, vec2(0.2, 0.73)) + Tap(at, vec2(0.53, -0.53)) + Tap(at, vec2(-0.73, -0.2));
    return mix(lit / 3.0, 1.0, fade);
}
#endif
)";

SunShadows::SunShadows() : m_DepthProgram(kDepthVertexShader, "void main() {}") {}

void SunShadows::Draw(const RenderFrame& frame, MeshBuffers& meshes) {
    const int resolution = Clamp(frame.ShadowResolution, 128, 2048);
    PlaceCascades(frame, resolution);
    if (m_Cascades.empty()) return;

    const glm::ivec2 size{resolution * CascadeCount(), resolution};
    if (!m_Atlas || m_Atlas->Size() != size) m_Atlas.emplace(size, TextureTarget::Holds::Depth);
    m_Atlas->Begin();
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushes the stored depths away from the sun, against surfaces shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);
    m_DepthProgram.Use();
    for (int i = 0; i < CascadeCount(); ++i) {
        glViewport(i * resolution, 0, resolution, resolution);
        DrawCascade(m_Cascades[i], frame, meshes);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SunShadows::PlaceCascades(const RenderFrame& frame, int resolution) {
    m_Cascades.clear();
    // A sun without light casts nothing, whatever its alpha.
    if (frame.Day.Sun.WithAlpha(1) == Color::Black) return;

    m_ToSunSpace = Quaternion::LookRotation(-frame.Day.ToSun).Inverse();
    const Vector3 ahead = frame.Eye->Rotation * Vector3::Forward;
    for (float halfWidth = kFirstHalfWidth; CascadeCount() < Min(frame.ShadowCascades, kMaxCascades); halfWidth *= 3) {
        // Moving in whole texels keeps the edges of shadows from crawling.
        const float texel = 2 * halfWidth / float(resolution);
        // The first square has its centre 8.4 m ahead and a half width of 12 m, so it still covers
        // the eye itself.
        const glm::vec3 center = ToGlm(m_ToSunSpace * (frame.Eye->Position + ahead * halfWidth * 0.7f));
        m_Cascades.emplace_back(glm::round(center / texel) * texel, halfWidth);
    }
}

void SunShadows::DrawCascade(glm::vec4 cascade, const RenderFrame& frame, MeshBuffers& meshes) {
    const Bounds volume{{cascade.x, cascade.y, cascade.z}, {cascade.w, cascade.w, kHalfDepth}};
    // The inverse takes the box to -1..1 on its axes, which the viewport then maps onto the tile.
    const glm::mat4 toCascade = glm::inverse(ToMatrix(volume.Center, Quaternion::Identity, volume.Extents));
    m_DepthProgram.Set("uToCascade", toCascade * ToMatrix(Vector3::Zero, m_ToSunSpace));
    for (const MeshDraw& draw : frame.Meshes) {
        if (!draw.CastsShadow) continue;
        // The bounds are taken to the sun's space, where the volume is upright.
        if (volume.Intersects(draw.WorldBounds.Transformed(Vector3::Zero, m_ToSunSpace, Vector3::One))) {
            meshes.Draw(draw, m_DepthProgram);
        }
    }
}

void SunShadows::Apply(ShaderProgram& program) const {
    if (m_Cascades.empty()) return;
    m_Atlas->Image().Bind();
    // uShadowTexel comes from the atlas's height, the resolution of one tile; its width spans all
    // the tiles.
    program.Set("uToSunSpace", glm::mat3(ToMatrix(Vector3::Zero, m_ToSunSpace)))
        .Set("uCascades", m_Cascades.data(), CascadeCount())
        .Set("uShadowTexel", 1 / float(m_Atlas->Size().y))
        .Set("uShadowHalfDepth", kHalfDepth);
}

}  // namespace platform
