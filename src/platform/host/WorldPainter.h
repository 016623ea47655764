#pragma once

#include "platform/host/SunShadows.h"

namespace platform {

/// Draws the meshes, the sky and the effects of a frame.
class WorldPainter {
public:
    WorldPainter();

    /// The frame has an eye, and the target a depth buffer.
    void Draw(const RenderFrame& frame, const RenderTarget& target);

private:
    struct SortedDraw {
        float Distance;
        const MeshDraw* Draw;
    };

    void SortVisibleMeshes(const RenderFrame& frame);
    void DrawSurface(const MeshDraw& draw, const RenderFrame& frame);
    void DrawSky(const RenderFrame& frame);
    void DrawEffects(const RenderFrame& frame);
    /// Packs the lamps that matter most to a mesh, and gives the count to compile the shader for.
    int ChooseLamps(const MeshDraw& draw);
    void SetFrameUniforms(ShaderProgram& program, const RenderFrame& frame) const;

    MeshBuffers m_Meshes;
    SunShadows m_Shadows;
    ShaderVariants m_SurfacePrograms;
    ShaderProgram m_SkyProgram;
    ShaderProgram m_EffectProgram;
    GlVertexArray m_EffectLayout;
    GlBuffer m_EffectVertices;

    std::vector<SortedDraw> m_Opaque;       // near to far, so that hidden pixels are never shaded
    std::vector<SortedDraw> m_Transparent;  // far to near
    std::vector<LampDraw> m_Lamps;          // those in sight, near to far
    std::vector<glm::vec4> m_PackedLamps;
    std::vector<const ShaderProgram*> m_PreparedPrograms;  // those that have this frame's uniforms
};

}  // namespace platform
