#pragma once

#include <optional>

#include "platform/host/Gl.h"

namespace platform {

/// Brings the picture of the world to the screen: stretched to its size, with smoothed edges and with bloom,
/// which lets what glows, or is nearly white, bleed into its surroundings.
class PostProcessor {
public:
    PostProcessor();

    /// The alpha of `world` is its glow.
    void Draw(const GlTexture& world, float bloom, const RenderTarget& target);

private:
    void DrawGlow(const GlTexture& world);

    ShaderProgram m_Extract;
    ShaderProgram m_Blur;
    ShaderVariants m_Compose;
    std::optional<TextureTarget> m_Glow;
    std::optional<TextureTarget> m_Scratch;
};

}  // namespace platform
