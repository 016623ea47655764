/*
 * Carries points, poses, rays and boxes between a frame and its surroundings: outward it turns and
 * then shifts, inward it shifts back and then turns back.
 */
#pragma once

#include "platform/core/Geometry.h"

namespace platform {

/// A place and a rotation. The simulation knows no scale: it is baked into the shapes.
struct RigidPose {
    Vector3 Position;
    Quaternion Rotation;

    constexpr Vector3 ToWorld(Vector3 point) const { return Position + Rotation * point; }
    constexpr Vector3 ToLocal(Vector3 point) const { return Rotation.Inverse() * (point - Position); }
    constexpr RigidPose ToWorld(const RigidPose& pose) const {
        return {ToWorld(pose.Position), Rotation * pose.Rotation};
    }
    constexpr RigidPose ToLocal(const RigidPose& pose) const {
        return {ToLocal(pose.Position), Rotation.Inverse() * pose.Rotation};
    }
    // The direction is only turned, so a unit direction stays one and distances along the ray
    // agree in both frames.
    constexpr Ray ToLocal(const Ray& ray) const { return {ToLocal(ray.Origin), Rotation.Inverse() * ray.Direction}; }
    Bounds ToWorld(const Bounds& box) const { return box.Transformed(Position, Rotation, Vector3::One); }
    Bounds ToLocal(const Bounds& box) const {
        return Bounds{box.Center - Position, box.Extents}.Transformed({}, Rotation.Inverse(), Vector3::One);
    }
    bool IsFinite() const { return Position.IsFinite() && Rotation.IsFinite(); }

    // Exact comparison, by which Simulation::Move tells whether a body must be placed again.
    constexpr bool operator==(const RigidPose&) const = default;
};

}  // namespace platform
