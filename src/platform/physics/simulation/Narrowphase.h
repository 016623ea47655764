#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/simulation/PhysicsBody.h"

class btCollisionAlgorithm;
class btPersistentManifold;

namespace platform {

/// What a step found out about two shapes. The vectors are those of `First`: they point into it.
struct PairEvent {
    enum class Phase { Begin, Stay, End };

    Phase When = Phase::Begin;
    bool IsTrigger = false;
    const PhysicsShape* First = nullptr;
    const PhysicsShape* Second = nullptr;
    int FirstPoint = 0;  // in `Narrowphase::Points`
    int PointCount = 0;
    Vector3 Impulse;
    Vector3 RelativeVelocity;
};

/// Tests shapes against each other, and remembers from step to step which of them touch.
class Narrowphase {
public:
    Narrowphase();
    ~Narrowphase();

    /// Names two shapes whose boxes overlap in this step; only `b` may be a surface. Naming them twice is harmless.
    void Propose(PhysicsShape& a, PhysicsShape& b);
    /// Finds the contact points of the proposed pairs and forgets those of all others.
    void Collide();
    std::span<btPersistentManifold*> Manifolds();
    /// Call once the contacts are solved, before the bodies move.
    void Report();

    std::span<const PairEvent> Events() const { return m_Events; }
    std::span<const ShapeContact> Points() const { return m_Points; }

    /// Call before a shape changes its geometry or its body. What it touched still counts as touched.
    void DropPoints(const PhysicsShape& shape);
    /// Call before a shape goes. Its pairs end without an event.
    void DropPairs(const PhysicsShape& shape);

    /// The deepest overlap of a convex shape with another shape.
    std::optional<ShapeContact> Penetration(const PhysicsShape& convex, const PhysicsShape& other);
    bool OverlapsSphere(Vector3 center, float radius, const PhysicsShape& shape);
    /// Misses a shape that the sphere overlaps at its start.
    std::optional<SurfaceHit> SweepSphere(const Ray& ray, float length, float radius, const PhysicsShape& shape);

private:
    struct Pair {
        std::uint64_t Key = 0;
        PhysicsShape* First = nullptr;
        PhysicsShape* Second = nullptr;  // a surface is always the second
        btCollisionAlgorithm* Algorithm = nullptr;
        btPersistentManifold* Manifold = nullptr;  // the algorithm's; against a surface, the pair's own
        bool IsNear = true;
        bool Overlaps = false;  // for a pair with a trigger
        bool WasTouching = false;

        bool IsTrigger() const { return First->IsTrigger || Second->IsTrigger; }
        bool Has(const PhysicsShape& shape) const { return First == &shape || Second == &shape; }
    };
    struct Library;

    void MergeProposals();
    void FindPoints(Pair& pair);
    void FindPointsOnSurface(const PhysicsShape& convex, const PhysicsShape& surface);
    bool IsTouching(const Pair& pair) const;
    void DescribeContact(const Pair& pair, PairEvent& event);
    void Release(Pair& pair);

    std::unique_ptr<Library> m_Library;
    std::vector<Pair> m_Pairs;  // sorted by key
    std::vector<Pair> m_Proposals;
    std::vector<btPersistentManifold*> m_Manifolds;
    std::vector<PairEvent> m_Events;
    std::vector<ShapeContact> m_Points;
    std::vector<ShapeContact> m_SurfacePoints;
};

}  // namespace platform
