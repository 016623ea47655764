#pragma once

#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "vehicles/ai/AIConfig.h"
#include "vehicles/car/ICarControl.h"

namespace vehicles {

class AITrigger;
class CarController;

/// The base of the computer drivers, on the object of their car. It takes the wheel when it starts, boosts in the
/// zones that allow it, and knows how to steer at a point, hold a speed and get out when the car is stuck.
class BaseAIControl : public SceneComponent, public StoredCarControl, public ContactListener {
public:
    Ref<BaseAIConfigAsset> AIConfigAsset;

    static void Describe(TypeBuilder<BaseAIControl>& type);
    /// Content puts a driver only where its car is; one added in code, or a copy of it, finds out when it starts.
    void CheckContent() const;

    Ref<CarController> Car() const { return m_Car; }
    /// The layer of the boxes by which drivers see other vehicles.
    LayerMask AiDetectionMask() const { return m_AiDetectionMask; }
    /// True while it backs away from where it was stuck.
    bool Reverse() const { return m_Reverse; }

    /// The zone that the car is in, or none.
    Ref<AITrigger> ActiveTrigger() const { return m_ActiveTrigger; }
    void SetActiveTrigger(Ref<AITrigger> trigger);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    /// The start step; false when the driver cannot drive. An override calls this and stops when it fails.
    virtual bool TakeWheel();

    const BaseAIConfig& Config() const { return m_Config; }

    /// Both pedals together, so never negative.
    float Vertical() const { return Acceleration() + BrakeReverse(); }
    /// -1..1: the brake when negative, the throttle when positive.
    void SetVertical(float value);
    /// Lets go of pedals and steering, and pulls the hand brake.
    void Park();

    /// Degrees from the car's heading to a point of the world, in the car's own level; positive to the right.
    float AngleTo(Vector3 point) const;
    void SteerBy(float angle);
    /// m/s for a bend of that many degrees: `straightSpeed` at 0, the least at the look angle, and more again beyond.
    float SpeedForBend(float angle, float straightSpeed) const;
    /// -1..1: the pedal that brings the car to that many m/s.
    float PedalFor(float targetSpeed) const;
    /// The nearest vehicle along the ray.
    RayHit LookForVehicle(const Ray& ray, float length) const;

    /// Ends every forward step. A car that stays stuck backs out with that much pedal and its steering mirrored, or is
    /// reset if it has only just tried that.
    void WatchForBeingStuck(float reversePedal);
    /// Stands in for the forward step while `Reverse()` holds.
    void KeepReversing();

    /// Whether `interval` seconds of game time have passed since `lastTime`, which then becomes now.
    static bool IsDue(float& lastTime, float interval);

private:
    void OnStart() final { TakeWheel(); }

    Ref<CarController> m_Car;
    Ref<AITrigger> m_ActiveTrigger;
    BaseAIConfig m_Config;
    LayerMask m_AiDetectionMask;
    float m_ReverseTimer = 0;     // s stuck, or s reversing
    float m_LastReverseTime = 0;  // game time at which the last reverse ended
    bool m_Reverse = false;
};

}  // namespace vehicles
