/*
 * Turns the laid-out canvases into a flat list of screen quads, back to front. Each graphic paints
 * its own tint and content, then gets the alpha, projected corners and mask that come from its
 * surroundings. Graphics that would be invisible or cannot be projected are left out.
 */
#include "platform/ui/DrawList.h"

#include "platform/ui/GraphicWalk.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

/// A text is scaled and turned as its rectangle is, which one without width or height could not tell.
Rect WithSomeExtent(Rect rect) {
    // Half a unit on both sides turns a zero width or height into 1; other extents stay unchanged.
    const Vector2 padding{rect.width == 0 ? 0.5f : 0, rect.height == 0 ? 0.5f : 0};
    return Rect::FromMinMax(rect.Min() - padding, rect.Max() + padding);
}

/// None when a corner lies behind the camera.
std::optional<DrawQuad> Project(const SceneObject& object, const CanvasCamera* camera, bool isText = false) {
    const Rect rect = isText ? WithSomeExtent(LocalRectOf(object)) : LocalRectOf(object);
    DrawQuad quad{WorldCornersOf(object, rect), rect.Size()};
    for (Vector3& corner : quad.Corners) {
        corner = camera ? camera->WorldToScreenPoint(corner) : corner.WithZ(0);
        // One bad corner rejects the whole quad. The depth test needs a camera, since overlay
        // corners have a z of 0.
        if (!corner.IsFinite() || (camera && corner.z <= 0)) return std::nullopt;
    }
    return quad;
}

void Append(DrawList& list, const Graphic& graphic, const GraphicContext& context, const CanvasCamera* camera) {
    DrawItem item;
    graphic.Paint(item);
    item.Tint.a *= context.Alpha;
    // Written as a negation so that a NaN alpha is dropped too.
    if (!(item.Tint.a > 0)) return;
    const std::optional<DrawQuad> quad =
        Project(graphic.Owner(), camera, std::holds_alternative<DrawText>(item.Content));
    if (!quad) return;
    item.Quad = *quad;

    const StencilComparison comparison = graphic.RenderingMaterial().StencilComp;
    if (context.MaskImage && comparison != StencilComparison::Always) {
        // A mask that cannot be projected becomes an empty quad; leaving it out would show the
        // item unmasked.
        item.Mask = DrawMask{Project(context.MaskImage->Owner(), camera).value_or(DrawQuad{}),
                             context.MaskImage->Outline(), comparison == StencilComparison::NotEqual};
    }
    list.push_back(item);
}

}  // namespace

void BuildDrawList(DrawList& list) {
    list.clear();
    // Layout comes first because the corners are read from the rectangles it places.
    Canvas::LayOutAll();
    for (const Ref<Canvas>& canvas : Canvas::InDrawOrder()) {
        const CanvasCamera* camera = canvas->EventCamera();
        // Without a camera, Project would take world positions for pixels.
        if (canvas->Mode == CanvasMode::WorldSpace && !camera) continue;
        ForEachGraphic(canvas->Owner(),
                       [&](const Graphic& graphic, GraphicContext context) { Append(list, graphic, context, camera); });
    }
}

}  // namespace platform
