/*
 * Holds what different vehicles share: size, speed, heading, ground contact and recovery. Creation
 * checks the required parts, sets the centre of mass, measures the renderers and builds a trigger
 * box from the result. Each physics step then refreshes speed, velocity angle and grounding from
 * the body and the wheels; speed and direction queries use these stored values, so between steps
 * they describe the last one. Visibility is refreshed on request instead.
 */
#include "vehicles/VehicleController.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/Wheel.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/sound/VehicleSFX.h"

namespace vehicles {
namespace {

constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kMphPerMetrePerSecond = 2.2369363f;
constexpr float kStandingSpeed = 1;             // m/s
constexpr float kMinSquaredAngleSpeed = 0.01f;  // (m/s)²; a slower velocity has no angle worth the name
constexpr float kVisibilityInterval = 0.5f;     // s
constexpr float kResetLift = 2;                 // m

}  // namespace

void VehicleController::Describe(TypeBuilder<VehicleController>& type) {
    type.Field("VehicleName", &VehicleController::VehicleName)
        .Field("Wheels", &VehicleController::Wheels)
        .Field("COM", &VehicleController::COM)
        .Field("BaseViews", &VehicleController::BaseViews)
        .Field("FirstPersonCameraPos", &VehicleController::FirstPersonCameraPos)
        .Operation("ResetVehicle", &VehicleController::ResetVehicle)
        .Operation("RestoreVehicle", &VehicleController::RestoreVehicle)
        .Value("CurrentSpeed", &VehicleController::CurrentSpeed)
        .Value("SpeedInHour", &VehicleController::SpeedInHour)
        .Value("VelocityAngle", &VehicleController::VelocityAngle)
        .Value("VehicleIsGrounded", &VehicleController::VehicleIsGrounded)
        .Value("IsPlayerVehicle", &VehicleController::IsPlayerVehicle);
}

float VehicleController::Size() const {
    const Vector3 edges = m_Bounds.Size();
    return std::max({edges.x, edges.y, edges.z});
}

Ref<VehicleSFX> VehicleController::VehicleSFX() {
    if (!m_Sound) m_Sound = GetComponentInChildren<vehicles::VehicleSFX>();
    return m_Sound;
}

Vector3 VehicleController::position() const {
    // Reading and writing the pose share one test, so both go to the body or both to the object.
    return BodyHoldsPose() ? m_Body->Position() : Owner().Position();
}

Quaternion VehicleController::rotation() const {
    return BodyHoldsPose() ? m_Body->Rotation() : Owner().Rotation();
}

void VehicleController::SetPosition(Vector3 position) {
    BodyHoldsPose() ? m_Body->SetPosition(position) : Owner().SetPosition(position);
}

void VehicleController::SetRotation(Quaternion rotation) {
    BodyHoldsPose() ? m_Body->SetRotation(rotation) : Owner().SetRotation(rotation);
}

float VehicleController::SpeedInHour() const {
    const bool isMetric = B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM;
    return m_CurrentSpeed * (isMetric ? kKmhPerMetrePerSecond : kMphPerMetrePerSecond);
}

int VehicleController::VehicleDirection() const {
    if (m_CurrentSpeed < kStandingSpeed) return 0;
    // The speed has no sign, so driving backwards shows only in the angle: 170 degrees gives -1.
    return Abs(m_VelocityAngle) < 90 ? 1 : -1;
}

std::optional<Vector3> VehicleController::GroundNormal() const {
    Vector3 sum;
    float count = 0;
    for (const Ref<Wheel>& wheel : Wheels) {
        if (!wheel->IsGrounded()) continue;
        sum += wheel->GroundNormal();
        ++count;
    }
    // A plain mean, not brought back to unit length: (0, 1, 0) and (1, 0, 0) give (0.5, 0.5, 0).
    // With no wheel on the ground the result is empty, which also avoids dividing by 0.
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

bool VehicleController::VehicleIsVisible() {
    // Calls within the interval get the last answer, which can be up to half a second old.
    if (Time::Now() - m_LastVisibilityCheck > kVisibilityInterval) {
        m_LastVisibilityCheck = Time::Now();
        m_IsVisible = std::ranges::any_of(BaseViews, [](Ref<MeshRenderer> view) { return view && view->IsVisible(); });
    }
    return m_IsVisible;
}

void VehicleController::ResetVehicle() {
    BeforeResetVehicleAction.Raise();
    if (m_Body) {
        m_Body->SetVelocity(Vector3::Zero);
        m_Body->SetAngularVelocity(Vector3::Zero);
    }
    // Only the heading is kept: the new rotation has no pitch or roll, so the vehicle is set
    // upright.
    const float yaw = rotation().EulerAngles().y;
    SetPosition(position() + Vector3::Up * kResetLift);
    SetRotation(Quaternion::AngleAxis(yaw, Vector3::Up));
    AfterResetVehicleAction.Raise();
}

void VehicleController::RestoreVehicle() {
    if (const auto damage = GetComponent<VehicleDamageController>()) return damage->RestoreCar();
    Log::ErrorAt(this, "VehicleDamageController component not found");
}

void VehicleController::OnCreate() {
    m_Body = GetComponent<Rigidbody>();
    const auto renderers = GetComponentsInChildren<MeshRenderer>();
    Require(bool(m_Body), "a Rigidbody");
    Require(bool(COM), "a COM");
    Require(!renderers.empty(), "a MeshRenderer");

    // Empty entries go first, because the loops over the wheels use each one untested.
    std::erase(Wheels, nullptr);
    m_Body->SetCenterOfMass(COM->LocalPosition());
    // Has to come before the detection box, which takes its centre and size from the bounds
    // measured here.
    Measure(renderers);
    AddDetectionBox();
}

void VehicleController::OnPhysicsStep() {
    const Vector3 velocity = m_Body->Velocity();
    // In the vehicle's own frame and without height, so the angle compares sideways with forward
    // motion: x 1 and z 1 give 45 degrees, straight backwards gives 180.
    const Vector3 flat = Owner().InverseTransformDirection(velocity).WithY(0);
    m_CurrentSpeed = velocity.Length();
    m_PrevVelocityAngle = m_VelocityAngle;
    m_VelocityAngle = flat.LengthSquared() > kMinSquaredAngleSpeed ? std::atan2(flat.x, flat.z) * kRadToDeg : 0;
    m_IsGrounded = std::ranges::any_of(Wheels, [](Ref<Wheel> wheel) { return wheel->IsGrounded(); });
}

void VehicleController::Require(bool isPresent, const char* part) {
    if (isPresent) return;
    SetEnabled(false);
    throw std::runtime_error(Format("[{0}] vehicle without {1}", Owner().Name(), part));
}

/// The renderers know only their boxes in the world, so the vehicle is turned square to it for a moment.
void VehicleController::Measure(const std::vector<Ref<MeshRenderer>>& renderers) {
    const Quaternion placed = Owner().LocalRotation();
    // Left at 45 degrees, a box of 2 by 4 would measure about 4.24 both ways in the world.
    Owner().SetRotation(Quaternion::Identity);

    platform::Bounds box = renderers.front()->WorldBounds();
    for (const Ref<MeshRenderer>& renderer : renderers) box.Encapsulate(renderer->WorldBounds());
    m_Bounds = {Owner().InverseTransformPoint(box.Center), box.Extents};

    const auto diagonal = [](Ref<MeshRenderer> renderer) { return renderer->WorldBounds().Size().LengthSquared(); };
    // Without assigned views, the renderer with the largest box answers for the whole vehicle's
    // visibility. Squared diagonals rank the same as true ones, so no root is needed.
    if (BaseViews.empty()) BaseViews = {*std::ranges::max_element(renderers, {}, diagonal)};

    Owner().SetLocalRotation(placed);
}

void VehicleController::AddDetectionBox() {
    const int layer = B::GameSettings().LayerForAiDetection;
    // The box gets a child object of its own, so that the detection layer is set there and the
    // vehicle's object keeps its own layer.
    const Ref<SceneObject> holder = SceneObject::Create("Collider for AI detection", Owner());
    holder->SetLayer(layer);
    holder->AddComponent<BoxCollider>([this](BoxCollider& box) {
        box.SetTrigger(true);
        box.SetCenter(m_Bounds.Center);
        box.SetSize(m_Bounds.Size());
    });
}

}  // namespace vehicles
