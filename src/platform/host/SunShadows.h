#pragma once

#include "platform/host/MeshBuffers.h"

namespace platform {

/// The sun's depth maps: nested squares ahead of the eye, each three times as wide as the last, side by side in
/// one texture. More cascades reach farther; a higher resolution is sharper.
class SunShadows {
public:
    static constexpr int kMaxCascades = 4;

    /// Shader code that defines `float Sunlight(vec3 position, vec3 normal)`, in the sun's space, given CASCADES.
    static const char* const kShaderCode;

    SunShadows();

    void Draw(const RenderFrame& frame, MeshBuffers& meshes);
    /// Sets the uniforms of the shader code, and `uToSunSpace`.
    void Apply(ShaderProgram& program) const;
    /// 0 while nothing casts shadows.
    int CascadeCount() const { return static_cast<int>(m_Cascades.size()); }

private:
    void PlaceCascades(const RenderFrame& frame, int resolution);
    void DrawCascade(glm::vec4 cascade, const RenderFrame& frame, MeshBuffers& meshes);

    ShaderProgram m_DepthProgram;
    std::optional<TextureTarget> m_Atlas;
    Quaternion m_ToSunSpace;
    std::vector<glm::vec4> m_Cascades;  // the centre in the sun's space, and half the width
};

}  // namespace platform
