#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/physics/simulation/PhysicsBody.h"

class btPersistentManifold;

namespace platform {

/// One of a joint's six ways to move, in metres or radians. Equal limits lock it, crossed ones free it.
struct JointFreedom {
    float Low = 0;
    float High = 0;
    float Bounciness = 0;
    float LimitSpring = 0;  // with `LimitDamper`, makes the limits soft
    float LimitDamper = 0;
    float Spring = 0;  // draws it toward `Target`
    float Damper = 0;
    float Target = 0;

    static constexpr JointFreedom Free() { return {.Low = 1, .High = -1}; }
};

/// A joint as the simulation sees it for one step.
struct PhysicsJoint {
    PhysicsBody* Own = nullptr;
    PhysicsBody* Other = nullptr;    // none for the world
    RigidPose OwnFrame, OtherFrame;  // each in its body's frame
    bool BodiesCollide = false;
    std::array<JointFreedom, 3> Linear;   // the own anchor's offset from the other, along the own frame's axes
    std::array<JointFreedom, 3> Angular;  // the own frame's turn from the other

    float Force = 0;   // N that it took to hold in this step
    float Torque = 0;  // N m about the anchor
};

/// Hands a step's contacts and joints to Bullet's solver, which works on the bodies' twins.
class ConstraintSolver {
public:
    ConstraintSolver();
    ~ConstraintSolver();

    /// Slides the joint's own body toward a distant anchor. Closing such a gap by force would fling both bodies.
    static void DrawTogether(PhysicsJoint& joint, float step);

    void Solve(std::span<btPersistentManifold*> contacts, std::span<PhysicsJoint> joints, float step);

private:
    struct Library;
    std::unique_ptr<Library> m_Library;
};

}  // namespace platform
