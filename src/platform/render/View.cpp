/*
 * Turns a camera's pose and lens into six planes and tests boxes against them.
 */
#include "platform/render/View.h"

namespace platform {

Vector2 View::HalfSizeAtOneMetre() const {
    return Vector2{Aspect, 1} * std::tan(Clamp(FieldOfView, 1, 179) * kDegToRad / 2);
}

Frustum::Frustum(const View& view) {
    const Vector2 half = view.HalfSizeAtOneMetre();
    const auto side = [&view](Vector3 normal, float depth = 0) {
        return Plane::Through(view.Position + view.Rotation * Vector3{0, 0, depth}, view.Rotation * normal);
    };
    // With half.x = 1 the first normal is (1, 0, 1): its plane holds the points where x = -z, the
    // left edge, and the inside is positive.
    m_Sides = {side({1, 0, half.x}),
               side({-1, 0, half.x}),
               side({0, 1, half.y}),
               side({0, -1, half.y}),
               side(Vector3::Forward, view.NearClip),
               side(Vector3::Back, view.FarClip)};
}

bool Frustum::Touches(const Bounds& bounds) const {
    for (const Plane& side : m_Sides) {
        // The dot product is how far the box reaches along the normal, so only a box wholly behind
        // one plane is ruled out.
        if (side.SignedDistance(bounds.Center) < -Dot(Abs(side.Normal), bounds.Extents)) return false;
    }
    return true;
}

}  // namespace platform
