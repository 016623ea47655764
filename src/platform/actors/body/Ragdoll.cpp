/*
 * Switches a figure between animation and loose physics bodies. Mode changes pass through Enter,
 * which calls Fall or StandUp only when the figure goes from up to down or back. Fall builds a
 * body, a capsule and a joint for each bone in the table, and StandUp takes them away again. While
 * the figure is down, OnFrame keeps the character's object near the hips and measures how long
 * they have lain still. A torn-off limb leaves the hierarchy and bars SetAnimatingMode from then
 * on.
 */
#include "platform/actors/body/Ragdoll.h"

#include "platform/actors/Character.h"
#include "platform/actors/body/Figure.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

using enum Bone;

constexpr float kGetUpSeconds = 0.7f;
constexpr float kStillSpeed = 0.4f;    // m/s
constexpr float kLongestLeash = 0.5f;  // m between the character's object and its hips
constexpr float kToppleSpeed = 1;      // m/s; a figure let go in perfect balance would fold up on the spot
constexpr float kVehicleMass = 150;    // kg, at least
constexpr float kTossSpeed = 4;        // m/s upward, which clears a bonnet

/// One body of the ragdoll: a capsule along its bone, and how far the bone may turn in its parent.
struct Segment {
    Bone Own;
    Bone Parent;
    float Mass;    // kg
    float Radius;  // m
    float Length;  // m up from the bone's origin; negative hangs down
    float MinPitch, MaxPitch, Sideways;
};

// Parents must come before their children, because Fall joins each bone to a body that it has
// already made. The hips name themselves as parent and get no joint.
constexpr Segment kSegments[] = {
    {Hips, Hips, 14, 0.13f, -0.05f, 0, 0, 0},
    {Spine, Hips, 22, 0.15f, 0.48f, -20, 45, 20},
    {Head, Spine, 5, 0.12f, 0.3f, -35, 40, 35},
    {LeftUpperArm, Spine, 3, 0.05f, -0.28f, -130, 50, 75},
    {LeftLowerArm, LeftUpperArm, 2, 0.05f, -0.33f, -130, 0, 5},
    {RightUpperArm, Spine, 3, 0.05f, -0.28f, -130, 50, 75},
    {RightLowerArm, RightUpperArm, 2, 0.05f, -0.33f, -130, 0, 5},
    {LeftUpperLeg, Hips, 8, 0.075f, -0.42f, -90, 25, 30},
    {LeftLowerLeg, LeftUpperLeg, 5, 0.065f, -0.46f, 0, 125, 5},
    {RightUpperLeg, Hips, 8, 0.075f, -0.42f, -90, 25, 30},
    {RightLowerLeg, RightUpperLeg, 5, 0.065f, -0.46f, 0, 125, 5},
};

Ref<Rigidbody> AddBody(SceneObject& bone, const Segment& segment) {
    const Ref<Rigidbody> body = bone.AddComponent<Rigidbody>([&](Rigidbody& setUp) {
        setUp.Mass = segment.Mass;
        setUp.Drag = 0.1f;
        setUp.AngularDrag = 3;
        setUp.Interpolation = InterpolateMode::Interpolate;
    });
    bone.AddComponent<CapsuleCollider>([&](CapsuleCollider& capsule) {
        capsule.SetRadius(segment.Radius);
        capsule.SetHeight(Abs(segment.Length));
        // A length of -0.42 gives a capsule 0.42 high, centred 0.21 below the bone's origin.
        capsule.SetCenter({0, segment.Length / 2, 0});
    });
    return body;
}

