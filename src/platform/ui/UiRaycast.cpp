/*
 * Walks the canvases in draw order and the graphics of each, and collects those that the screen
 * point hits and that their mask lets through. The pointer code takes the last result as the
 * topmost, so the walk has to keep to the drawing order.
 */
#include "platform/ui/UiRaycast.h"

#include "platform/ui/GraphicWalk.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

std::optional<Vector3> Hit(const SceneObject& object, Vector2 screenPoint, const CanvasCamera* camera) {
    const Vector3 scale = object.WorldScale();
    // A rectangle flattened to nothing cannot be hit, and its transform has no inverse to take the
    // point back with.
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    const std::optional<Vector3> world = ScreenPointOnPlaneOf(object, screenPoint, camera);
    return world && LocalRectOf(object).Contains(object.InverseTransformPoint(*world).XY()) ? world : std::nullopt;
}

bool PassesMask(const Graphic& graphic, const Image* mask, Vector2 screenPoint, const CanvasCamera* camera) {
    const StencilComparison comparison = graphic.RenderingMaterial().StencilComp;
    if (!mask || comparison == StencilComparison::Always) return true;
    // With Equal the graphic shows inside the mask, so the point must hit the mask too; with
    // another comparison it must miss it.
    return Hit(mask->Owner(), screenPoint, camera).has_value() == (comparison == StencilComparison::Equal);
}

}  // namespace

void RaycastUi(Vector2 screenPoint, std::vector<UiRaycastResult>& results) {
    results.clear();
    for (const Ref<Canvas>& canvas : Canvas::InDrawOrder()) {
        const CanvasCamera* camera = canvas->EventCamera();
        if (!canvas->CastsRays || (canvas->Mode == CanvasMode::WorldSpace && !camera)) continue;
        int depth = 0;
        ForEachGraphic(canvas->Owner(), [&](const Graphic& graphic, GraphicContext context) {
            // Counted before the filters, so that depth is a graphic's place among all those
            // walked, not among the hits.
            ++depth;
            if (!graphic.RaycastTarget || !context.BlocksRaycasts) return;
            const std::optional<Vector3> point = Hit(graphic.Owner(), screenPoint, camera);
            if (!point || !PassesMask(graphic, context.MaskImage, screenPoint, camera)) return;
            const float distance = camera ? Distance(camera->ScreenPointToRay(screenPoint).Origin, *point) : 0;
            results.push_back({graphic.Owner(), canvas, depth, distance, int(results.size())});
        });
    }
}

}  // namespace platform
