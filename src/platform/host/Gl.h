#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"

namespace platform {

inline glm::vec2 ToGlm(Vector2 vector) {
    return {vector.x, vector.y};
}
inline glm::vec3 ToGlm(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline glm::vec4 ToGlm(Color color) {
    return {color.r, color.g, color.b, color.a};
}
glm::mat4 ToMatrix(Vector3 position, Quaternion rotation, Vector3 scale = Vector3::One);

/// Owns one OpenGL object. The context must outlive it.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &m_Name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &m_Name); }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// A texture that is sampled linearly and clamped at its edges.
class GlTexture : public GlObject<glGenTextures, glDeleteTextures> {
public:
    /// Leaves the texture bound to unit 0.
    GlTexture(glm::ivec2 size, GLenum format);

    glm::ivec2 Size() const { return m_Size; }
    void Bind(int unit = 0) const;

private:
    glm::ivec2 m_Size;
};

/// Something to draw into: the window, or textures.
class RenderTarget {
public:
    void Begin() const;
    glm::ivec2 Size() const { return m_Size; }

    static RenderTarget OfWindow(glm::ivec2 size) { return {0, size}; }

protected:
    RenderTarget(GLuint framebuffer, glm::ivec2 size) : m_Framebuffer(framebuffer), m_Size(size) {}

    GLuint m_Framebuffer;

private:
    glm::ivec2 m_Size;
};

class TextureTarget : public RenderTarget {
public:
    enum class Holds { Colors, ColorsWithDepthTest, Depth };

    TextureTarget(glm::ivec2 size, Holds holds);

    const GlTexture& Image() const { return m_Image; }

private:
    GlObject<glGenFramebuffers, glDeleteFramebuffers> m_Name;
    GlObject<glGenRenderbuffers, glDeleteRenderbuffers> m_DepthBuffer;
    GlTexture m_Image;
};

/// A linked pair of shaders. Setting a uniform that they lack does nothing.
class ShaderProgram {
public:
    /// Throws with the compiler's message.
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    ShaderProgram& Use();
    /// For the program in use. `name` is a literal: its address is the key of a cache.
    ShaderProgram& Set(const char* name, int value);
    ShaderProgram& Set(const char* name, float value);
    ShaderProgram& Set(const char* name, glm::vec2 value);
    ShaderProgram& Set(const char* name, glm::vec3 value);
    ShaderProgram& Set(const char* name, glm::vec4 value);
    ShaderProgram& Set(const char* name, const glm::mat3& value);
    ShaderProgram& Set(const char* name, const glm::mat4& value);
    ShaderProgram& Set(const char* name, const glm::vec4* values, int count);

private:
    GLint Locate(const char* name);

    GLuint m_Name;
    std::map<const char*, GLint> m_Uniforms;
};

/// One source, compiled on demand for each choice of its constants OPTION_A to OPTION_D.
/// A software renderer pays for both sides of a branch, so whatever is the same for a whole draw is an option.
class ShaderVariants {
public:
    ShaderVariants(std::string vertexSource, std::string fragmentSource)
        : m_VertexSource(std::move(vertexSource)), m_FragmentSource(std::move(fragmentSource)) {}

    ShaderProgram& Use(int a, int b = 0, int c = 0, int d = 0);

private:
    std::string m_VertexSource;
    std::string m_FragmentSource;
    std::map<std::tuple<int, int, int, int>, ShaderProgram> m_Variants;
};

/// Covers the target at the far plane and hands `vUv`, in 0..1, to the fragment shader.
extern const char* const kFullScreenVertexShader;
void DrawFullScreen();

/// Points a shader input at floats in the bound array buffer.
void SetAttribute(int location, int floats, std::size_t stride, std::size_t offset);

/// Removes the entries of a map whose `Used` mark has not been set since the last call.
template <class Cache>
void DropUnused(Cache& cache) {
    for (auto entry = cache.begin(); entry != cache.end();) {
        entry = std::exchange(entry->second.Used, false) ? std::next(entry) : cache.erase(entry);
    }
}

}  // namespace platform
