#pragma once

#include "platform/core/Geometry.h"
#include "platform/host/TextTextures.h"
#include "platform/ui/DrawList.h"

namespace platform {

/// Draws the UI over the world. Shapes are distance functions, so their edges are smooth at any size.
class UiPainter {
public:
    UiPainter();

    void Draw(const DrawList& list, const RenderTarget& target);

private:
    void DrawContent(const DrawItem& item, const DrawShape& shape);
    void DrawContent(const DrawItem& item, const DrawText& text);
    /// Sets up all but what belongs to the item's own shape or text.
    ShaderProgram& UseProgram(const DrawItem& item, int shape, Fill fill);

    ShaderVariants m_Programs;
    TextTextures m_Texts;
    glm::vec2 m_ScreenSize{};
};

}  // namespace platform
