#pragma once

#include "platform/scene/SceneObject.h"
#include "vehicles/Module.h"

namespace vehicles {

/// How full a gauge is that reads `value` of `full`; one without a scale stays at 0.
constexpr float ShareOf(float value, float full) {
    return full == 0 ? 0 : value / full;
}

/// Turns a needle, if there is one, about its z axis to `share` (0..1) of the way between two angles.
inline void PointNeedle(Ref<SceneObject> needle, float zeroAngle, float fullAngle, float share) {
    if (needle) needle->SetLocalRotation(Quaternion::AngleAxis(Lerp(zeroAngle, fullAngle, share), Vector3::Forward));
}

}  // namespace vehicles
