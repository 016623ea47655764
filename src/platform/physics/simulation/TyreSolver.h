#pragma once

#include <span>
#include <vector>

#include "platform/physics/simulation/PhysicsBody.h"

namespace platform {

/// Slip is a speed divided by the speed over the ground, or by this one (m/s) if that is less.
inline constexpr float kSlipSpeedFloor = 2;

/// One wheel's share of a step. Vectors are in the axes of its body; those of a wheel in the air are zero.
struct TyreTask {
    PhysicsWheel* Wheel = nullptr;
    Vector3 Arm;  // from the centre of mass to where the forces act
    Vector3 Normal, Forward, Sideways;
    float Tilt = 1;    // metres of suspension travel for a metre along the normal
    Vector3 Speed;     // of the body over the ground: sideways, along the normal, forward
    Vector2 FlexPull;  // m/s of sliding that the flexed tread counts as, sideways and forward

    Vector3 Impulse;  // result, N s: sideways, along the normal, forward
};

/// One vehicle's share of a step, in its own axes.
struct ChassisTask {
    PhysicsBody* Body = nullptr;
    int SubSteps = 1;
    int FirstTyre = 0;
    int TyreCount = 0;
    Motion Acceleration;  // from everything but the wheels
};

/// Runs the sub-steps of a fixed step. Each one moves the suspension, the tyres, the wheels' spin and the chassis,
/// over ground that counts as flat for that step. A sub-step has to wait for the one before it, so four vehicles run
/// side by side in the lanes of a vector; none of them has any effect on another.
class TyreSolver {
public:
    TyreSolver();
    ~TyreSolver();

    /// Fills in each task's impulse and its wheel's spin, compression and slips. Reorders `chassis`.
    void Solve(std::span<ChassisTask> chassis, std::span<TyreTask> tyres, float step);

private:
    struct TyreLanes;

    void SolveBatch(std::span<const ChassisTask> batch, std::span<TyreTask> tyres, float step);

    std::vector<TyreLanes> m_Lanes;
};

}  // namespace platform
