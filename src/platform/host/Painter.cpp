/*
 * Renders the world into an image of its own size, has that stretched onto the target and lays the
 * UI over it, or over black when the frame has no eye.
 */
#include "platform/host/Painter.h"

namespace platform {

void Painter::Draw(const RenderFrame& frame, const DrawList& ui, const RenderTarget& target) {
    if (frame.Eye) {
        DrawWorld(frame, target);
    } else {
        target.Begin();
        glClearBufferfv(GL_COLOR, 0, &Color::Black.r);
    }
    m_Ui.Draw(ui, target);
}

void Painter::DrawWorld(const RenderFrame& frame, const RenderTarget& target) {
    // Rounded up: 1921 pixels at half scale give 961.
    const glm::ivec2 size = glm::ceil(glm::vec2(target.Size()) * Clamp(frame.RenderScale, 0.1f, 2));
    if (!m_WorldImage || m_WorldImage->Size() != size) {
        m_WorldImage.emplace(size, TextureTarget::Holds::ColorsWithDepthTest);
    }
    m_World.Draw(frame, *m_WorldImage);
    m_PostProcessor.Draw(m_WorldImage->Image(), frame.Bloom, target);
}

}  // namespace platform
