#pragma once

#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/simulation/Simulation.h"

namespace platform {

class WheelCollider;

/// Joins the scene to the simulation: it keeps the two in step and hands out contacts. For this folder only; the game
/// talks to the components and to `Physics`.
class PhysicsWorld {
public:
    PhysicsWorld();

    /// The simulation as it stands, for a component that is bringing itself up to date.
    Simulation& State() { return m_Simulation; }
    /// The simulation with every marked change taken in.
    Simulation& Current();
    /// Scratch space for what a query finds; no game code may run while it is in use.
    std::vector<PhysicsShape*>& Found() { return m_Found; }
    std::uint32_t NewShapeId() { return ++m_LastShapeId; }

    void NoteChange(PhysicsComponent& component) { m_Changed.emplace_back(component); }
    void NoteHierarchyChange() { m_BodiesAreSorted = false; }
    /// Gives every object its body's own pose again, if frames have shown it between steps.
    void EndInterpolation();

    // The running components, which add and remove themselves.
    std::vector<Rigidbody*> Bodies;
    std::vector<WheelCollider*> Wheels;
    std::vector<Joint*> Joints;

private:
    /// A `PairEvent` that stays safe while listeners destroy and rebuild what it is about.
    struct Notice {
        PairEvent Event;
        Ref<Collider> First, Second;
    };

    void Step();
    void Interpolate();
    /// Drops the bodies that have been destroyed, and puts those above others first.
    void TidyBodies();
    void GatherJoints();
    void CollectNotices();
    void Deliver(const PairEvent& event, Collider& own, Collider& other, float sign);
    void BreakJoints();

    Simulation m_Simulation;
    std::vector<Ref<PhysicsComponent>> m_Changed;
    std::vector<PhysicsShape*> m_Found;
    std::vector<PhysicsJoint> m_JointStates;
    std::vector<Ref<Joint>> m_JointOwners;  // one for each of the states
    std::vector<Notice> m_Notices;
    std::uint32_t m_LastShapeId = 0;
    bool m_BodiesAreSorted = true;
    bool m_IsBetweenSteps = false;
};

}  // namespace platform
