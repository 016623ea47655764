#pragma once

#include "perception/Scratch.h"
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
class RayHits {
public:
    static constexpr std::size_t kUsualCapacity = 32;

    RayHits(const RayPath& path, QueryFilter filter, std::size_t capacity = kUsualCapacity) {
        if (m_Buffer.size() < capacity) m_Buffer.resize(capacity);
        m_Hits = Physics::RaycastAll(path.Line, path.Length, std::span(m_Buffer).first(capacity), filter);
    }

    auto begin() const { return m_Hits.begin(); }
    auto end() const { return m_Hits.end(); }

private:
    Scratch<RayHit> m_Buffer;
    std::span<RayHit> m_Hits;
};

/// Whether the collider is on the object or below it.
inline bool BelongsTo(const RayHit& hit, const SceneObject& object) {
    return hit.Collider->Owner().IsWithin(object);
}

}  // namespace perception
