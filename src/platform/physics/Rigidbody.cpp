/*
 * Keeps a scene object and its simulated body at one pose, although either may be moved. m_Shown
 * holds the pose the object was last left with; a difference from it means that someone moved the
 * object, and FollowObject teleports the body to match. The other way round, EndStep and
 * ShowBetweenSteps hand poses to the object through Show. Whatever depends on pending changes goes
 * through Current first, which also copies settings such as Mass.
 */
#include "platform/physics/Rigidbody.h"

#include <utility>

#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

// A Mass of 0 or -5 reaches the simulation as 0.0001 kg, while the field keeps what was written.
constexpr float kMinMass = 1e-4f;  // kg

RigidPose Blend(const RigidPose& from, const RigidPose& to, float share) {
    // Equal poses skip the arithmetic, so that rounding cannot make a resting body look as if it
    // were shown aside.
    if (from == to) return to;
    return {LerpUnclamped(from.Position, to.Position, share), LerpUnclamped(from.Rotation, to.Rotation, share)};
}

}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("Mass", &Rigidbody::Mass)
        .Field("Drag", &Rigidbody::Drag)
        .Field("AngularDrag", &Rigidbody::AngularDrag)
        .Field("UseGravity", &Rigidbody::UseGravity)
        .Field("IsKinematic", &Rigidbody::IsKinematic)
        .Field("Interpolation", &Rigidbody::Interpolation)
        .Field("CenterOfMass", &Rigidbody::m_CenterOfMass)
        .Finite()
        .Value("Speed", [](Rigidbody& body) { return body.Velocity().Length(); });
}

// The body exists from construction on, so velocities can be written before the component is
// enabled.
Rigidbody::Rigidbody() : m_Body(std::make_unique<PhysicsBody>()) {
    m_Body->Type = PhysicsBody::Kind::Dynamic;
}

// Defined here because the header only declares PhysicsBody, and deleting it needs the full type.
Rigidbody::~Rigidbody() = default;

Vector3 Rigidbody::Position() const {
    const PhysicsBody& body = Current();
    // A pending target counts as the position, so MovePosition reads back at once. MoveRotation
    // right after it also keeps the new position in the target instead of falling back to the old
    // one.
    return body.Target.value_or(body.Pose).Position;
}

Quaternion Rigidbody::Rotation() const {
    const PhysicsBody& body = Current();
    return body.Target.value_or(body.Pose).Rotation;
}

void Rigidbody::SetPosition(Vector3 position) {
    if (Accept(position.IsFinite(), "pose")) Teleport({position, Rotation()});
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (Accept(rotation.IsFinite(), "pose")) Teleport({Position(), rotation.Normalized()});
}

void Rigidbody::MovePosition(Vector3 position) {
    if (Accept(position.IsFinite(), "pose")) MoveTo({position, Rotation()});
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (Accept(rotation.IsFinite(), "pose")) MoveTo({Position(), rotation.Normalized()});
}

Vector3 Rigidbody::CenterOfMass() const {
    return m_CenterOfMass ? *m_CenterOfMass : Current().Center();
}

void Rigidbody::SetCenterOfMass(Vector3 center) {
    if (Accept(center.IsFinite(), "centre of mass")) m_CenterOfMass = center;
}

Vector3 Rigidbody::Velocity() const {
    return m_Body->Velocity.Linear;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (Accept(velocity.IsFinite(), "velocity")) m_Body->Velocity.Linear = velocity;
}

Vector3 Rigidbody::AngularVelocity() const {
    return m_Body->Velocity.Angular;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (Accept(velocity.IsFinite(), "velocity")) m_Body->Velocity.Angular = velocity;
}

Vector3 Rigidbody::VelocityAt(Vector3 point) const {
    return Current().VelocityAt(point);
}

void Rigidbody::AddForce(Vector3 force) {
    // A force on a body outside the simulation is dropped, so it does not pile up until the body
    // is enabled.
    if (Accept(force.IsFinite(), "force") && m_IsSimulated) m_Body->Force.Linear += force;
}

void Rigidbody::AddForceAt(Vector3 force, Vector3 point) {
    if (Accept(force.IsFinite() && point.IsFinite(), "force") && m_IsSimulated) {
        m_Body->Force += Current().PushAt(force, point);
    }
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius) {
    const PhysicsBody& body = Current();
    // The centre is taken into the body's frame, clamped to the bounds there and brought back to
    // the world.
    const Vector3 nearest = body.Pose.ToWorld(body.SolidBounds().ClosestPoint(body.Pose.ToLocal(center)));
    Vector3 direction = (body.WorldCenter() - center).Normalized();
    // There is no direction when the explosion sits exactly on the centre of mass, so the push
    // goes up.
    if (direction == Vector3::Zero) direction = Vector3::Up;
    // With a radius of 10 and the nearest point 4 m away the share is 0.6, so a force of 500
    // pushes with 300 N.
    const float share = radius > 0 ? Clamp01(1 - Distance(nearest, center) / radius) : 1;
    AddForceAt(direction * (force * share), nearest);
}

void Rigidbody::AddImpulse(Vector3 impulse) {
    // Current takes in a Mass that was just written: 10 N s on 2 kg adds 5 m/s.
    if (Accept(impulse.IsFinite(), "force")) m_Body->Velocity.Linear += impulse * Current().InverseMass();
}

void Rigidbody::OnEnable() {
    m_IsSimulated = true;
    World().Bodies.push_back(this);
    World().State().Add(*m_Body);
    // Colliders and wheels below may now belong to this body, so they have to look for theirs
    // again.
    MarkPartsBelow();
}