void AddJoint(SceneObject& bone, const Segment& segment, Ref<Rigidbody> parent) {
    // A joint measures from the pose that it is set up in, and the limits are meant from the pose at rest.
    const float pitch = Clamp(DeltaAngle(0, bone.LocalEulerAngles().x), segment.MinPitch, segment.MaxPitch);
    bone.AddComponent<ConfigurableJoint>([&](ConfigurableJoint& joint) {
        joint.ConnectedBody = parent;
        joint.XMotion = joint.YMotion = joint.ZMotion = JointMotion::Locked;
        joint.AngularXMotion = joint.AngularYMotion = joint.AngularZMotion = JointMotion::Limited;
        // The limits are shifted by the present pitch: a lower leg bent by 40 degrees, with limits
        // of 0 and 125, gets -40 and 85. As the pitch was clamped to the range, the present pose
        // always lies within the shifted limits.
        joint.LowAngularXLimit = segment.MinPitch - pitch;
        joint.HighAngularXLimit = segment.MaxPitch - pitch;
        joint.AngularYLimit = segment.Sideways / 2;
        joint.AngularZLimit = segment.Sideways;
    });
}

template <class Part>
void Remove(const SceneObject& bone) {
    const Ref<Part> part = bone.GetComponent<Part>();
    if (!part) return;
    // Disabled first, so that nothing depends on when the destruction takes effect.
    part->SetEnabled(false);
    Destroy(part);
}

}  // namespace

void AutoGetUp::Describe(TypeBuilder<AutoGetUp>& type) {
    type.Field("Enabled", &AutoGetUp::Enabled).Field("Delay", &AutoGetUp::Delay);
}

void Ragdoll::Describe(TypeBuilder<Ragdoll>& type) {
    type.Field("IsModeWritable", &Ragdoll::IsModeWritable)
        .Field("GetUp", &Ragdoll::GetUp)
        .Field("KnockDownSpeed", &Ragdoll::KnockDownSpeed)
        .Operation("SetAnimatingMode", &Ragdoll::SetAnimatingMode)
        .Value("IsDown", &Ragdoll::IsDown);
}

void Ragdoll::SetAnimatingMode(AnimatingMode mode) {
    // Only this entry asks for permission. Tearing off, being run over and getting up call Enter
    // directly, and so work while the mode is not writable.
    if (IsModeWritable && m_TornOff.empty()) Enter(mode);
}

void Ragdoll::TearOff(Bone bone) {
    // Falling comes first, because it makes the joint that is looked for below. A bone without a
    // joint stays on, though the figure is down by then.
    Enter(AnimatingMode::Sleep);
    const Ref<SceneObject> object = m_Figure ? m_Figure->Find(bone) : nullptr;
    if (!object || !object->GetComponent<Joint>()) return;
    Remove<Joint>(*object);
    object->SetParent({});
    // Remembered because the limb is no longer below the character and would outlive it; OnDestroy
    // removes it.
    m_TornOff.push_back(object);
}

void Ragdoll::OnFrame() {
    const Ref<Rigidbody> hips = m_Bodies[Hips];
    if (!IsDown() || !hips) return;
    KeepNearHips();
    // A single frame at or above the still speed starts the count again from zero.
    m_StillFor = hips->Velocity().Length() < kStillSpeed ? m_StillFor + Time::Delta() : 0;
    if (WantsToGetUp()) Enter(AnimatingMode::Standing);
}

void Ragdoll::OnDestroy() {
    for (const Ref<SceneObject>& limb : m_TornOff) Destroy(limb);
}

void Ragdoll::OnContactBegin(const Contact& contact) {
    const Ref<Rigidbody> vehicle = contact.OtherBody;
    if (IsDown() || !vehicle || vehicle->Mass < kVehicleMass || contact.Points.empty()) return;
    // Only the speed along the contact normal counts: 10 m/s at 60 degrees to it is 5, which does
    // not reach the default of 6.
    if (Dot(contact.RelativeVelocity, contact.Points.front().Normal) < KnockDownSpeed) return;

    Enter(AnimatingMode::Falling);
    // The bodies exist only once Enter has run. This replaces the velocities that Fall gave them.
    for (const Ref<Rigidbody>& body : m_Bodies) {
        if (body) body->SetVelocity(contact.RelativeVelocity + Vector3::Up * kTossSpeed);
    }
    // To the physics a standing character is a post, which has just stopped the vehicle and spun it round.
    vehicle->AddImpulse(contact.Impulse);
    vehicle->SetAngularVelocity({});
}

