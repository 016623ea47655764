/*
 * Lets a part of a vehicle come loose, swing on a hinge and finally fall off, and puts it back on
 * restore. Force from hits leads to SetAsLoose, which gives the part a body of its own and, if it
 * has joints to choose from, a hinge to the vehicle's body. From then on OnFrame watches the hinge
 * and calls BreakOff when it is missing, has drifted or has been torn by speed. RestoreObject
 * relies on the parent, pose and collider states that LearnPlace recorded while the part was still
 * in place.
 */
#include "vehicles/damage/DetachableObject.h"

#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "vehicles/VehicleController.h"
#include "vehicles/damage/DamageableObject.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/support/Extensions.h"

namespace vehicles {
namespace {

constexpr float kMaxHingeDrift = 0.5f;  // m

}  // namespace

void PartJoint::Describe(TypeBuilder<PartJoint>& type) {
    type.Field("hingeAnchor", &PartJoint::hingeAnchor)
        .Field("hingeAxis", &PartJoint::hingeAxis)
        .Field("useLimits", &PartJoint::useLimits)
        .Field("minLimit", &PartJoint::minLimit)
        .Field("maxLimit", &PartJoint::maxLimit)
        .Field("bounciness", &PartJoint::bounciness)
        .Field("useSpring", &PartJoint::useSpring)
        .Field("springTargetPosition", &PartJoint::springTargetPosition)
        .Field("springForce", &PartJoint::springForce)
        .Field("springDamper", &PartJoint::springDamper)
        .Field("UseDetachSpeed", &PartJoint::UseDetachSpeed)
        .Field("springTargetPositionMaxSpeed", &PartJoint::springTargetPositionMaxSpeed)
        .Field("springForceMaxSpeed", &PartJoint::springForceMaxSpeed)
        .Field("maxDetachSpeed", &PartJoint::maxDetachSpeed)
        .Field("carDirection", &PartJoint::carDirection)
        .Field("DetachTime", &PartJoint::DetachTime);
}

void DetachableObject::Describe(TypeBuilder<DetachableObject>& type) {
    type.Field("Mass", &DetachableObject::Mass)
        .Field("Drag", &DetachableObject::Drag)
        .Field("AngularDrag", &DetachableObject::AngularDrag)
        .Field("LooseForce", &DetachableObject::LooseForce)
        .Field("BreakForce", &DetachableObject::BreakForce)
        .Field("Joints", &DetachableObject::Joints)
        .Field("DamageCheckPoints", &DetachableObject::DamageCheckPoints)
        .Field("UseLoseHealth", &DetachableObject::UseLoseHealth)
        .Field("DisableCollidersBeetwenLoseAndDetach", &DetachableObject::DisableCollidersBeetwenLoseAndDetach)
        .Operation("SetDamageForce", &DetachableObject::SetDamageForce)
        .Operation("SetAsLoose", &DetachableObject::SetAsLoose)
        .Operation("RestoreObject", &DetachableObject::RestoreObject)
        .Value("IsLoose", &DetachableObject::IsLoose)
        .Value("IsDetached", &DetachableObject::IsDetached);
}

void DetachableObject::OnStart() {
    LearnPlace();
    ResetLooseHealth();
}

// Called from OnStart and again from SetAsLoose, because a part can be knocked loose before it has
// started. Only the first call records anything, so a part that has already moved cannot overwrite
// its home pose.
void DetachableObject::LearnPlace() {
    if (std::exchange(m_KnowsPlace, true)) return;
    m_DestroyableChilds = GetComponentsInChildren<DamageableObject>();
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        m_CollidersWithState.push_back({collider, collider->IsEnabled()});
    }
    m_ParentBody = TransformExtensions::GetTopmostParentComponent<Rigidbody>(Owner());
    m_DamageController = GetComponentInParent<VehicleDamageController>();
    if (m_DamageController) m_Vehicle = m_DamageController->VehicleController();
    m_InitialParent = Owner().Parent();
    m_InitialPos = Owner().LocalPosition();
    m_InitialRot = Owner().LocalRotation();
}

