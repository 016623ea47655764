/*
 * Mirrors meshes into GPU buffers, keyed by mesh id, and draws ranges of their triangles with a
 * program that is already in use. Draw uploads when the version it is handed differs from the
 * stored one; KeepOnly marks the uploads that a list of draws still names and frees the rest.
 */
#include "platform/host/MeshBuffers.h"

namespace platform {
namespace {

template <class Element>
void FillBuffer(GLenum kind, GLuint buffer, const std::vector<Element>& elements) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), GL_STATIC_DRAW);
}

}  // namespace

void MeshBuffers::Draw(const MeshDraw& draw, ShaderProgram& program) {
    Upload& upload = m_Uploads[draw.MeshId];
    glBindVertexArray(upload.Layout);
    // A new entry has no version, which differs from any number, so its first draw uploads.
    if (std::exchange(upload.Version, draw.MeshVersion) != draw.MeshVersion) {
        FillBuffer(GL_ARRAY_BUFFER, upload.Positions, draw.Data->Vertices);
        SetAttribute(0, 3, sizeof(Vector3), 0);
        FillBuffer(GL_ARRAY_BUFFER, upload.Normals, draw.Data->Normals);
        SetAttribute(1, 3, sizeof(Vector3), 0);
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, upload.Indices, draw.Data->Triangles);
    }

    // An odd number of negative scales turns the winding round: (-1, 1, 1) gives -1, so
    // counter-clockwise becomes the front.
    const bool mirrored = draw.Scale.x * draw.Scale.y * draw.Scale.z < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    program.Set("uModel", ToMatrix(draw.Position, draw.Rotation, draw.Scale));
    glDrawElements(GL_TRIANGLES, draw.TriangleCount * 3, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(sizeof(int) * 3 * draw.FirstTriangle));
}

void MeshBuffers::KeepOnly(const std::vector<MeshDraw>& draws) {
    for (const MeshDraw& draw : draws) {
        if (const auto upload = m_Uploads.find(draw.MeshId); upload != m_Uploads.end()) upload->second.Used = true;
    }
    DropUnused(m_Uploads);
}

}  // namespace platform
