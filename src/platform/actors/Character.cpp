/*
 * Turns input, a gesture's own motion or a steering order into one wanted level velocity each
 * frame, then turns the object, moves its controller and hands the resulting stance to the figure.
 * m_Velocity carries over between frames: Walk eases its level part and adds gravity, while Jump
 * just writes the upward part for the next Walk to use. m_LeftAt is where the character last left
 * itself, so any other position at the next frame is handled as a teleport. A dead character still
 * falls and is posed; one that is down skips both.
 */
#include "platform/actors/Character.h"

#include "platform/actors/body/Figure.h"
#include "platform/actors/body/Ragdoll.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scripting/values/Role.h"

namespace platform {
namespace {

constexpr float kOrdinaryHeight = 1.8f;  // m
constexpr float kAirControl = 0.3f;      // the share of its acceleration that a character has off the ground
constexpr float kFastestFall = 50;       // m/s
constexpr float kDeepestBurial = 5;      // m
constexpr float kAimSeconds = 1.2f;
constexpr float kRestSeconds = 0.25f;  // between two checks that the ground is still there, while standing still

// Yaw 0 is +z and yaw 90 is +x: {1, 0, 0} gives atan2(1, 0), which is 90 degrees. Height plays no
// part.
float YawOf(Vector3 direction) {
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

// Takes just the yaw of the camera, so that looking down neither tilts nor shortens the input.
// With the camera facing +x, the input {0, 1} becomes {1, 0, 0}.
Vector3 RelativeToCamera(Vector2 input) {
    const Ref<Camera> camera = Camera::OnScreen();
    const float yaw = camera ? YawOf(camera->Owner().Forward()) : 0;
    return Quaternion::Euler(0, yaw, 0) * Vector3{input.x, 0, input.y};
}

}  // namespace

void Character::Describe(TypeBuilder<Character>& type) {
    type.Field("IsPlayer", &Character::IsPlayer)
        .Field("Clock", &Character::Clock)
        .Field("Speed", &Character::Speed)
        .Field("Acceleration", &Character::Acceleration)
        .Field("TurnSpeed", &Character::TurnSpeed)
        .Field("JumpSpeed", &Character::JumpSpeed)
        .Field("Gravity", &Character::Gravity)
        .Field("MoveInput", &Character::MoveInput)
        .Field("JumpInput", &Character::JumpInput)
        .Operation("Jump", &Character::Jump)
        .Operation("Kill", &Character::Kill)
        .Value("IsGrounded", &Character::IsGrounded)
        .Value("IsDead", &Character::IsDead);
}

float Character::Height() const {
    return m_Controller ? m_Controller->Height() * Abs(Owner().WorldScale().y) : kOrdinaryHeight;
}

Ref<SceneObject> Character::FindBone(Bone bone) const {
    const Ref<Figure> figure = m_Figure ? m_Figure : GetComponentInChildren<Figure>(Search::IncludeInactive);
    return figure ? figure->Find(bone) : nullptr;
}

void Character::Jump() {
    if (!CanAct() || !m_IsGrounded) return;
    m_Velocity.y = JumpSpeed;
    // Cleared at once, so that a second press before the next Walk does nothing and Walk does not
    // take its resting shortcut.
    m_IsGrounded = false;
}

void Character::Teleport(Vector3 position) {
    Owner().SetPosition(position);
    m_Velocity = {};
    m_Heading.reset();
    m_IsGrounded = false;
    StepOutOfGround();
    // Read back after StepOutOfGround, which may have moved the object; the position passed in
    // would make the next frame teleport it again.
    m_LeftAt = Owner().Position();
}

void Character::Face(Vector3 point) {
    const Vector3 way = (point - Owner().Position()).WithY(0);
    if (way.IsFinite() && way.Length() > kMinVectorLength) m_Heading = YawOf(way);
}

void Character::AimAt(Vector3 point) {
    Face(point);
    if (m_Heading) Owner().SetEulerAngles({0, *m_Heading, 0});
    // The angle from straight up, less 90: a level point gives 0, one straight below gives 90, one
    // straight above gives -90.
    m_AimPitch = Angle(Vector3::Up, point - Owner().Position()) - 90;
    m_AimsUntil = Time() + kAimSeconds;
}

void Character::Kill() {
    // The flag is set before the orders end, so a script that resumes because of that already
    // finds the character dead.
    if (std::exchange(m_IsDead, true)) return;
    if (const Ref<Ragdoll> ragdoll = GetComponent<Ragdoll>()) ragdoll->SetAnimatingMode(AnimatingMode::Falling);
    DropEverything();
}

void Character::SetDown(bool isDown) {
    m_IsDown = isDown;
    if (m_Controller) m_Controller->SetTrigger(isDown);
}

void Character::OnCreate() {
    m_Controller = GetComponent<CharacterController>();
    m_Figure = GetComponentInChildren<Figure>(Search::IncludeInactive);
    if (IsPlayer) SetPlayer(Owner());
    JumpInput.Subscribe(&ButtonSource::EventPerform, this, [this] { Jump(); });
}

void Character::OnEnable() {
    MoveInput.OnStartup();
    JumpInput.OnStartup();
}

void Character::OnDisable() {
    MoveInput.OnDispose();
    JumpInput.OnDispose();
    // An empty value differs from every position, so the first frame after enabling goes through
    // Teleport.
    m_LeftAt.reset();
    DropEverything();
}

void Character::OnFrame() {
    const float step = DeltaTime();
    MoveInput.OnUpdate();
    JumpInput.OnUpdate();
    Gestures.Advance(step);
    if (m_IsDead) Steering.Stop();
    // A clock that stands still gives a step of 0, by which Walk would divide.
    if (m_IsDown || step <= 0) return;

    if (m_Controller) {
        if (m_LeftAt != Owner().Position()) Teleport(Owner().Position());
        const Vector3 wanted = WantedVelocity(step);
        // The order that just ended may have resumed a script, which may have done anything.
        if (m_IsDown || !m_Controller) return;
        Turn(wanted, step);
        Walk(wanted, step);
    }
    const Stance stance{m_Velocity.WithY(0).Length(), m_Controller && !m_IsGrounded, IsAiming(), m_AimPitch};
    if (m_Figure) m_Figure->Animate(stance, &Gestures, step);
}

void Character::DropEverything() {
    Steering.Stop();
    Gestures.StopAll();
}

Vector3 Character::WantedVelocity(float step) {
    if (m_IsDead) return {};
    // A gesture that moves the body goes before input, and input before steering. Steering is not
    // advanced meanwhile, so its order waits and its patience does not run out.
    if (const std::optional<Vector3> root = Gestures.RootVelocity()) return Owner().TransformDirection(*root).WithY(0);
    const Vector2 input = ClampLength(MoveInput.Read(), 1);
    if (input != Vector2::Zero) return RelativeToCamera(input) * Speed;
    return Steering.Advance(Owner().Position(), step);
}

void Character::Turn(Vector3 wanted, float step) {
    if (wanted != Vector3::Zero && !IsAiming() && !Gestures.RootVelocity()) m_Heading = YawOf(wanted);
    if (!m_Heading) return;
    const float yaw = MoveTowardsAngle(YawOf(Owner().Forward()), *m_Heading, TurnSpeed * step);
    Owner().SetEulerAngles({0, yaw, 0});
    if (Abs(DeltaAngle(yaw, *m_Heading)) < 0.01f) m_Heading.reset();
}

void Character::Walk(Vector3 wanted, float step) {
    const float grip = Acceleration * (m_IsGrounded ? 1 : kAirControl);
    const Vector3 level = MoveTowards(m_Velocity.WithY(0), wanted, grip * step);
    // At rest the controller is not moved at all until m_RestsUntil; then one Move finds out
    // whether the ground is still there.
    if (m_IsGrounded && level == Vector3::Zero && Time() < m_RestsUntil) {
        m_Velocity = {};
        return;
    }
    m_RestsUntil = Time() + kRestSeconds;

    const Vector3 start = Owner().Position();
    m_Velocity = level.WithY(Max(m_Velocity.y - Gravity * step, -kFastestFall));
    const CharacterController::Touches touches = m_Controller->Move(m_Velocity * step);
    m_LeftAt = Owner().Position();
    // In the first step of a jump the feet may still touch the ground; the upward speed keeps that
    // from counting as a landing.
    m_IsGrounded = touches.Below && m_Velocity.y <= 0;
    // What a wall has taken off the speed stays off, so that the legs do not run on the spot.
    if (touches.Sides)
        m_Velocity = ClampLength((*m_LeftAt - start).WithY(0) / step, level.Length()).WithY(m_Velocity.y);
    if (m_IsGrounded || (touches.Above && m_Velocity.y > 0) || !m_Controller->IsActiveAndEnabled()) m_Velocity.y = 0;
}

void Character::StepOutOfGround() {
    if (!m_Controller) return;
    const float height = Height();
    const Vector3 position = Owner().Position();
    // From just inside the own collider, which a ray that starts there does not see.
    const float reach = 0.95f * height;
    // Starts 0.95 of the height above the feet. At 1.8 m tall that is 1.71 m, so a hit after 1.51
    // m means feet 0.2 m deep, and the object is raised by 0.2 m.
    const Ray down{position + Vector3::Up * (reach - height / 2), Vector3::Down};
    RayHit ground = Physics::Raycast(down, kInfinity, QueryFilter::Solid());
    if (ground && ground.Distance > reach) return;
    // With nothing at all beneath it, it may have been put deeper than it is tall.
    if (!ground) {
        const Ray fromAbove{position + Vector3::Up * kDeepestBurial, Vector3::Down};
        ground = Physics::Raycast(fromAbove, kDeepestBurial, QueryFilter::Solid());
    }
    if (ground && !ground.Collider->Owner().IsWithin(Owner())) {
        Owner().SetPosition(position.WithY(ground.Point.y + height / 2));
    }
}

}  // namespace platform
