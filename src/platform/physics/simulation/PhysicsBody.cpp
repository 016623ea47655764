/*
 * Derives a body's mass spread from its solid shapes, moves the body about its centre of mass, and
 * trades its state with a Bullet rigid body. SpreadMass fills the centroid and inverse inertia
 * that Response, Advance and Twin rely on. Within a step, Twin copies a moving body's state out
 * once, the solver changes the copy, and AdoptTwin reads it back and marks it stale. Neither
 * Advance nor AdoptTwin touches the shapes, so the caller runs PlaceShapes once the pose is final.
 */
#include "platform/physics/simulation/PhysicsBody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <utility>

#include "platform/physics/simulation/Bullet.h"

namespace platform {
namespace {

constexpr float kSurfaceFriction = 0.775f;  // Bullet multiplies that of the two sides, which gives 0.6
constexpr float kMinInertiaShare = 0.02f;   // of the largest axis; a needle would spin up without bound

Vector3 Squared(Vector3 vector) {
    return Scale(vector, vector);
}

Bounds BoundsInBody(const PhysicsShape& shape) {
    return shape.LocalPose.ToWorld(shape.Geometry->LocalBounds());
}

// The product of half extents is an eighth of the box's volume, which is enough because SpreadMass
// uses the weights only as ratios.
float WeightOf(const PhysicsShape& shape) {
    const Vector3 extents = shape.Geometry->LocalBounds().Extents;
    return extents.x * extents.y * extents.z;
}

/// The inertia of one kilogram of the shape about the body's axes through `pivot`.
Vector3 UnitInertiaAbout(const PhysicsShape& shape, Vector3 pivot) {
    const Vector3 own = shape.Geometry->UnitInertia();
    const Quaternion rotation = shape.LocalPose.Rotation;
    const Vector3 offset = BoundsInBody(shape).Center - pivot;
    // The offset terms move the axes to `pivot`: an offset of (3, 0, 0) adds (0, 9, 9). Products
    // of inertia are dropped, so the result is a diagonal in the body's axes.
    return Squared(rotation * Vector3::Right) * own.x + Squared(rotation * Vector3::Up) * own.y +
           Squared(rotation * Vector3::Forward) * own.z + Vector3::One * offset.LengthSquared() - Squared(offset);
}

}  // namespace

std::optional<SurfaceHit> PhysicsShape::Raycast(const Ray& ray, float length) const {
    auto hit = Geometry->Raycast(Pose.ToLocal(ray), length);
    if (hit) *hit = {hit->Distance, PointAlong(ray, hit->Distance), Pose.Rotation * hit->Normal};
    return hit;
}

PhysicsBody::PhysicsBody() = default;
PhysicsBody::~PhysicsBody() = default;

Motion PhysicsBody::Response(const Motion& push) const {
    // The inertia is held as a diagonal in the body's axes, so the torque is turned into them and
    // the result back.
    const Vector3 turn = Scale(Pose.Rotation.Inverse() * push.Angular, InverseInertia());
    return {push.Linear * InverseMass(), Pose.Rotation * turn};
}

bool PhysicsBody::Ignores(const PhysicsBody& other) const {
    const bool isCargo = other.Carrier == this && !other.IsDynamic();
    return isCargo || std::find(Joined.begin(), Joined.end(), &other) != Joined.end();
}

void PhysicsBody::SpreadMass() {
    float total = 0;
    Vector3 moment;
    m_SolidBounds = {};
    for (const PhysicsShape* shape : Shapes) {
        if (shape->IsTrigger) continue;
        const Bounds bounds = BoundsInBody(*shape);
        if (total == 0) m_SolidBounds = bounds;
        m_SolidBounds.Encapsulate(bounds);
        moment += bounds.Center * WeightOf(*shape);
        total += WeightOf(*shape);
    }
    if (total == 0) return;
    m_Centroid = moment / total;

    Vector3 inertia;
    for (const PhysicsShape* shape : Shapes) {
        if (!shape->IsTrigger) inertia += UnitInertiaAbout(*shape, m_Centroid) * (WeightOf(*shape) / total);
    }
    inertia = Max(inertia, Vector3::One * (kMinInertiaShare * Max(inertia.x, Max(inertia.y, inertia.z))));
    m_InverseUnitInertia = {1 / inertia.x, 1 / inertia.y, 1 / inertia.z};
}

void PhysicsBody::PlaceShapes() {
    for (PhysicsShape* shape : Shapes) {
        shape->Pose = Pose.ToWorld(shape->LocalPose);
        shape->Box = shape->Pose.ToWorld(shape->Geometry->LocalBounds());
        if (shape == Shapes.front()) {
            Box = shape->Box;
        } else {
            Box.Encapsulate(shape->Box);
        }
    }
}

void PhysicsBody::Advance(Vector3 shift, Vector3 turn) {
    const Vector3 armBefore = Pose.Rotation * Center();
    if (const float angle = turn.Length(); angle > 0) {
        const Vector3 axis = turn * (std::sin(angle / 2) / angle);
        Pose.Rotation = (Quaternion{axis.x, axis.y, axis.z, std::cos(angle / 2)} * Pose.Rotation).Normalized();
    }
    // Turning about the centre of mass shifts the object's origin. With the centre at (1, 0, 0),
    // half a turn about y takes the arm to (-1, 0, 0), and the origin moves by (2, 0, 0).
    Pose.Position += shift + (armBefore - Pose.Rotation * Center());
}

btRigidBody& PhysicsBody::Twin() {
    if (!m_Twin) {
        m_Twin = std::make_unique<btRigidBody>(0.0f, nullptr, nullptr);
        m_Twin->setFriction(kSurfaceFriction);
        m_Twin->setFlags(0);
    }
    if (!m_TwinIsCurrent) {
        m_TwinIsCurrent = Type != Kind::Static;  // no step ends for a static body, so it is copied every time
        m_Twin->setCollisionFlags(0);
        // setMassProps overwrites the inverse inertia and marks a massless body static, so the
        // real inertia and the kinematic flag are set after it.
        m_Twin->setMassProps(IsDynamic() ? Mass : 0, {0, 0, 0});
        m_Twin->setInvInertiaDiagLocal(ToBullet(InverseInertia()));
        // Sets Bullet's world and interpolation transforms alike, so AdoptTwin can tell by a
        // difference that the solver moved the body.
        m_Twin->setCenterOfMassTransform(ToBullet(RigidPose{WorldCenter(), Pose.Rotation}));
        m_Twin->setLinearVelocity(ToBullet(Velocity.Linear));
        m_Twin->setAngularVelocity(ToBullet(Velocity.Angular));
        if (Type == Kind::Kinematic) m_Twin->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    return *m_Twin;
}

void PhysicsBody::AdoptTwin(float step) {
    ConstraintAcceleration = {};
    // The exchange comes first so that the twin of a kinematic body goes stale too and is copied
    // afresh next time.
    if (!std::exchange(m_TwinIsCurrent, false) || !IsDynamic()) return;

    const Motion solved{FromBullet(m_Twin->getLinearVelocity()), FromBullet(m_Twin->getAngularVelocity())};
    // Uses the old Velocity, so it must precede the assignment: from -0.2 to 0 m/s in 0.02 s gives
    // 10 m/s².
    ConstraintAcceleration = (solved - Velocity) * (1 / step);
    Velocity = solved;
    // The solver pushes deep overlaps apart by moving the body, which gives it no speed.
    if (m_Twin->getWorldTransform() == m_Twin->getInterpolationWorldTransform()) return;
    const RigidPose center = FromBullet(m_Twin->getWorldTransform());
    Pose = {center.ToWorld(-Center()), center.Rotation};
}

}  // namespace platform
