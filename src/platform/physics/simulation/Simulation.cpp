/*
 * Holds the list of bodies and advances them one step at a time. A step readies the joints,
 * gathers forces, runs the wheels, updates velocities, proposes and tests pairs, solves contacts
 * and joints, reports them, and moves the bodies last, so the pair search sees the poses from
 * before the move. Bodies and shapes are held by plain pointer and must be taken out before they
 * go. ProposePairs and StopShortOfWalls share the scratch list m_Nearby, so its content does not
 * outlast either.
 */
#include "platform/physics/simulation/Simulation.h"

#include <algorithm>

namespace platform {
namespace {

using Kind = PhysicsBody::Kind;

constexpr float kMaxAngularSpeed = 50;  // rad/s

Bounds WithinReach(const Bounds& box) {
    return {box.Center, box.Extents + Vector3::One * kContactReach};
}

/// The velocity that takes a body to `target` in one step.
Motion VelocityToward(const PhysicsBody& body, const RigidPose& target, float step) {
    const Quaternion turn = target.Rotation * body.Pose.Rotation.Inverse();
    // A quaternion and its negative are the same rotation; the sign picks the short way, so 350°
    // becomes 10° the other way round.
    const Vector3 axis = Vector3{turn.x, turn.y, turn.z} * Sign(turn.w);
    const float angle = 2 * std::atan2(axis.Length(), Abs(turn.w));
    return Motion{target.ToWorld(body.Center()) - body.WorldCenter(), axis.Normalized() * angle} * (1 / step);
}

void GatherForces(PhysicsBody& body, float step) {
    // Without a target the velocity is zeroed, so a kinematic body that has arrived does not go on
    // pushing what touches it.
    if (!body.IsDynamic()) body.Velocity = body.Target ? VelocityToward(body, *body.Target, step) : Motion{};
    body.IncomingVelocity = body.Velocity;
    body.Acceleration = body.Response(body.Force);
    if (body.UseGravity) body.Acceleration.Linear += kGravity;
    body.Force = {};
}

void Accelerate(PhysicsBody& body, float step) {
    Motion& velocity = body.Velocity;
    velocity += body.Acceleration * step;
    // The clamp lets strong drag stop a body but not reverse it: a drag of 100 over 0.02 s would
    // give a factor of -1.
    velocity.Linear *= Clamp01(1 - body.Drag * step);
    velocity.Angular = ClampLength(velocity.Angular * Clamp01(1 - body.AngularDrag * step), kMaxAngularSpeed);
    if (velocity.IsFinite()) return;
    velocity = {};
    body.HasDiverged = true;
}

}  // namespace

void Simulation::Add(PhysicsBody& body) {
    m_Bodies.push_back(&body);
}

void Simulation::Remove(PhysicsBody& body) {
    std::erase(m_Bodies, &body);
    body.Joined.clear();
}

void Simulation::Attach(PhysicsShape& shape, PhysicsBody& body) {
    const auto place = std::find_if(body.Shapes.begin(), body.Shapes.end(),
                                    [&](const PhysicsShape* other) { return other->Id > shape.Id; });
    body.Shapes.insert(place, &shape);
    shape.Body = &body;
    Reshape(body);
}

void Simulation::Detach(PhysicsShape& shape) {
    if (!shape.Body) return;
    // Comes before the body's shapes change, and Body is cleared last because Reshape still needs
    // it.
    m_Narrowphase.DropPoints(shape);
    std::erase(shape.Body->Shapes, &shape);
    Reshape(*shape.Body);
    shape.Body = nullptr;
}

void Simulation::Reshape(PhysicsBody& body) {
    if (body.Type != Kind::Static) body.SpreadMass();
    Place(body);
}

void Simulation::Step(std::span<PhysicsJoint> joints, float step) {
    m_Broadphase.Rebalance();
    // Must precede the pair search, which asks Ignores and so reads the Joined lists filled here.
    PrepareJoints(joints, step);
    for (PhysicsBody* body : m_Bodies) GatherForces(*body, step);
    m_Wheels.Step(m_Bodies, step);
    for (PhysicsBody* body : m_Bodies) {
        if (body->IsDynamic()) Accelerate(*body, step);
        ProposePairs(*body);
    }
    m_Narrowphase.Collide();
    m_Constraints.Solve(m_Narrowphase.Manifolds(), joints, step);
    m_Narrowphase.Report();
    for (PhysicsBody* body : m_Bodies) Move(*body, step);
}

void Simulation::PrepareJoints(std::span<PhysicsJoint> joints, float step) {
    for (PhysicsBody* body : m_Bodies) body->Joined.clear();
    for (PhysicsJoint& joint : joints) {
        ConstraintSolver::DrawTogether(joint, step);
        Place(*joint.Own);
        if (!joint.Other || joint.BodiesCollide) continue;
        joint.Own->Joined.push_back(joint.Other);
        joint.Other->Joined.push_back(joint.Own);
    }
}

void Simulation::ProposePairs(PhysicsBody& body) {
    if (body.Shapes.empty()) return;
    // Without a trigger of its own, a body that is not dynamic meets only triggers (see `CanMeet`), and the pairs are
    // a set, so the few bodies that carry one give the same pairs as all of them.
    const bool meetsOnlyTriggers =
        !body.IsDynamic() &&
        std::none_of(body.Shapes.begin(), body.Shapes.end(), [](const PhysicsShape* own) { return own->IsTrigger; });
    if (meetsOnlyTriggers) {
        m_Broadphase.FindBesideTriggers(WithinReach(body.Box), &body, m_Nearby);
    } else {
        m_Broadphase.FindInBox(WithinReach(body.Box), &body, m_Nearby);
    }
    for (PhysicsShape* other : m_Nearby) {
        // Growing one of the two boxes suffices: shapes whose boxes are 0.015 m apart are
        // proposed, those at 0.03 m are not.
        const Bounds reach = WithinReach(other->Box);
        for (PhysicsShape* own : body.Shapes) {
            if (CanMeet(*own, *other) && own->Box.Intersects(reach)) m_Narrowphase.Propose(*own, *other);
        }
    }
}

bool Simulation::CanMeet(const PhysicsShape& own, const PhysicsShape& other) const {
    if (!other.IsOnLayers(Layers.Row(own.Layer))) return false;
    if (own.IsTrigger || other.IsTrigger) return !other.Geometry->AsSurface();
    // For solid shapes the dynamic body asks. Two dynamic bodies both ask, and Propose takes the
    // repeat.
    return own.Body->IsDynamic() && !own.Body->Ignores(*other.Body);
}

void Simulation::Move(PhysicsBody& body, float step) {
    const RigidPose before = body.Pose;
    body.AdoptTwin(step);
    if (body.IsDynamic()) {
        body.Advance(StopShortOfWalls(body, body.Velocity.Linear * step), body.Velocity.Angular * step);
    } else if (body.Target) {
        body.Pose = *body.Target;
    }
    body.Target.reset();
    // A result that is not finite falls back to the previous pose at rest, before it can reach the
    // shapes' boxes.
    if (!body.Pose.IsFinite()) {
        body.Pose = before;
        body.Velocity = body.ConstraintAcceleration = {};
        body.HasDiverged = true;
    }
    if (body.Pose != before) Place(body);
}

/// A body that moves farther in a step than it is thick could pass through the scenery. Such a move is cut short just
/// inside the obstacle, where the next step finds the contact with all the speed still there.
Vector3 Simulation::StopShortOfWalls(const PhysicsBody& body, Vector3 shift) {
    const Vector3 extents = body.SolidBounds().Extents;
    const float thinnest = Min(extents.x, Min(extents.y, extents.z));
    float distance = shift.Length();
    // Written as a negation so that a NaN distance returns here too, and Move then rejects the
    // pose.
    if (thinnest == 0 || !(distance > thinnest)) return shift;

    const Ray path{body.Pose.ToWorld(body.SolidBounds().Center), shift / distance};
    const Vector3 heading = body.Pose.Rotation.Inverse() * path.Direction;
    // How far the ellipsoid inscribed in the solid bounds reaches ahead: extents of (1, 1, 2) give
    // 2 along z and 1 along x.
    const float nose = 1 / Vector3{heading.x / extents.x, heading.y / extents.y, heading.z / extents.z}.Length();
    m_Broadphase.FindAlong(path, distance + nose, 0, m_Nearby);
    for (const PhysicsShape* shape : m_Nearby) {
        if (shape->IsTrigger || shape->Body->Type != Kind::Static) continue;
        const auto stops = [&](const PhysicsShape* own) { return !own->IsTrigger && CanMeet(*own, *shape); };
        if (std::none_of(body.Shapes.begin(), body.Shapes.end(), stops)) continue;
        if (const auto hit = shape->Raycast(path, distance + nose)) {
            // With nose and thinnest both 0.5 and a hit at 3, the move ends at 2.5 + 0.25 = 2.75.
            // A hit at 0.2, nearer than the nose, leaves 0 + 0.1, so the middle stays in front of
            // the surface.
            distance = Min(distance, Max(hit->Distance - nose, 0) + Min(thinnest, hit->Distance) / 2);
        }
    }
    return path.Direction * distance;
}

}  // namespace platform