void Rigidbody::OnDisable() {
    Leave();
}

void Rigidbody::Leave() {
    // TidyBodies may already have taken a destroyed body out, in which case the later OnDisable
    // finds nothing left to do.
    if (!std::exchange(m_IsSimulated, false)) return;
    Simulation& simulation = World().State();
    while (!m_Body->Shapes.empty()) simulation.Detach(*m_Body->Shapes.back());
    simulation.Remove(*m_Body);
    std::erase(World().Bodies, this);
    // Marked only after the body is out, so that the parts can find another one above or go
    // without.
    MarkPartsBelow();
}

void Rigidbody::MarkPartsBelow() const {
    for (const Ref<PhysicsComponent>& part : GetComponentsInChildren<PhysicsComponent>()) part->Mark(kHierarchy);
}

/// Bodies step first, so the game's hooks find every object where its body really is.
void Rigidbody::OnPhysicsStep() {
    World().EndInterpolation();
}

void Rigidbody::CatchUp(std::uint8_t changes) {
    if (changes & kHierarchy) {
        m_Carrier = OutermostBodyAbove();
        m_Body->Carrier = m_Carrier ? m_Carrier->m_Body.get() : nullptr;
        m_Depth = Owner().Depth();
        World().NoteHierarchyChange();
    }
    FollowObject();
}

PhysicsBody& Rigidbody::Current() const {
    // Catching up changes nothing that a caller could have seen.
    auto& self = const_cast<Rigidbody&>(*this);
    World().Current();
    // The world catches up only running components, so a disabled body has to follow its object
    // here.
    if (!m_IsSimulated) self.FollowObject();
    self.ApplySettings();
    return *m_Body;
}

void Rigidbody::FollowObject() {
    const RigidPose wish = PoseOf(Owner());
    // If the body is at x = 10 but shown at 9.6, turning the object leaves x equal to m_Shown, so
    // the body takes the rotation and stays at 10.
    if (wish == m_Shown) return;
    // Between steps the object lags behind the body, so only the part that was changed is taken over.
    RigidPose pose = m_Body->Pose;
    if (wish.Position != m_Shown.Position) pose.Position = wish.Position;
    if (wish.Rotation != m_Shown.Rotation) pose.Rotation = wish.Rotation;
    // Showing the body's pose puts the object back and resets m_Shown, so the refused pose is not
    // met again.
    if (!Accept(wish.IsFinite(), "pose")) return Show(m_Body->Pose);
    m_Shown = wish;
    Teleport(pose);
}

void Rigidbody::Teleport(const RigidPose& pose) {
    // With both poses equal, Blend has nothing to spread over the coming frames, and a jump shows
    // as a jump.
    m_Body->Pose = m_Previous = pose;
    m_Body->Target.reset();
    m_Body->ConstraintAcceleration = {};
    World().State().Place(*m_Body);
    if (pose != m_Shown) Show(pose);
}

void Rigidbody::MoveTo(const RigidPose& pose) {
    // Only a step can carry a body to its target, so one that is not simulated is put there
    // directly.
    if (IsKinematic && m_IsSimulated) {
        m_Body->Target = pose;
    } else {
        Teleport(pose);
    }
}

void Rigidbody::ApplySettings() {
    m_Body->Type = IsKinematic ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic;
    m_Body->CenterOverride = m_CenterOfMass;
    if (Accept(std::isfinite(Mass), "mass")) m_Body->Mass = Max(Mass, kMinMass);
}

void Rigidbody::BeginStep() {
    ApplySettings();
    m_Body->Drag = Drag;
    m_Body->AngularDrag = AngularDrag;
    m_Body->UseGravity = UseGravity;
    // IsKinematic may have been switched off after a target was set. The target is copied because
    // Teleport resets it while still reading its argument.
    if (!IsKinematic && m_Body->Target) Teleport(RigidPose(*m_Body->Target));
    // Taken after any teleport: Blend starts from this pose, and EndStep compares with it to see
    // whether a kinematic body moved.
    m_Previous = m_Body->Pose;
}

void Rigidbody::EndStep() {
    Accept(!std::exchange(m_Body->HasDiverged, false), "result of the simulation");
    // A kinematic body that was not sent anywhere stays with its object, which a body above may just have moved.
    if (!IsKinematic || m_Body->Pose != m_Previous) Show(m_Body->Pose);
}

void Rigidbody::ShowBetweenSteps(std::optional<float> share) {
    // A door that hangs on a car is shown as of the same moment as the car, whose object it must not simply follow.
    const InterpolateMode mode = m_Carrier ? m_Carrier->Interpolation : Interpolation;
    if (m_Carrier && IsKinematic) return;
    if (share && mode != InterpolateMode::None) {
        // From x = 2 to x = 4 with a share of 0.25, Interpolate shows 2.5 and Extrapolate, with
        // 1.25, shows 4.5.
        Show(Blend(m_Previous, m_Body->Pose, *share + (mode == InterpolateMode::Extrapolate ? 1 : 0)));
    } else if (m_Carrier || m_IsShownAside) {
        // A carried body is always put back, since showing its carrier has just dragged its object
        // along.
        Show(m_Body->Pose);
    }
}

void Rigidbody::Show(const RigidPose& pose) {
    Owner().SetPose(pose.Position, pose.Rotation);
    // Read back instead of copied from `pose`, so that rounding inside the object's transform is
    // not taken for a wish to move the body.
    m_Shown = PoseOf(Owner());
    m_IsShownAside = pose != m_Body->Pose;
}

}  // namespace platform
