#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// What the groups and masks above a graphic do to it.
struct GraphicContext {
    float Alpha = 1;
    bool BlocksRaycasts = true;
    const Image* MaskImage = nullptr;
};

/// Calls `visit(Graphic&, GraphicContext)` for the running graphics on and below the object, back to front.
template <class Visit>
void ForEachGraphic(const SceneObject& object, const Visit& visit, GraphicContext context = {}) {
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    if (!object.IsActiveSelf() || (canvas && !canvas->IsEnabled())) return;
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        context.Alpha *= Clamp01(group->Alpha);
        context.BlocksRaycasts &= group->BlocksRaycasts;
    }

    const Ref<Mask> mask = object.GetComponent<Mask>();
    const Image* maskImage = mask && mask->IsEnabled() ? object.GetComponent<Image>().Get() : nullptr;
    object.ForEachComponent<Graphic>([&](Graphic& graphic) {
        if (graphic.IsEnabled() && (&graphic != maskImage || mask->ShowsImage)) visit(graphic, context);
    });
    if (maskImage) context.MaskImage = maskImage;
    object.ForEachChild([&](const SceneObject& child) { ForEachGraphic(child, visit, context); });
}

}  // namespace platform
