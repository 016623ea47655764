/*
 * Wraps textures, render targets and shader programs of OpenGL ES 3 in small classes, and turns a
 * failed compile or link into a `HostError`. Nearly every call acts on what is bound in the
 * current context, so the order matters: a target is begun and a program put to use before
 * uniforms are set and anything is drawn.
 */
#include "platform/host/Gl.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/host/HostError.h"

namespace platform {
namespace {

// Shaders and programs are queried by functions of the same signature, so the caller passes the
// matching pair. A log longer than the buffer is cut short.
void RequireSuccess(GLuint object, GLenum step, PFNGLGETSHADERIVPROC getStatus, PFNGLGETSHADERINFOLOGPROC getLog) {
    GLint succeeded = 0;
    getStatus(object, step, &succeeded);
    if (succeeded) return;
    char message[1024] = "";
    getLog(object, sizeof message, nullptr, message);
    throw HostError(std::string("The graphics driver refuses a shader: ") + message);
}

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    // The version line has to come first in a shader, so it is a part of its own, ahead of the
    // source and any options in it.
    const char* const parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on with the program
    // The status can still be read after the delete, because the program holds the shader.
    RequireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

glm::mat4 ToMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    // This constructor of glm takes w first.
    const glm::mat3 axes = glm::mat3_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    // Scaling the columns applies the scale before the rotation, and the position comes last. With
    // scale 2 on x, no rotation and position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
    return {glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0), glm::vec4(axes[2] * scale.z, 0),
            glm::vec4(ToGlm(position), 1)};
}

GlTexture::GlTexture(glm::ivec2 size, GLenum format) : m_Size(size) {
    Bind();
    // The storage is fixed from here on, with a single mipmap level.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, *this);
}

void RenderTarget::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    // The viewport belongs to the context, not to the framebuffer, so each change of target sets
    // it anew.
    glViewport(0, 0, m_Size.x, m_Size.y);
}

TextureTarget::TextureTarget(glm::ivec2 size, Holds holds)
    : RenderTarget(0, size), m_Image(size, holds == Holds::Depth ? GL_DEPTH_COMPONENT32F : GL_RGBA8) {
    // The base starts with framebuffer 0 and takes the real name here, before `Begin` binds it.
    m_Framebuffer = m_Name;
    Begin();
    glFramebufferTexture2D(GL_FRAMEBUFFER, holds == Holds::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, m_Image, 0);
    // Sampling then gives the result of a depth comparison instead of the depth. The call reaches
    // `m_Image` because its constructor left it bound.
    if (holds == Holds::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    if (holds == Holds::ColorsWithDepthTest) {
        // This depth is only tested against while drawing and never sampled, so a renderbuffer is
        // enough.
        glBindRenderbuffer(GL_RENDERBUFFER, m_DepthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_DepthBuffer);
    }
}

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource)
    : m_Name(glCreateProgram()) {
    AttachShader(m_Name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(m_Name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_Name);
    RequireSuccess(m_Name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(m_Name);
}

// Comes before `Set`, since uniforms go to the program in use; returning the program lets the
// calls be chained.
ShaderProgram& ShaderProgram::Use() {
    glUseProgram(m_Name);
    return *this;
}

GLint ShaderProgram::Locate(const char* name) {
    const auto [entry, isNew] = m_Uniforms.try_emplace(name);
    // Asked of the driver once per name. A name the program lacks is kept as -1, which GL ignores
    // when it is set.
    if (isNew) entry->second = glGetUniformLocation(m_Name, name);
    return entry->second;
}

ShaderProgram& ShaderProgram::Set(const char* name, int value) {
    glUniform1i(Locate(name), value);
    return *this;
}

ShaderProgram& ShaderProgram::Set(const char* name, float value) {
    glUniform1f(Locate(name), value);
    return *this;
}

ShaderProgram& ShaderProgram::Set(const char* name, glm::vec2 value) {
    glUniform2f(Locate(name), value.x, value.y);
    return *this;
}

ShaderProgram& ShaderProgram::Set(const char* name, glm::vec3 value) {
    glUniform3f(Locate(name), value.x, value.y, value.z);
    return *this;
}

ShaderProgram& ShaderProgram::Set(const char* name, glm::vec4 value) {
    return Set(name, &value, 1);
}

ShaderProgram& ShaderProgram::Set(const char* name, const glm::mat3& value) {
    // glm stores matrices column by column, as GL expects, so nothing is transposed.
    glUniformMatrix3fv(Locate(name), 1, GL_FALSE, &value[0].x);
    return *this;
}

ShaderProgram& ShaderProgram::Set(const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
    return *this;
}

ShaderProgram& ShaderProgram::Set(const char* name, const glm::vec4* values, int count) {
    glUniform4fv(Locate(name), count, &values->x);
    return *this;
}

ShaderProgram& ShaderVariants::Use(int a, int b, int c, int d) {
    auto variant = m_Variants.find({a, b, c, d});
    if (variant == m_Variants.end()) {
        std::string options;
        // Use(1, 0, 2, 0) puts `#define OPTION_A 1` up to `#define OPTION_D 0` before both
        // sources. Each combination is compiled when it is first used, then kept.
        for (char letter = 'A'; const int value : {a, b, c, d}) {
            options += std::string("#define OPTION_") + letter++ + ' ' + std::to_string(value) + '\n';
        }
        variant = m_Variants.try_emplace({a, b, c, d}, options + m_VertexSource, options + m_FragmentSource).first;
    }
    return variant->second.Use();
}

// The vertex number alone gives the corner: 0 to 3 become (0, 0), (1, 0), (0, 1) and (1, 1),
// stretched to -1..1. The depth of 1 is the far end.
const char* const kFullScreenVertexShader = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
})";

void DrawFullScreen() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Works on the vertex array and buffer bound at the time; `stride` and `offset` are in bytes, and
// GL takes the offset in the guise of a pointer.
void SetAttribute(int location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace platform
