#pragma once

#include <span>
#include <vector>

#include "platform/physics/simulation/Broadphase.h"
#include "platform/physics/simulation/ConstraintSolver.h"
#include "platform/physics/simulation/LayerMatrix.h"
#include "platform/physics/simulation/Narrowphase.h"
#include "platform/physics/simulation/WheelSystem.h"

namespace platform {

inline constexpr Vector3 kGravity{0, -9.81f, 0};  // m/s²

/// Steps bodies, shapes, wheels and joints, none of which it owns. It knows nothing of scenes and calls nobody back.
///
/// Bullet finds and solves the contacts and joints. The state of the bodies is ours, so that a pose reads back exactly
/// as it was written, every collider has its own layer, and a car that touches nothing never goes through Bullet.
class Simulation {
public:
    LayerMatrix Layers;

    /// Only kinematic and dynamic bodies are added; a static one is known through its shape.
    void Add(PhysicsBody& body);
    /// Its shapes must have been detached.
    void Remove(PhysicsBody& body);

    /// Attaching and detaching leave the shape's pairs as they are, so a contact goes on while a collider is rebuilt.
    void Attach(PhysicsShape& shape, PhysicsBody& body);
    void Detach(PhysicsShape& shape);
    /// Call when a body has been put somewhere else.
    void Place(PhysicsBody& body) { m_Broadphase.Place(body); }
    /// Call when one of a body's shapes has moved within it.
    void Reshape(PhysicsBody& body);

    void Step(std::span<PhysicsJoint> joints, float step);

    const Broadphase& Tree() const { return m_Broadphase; }
    Narrowphase& Pairs() { return m_Narrowphase; }

private:
    void PrepareJoints(std::span<PhysicsJoint> joints, float step);
    void ProposePairs(PhysicsBody& body);
    bool CanMeet(const PhysicsShape& own, const PhysicsShape& other) const;
    void Move(PhysicsBody& body, float step);
    Vector3 StopShortOfWalls(const PhysicsBody& body, Vector3 shift);

    std::vector<PhysicsBody*> m_Bodies;
    std::vector<PhysicsShape*> m_Nearby;
    Broadphase m_Broadphase;
    Narrowphase m_Narrowphase;
    ConstraintSolver m_Constraints;
    WheelSystem m_Wheels{m_Broadphase, Layers};
};

}  // namespace platform
