/*
 * Turns joint components into the constraints that the solver works on. `SetUp` fixes one frame on
 * each side, and enabling puts the joint on the world's list. For a step, `BeginStep` decides
 * whether the joint takes part and fills a `PhysicsJoint` from those frames and the present field
 * values, leaving the freedoms to the derived class. Fields hold degrees, freedoms hold radians.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

/// The solver's angles lock up where the turn about y reaches 90 degrees.
constexpr float kMaxAngularYLimit = 85;
// Stays short of the half turn, where 180 and -180 degrees are the same rotation.
constexpr float kMaxAngularLimit = 179;

/// The rotation whose x axis is `axis`, and whose y axis is as near to `second` as it can be.
Quaternion FrameAlong(Vector3 axis, Vector3 second) {
    const Vector3 x = axis.Normalized() == Vector3::Zero ? Vector3::Right : axis.Normalized();
    Vector3 z = Cross(x, second).Normalized();
    // `second` was parallel to the axis. With both pointing up, as for a hinge about the up axis,
    // z becomes right and y becomes forward.
    if (z == Vector3::Zero) z = Cross(x, Vector3::Forward).Normalized();
    // Reached when the axis itself runs along forward as well.
    if (z == Vector3::Zero) z = AnyPerpendicular(x);
    return Quaternion::LookRotation(z, Cross(z, x));
}

JointFreedom Freedom(JointMotion motion, float low, float high) {
    if (motion == JointMotion::Free) return JointFreedom::Free();
    // Limits given the wrong way round are swapped: 30 and -10 allow -10 to 30. For the same
    // reason a negative symmetric limit acts like its positive value.
    return motion == JointMotion::Locked ? JointFreedom{} : JointFreedom{Min(low, high), Max(low, high)};
}

JointFreedom Turning(JointMotion motion, float low, float high, float most = kMaxAngularLimit) {
    // Clamps in degrees, then converts: -200 to 45 becomes -179 to 45, or about -3.12 to 0.79
    // radians.
    return Freedom(motion, Clamp(low, -most, most) * kDegToRad, Clamp(high, -most, most) * kDegToRad);
}

}  // namespace

void Joint::Describe(TypeBuilder<Joint>& type) {
    type.Field("ConnectedBody", &Joint::ConnectedBody)
        .Field("Anchor", &Joint::Anchor)
        .Field("Axis", &Joint::Axis)
        .Field("AutoConnectedAnchor", &Joint::AutoConnectedAnchor)
        .Field("ConnectedAnchor", &Joint::ConnectedAnchor)
        .Field("BreakForce", &Joint::BreakForce)
        .Field("BreakTorque", &Joint::BreakTorque)
        .Field("BodiesCollide", &Joint::BodiesCollide);
}

void Joint::SetUp() {
    m_Body = GetComponent<Rigidbody>();
    // Turns a reference to a destroyed body into a plain none, whose id is 0. `BeginStep` relies
    // on this to tell a joint to the world from one whose body went away later.
    m_Connected = ConnectedBody ? ConnectedBody : nullptr;
    if (!m_Body) return Log::ErrorAt(this, "a joint needs a Rigidbody on its own object");

    // Poses carry no scale, so the anchor is scaled beforehand.
    m_OwnFrame = {Scale(Anchor, Owner().WorldScale()), FrameAlong(Axis, SecondAxis())};
    // Takes the own frame out to the world and into the connected side, so both frames coincide
    // now and `RelativeRotation` starts at identity.
    m_ConnectedFrame = ConnectedPose().ToLocal(PoseOf(Owner()).ToWorld(m_OwnFrame));
    if (!AutoConnectedAnchor) {
        // Replaces the position alone; the zero of the angles still comes from how the objects are
        // turned now. For the world, the anchor is in world units.
        m_ConnectedFrame.Position =
            Scale(ConnectedAnchor, m_Connected ? m_Connected->Owner().WorldScale() : Vector3::One);
    }
    m_IsSetUp = Accept(m_OwnFrame.IsFinite() && m_ConnectedFrame.IsFinite(), "joint frame");
}

RigidPose Joint::ConnectedPose() const {
    return m_Connected ? PoseOf(m_Connected->Owner()) : RigidPose{};
}

Quaternion Joint::RelativeRotation() const {
    return ConnectedPose().ToWorld(m_ConnectedFrame).ToLocal(PoseOf(Owner()).ToWorld(m_OwnFrame)).Rotation;
}

void Joint::OnEnable() {
    // Enabling again keeps the old frames, and with them the zero angle. A set-up that failed
    // before is tried again.
    if (!m_IsSetUp) SetUp();
    // Joins the list even if the set-up failed; `BeginStep` then passes over it.
    World().Joints.push_back(this);
}

void Joint::OnDisable() {
    std::erase(World().Joints, this);
}

bool Joint::BeginStep(PhysicsJoint& joint) const {
    const auto isSimulated = [](Ref<Rigidbody> body) { return body && body->m_IsSimulated; };
    const bool isOnWorld = m_Connected.InstanceId() == 0;
    if (!m_IsSetUp || IsDoomed() || !isSimulated(m_Body) || m_Connected == m_Body) return false;
    // The connected body was destroyed or is not simulated. The joint rests instead of tying its
    // body to the world.
    if (!isOnWorld && !isSimulated(m_Connected)) return false;
    // Neither side could be moved by the solver.
    if (m_Body->IsKinematic && (isOnWorld || m_Connected->IsKinematic)) return false;

    joint.Own = m_Body->m_Body.get();
    joint.Other = isOnWorld ? nullptr : m_Connected->m_Body.get();
    joint.OwnFrame = m_OwnFrame;
    joint.OtherFrame = m_ConnectedFrame;
    joint.BodiesCollide = BodiesCollide;
    // Read anew here, so limits, springs and motions can change between steps without another
    // `SetUp`.
    DescribeFreedoms(joint);
    return true;
}

bool Joint::IsOverloaded(const PhysicsJoint& joint) const {
    // Strictly greater, so a load equal to the limit holds and the infinite defaults never break.
    return joint.Force > BreakForce || joint.Torque > BreakTorque;
}

void HingeJoint::Describe(TypeBuilder<HingeJoint>& type) {
    type.Base<Joint>()
        .Field("UseLimits", &HingeJoint::UseLimits)
        .Field("MinAngle", &HingeJoint::MinAngle)
        .Field("MaxAngle", &HingeJoint::MaxAngle)
        .Field("Bounciness", &HingeJoint::Bounciness)
        .Field("UseSpring", &HingeJoint::UseSpring)
        .Field("Spring", &HingeJoint::Spring)
        .Field("Damper", &HingeJoint::Damper)
        .Field("TargetAngle", &HingeJoint::TargetAngle)
        .Value("Angle", &HingeJoint::Angle);
}

float HingeJoint::Angle() const {
    const Quaternion turn = RelativeRotation();
    // Takes the part of the turn about x. The doubled arc tangent spans -360 to 360, and a
    // quaternion and its negative mean the same turn: one gives 90, the other -270, which
    // `DeltaAngle` folds to 90.
    return DeltaAngle(0, 2 * std::atan2(turn.x, turn.w) * kRadToDeg);
}

void HingeJoint::DescribeFreedoms(PhysicsJoint& joint) const {
    // Writes the turn about x and leaves the other freedoms as they came, so `joint` has to arrive
    // with those locked.
    JointFreedom& swing = joint.Angular[0];
    swing = Turning(UseLimits ? JointMotion::Limited : JointMotion::Free, MinAngle, MaxAngle);
    swing.Bounciness = Clamp01(Bounciness);
    if (!UseSpring) return;
    swing.Spring = Spring;
    swing.Damper = Damper;
    swing.Target = TargetAngle * kDegToRad;
}

void ConfigurableJoint::Describe(TypeBuilder<ConfigurableJoint>& type) {
    using Self = ConfigurableJoint;
    type.Base<Joint>()
        .Field("SecondaryAxis", &Self::SecondaryAxis)
        .Field("XMotion", &Self::XMotion)
        .Field("YMotion", &Self::YMotion)
        .Field("ZMotion", &Self::ZMotion)
        .Field("LinearLimit", &Self::LinearLimit)
        .Field("LinearLimitSpring", &Self::LinearLimitSpring)
        .Field("LinearLimitDamper", &Self::LinearLimitDamper)
        .Field("AngularXMotion", &Self::AngularXMotion)
        .Field("AngularYMotion", &Self::AngularYMotion)
        .Field("AngularZMotion", &Self::AngularZMotion)
        .Field("LowAngularXLimit", &Self::LowAngularXLimit)
        .Field("HighAngularXLimit", &Self::HighAngularXLimit)
        .Field("AngularYLimit", &Self::AngularYLimit)
        .Field("AngularZLimit", &Self::AngularZLimit);
}

void ConfigurableJoint::DescribeFreedoms(PhysicsJoint& joint) const {
    const auto sliding = [this](JointMotion motion) {
        JointFreedom freedom = Freedom(motion, -LinearLimit, LinearLimit);
        // The spring and damper soften a limit, so they are passed on just for an axis that has
        // one.
        if (motion == JointMotion::Limited) {
            freedom.LimitSpring = LinearLimitSpring;
            freedom.LimitDamper = LinearLimitDamper;
        }
        return freedom;
    };
    joint.Linear = {sliding(XMotion), sliding(YMotion), sliding(ZMotion)};
    // Only x takes separate low and high limits. The other two are symmetric, and y has the
    // tighter cap because of the solver's angles.
    joint.Angular = {Turning(AngularXMotion, LowAngularXLimit, HighAngularXLimit),
                     Turning(AngularYMotion, -AngularYLimit, AngularYLimit, kMaxAngularYLimit),
                     Turning(AngularZMotion, -AngularZLimit, AngularZLimit)};
}

}  // namespace platform
