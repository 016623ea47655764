#pragma once

#include <unordered_map>

#include "platform/host/Gl.h"
#include "platform/render/RenderFrame.h"

namespace platform {

/// The uploaded copies of meshes. Shaders get positions at location 0 and normals at 1.
class MeshBuffers {
public:
    /// Uploads the mesh if it is new or has changed, sets `uModel` and draws.
    void Draw(const MeshDraw& draw, ShaderProgram& program);
    /// Frees the meshes that have left the scene.
    void KeepOnly(const std::vector<MeshDraw>& draws);

private:
    struct Upload {
        GlVertexArray Layout;
        GlBuffer Positions, Normals, Indices;
        std::optional<int> Version;
        bool Used = false;
    };

    std::unordered_map<std::int64_t, Upload> m_Uploads;
};

}  // namespace platform
