#include <algorithm>

#include "vehicles/Wheel.h"
#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

constexpr float kOverrunRPM = 400;         // by which a wheel may run ahead of the engine before it is held back
constexpr float kMaxSlipToShiftUp = 0.9f;  // normalized
constexpr float kStallMargin = 10;         // rpm below idle at which first gear is let go

/// The share of the drive torque that a wheel gets. It turns negative for a wheel that outruns the engine, which
/// keeps a wheel without grip from spinning up for ever.
float TorqueShare(float wheelRPM, float engineRPM, float ratio) {
    const float drivenRPM = ratio == 0 ? 0 : engineRPM / ratio;
    if (drivenRPM == 0 || drivenRPM * wheelRPM < 0) return 1;
    const float overrun = Abs(wheelRPM) / (Abs(kOverrunRPM / ratio) + Abs(drivenRPM));
    return overrun >= 1 ? 1 - overrun : 1;
}

}  // namespace

void CarController::NextGear() {
    if (InChangeGear() || m_CurrentGear >= TopGear()) return;
    SetCurrentGear(m_CurrentGear + 1);
    m_ChangeGearTimer = Gearbox.ChangeUpGearTime;
    PlayBackfireWithProbability();
}

void CarController::PrevGear() {
    if (InChangeGear() || m_CurrentGear == kReverse) return;
    SetCurrentGear(m_CurrentGear - 1);
    m_ChangeGearTimer = Gearbox.ChangeDownGearTime;
}

void CarController::SetCurrentGear(int gear) {
    if (std::exchange(m_CurrentGear, gear) != gear) OnChangeGearAction.Raise(gear);
}

void CarController::SetUpTransmission() {
    m_AllGearsRatio = {-Gearbox.ReversGearRatio * Gearbox.MainRatio, 0};
    for (const float ratio : Gearbox.GearsRatio) m_AllGearsRatio.push_back(ratio * Gearbox.MainRatio);
    for (const Ref<Wheel>& wheel : Wheels) {
        if (wheel->DriveWheel) m_DriveWheels.push_back(wheel);
    }
}

void CarController::UpdateTransmission() {
    DriveWheels();
    if (InChangeGear()) m_ChangeGearTimer -= Time::kFixedStep;
    if (InChangeGear() || !Gearbox.AutomaticGearBox || !IsLocalVehicle()) return;
    ShiftByEngineSpeed();
    ShiftByPedals();
}

void CarController::DriveWheels() {
    const bool isDriving = !Approximately(m_CurrentAcceleration, 0) && !IsInMissingReverse() && !InChangeGear();
    const float ratio = RatioOf(m_CurrentGear);
    const float torque = isDriving ? m_CurrentAcceleration * CurrentMotorTorque() * m_MaxMotorTorque * ratio : 0;
    for (const Ref<Wheel>& wheel : m_DriveWheels) {
        wheel->SetMotorTorque(torque * TorqueShare(wheel->RPM(), m_EngineRPM, ratio));
    }
}

void CarController::ShiftByEngineSpeed() {
    if (ShouldShiftUp()) {
        NextGear();
    } else if (ShouldShiftDown()) {
        PrevGear();
    }
}

bool CarController::ShouldShiftUp() const {
    if (m_EngineRPM <= Engine.RPMToNextGear || m_CurrentGear < kNeutral || m_CurrentGear >= TopGear()) return false;
    const auto slips = [](Ref<Wheel> wheel) { return wheel->ForwardSlipNormalized() > kMaxSlipToShiftUp; };
    return std::ranges::any_of(m_DriveWheels, &Wheel::IsGrounded) && std::ranges::none_of(m_DriveWheels, slips);
}

bool CarController::ShouldShiftDown() const {
    if (m_CurrentGear < 1 || (m_CurrentGear == 1 && m_EngineRPM + kStallMargin > MinRPM())) return false;
    const float rpmInLowerGear = m_EngineRPM / RatioOf(m_CurrentGear) * RatioOf(m_CurrentGear - 1);
    return Engine.RPMToNextGear > rpmInLowerGear + Engine.RPMToPrevGearDiff;
}

/// Leaves neutral for the pedal that is pressed, and goes back to it once the car has run out without throttle.
void CarController::ShiftByPedals() {
    if (m_CurrentGear == kNeutral) {
        if (m_CurrentBrake > 0) {
            SetCurrentGear(kReverse);
        } else if (m_CurrentAcceleration > 0 && TopGear() >= 1) {
            SetCurrentGear(1);
        }
        return;
    }
    if (!Approximately(m_CurrentAcceleration, 0)) return;

    float rolling = 0;
    for (const Ref<Wheel>& wheel : m_DriveWheels) rolling += wheel->RPM();
    if (VehicleDirection() == 0 || (m_CurrentGear == kReverse && rolling >= 0)) SetCurrentGear(kNeutral);
}

}  // namespace vehicles