// A LooseForce of 0 means a part that hangs loose from the start, and again after each restore.
void DetachableObject::ResetLooseHealth() {
    m_LooseHealth = LooseForce;
    if (LooseForce == 0) SetAsLoose();
}

// With UseLoseHealth the hits add up; without it a single hit must be strong enough. For a
// LooseForce of 100, two hits of 60 take the loose health to 40 and then to -20, which frees the
// part, while without UseLoseHealth neither hit does. A negative LooseForce makes the part immune
// to force.
void DetachableObject::SetDamageForce(float force) {
    if (m_IsLoose || LooseForce <= 0) return;
    if (UseLoseHealth) m_LooseHealth -= force;
    if (UseLoseHealth ? m_LooseHealth <= 0 : force >= LooseForce) SetAsLoose();
}

void DetachableObject::SetAsLoose() {
    if (std::exchange(m_IsLoose, true)) return;
    LearnPlace();
    m_Body = Owner().GetOrAddComponent<Rigidbody>();
    m_Body->Mass = Mass;
    m_Body->Drag = Drag;
    m_Body->AngularDrag = AngularDrag;
    if (DisableCollidersBeetwenLoseAndDetach) SetCollidersEnabled(false);

    if (m_ParentBody) {
        m_ParentBody->Mass -= Mass;
        // The part takes the speed that the vehicle's body has at this very point, spin included,
        // so it does not jerk when it comes free.
        m_Body->SetVelocity(m_ParentBody->VelocityAt(Owner().Position()));
        m_Body->SetAngularVelocity(m_ParentBody->AngularVelocity());
        // Without joints m_Hinge stays null, and the next OnFrame breaks the part off.
        if (!Joints.empty()) HangOnHinge();
    } else {
        Owner().SetParent(nullptr);
    }
    OnLoseAction.Raise();
}

void DetachableObject::HangOnHinge() {
    m_ChosenJoint = Joints[Random::Range(0, int(Joints.size()))];
    const PartJoint& joint = m_ChosenJoint;
    m_Hinge = Owner().AddComponent<HingeJoint>([&](HingeJoint& hinge) {
        hinge.ConnectedBody = m_ParentBody;
        hinge.Anchor = joint.hingeAnchor;
        hinge.Axis = joint.hingeAxis;
        hinge.AutoConnectedAnchor = false;
        hinge.ConnectedAnchor = m_InitialPos + joint.hingeAnchor;
        hinge.BreakForce = BreakForce;
        hinge.UseLimits = joint.useLimits;
        hinge.MinAngle = joint.minLimit;
        hinge.MaxAngle = joint.maxLimit;
        hinge.Bounciness = joint.bounciness;
        hinge.UseSpring = joint.useSpring;
        hinge.Spring = joint.springForce;
        hinge.Damper = joint.springDamper;
        hinge.TargetAngle = joint.springTargetPosition;
    });
    if (const Ref<SceneObject> parent = Owner().Parent()) {
        // The anchor is kept in the parent's frame, so that HingeHasDrifted can tell the part's
        // own drift from the vehicle's motion.
        m_OnStartJointPos = parent->InverseTransformPoint(Owner().TransformPoint(joint.hingeAnchor));
    }
}

void DetachableObject::OnFrame() {
    if (!m_IsLoose) return;
    KillMountedParts();
    // The order matters: FollowWind uses m_Hinge without a test of its own, so a missing hinge has
    // to be caught first.
    if (!m_Hinge || FollowWind() || HingeHasDrifted()) BreakOff();
}

bool DetachableObject::HingeHasDrifted() const {
    const Ref<SceneObject> parent = Owner().Parent();
    if (!parent) return false;
    const Vector3 hinge = Owner().TransformPoint(m_ChosenJoint.hingeAnchor);
    return Distance(parent->TransformPoint(m_OnStartJointPos), hinge) > kMaxHingeDrift;
}

