/*
 * Works out the pose of a body from its stance: Animate eases the shares of walking, leaping and
 * aiming, PoseFor builds bone angles from them, gestures are laid on top, and Show writes the
 * bones that differ. Two caches spare a still figure the work: m_Pose with the inputs it came
 * from, and m_Turns with the angles of each bone. If nobody has called Animate by OnAfterFrame,
 * the figure animates itself with an empty stance. While it is limp its bones are left alone, and
 * after Recover they are blended back from where they lay.
 */
#include "platform/actors/body/Figure.h"

#include "platform/actors/body/Gestures.h"

#include <bit>
#include <cstdint>

namespace platform {
namespace {

using enum Bone;

constexpr float kFullSwingSpeed = 5;  // m/s
constexpr float kStanceRate = 7;      // changes of stance a second
constexpr float kArmSpread = 6;       // degrees by which the arms hang clear of the body

struct Side {
    Bone UpperArm, LowerArm, UpperLeg, LowerLeg;
    float Outward;  // the sign of the roll that lifts the arm sideways
    float CycleOffset;
};
// The right side runs half a cycle behind the left, so one leg swings forward while the other
// swings back.
constexpr Side kSides[] = {{LeftUpperArm, LeftLowerArm, LeftUpperLeg, LeftLowerLeg, -1, 0},
                           {RightUpperArm, RightLowerArm, RightUpperLeg, RightLowerLeg, 1, 0.5f}};

Ref<SceneObject> FindBelow(SceneObject& object, std::string_view name) {
    Ref<SceneObject> found = object.Find(name);
    object.ForEachChild([&](SceneObject& child) {
        if (!found) found = FindBelow(child, name);
    });
    return found;
}

void AddStride(BodyPose& pose, float cycle, float amount) {
    for (const Side& side : kSides) {
        const float angle = 2 * kPi * (cycle + side.CycleOffset);
        const float forward = std::sin(angle) * amount;
        // At cycle 0.25 and full amount the left thigh is at -50, which is forward, and the right
        // one at 34, which is back. The arm of each side swings against its own leg.
        pose[side.UpperLeg].x -= 42 * forward + 8 * amount;
        // The knee folds while its leg travels forward, so that the foot clears the ground.
        pose[side.LowerLeg].x += (10 + 65 * Max(std::cos(angle), 0)) * amount;
        pose[side.UpperArm].x += 38 * forward;
        pose[side.LowerArm].x -= 55 * amount;
    }
    pose[Spine] += Vector3{7, 6 * std::sin(2 * kPi * cycle), 0} * amount;
}

void AddLeap(BodyPose& pose, float amount) {
    for (const Side& side : kSides) {
        pose[side.UpperArm].z += side.Outward * 35 * amount;
        // The legs part in the air: at full amount the left thigh comes forward by 10 degrees and
        // the right by 40.
        pose[side.UpperLeg].x -= (25 + 15 * side.Outward) * amount;
        pose[side.LowerLeg].x += 50 * amount;
    }
}

void AddSitting(BodyPose& pose) {
    for (const Side& side : kSides) {
        pose[side.UpperLeg].x = -85;
        pose[side.LowerLeg].x = 60;
        pose[side.UpperArm].x = -20;
        pose[side.LowerArm].x = -55;
    }
    pose[Spine].x = 12;  // leans towards what the hands hold
    pose[Head].x = -12;
}

void AddAim(BodyPose& pose, float pitch, float amount) {
    // -90 lifts the hanging arm level to the front. The pitch of the spine is taken off because
    // the arm leans with it: a pitch of 20 with the spine at 7 gives -77.
    pose[RightUpperArm] = Lerp(pose[RightUpperArm], {pitch - 90 - pose[Spine].x, 0, 0}, amount);
    pose[RightLowerArm] = Lerp(pose[RightLowerArm], {}, amount);
}

// Bit for bit, so that a change of the sign of a zero or a NaN counts as a change as well.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameBits(Vector3 a, Vector3 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

}  // namespace

void Figure::Describe(TypeBuilder<Figure>& type) {
    type.Field("IsSitting", &Figure::IsSitting)
        .Field("StrideLength", &Figure::StrideLength)
        .Operation("SetSitting", &Figure::SetSitting);
}

Ref<SceneObject> Figure::Find(Bone bone) const {
    // As unsigned, a negative value becomes a huge one, so this one test covers both ends of the
    // range.
    if (static_cast<unsigned>(bone) >= kBoneCount) return {};
    const Ref<SceneObject> object = Joints()[bone].Object;
    return object && object->IsWithin(Owner()) ? object : nullptr;
}

void Figure::Animate(const Stance& stance, const Gestures* gestures, float step) {
    m_WasAnimated = true;
    if (m_IsLimp || !IsActiveAndEnabled()) return;

    // The root lets a slow walk show clearly: 1.25 m/s is a quarter of full speed but gives half
    // the swing. The cycle below then advances by 1.25 / (2.4 * 0.5), about one stride a second.
    const float swing = stance.IsAirborne ? 0 : std::sqrt(Clamp01(stance.Speed / kFullSwingSpeed));
    m_Walking = MoveTowards(m_Walking, swing, kStanceRate * step);
    m_Leaping = MoveTowards(m_Leaping, stance.IsAirborne, kStanceRate * step);
    m_Aiming = MoveTowards(m_Aiming, stance.IsAiming, 2 * kStanceRate * step);
    // A smaller swing makes shorter steps, so the feet do not slide at a stroll.
    if (swing > 0) m_Cycle = Repeat(m_Cycle + stance.Speed * step / Max(StrideLength * swing, 0.1f), 1);
    // Without a recovery time it counts as recovered at once, which also avoids a division by
    // zero.
    m_Recovered = m_RecoverySeconds > 0 ? Min(m_Recovered + step / m_RecoverySeconds, 1) : 1;

    // A copy, so that the gestures laid over it do not get into the cached m_Pose.
    BodyPose pose = StancePose(stance);
    if (gestures) gestures->LayOver(pose);
    Show(pose);
}

void Figure::Recover(float seconds) {
    for (Joint& joint : m_Joints) {
        if (!joint.Object) continue;
        joint.FallenPosition = joint.Object->LocalPosition();
        joint.FallenRotation = joint.Object->LocalRotation();
    }
    m_IsLimp = false;
    m_Recovered = 0;
    m_RecoverySeconds = seconds;
}

void Figure::OnAfterFrame() {
    if (!m_WasAnimated) Animate({}, nullptr, Time::Delta());
    m_WasAnimated = false;
}

const PerBone<Figure::Joint>& Figure::Joints() const {
    // The search runs once, and the positions found then become the rest positions that Show
    // returns the bones to. So the first call has to come while the bones are still in place.
    if (std::exchange(m_KnowsJoints, true)) return m_Joints;
    for (const Enumerator& bone : Enumerators<Bone>()) {
        if (const Ref<SceneObject> object = FindBelow(Owner(), bone.Name)) {
            m_Joints[bone.Value] = {object, object->LocalPosition()};
        }
    }
    return m_Joints;
}

BodyPose Figure::PoseFor(const Stance& stance) const {
    BodyPose pose{};
    for (const Side& side : kSides) pose[side.UpperArm].z = side.Outward * kArmSpread;
    if (IsSitting) {
        AddSitting(pose);
    } else {
        AddStride(pose, m_Cycle, m_Walking);
        AddLeap(pose, m_Leaping);
    }
    // Comes last, since it blends over the arm angles set above and reads the final pitch of the
    // spine.
    AddAim(pose, stance.AimPitch, m_Aiming);
    return pose;
}

bool Figure::PoseInputs::IsSameAs(const PoseInputs& other) const {
    // Whatever else PoseFor comes to read must be added to PoseInputs and compared here, or
    // StancePose will keep returning an outdated pose.
    return IsSitting == other.IsSitting && SameBits(Cycle, other.Cycle) && SameBits(Walking, other.Walking) &&
           SameBits(Leaping, other.Leaping) && SameBits(Aiming, other.Aiming) && SameBits(AimPitch, other.AimPitch);
}

const BodyPose& Figure::StancePose(const Stance& stance) {
    const PoseInputs inputs{IsSitting, m_Cycle, m_Walking, m_Leaping, m_Aiming, stance.AimPitch};
    if (!m_PoseInputs || !m_PoseInputs->IsSameAs(inputs)) {
        m_Pose = PoseFor(stance);
        m_PoseInputs = inputs;
    }
    return m_Pose;
}

Quaternion Figure::RotationFor(int bone, Vector3 angles) const {
    std::optional<Turn>& turn = m_Turns[bone];
    if (!turn || !SameBits(turn->Angles, angles)) {
        turn = Turn{angles, angles == Vector3::Zero ? Quaternion::Identity : Quaternion::Euler(angles)};
    }
    return turn->Rotation;
}

void Figure::Show(const BodyPose& pose) const {
    const float upright = SmoothStep(0, 1, m_Recovered);
    const PerBone<Joint>& joints = Joints();
    for (int bone = 0; bone < kBoneCount; ++bone) {
        const Joint& joint = joints[bone];
        if (!joint.Object) continue;

        Vector3 position = joint.RestPosition;
        Quaternion rotation = RotationFor(bone, pose[bone]);
        if (upright < 1) {
            // FallenPosition and FallenRotation are local to the bone's parent, like the pose
            // itself, so the blend still fits if the whole figure moves during the recovery.
            position = Lerp(joint.FallenPosition, position, upright);
            rotation = Slerp(joint.FallenRotation, rotation, upright);
        }
        SceneObject& object = *joint.Object;
        const bool moves = object.LocalPosition() != position;
        const bool turns = object.LocalRotation() != rotation;
        // A bone that has left the figure is no longer the figure's to pose; that is asked only of one that needs it.
        if (!(moves || turns) || !object.IsWithin(Owner())) continue;
        if (moves) object.SetLocalPosition(position);
        if (turns) object.SetLocalRotation(rotation);
    }
}

}  // namespace platform
