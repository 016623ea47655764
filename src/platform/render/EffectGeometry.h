#pragma once

#include "platform/render/RenderFrame.h"

namespace platform {

/// Turns the trails and the particles in the eye's sight into triangles, back to front.
void AddEffectGeometry(std::vector<EffectVertex>& vertices, const View& eye, const Daylight& day);

}  // namespace platform
