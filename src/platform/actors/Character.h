#pragma once

#include "platform/actors/Steering.h"
#include "platform/actors/body/Gestures.h"
#include "platform/actors/body/Props.h"
#include "platform/actors/combat/Combat.h"
#include "platform/scripting/InputSource.h"
#include "platform/scripting/support/TimeMode.h"

namespace platform {

class CharacterController;
class Figure;

/// Someone on foot. Its object stands at the middle of its body, and walks with the `CharacterController` on it: by
/// its input sources, relative to the main camera, or else as its steering has been told. Without a controller it stays
/// where it is. To put it elsewhere, move the object; one that is put into the ground steps out on top.
class Character final : public SceneComponent {
public:
    bool IsPlayer = false;  // scripts mean this one by "@player"
    TimeMode Clock = TimeMode::GameTime;
    float Speed = 5;          // m/s at full input
    float Acceleration = 30;  // m/s²
    float TurnSpeed = 720;    // degrees a second
    float JumpSpeed = 6;      // m/s
    float Gravity = 18;       // m/s²; more than the world's, for a jump that feels crisp
    Vector2SourceField MoveInput;
    ButtonSourceField JumpInput;

    platform::Steering Steering;
    platform::Combat Combat{*this};
    platform::Gestures Gestures;
    platform::Props Props{*this};

    static void Describe(TypeBuilder<Character>& type);

    /// Seconds of its own clock.
    double Time() const { return TimeOf(Clock); }
    float DeltaTime() const { return DeltaTimeOf(Clock); }

    /// m; that of its controller, or of an ordinary person.
    float Height() const;
    Vector3 Velocity() const { return m_Velocity; }
    bool IsGrounded() const { return m_IsGrounded; }
    /// None without a figure, or when that lacks the bone.
    Ref<SceneObject> FindBone(Bone bone) const;

    /// Does nothing in the air.
    void Jump();
    void Teleport(Vector3 position);
    /// Turns towards the point, until it walks on.
    void Face(Vector3 point);
    /// Faces the point at once and raises its arm to it, and keeps to that direction for a moment, even while walking.
    void AimAt(Vector3 point);

    bool IsDead() const { return m_IsDead; }
    /// For good. Its ragdoll falls, if it has one.
    void Kill();
    /// For the ragdoll: while the character is down it does not walk, and stands in nobody's way.
    void SetDown(bool isDown);
    bool CanAct() const { return IsActiveAndEnabled() && !m_IsDead && !m_IsDown; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { DropEverything(); }
    void OnFrame() override;

    /// Ends what it has been told to do, so that no script waits for it.
    void DropEverything();
    Vector3 WantedVelocity(float step);
    void Turn(Vector3 wanted, float step);
    void Walk(Vector3 wanted, float step);
    void StepOutOfGround();
    bool IsAiming() const { return Time() < m_AimsUntil; }

    Ref<CharacterController> m_Controller;
    Ref<Figure> m_Figure;
    Vector3 m_Velocity;
    std::optional<Vector3> m_LeftAt;  // anywhere else, it has been put there
    std::optional<float> m_Heading;   // the yaw that it is turning to
    float m_AimPitch = 0;
    double m_AimsUntil = 0;
    double m_RestsUntil = 0;
    bool m_IsGrounded = false;
    bool m_IsDown = false;
    bool m_IsDead = false;
};

}  // namespace platform
