#pragma once

#include "platform/host/PostProcessor.h"
#include "platform/host/UiPainter.h"
#include "platform/host/WorldPainter.h"

namespace platform {

/// Draws whole frames with the current OpenGL context: the world at the render scale, then the UI at full size.
class Painter {
public:
    void Draw(const RenderFrame& frame, const DrawList& ui, const RenderTarget& target);

private:
    void DrawWorld(const RenderFrame& frame, const RenderTarget& target);

    WorldPainter m_World;
    PostProcessor m_PostProcessor;
    UiPainter m_Ui;
    std::optional<TextureTarget> m_WorldImage;
};

}  // namespace platform
