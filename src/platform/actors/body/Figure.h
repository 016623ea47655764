#pragma once

#include "platform/actors/body/Bone.h"
#include "platform/scene/SceneComponent.h"

namespace platform {

class Gestures;

/// What a body is doing, as far as its limbs show it.
struct Stance {
    float Speed = 0;  // m/s over the ground
    bool IsAirborne = false;
    bool IsAiming = false;
    float AimPitch = 0;  // degrees; positive is down
};

/// A human body made of the bones below its object. It needs no recorded motion: walking, jumping, aiming and sitting
/// are worked out from its stance. Bones that it lacks are passed over.
class Figure final : public SceneComponent {
public:
    bool IsSitting = false;
    float StrideLength = 2.4f;  // m covered by a left and a right step

    static void Describe(TypeBuilder<Figure>& type);

    /// None for a bone that the figure lacks or has lost.
    Ref<SceneObject> Find(Bone bone) const;
    void SetSitting(bool isSitting) { IsSitting = isSitting; }

    /// Moves the limbs on by `step` seconds. A figure that no character animates stands or sits still by itself.
    void Animate(const Stance& stance, const Gestures* gestures, float step);

    /// Leaves the bones to someone else, until `Recover` eases them back from wherever they are by then.
    void GoLimp() { m_IsLimp = true; }
    void Recover(float seconds);

    /// Ahead of the limb solvers, which correct its pose.
    int ExecutionOrder() const override { return -20; }

private:
    struct Joint {
        Ref<SceneObject> Object;
        Vector3 RestPosition;
        Vector3 FallenPosition;
        Quaternion FallenRotation;
    };

    void OnAfterFrame() override;

    /// Everything that `PoseFor` reads; two equal sets, bit for bit, give the same pose.
    struct PoseInputs {
        bool IsSitting = false;
        float Cycle = 0, Walking = 0, Leaping = 0, Aiming = 0, AimPitch = 0;

        bool IsSameAs(const PoseInputs& other) const;
    };
    /// A bone's turn, kept with the angles that it was made from.
    struct Turn {
        Vector3 Angles;
        Quaternion Rotation;
    };

    const PerBone<Joint>& Joints() const;
    BodyPose PoseFor(const Stance& stance) const;
    /// That of `PoseFor`, worked out again only when its inputs change: a figure that stands still costs little.
    const BodyPose& StancePose(const Stance& stance);
    Quaternion RotationFor(int bone, Vector3 angles) const;
    void Show(const BodyPose& pose) const;

    mutable PerBone<Joint> m_Joints;         // looked up on first use
    std::optional<PoseInputs> m_PoseInputs;  // those of `m_Pose`
    BodyPose m_Pose;
    mutable PerBone<std::optional<Turn>> m_Turns;  // the last one worked out for each bone
    mutable bool m_KnowsJoints = false;
    bool m_IsLimp = false;
    bool m_WasAnimated = false;
    float m_Cycle = 0;  // 0..1 through a stride
    // How far each of these shows, 0..1.
    float m_Walking = 0;
    float m_Leaping = 0;
    float m_Aiming = 0;
    float m_Recovered = 1;
    float m_RecoverySeconds = 0;
};

}  // namespace platform