// Presses the hinge with a spring that stiffens with speed, and returns true once the part has
// been torn off. With springForce 10, springForceMaxSpeed 50 and maxDetachSpeed 40, a speed of 20
// gives a spring of 30.
bool DetachableObject::FollowWind() {
    const PartJoint& joint = m_ChosenJoint;
    if (!joint.UseDetachSpeed || !m_Vehicle) return false;
    const float speed = m_Vehicle->CurrentSpeed();
    // A product of 0 counts as caught too. With carDirection 1, driving forward (1) and standing
    // (0) catch the part, and reversing (-1) does not.
    const bool isCaught = joint.carDirection * m_Vehicle->VehicleDirection() >= 0;
    m_Hinge->UseSpring = true;
    m_Hinge->Spring = Lerp(joint.springForce, joint.springForceMaxSpeed, InverseLerp(0, joint.maxDetachSpeed, speed));
    m_Hinge->TargetAngle = isCaught ? joint.springTargetPositionMaxSpeed : joint.springTargetPosition;

    const bool isTearing = isCaught && speed > joint.maxDetachSpeed;
    // The time above maxDetachSpeed must be unbroken: one frame at or below it, or one in which
    // the part is not caught, starts the count again from 0.
    m_DetachTimer = isTearing ? m_DetachTimer + Time::Delta() : 0;
    return isTearing && m_DetachTimer >= joint.DetachTime;
}

// Joints on this object other than its own hinge are ignored.
void DetachableObject::OnJointBreak(Joint& joint) {
    if (&joint == m_Hinge.Get()) BreakOff();
}

void DetachableObject::BreakOff() {
    // m_IsLoose stays set and m_Hinge ends up null, so OnFrame would break the part off again for
    // as long as it ran; hence the component is disabled.
    SetEnabled(false);
    m_IsDetached = true;
    // OnJointBreak can lead here before the first loose frame, so the mounted parts may not have
    // been killed yet.
    KillMountedParts();
    if (m_Hinge) {
        Destroy(std::exchange(m_Hinge, nullptr));
        m_Body->SetVelocity(m_Body->Velocity() / 2);
    }
    SetCollidersEnabled(true);
    Owner().SetParent(nullptr);
    OnDetachAction.Raise();
}

// Runs once for each time the part comes loose, as RestoreObject clears the flag. A mounted part
// may be gone by now, hence the test in the loop.
void DetachableObject::KillMountedParts() {
    if (std::exchange(m_ChildsIsDestroyed, true)) return;
    for (const Ref<DamageableObject>& part : m_DestroyableChilds) {
        if (part) part->Kill();
    }
}

void DetachableObject::SetCollidersEnabled(bool enabled) {
    for (const ColliderState& state : m_CollidersWithState) {
        if (state.Collider) state.Collider->SetEnabled(enabled);
    }
}

// While the part hangs, its hits still count as hits on the vehicle and are passed on. Before it
// is loose, and once it has come off, they are not.
void DetachableObject::OnContactBegin(const Contact& contact) {
    if (!m_IsLoose || m_IsDetached) return;
    if (m_DamageController) m_DamageController->OnCollision(contact, false);
    if (m_Vehicle) m_Vehicle->OnContactBegin(contact);
}

void DetachableObject::RestoreObject() {
    if (!m_KnowsPlace) return;
    Destroy(std::exchange(m_Hinge, nullptr));
    // With a LooseForce of 0 the part goes loose again at the end of this method, and SetAsLoose
    // takes up the same body.
    if (LooseForce != 0) Destroy(std::exchange(m_Body, nullptr));
    SetEnabled(true);
    m_IsLoose = m_IsDetached = m_ChildsIsDestroyed = false;
    m_DetachTimer = 0;

    for (const ColliderState& state : m_CollidersWithState) {
        if (state.Collider) state.Collider->SetEnabled(state.WasEnabled);
    }
    // The parent comes first because the recorded position and rotation are local to it.
    Owner().SetParent(m_InitialParent);
    Owner().SetLocalPosition(m_InitialPos);
    Owner().SetLocalRotation(m_InitialRot);
    // This must come last: it may set the part loose at once, which needs m_IsLoose cleared and
    // the part back in its place for the new hinge.
    ResetLooseHealth();
}

}  // namespace vehicles
