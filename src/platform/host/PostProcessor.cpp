/*
 * Turns the image of the world into the final picture with full-screen passes. With bloom,
 * DrawGlow extracts the bright parts into a small image and blurs that along x, then along y; the
 * last pass smooths edges and adds the glow. Draw binds the glow after those passes, because they
 * may replace its texture.
 */
#include "platform/host/PostProcessor.h"

namespace platform {
namespace {

/// The glow is worked out at this height whatever the screen's, which makes it cheap and equally wide everywhere.
constexpr int kGlowHeight = 144;
constexpr float kGlowPerBloom = 3;

constexpr const char* kFilterCode = R"(
uniform sampler2D uImage;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;

vec4 At(vec2 steps) { return texture(uImage, vUv + steps * uStep); }
float Brightness(vec4 color) { return dot(color.rgb, vec3(0.3, 0.5, 0.2)); }
)";

// White has a brightness of 1, so it passes on a quarter of itself even with an alpha of 0; a
// pixel below 0.75 adds glow just by its alpha.
constexpr const char* kExtractShader = R"(
vec4 Glow(float x, float y) {
    vec4 pixel = At(vec2(x, y));
    return pixel * max(pixel.a, Brightness(pixel) - 0.75);
}
void main() { oColor = (Glow(-1.0, -1.0) + Glow(1.0, -1.0) + Glow(-1.0, 1.0) + Glow(1.0, 1.0)) * 0.25; })";

// A bell curve 13 texels wide; each linear sample between two texels stands for both.
constexpr const char* kBlurShader = R"(
vec4 Pair(float steps) { return At(vec2(-steps)) + At(vec2(steps)); }
void main() { oColor = At(vec2(0.0)) * 0.16 + Pair(1.44) * 0.262 + Pair(3.37) * 0.124 + Pair(5.3) * 0.034; })";

// With gx and gy as the brightness gradient, rising is gx + gy and falling is gx - gy, so `along`
// is (-2gy, 2gx), at right angles to it. The 0.02 avoids a division by zero and shrinks the step
// where the picture is flat.
constexpr const char* kComposeShader = R"(
#define BLOOM OPTION_A
uniform sampler2D uGlow;
uniform float uGlowStrength;

void main() {
    // Blurring along an edge, never across it, evens out its stairs and leaves it sharp.
    float rising = Brightness(At(vec2(0.5, 0.5)) - At(vec2(-0.5, -0.5)));
    float falling = Brightness(At(vec2(0.5, -0.5)) - At(vec2(-0.5, 0.5)));
    vec2 along = vec2(falling - rising, rising + falling);
    along *= 0.8 / (max(abs(along.x), abs(along.y)) + 0.02);
    oColor = (At(along) + At(-along)) * 0.5;
#if BLOOM
    // Added like light on a screen: it brightens the dark most, and never burns out to white.
    oColor += min(texture(uGlow, vUv) * uGlowStrength, 1.0) * (1.0 - oColor);
#endif
    oColor.a = 1.0;
})";

void Filter(ShaderProgram& program, const GlTexture& image, glm::vec2 stepInTexels, const RenderTarget& target) {
    target.Begin();
    image.Bind();
    program.Use().Set("uStep", stepInTexels / glm::vec2(image.Size()));
    DrawFullScreen();
}

}  // namespace

PostProcessor::PostProcessor()
    : m_Extract(kFullScreenVertexShader, std::string(kFilterCode) + kExtractShader),
      m_Blur(kFullScreenVertexShader, std::string(kFilterCode) + kBlurShader),
      m_Compose(kFullScreenVertexShader, std::string(kFilterCode) + kComposeShader) {}

void PostProcessor::Draw(const GlTexture& world, float bloom, const RenderTarget& target) {
    if (bloom > 0) {
        DrawGlow(world);
        m_Glow->Image().Bind(1);
    }
    Filter(m_Compose.Use(bloom > 0).Set("uGlow", 1).Set("uGlowStrength", bloom * kGlowPerBloom), world, {1, 1}, target);
}

void PostProcessor::DrawGlow(const GlTexture& world) {
    const glm::ivec2 size{Clamp(kGlowHeight * world.Size().x / world.Size().y, 1, 1024), kGlowHeight};
    if (!m_Glow || m_Glow->Size() != size) {
        m_Glow.emplace(size, TextureTarget::Holds::Colors);
        m_Scratch.emplace(size, TextureTarget::Holds::Colors);
    }
    // A world of 1920 by 1080 gets a glow of 256 by 144, so one glow texel spans 7.5 world texels.
    // A quarter of that, 1.875, puts the four samples in the middles of its quarters.
    Filter(m_Extract, world, glm::vec2(world.Size()) / glm::vec2(size) / 4.0f, *m_Glow);
    // A pass cannot sample the texture it draws into, hence the scratch image; the result ends up
    // back in m_Glow.
    Filter(m_Blur, m_Glow->Image(), {1, 0}, *m_Scratch);
    Filter(m_Blur, m_Scratch->Image(), {0, 1}, *m_Glow);
}

}  // namespace platform
