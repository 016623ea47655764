#pragma once

#include "game/Module.h"
#include "platform/ui/Graphic.h"

namespace game {

/// An image that shows everywhere but inside the mask above it.
class CutOutMaskUi final : public Image {
public:
    GraphicMaterial RenderingMaterial() const override {
        GraphicMaterial material = Image::RenderingMaterial();
        material.StencilComp = StencilComparison::NotEqual;
        return material;
    }
};

}  // namespace game