void Ragdoll::Enter(AnimatingMode mode) {
    if (!m_Figure) m_Figure = GetComponentInChildren<Figure>();
    const bool wasDown = IsDown();
    m_Mode = mode;
    // Each change of mode restarts the wait before getting up, even one from Falling to Falling.
    m_StillFor = 0;
    // Going between Falling and Sleep, or between Off and Standing, changes the mode alone and
    // leaves the bodies as they are. Without a figure the mode still changes.
    if (IsDown() == wasDown || !m_Figure) return;
    IsDown() ? Fall() : StandUp();
}

void Ragdoll::Fall() {
    const Ref<Character> character = GetComponent<Character>();
    // The bodies inherit this, so a figure felled while running keeps its momentum.
    const Vector3 velocity = character ? character->Velocity() : Vector3::Zero;
    if (character) character->SetDown(true);
    m_Figure->GoLimp();

    for (const Segment& segment : kSegments) {
        const Ref<SceneObject> bone = m_Figure->Find(segment.Own);
        if (!bone) continue;
        const Ref<Rigidbody> body = m_Bodies[segment.Own] = AddBody(*bone, segment);
        const bool isTop = segment.Own == Spine || segment.Own == Head;
        // Spine and head get 1 m/s backwards on top, so that the figure tips over.
        body->SetVelocity(isTop ? velocity - Owner().Forward() * kToppleSpeed : velocity);
        // When the parent bone is absent from the figure, this one gets no joint and falls by
        // itself.
        if (segment.Own != Hips && m_Bodies[segment.Parent]) AddJoint(*bone, segment, m_Bodies[segment.Parent]);
    }
}

void Ragdoll::StandUp() {
    // The member is emptied here, so the next fall starts without stale bodies.
    for (const Ref<Rigidbody>& body : std::exchange(m_Bodies, {})) {
        if (!body) continue;
        Remove<Joint>(body->Owner());
        Remove<Collider>(body->Owner());
        Remove<Rigidbody>(body->Owner());
    }

    const Ref<SceneObject> hips = m_Figure->Find(Hips);
    const Ref<Character> character = GetComponent<Character>();
    if (character) character->SetDown(false);
    if (character && hips) {
        // The hips hang below the character, so teleporting it would carry them along. Their world
        // pose is saved and put back: the object comes to the body, and the body stays where it
        // lay.
        const Vector3 position = hips->Position();
        const Quaternion rotation = hips->Rotation();
        character->Teleport(position);
        hips->SetPose(position, rotation);
    }
    m_Figure->Recover(kGetUpSeconds);
}

/// Cameras, senses and blasts know a character by its object, which therefore follows the body about.
void Ragdoll::KeepNearHips() {
    // The hips must have a body here, which OnFrame has checked.
    SceneObject& hips = m_Bodies[Hips]->Owner();
    const Vector3 position = hips.Position();
    // Within the leash the object rests, rather than following each small movement. Hips that are
    // not below the object are not followed.
    if (!hips.IsWithin(Owner()) || Distance(position, Owner().Position()) < kLongestLeash) return;
    const Quaternion rotation = hips.Rotation();
    Owner().SetPosition(position);
    hips.SetPose(position, rotation);
}

bool Ragdoll::WantsToGetUp() const {
    const Ref<Character> character = GetComponent<Character>();
    // Sleep never ends by itself, and the dead do not get up.
    if (m_Mode != AnimatingMode::Falling || (character && character->IsDead())) return false;
    return GetUp && GetUp->Enabled && m_StillFor >= GetUp->Delay;
}

void BoneDismember::Describe(TypeBuilder<BoneDismember>& type) {
    type.Field("Bones", &BoneDismember::Bones).Operation("Dismember", &BoneDismember::Dismember);
}

void BoneDismember::Dismember() {
    const Ref<Ragdoll> ragdoll = GetComponentInParent<Ragdoll>();
    if (!ragdoll) return;
    // A ragdoll is felled by the first bone in the list; an empty list leaves it standing.
    for (const Bone bone : Bones) ragdoll->TearOff(bone);
}

}  // namespace platform
