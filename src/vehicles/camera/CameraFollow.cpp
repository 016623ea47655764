/*
 * Moves the bound rig in each frame and measures the car's change of speed in each physics step. A
 * frame first settles the wanted yaw and pitch, then turns the root and the pivots and places the
 * root at the car. Only then is the camera put at its offset, because the obstacle ray starts from
 * the root's new position. The shake advances last, so it shows the next time the camera is
 * placed.
 */
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/CarControllerInput.h"

namespace vehicles {
namespace {

constexpr float kTopSpeed = 100;                // m/s at which the lead and the field of view are greatest
constexpr float kDrivingSpeed = 1;              // m/s
constexpr float kMinSquaredGroundSpeed = 0.1f;  // (m/s)²
constexpr float kGentleSlope = 30;              // degrees up to which the horizon stays level
constexpr float kRayStart = 0.2f;               // m from the rig's root
constexpr std::size_t kMaxHits = 4;

}  // namespace

void CameraController::OnPhysicsStep() {
    if (!Car()) return;
    const float speed = Car()->CurrentSpeed();
    // A running average: with a weight of 0.01, a steady gain of 0.2 m/s per step has brought this
    // to about 0.13 after 100 steps. Single jolts hardly show.
    m_CarSpeedDelta = Lerp(m_CarSpeedDelta, speed - m_PrevCarSpeed, m_ActivePreset.GForceLerp);
    m_PrevCarSpeed = speed;
}

void CameraController::OnAfterFrame() {
    if (!Car() || !HasView()) return;
    UpdateRotationTargets();
    Owner().SetRotation(Slerp(Owner().Rotation(), RigRotationGoal(), m_ActivePreset.SetRotationSpeed * Time::Delta()));
    TurnPivots();

    const float speedFraction = Clamp01(Car()->CurrentSpeed() / kTopSpeed);
    // With a multiplier of 2, the rig is 1 m ahead of its target at 50 m/s. A negative multiplier
    // counts as 0.
    const float lead = Max(m_ActivePreset.VelocityMultiplier, 0) * speedFraction;
    Owner().SetPosition(TargetPoint() + Car()->Owner().Forward() * lead);
    UpdateFieldOfView(speedFraction);

    // During a glide `DoSoftMove` places the camera and makes this check itself.
    if (!IsSoftMoving() && !CheckObstacles()) ApplyGForce();
    UpdateEffects();
}

bool CameraController::CarIsMoving() const {
    // Height is left out, so a car that drops straight down does not count as moving. The
    // threshold is about 0.32 m/s.
    return Car()->RB()->Velocity().WithY(0).LengthSquared() > kMinSquaredGroundSpeed;
}

void CameraController::UpdateRotationTargets() {
    if (!m_ActivePreset.EnableRotation) {
        m_TargetHorizontalRotation = m_TargetVerticalRotation = 0;
        return;
    }
    if (UserControl) m_ManualRotation = UserControl->ManualCameraRotation();
    if (m_ManualRotation) {
        TurnByHand(UserControl ? UserControl->ViewDelta() : Vector2::Zero);
    } else if (CameraWasRotatedManually()) {
        // The time runs only while the car drives, so a parked car keeps the view that the player
        // chose.
        if (Car()->CurrentSpeed() > kDrivingSpeed) m_TimerAfterMouseMove -= Time::Delta();
    } else {
        m_TargetHorizontalRotation = AutomaticYaw();
        m_TargetVerticalRotation = 0;
    }
}

void CameraController::TurnByHand(Vector2 view) {
    // The first turn by hand starts from straight ahead, even if the automatic yaw was at 180
    // degrees for reversing.
    if (!CameraWasRotatedManually()) m_TargetHorizontalRotation = m_TargetVerticalRotation = 0;
    m_TargetHorizontalRotation += view.x;
    m_TargetVerticalRotation =
        Clamp(m_TargetVerticalRotation - view.y, m_ActivePreset.MinVerticalAngle, m_ActivePreset.MaxVerticalAngle);
    m_TimerAfterMouseMove = DellayAfterMouseMove;
}

float CameraController::AutomaticYaw() const {
    const CarController& car = *Car();
    // In the air the yaw is 0, because `RigRotationGoal` already turns the whole rig along the
    // flight path.
    if (!CarIsMoving() || !car.VehicleIsGrounded()) return 0;
    if (car.CurrentGear() < 0) {
        // A driver looks back over the shoulder that is toward the middle of the car.
        const bool sitsOnTheRight = m_ActivePreset.IsFirstPerson && car.FirstPersonCameraPos->LocalPosition().x > 0;
        return sitsOnTheRight ? -180 : 180;
    }
    if (car.CurrentSpeed() <= kDrivingSpeed) return m_TargetHorizontalRotation;
    const float angle = car.VelocityAngle();
    // Up to 90 degrees of slide the view turns by the preset's share, and from there the share
    // grows to the full angle at 180. With a share of 0.5, a slide of 60 degrees gives 30, one of
    // 135 gives about 101, and one of 180 gives 180.
    return Lerp(angle * m_ActivePreset.AdditionalRotationMultiplier, angle, InverseLerp(90, 180, Abs(angle)));
}

Quaternion CameraController::RigRotationGoal() const {
    const CarController& car = *Car();
    const Vector3 forward = car.Owner().Forward();
    if (!m_ActivePreset.EnableRotation) return Quaternion::Identity;
    // The eye point exists here: `OnAfterFrame` goes on only if `HasView` holds, and that refuses
    // a first-person preset without one.
    if (m_ActivePreset.IsFirstPerson) return car.FirstPersonCameraPos->Rotation();
    if (m_ActivePreset.OnlyYRotation) return Quaternion::LookRotation(forward.WithY(0));

    const bool isFlying = !car.VehicleIsGrounded() && CarIsMoving() && car.CurrentSpeed() > kDrivingSpeed;
    if (isFlying) return Quaternion::LookRotation(car.RB()->Velocity());

    const Vector3 ground = car.GroundNormal().value_or(Vector3::Up);
    // The rig takes on the ground's tilt gradually: not at all at 30 degrees, half at 60 and fully
    // at 90, as on the wall of a loop.
    const float tilt = InverseLerp(kGentleSlope, 90, Angle(ground, Vector3::Up));
    return Quaternion::LookRotation(forward, Lerp(Vector3::Up, ground, tilt));
}

/// On real time, so that the player can look around in slow motion.
void CameraController::TurnPivots() {
    const float blend = Time::RealDelta() * m_ActivePreset.SetRotationSpeed;
    const auto turn = [blend](SceneObject& pivot, float degrees, Vector3 axis) {
        pivot.SetLocalRotation(Slerp(pivot.LocalRotation(), Quaternion::AngleAxis(degrees, axis), blend));
    };
    if (m_ActivePreset.IsFirstPerson) {
        TurnHead(blend);
    } else {
        turn(*HorizontalRotation, m_TargetHorizontalRotation, Vector3::Up);
    }
    turn(*VerticalRotation, m_TargetVerticalRotation, Vector3::Right);
}

void CameraController::TurnHead(float blend) {
    const float limit = m_ActivePreset.LookingBackLimitAngle;
    if (Abs(m_TargetHorizontalRotation) != limit) {
        const float target = Clamp(m_TargetHorizontalRotation, -limit, limit);
        // Blending the angle as a number takes the head from one shoulder to the other by way of
        // the front. A spherical blend from 170 to -170 degrees would take the short way, through
        // the back.
        m_LimitedHorizontalRotation = Lerp(m_LimitedHorizontalRotation, target, blend);
    }
    // Runs from -1 to 1 and gives the sideways shift its side: at 85 of 170 degrees, an offset of
    // 0.15 m moves the head 0.075 m to the right. A limit of 0 must not be divided by.
    const float turned = limit != 0 ? m_LimitedHorizontalRotation / limit : 0;
    HorizontalRotation->SetLocalRotation(Quaternion::AngleAxis(m_LimitedHorizontalRotation, Vector3::Up));
    HorizontalRotation->SetLocalPosition(Vector3::Right * (m_ActivePreset.LookingBackXOffset * turned));
}

void CameraController::UpdateFieldOfView(float speedFraction) {
    if (!MainCamera) return;
    const CameraPreset& preset = m_ActivePreset;
    const float boost = Car()->InBoost() ? Car()->CurrentAcceleration() : 0;
    // With the default preset, half throttle on boost at 50 m/s aims at 67.5 + 15 = 82.5 degrees.
    const float goal = Lerp(preset.StandardFOV, preset.BoostFOV, boost) + preset.SpeedFOVOffset * speedFraction;
    MainCamera->FieldOfView = Lerp(MainCamera->FieldOfView, goal, preset.ChangeFovSpeed * Time::Delta());
}

bool CameraController::CheckObstacles() {
    const std::optional<Vector3> obstacle = m_ActivePreset.CheckObstacles ? FindObstacle() : std::nullopt;
    if (obstacle) {
        // Drawn back from the hit toward the root, so that the camera does not sit in the surface.
        // `MoveTowards` stops at the root if the hit is nearer than that distance.
        CameraParentTransform->SetPosition(MoveTowards(*obstacle, Owner().Position(), DistanceToObstacle));
    } else {
        CameraParentTransform->SetLocalPosition(m_LocalCameraPos + m_CurrentShakeCameraPos);
    }
    return obstacle.has_value();
}

/// Only scenery counts: a camera that jumped in front of every passing car would be worse than a blocked view.
std::optional<Vector3> CameraController::FindObstacle() const {
    // Aimed at where the camera belongs, since one that was pushed all the way to the root has no direction left.
    const Vector3 place = CameraParentTransform->Parent()->TransformPoint(m_LocalCameraPos + m_CurrentShakeCameraPos);
    const Vector3 direction = (place - Owner().Position()).Normalized();
    const Ray ray{Owner().Position() + direction * kRayStart, direction};
    std::array<RayHit, kMaxHits> hits;
    for (const RayHit& hit :
         Physics::RaycastAll(ray, m_RayDistance - kRayStart, hits, QueryFilter::Solid(ObstacleMask))) {
        if (!hit.Body) return hit.Point;
    }
    return std::nullopt;
}

void CameraController::ApplyGForce() {
    const CameraPreset& preset = m_ActivePreset;
    if (!preset.EnableGForceOffset) return;
    const float gain = m_CarSpeedDelta > 0 ? preset.AccelerationGForceMultiplier : preset.BrakeGForceMultiplier;
    // A loss of speed is negative and so pushes forward: losing 0.1 m/s per step at a gain of 10
    // gives 1 m. The push is added to the current position, so the camera must have been put at
    // its offset just before, or the pushes would pile up.
    const Vector3 push = Vector3::Back * (m_CarSpeedDelta * gain);
    CameraParentTransform->SetLocalPosition(CameraParentTransform->LocalPosition() + push);
}

void CameraController::UpdateEffects() {
    const CameraPreset& preset = m_ActivePreset;
    if (!preset.EnableShake) {
        m_CurrentShakeCameraPos = Vector3::Zero;
        return;
    }
    const float speed = Car()->CurrentSpeed();
    float strength = InverseLerp(preset.MinSpeedForStartShake, preset.MaxSpeedForMaxShake, speed);
    // Here the strength would be 0 and the camera would stay wherever the last shake left it. Full
    // strength lets it return to the centre.
    if (speed < preset.MinSpeedForStartShake) {
        m_TargetShakeCameraPos = Vector3::Zero;
        strength = 1;
    } else if (Approximately(m_CurrentShakeCameraPos, m_TargetShakeCameraPos)) {
        const Vector2 radius = preset.ShakeCameraRadius;
        const Vector3 offset{Random::Range(-radius.x, radius.x), Random::Range(-radius.y, radius.y), 0};
        m_TargetShakeCameraPos = offset * strength;
    }
    const float step = strength * preset.ShakeSpeed * Time::Delta();
    m_CurrentShakeCameraPos = MoveTowards(m_CurrentShakeCameraPos, m_TargetShakeCameraPos, step);
}

}  // namespace vehicles
