#pragma once

#include <array>

#include "platform/core/Geometry.h"

namespace platform {

/// What a camera sees at one moment: its pose and its lens.
struct View {
    Vector3 Position;
    Quaternion Rotation;
    float FieldOfView = 60;  // degrees from the bottom edge to the top one
    float Aspect = 1;        // width over height
    float NearClip = 0.3f;   // m
    float FarClip = 1000;    // m

    /// Half the width and height of the picture, one metre in front of the eye.
    Vector2 HalfSizeAtOneMetre() const;
};

/// The volume that a view covers.
class Frustum {
public:
    explicit Frustum(const View& view);

    /// Errs toward yes for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Plane, 6> m_Sides;  // facing inward
};

}  // namespace platform
