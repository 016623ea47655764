#pragma once

#include <array>

#include "perception/Module.h"
#include "platform/physics/Physics.h"

namespace perception {

/// The straight way that sight, light, noise or scent takes.
struct RayPath {
    /// It stops just short, so that a surface on which the far end lies is not in the way.
    static RayPath Between(Vector3 from, Vector3 to) {
        constexpr float kClearance = 0.005f;  // m
        return {{from, (to - from).Normalized()}, Max(Distance(from, to) - kClearance, 0)};
    }

    RayHit First(QueryFilter filter) const { return Physics::Raycast(Line, Length, filter); }

    Ray Line;
    float Length = kInfinity;  // m
};

/// What lies on a path, nearest first. More rays may be cast while these hits are being walked.
template <std::size_t kCapacity = 32>
class RayHits {
public:
    RayHits(const RayPath& path, QueryFilter filter)
        : m_Count(Physics::RaycastAll(path.Line, path.Length, m_Buffer, filter).size()) {}

    auto begin() const { return m_Buffer.begin(); }
    auto end() const { return m_Buffer.begin() + m_Count; }

private:
    std::array<RayHit, kCapacity> m_Buffer;
    std::size_t m_Count;
};

/// Whether the collider is on the object or below it.
inline bool BelongsTo(const RayHit& hit, const SceneObject& object) {
    return hit.Collider->Owner().IsWithin(object);
}

}  // namespace perception
