/*
 * Chooses, wheel by wheel, between hand brake, brake stand, anti-lock release and plain braking.
 * It works from the pedal values that UpdateEngine stored earlier in the same physics step.
 */
#include "vehicles/Wheel.h"
#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

constexpr float kMaxBrakeStandSpeed = 5;  // m/s

/// The normalized slip above which a brake is released: 1.6 at full strength.
constexpr float AntiLockSlip(float strength) {
    return 2.8f - 1.2f * strength;
}

}  // namespace

void CarController::UpdateBrakes() {
    const bool inHandBrake = InHandBrake();
    const bool inBrakeStand = IsOnBothPedals() && CurrentSpeed() < kMaxBrakeStandSpeed;
    const bool guardsAgainstLocking = Steer.ABS > 0 && m_CurrentBrake > 0;

    m_ABSIsActive = false;
    for (const Ref<Wheel>& wheel : Wheels) {
        // The order sets the priority: the hand brake and the brake stand both come before the
        // anti-lock check.
        if (inHandBrake) {
            wheel->SetHandBrake(true);
        } else if (inBrakeStand) {
            // The drive wheels stay free to spin while the others hold the car.
            wheel->SetBrakeTorque(wheel->DriveWheel ? 0 : m_CurrentBrake);
        } else if (guardsAgainstLocking && wheel->ForwardSlipNormalized() > AntiLockSlip(Steer.ABS)) {
            wheel->SetBrakeTorque(0);
            m_ABSIsActive = true;
        } else {
            wheel->SetBrakeTorque(m_CurrentBrake);
        }
    }
}

}  // namespace vehicles
