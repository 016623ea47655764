#include "platform/actors/FollowShot.h"

#include "platform/input/Cursor.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Application.h"

namespace platform {
namespace {

constexpr float kCameraRadius = 0.25f;  // m kept between the lens and a wall
constexpr float kBackOffRate = 2;       // of the whole distance a second, once the way is free again
constexpr float kLongestLag = 5;        // m; a target that is further off has been put there

/// The share of the way from `from` to `to` that nothing solid but the target blocks.
float FreeShare(Vector3 from, Vector3 to, const SceneObject& target) {
    const float length = Distance(from, to);
    const RayHit hit = Physics::SphereCast({from, to - from}, kCameraRadius, length, QueryFilter::Solid());
    return hit && !hit.Collider->Owner().IsWithin(target) ? hit.Distance / length : 1;
}

}  // namespace

void FollowShot::Describe(TypeBuilder<FollowShot>& type) {
    type.Field("Target", &FollowShot::Target)
        .Field("Offset", &FollowShot::Offset)
        .Field("Distance", &FollowShot::Distance)
        .Field("Pitch", &FollowShot::Pitch)
        .Field("MinPitch", &FollowShot::MinPitch)
        .Field("MaxPitch", &FollowShot::MaxPitch)
        .Field("SmoothTime", &FollowShot::SmoothTime)
        .Field("LookInput", &FollowShot::LookInput)
        .Field("MouseInput", &FollowShot::MouseInput)
        .Field("LookSensitivity", &FollowShot::LookSensitivity)
        .Field("TurnInput", &FollowShot::TurnInput)
        .Field("TurnSpeed", &FollowShot::TurnSpeed)
        .Field("LocksCursor", &FollowShot::LocksCursor)
        .Operation("SetLocksCursor", &FollowShot::SetLocksCursor)
        .Operation("ToggleCursor", &FollowShot::ToggleCursor)
        .Value("HoldsCursor", &FollowShot::HoldsCursor);
}

void FollowShot::SetLocksCursor(bool locksCursor) {
    LocksCursor = locksCursor;
    if (IsActiveAndEnabled()) ApplyCursorLock();
}

void FollowShot::OnEnable() {
    for (const Vector2SourceField* input : {&LookInput, &MouseInput, &TurnInput}) input->OnStartup();
    m_Anchor.reset();
    ApplyCursorLock();
}

void FollowShot::OnDisable() {
    for (const Vector2SourceField* input : {&LookInput, &MouseInput, &TurnInput}) input->OnDispose();
    if (LocksCursor) ApplyCursorLock();
}

void FollowShot::OnFrame() {
    for (const Vector2SourceField* input : {&LookInput, &MouseInput, &TurnInput}) input->OnUpdate();
}

void FollowShot::OnAfterFrame() {
    const Ref<SceneObject> target = Target.Get(Owner());
    if (!target) return;
    const float step = Time::RealDelta();
    const Vector3 position = target->Position();
    if (!m_Anchor) m_Yaw = (m_HasShot ? *target : Owner()).EulerAngles().y;
    m_HasShot = true;
    if (!m_Anchor || platform::Distance(*m_Anchor, position) > kLongestLag) m_Anchor = position;
    m_Anchor = SmoothDamp(*m_Anchor, position, m_AnchorVelocity, SmoothTime, step);

    const Vector2 pixels = LookInput.Read() + (HoldsCursor() ? MouseInput.Read() : Vector2::Zero);
    const Vector2 turn = pixels * LookSensitivity + TurnInput.Read() * (TurnSpeed * step);
    m_Yaw = Repeat(m_Yaw + turn.x, 360);
    Pitch = Clamp(Pitch - turn.y, MinPitch, MaxPitch);

    const Quaternion rotation = Quaternion::Euler(Pitch, m_Yaw, 0);
    const Vector3 pivot = Pivot(rotation, *target);
    const Vector3 wanted = pivot + rotation * Vector3{0, 0, -Distance};
    m_Clearance = Min(FreeShare(pivot, wanted, *target), m_Clearance + kBackOffRate * step);
    Owner().SetPose(Lerp(pivot, wanted, m_Clearance), rotation);
}

/// The point looked at, over the shoulder: where something comes in between, the camera comes closer to it rather than
/// to the head, and so stays out of the target. A wall at the shoulder brings the point itself back toward the head.
Vector3 FollowShot::Pivot(const Quaternion& rotation, const SceneObject& target) const {
    const Vector3 head = *m_Anchor + Vector3::Up * Offset.y;
    const Vector3 focus = head + rotation * Vector3{Offset.x, 0, Offset.z};
    return Lerp(head, focus, FreeShare(head, focus, target));
}

bool FollowShot::HoldsCursor() const {
    return LocksCursor && IsActiveAndEnabled() && !Application::IsMobilePlatform();
}

void FollowShot::ApplyCursorLock() const {
    Service<Cursor>().LockMode = HoldsCursor() ? CursorLockMode::Locked : CursorLockMode::None;
}

}  // namespace platform
