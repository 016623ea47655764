#include "platform/physics/simulation/TyreSolver.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

constexpr int kLaneCount = 4;
constexpr float kBumpStopRate = 200;      // 1/s at which the end of the travel takes away closing speed
constexpr float kBumpStopRecovery = 10;   // m/s of rebound for a metre past the end of the travel
constexpr float kMaxBumpStopRebound = 1;  // m/s

/// One number for each vehicle of a batch. The compiler turns it into SSE or NEON, with the same results on both.
using Lanes = float __attribute__((vector_size(kLaneCount * sizeof(float))));
using LaneBits = std::int32_t __attribute__((vector_size(sizeof(Lanes))));

constexpr Lanes kZero{};
constexpr Lanes kOne = kZero + 1;

Lanes Lesser(Lanes a, Lanes b) {
    return a < b ? a : b;
}
Lanes Greater(Lanes a, Lanes b) {
    return a > b ? a : b;
}
Lanes Magnitude(Lanes value) {
    return Lanes(LaneBits(value) & INT32_MAX);
}
Lanes WithSignOf(Lanes magnitude, Lanes sign) {
    return Lanes(LaneBits(magnitude) | (LaneBits(sign) & INT32_MIN));
}

struct VectorLanes {
    Lanes x{}, y{}, z{};

    void Set(int lane, Vector3 value) {
        x[lane] = value.x;
        y[lane] = value.y;
        z[lane] = value.z;
    }
    Vector3 Get(int lane) const { return {x[lane], y[lane], z[lane]}; }

    VectorLanes operator+(const VectorLanes& other) const { return {x + other.x, y + other.y, z + other.z}; }
    VectorLanes operator*(const VectorLanes& other) const { return {x * other.x, y * other.y, z * other.z}; }
    VectorLanes operator*(Lanes factor) const { return {x * factor, y * factor, z * factor}; }
    Lanes Dot(const VectorLanes& other) const { return x * other.x + y * other.y + z * other.z; }
    VectorLanes Cross(const VectorLanes& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
};

/// A friction curve over the speed of sliding, which spares the sub-steps a division.
struct GripLanes {
    Lanes PerPeakSpeed{}, PeakSpeed{}, PerFadeSpeed{}, Peak{}, Fade{}, Mass{};

    void Set(int lane, const FrictionCurve& curve, float groundSpeed, float mass) {
        const float peakSlip = Max(curve.ExtremumSlip, 1e-4f);
        const float stiffness = Max(curve.Stiffness, 0);
        PeakSpeed[lane] = peakSlip * groundSpeed;
        PerPeakSpeed[lane] = 1 / (peakSlip * groundSpeed);
        PerFadeSpeed[lane] = 1 / (Max(curve.AsymptoteSlip - peakSlip, 1e-4f) * groundSpeed);
        Peak[lane] = curve.ExtremumValue * stiffness;
        Fade[lane] = (curve.AsymptoteValue - curve.ExtremumValue) * stiffness;
        Mass[lane] = mass;
    }

    /// A parabola up to the extremum and a smooth step down to the asymptote. Friction can stop the sliding but not
    /// turn it round, and holding it to that keeps any tyre stable at any number of sub-steps.
    Lanes Impulse(Lanes sliding, Lanes normalImpulse) const {
        const Lanes speed = Magnitude(sliding);
        const Lanes rise = Lesser(speed * PerPeakSpeed, kOne);
        const Lanes fall = Lesser(Greater((speed - PeakSpeed) * PerFadeSpeed, kZero), kOne);
        const Lanes grip = Peak * rise * (2 - rise) + Fade * fall * fall * (3 - (fall + fall));
        return WithSignOf(Lesser(grip * normalImpulse, speed * Mass), sliding);
    }
};

/// The mass that one of a body's `count` tyres may take for its own when it pushes along `direction`.
float MassShare(const PhysicsBody& body, Vector3 arm, Vector3 direction, int count) {
    const Vector3 lever = Cross(arm, direction);
    return 1 / (float(count) * (body.InverseMass() + Dot(Scale(lever, lever), body.InverseInertia())));
}

float SpinMass(const WheelSettings& settings) {
    return Max(settings.Mass, 0.01f) / 2;  // a disc's inertia over its radius squared
}

}  // namespace

/// Forces are kept as the impulses of one sub-step. A lane that is left zero does nothing.
struct TyreSolver::TyreLanes {
    VectorLanes Arm, Normal, Forward, Sideways, StartSpeed;
    Lanes FlexSideways{}, FlexForward{};
    Lanes Travel{}, Stroke{}, Spring{}, Damper{}, BumpStop{};
    Lanes Motor{}, Brake{}, SpinRetained{}, PerSpinMass{};
    GripLanes ForwardGrip, SidewaysGrip;

    Lanes Compression{}, RimSpeed{};
    VectorLanes Impulse;

    void Load(int lane, const TyreTask& task, const ChassisTask& chassis, float step) {
        Arm.Set(lane, task.Arm);
        Normal.Set(lane, task.Normal);
        Forward.Set(lane, task.Forward);
        Sideways.Set(lane, task.Sideways);
        StartSpeed.Set(lane, task.Speed);
        FlexSideways[lane] = task.FlexPull.x;
        FlexForward[lane] = task.FlexPull.y;
        LoadSpin(lane, *task.Wheel, step / float(chassis.SubSteps));
        if (!task.Wheel->Ground) return;

        LoadSuspension(lane, task, chassis, step);
        const WheelSettings& settings = *task.Wheel->Settings;
        const float groundSpeed = Max(Abs(task.Speed.z), kSlipSpeedFloor);
        const float forwardMass = MassShare(*chassis.Body, task.Arm, task.Forward, chassis.TyreCount);
        const float sidewaysMass = MassShare(*chassis.Body, task.Arm, task.Sideways, chassis.TyreCount);
        ForwardGrip.Set(lane, settings.ForwardFriction, groundSpeed, 1 / (1 / forwardMass + 1 / SpinMass(settings)));
        SidewaysGrip.Set(lane, settings.SidewaysFriction, groundSpeed, sidewaysMass);
    }

    void LoadSpin(int lane, const PhysicsWheel& wheel, float subStep) {
        const float radius = wheel.Radius();
        const float speedPerTorque = subStep / (SpinMass(*wheel.Settings) * radius);
        RimSpeed[lane] = wheel.RimSpeed;
        Motor[lane] = wheel.MotorTorque * speedPerTorque;
        Brake[lane] = Abs(wheel.BrakeTorque) * speedPerTorque;
        SpinRetained[lane] = 1 / (1 + Max(wheel.Settings->SpinDamping, 0) * speedPerTorque / radius);
        PerSpinMass[lane] = 1 / SpinMass(*wheel.Settings);
    }

    /// The limits matter only for a suspension far too stiff for its body, which would otherwise blow up.
    void LoadSuspension(int lane, const TyreTask& task, const ChassisTask& chassis, float step) {
        const WheelSettings& settings = *task.Wheel->Settings;
        const float subStep = step / float(chassis.SubSteps);
        const float mass = MassShare(*chassis.Body, task.Arm, task.Normal, chassis.TyreCount);
        Compression[lane] = task.Wheel->Compression;
        Travel[lane] = settings.SuspensionDistance;
        Stroke[lane] = task.Tilt * subStep;
        Spring[lane] = Min(settings.Spring, 2 * mass / (step * step)) * subStep;
        Damper[lane] = Min(settings.Damper * subStep, mass / 2);
        BumpStop[lane] = mass * Min(kBumpStopRate * subStep, 0.5f);
    }

    /// The body's speed over the ground once its velocity has changed by so much.
    VectorLanes Speed(const VectorLanes& linear, const VectorLanes& angular) const {
        const VectorLanes change = linear + angular.Cross(Arm);
        return StartSpeed + VectorLanes{change.Dot(Sideways), change.Dot(Normal), change.Dot(Forward)};
    }

    Lanes Suspend(Lanes rising) {
        Compression -= rising * Stroke;
        const Lanes overrun = Compression - Travel;
        const Lanes rebound = Lesser(overrun * kBumpStopRecovery, kZero + kMaxBumpStopRebound);
        const Lanes stop = overrun > 0 ? Greater(BumpStop * (rebound - rising), kZero) : kZero;
        const Lanes strut = Spring * Lesser(Compression, Travel) - Damper * rising;
        return Compression > 0 ? Greater(strut + stop, kZero) : kZero;
    }

    /// The brake acts last, so that it holds a wheel exactly still.
    void Spin(Lanes traction) {
        const Lanes free = RimSpeed * SpinRetained + Motor - traction * PerSpinMass;
        RimSpeed = WithSignOf(Greater(Magnitude(free) - Brake, kZero), free);
    }

    /// One sub-step; gives the impulse on the body.
    VectorLanes Roll(const VectorLanes& speed) {
        const Lanes normal = Suspend(speed.y);
        const Lanes forward = ForwardGrip.Impulse(RimSpeed - speed.z - FlexForward, normal);
        const Lanes sideways = SidewaysGrip.Impulse(-FlexSideways - speed.x, normal);
        Spin(forward);
        Impulse = Impulse + VectorLanes{sideways, normal, forward};
        return Sideways * sideways + Normal * normal + Forward * forward;
    }

    void Store(int lane, Vector3 speed, TyreTask& task) const {
        PhysicsWheel& wheel = *task.Wheel;
        const float groundSpeed = Max(Abs(speed.z), kSlipSpeedFloor);
        task.Impulse = Impulse.Get(lane);
        wheel.RimSpeed = RimSpeed[lane];
        wheel.Compression = Compression[lane];
        wheel.ForwardSlip = (wheel.RimSpeed - speed.z) / groundSpeed;
        wheel.SidewaysSlip = speed.x / groundSpeed;
    }
};

TyreSolver::TyreSolver() = default;
TyreSolver::~TyreSolver() = default;

void TyreSolver::Solve(std::span<ChassisTask> chassis, std::span<TyreTask> tyres, float step) {
    const auto kind = [](const ChassisTask& task) { return std::pair(task.SubSteps, task.TyreCount); };
    std::sort(chassis.begin(), chassis.end(), [&](const ChassisTask& a, const ChassisTask& b) {
        return std::pair(kind(a), a.FirstTyre) < std::pair(kind(b), b.FirstTyre);
    });
    while (!chassis.empty()) {
        size_t count = 1;
        while (count < Min(chassis.size(), kLaneCount) && chassis[count].SubSteps == chassis[0].SubSteps) ++count;
        SolveBatch(chassis.first(count), tyres, step);
        chassis = chassis.subspan(count);
    }
}

[[gnu::flatten]] void TyreSolver::SolveBatch(std::span<const ChassisTask> batch, std::span<TyreTask> tyres,
                                             float step) {
    const int subSteps = batch.front().SubSteps;
    m_Lanes.assign(size_t(batch.back().TyreCount), {});  // the sort put the most wheels last

    Lanes inverseMass{};
    VectorLanes inverseInertia, linearDrift, angularDrift;
    for (int lane = 0; const ChassisTask& chassis : batch) {
        inverseMass[lane] = chassis.Body->InverseMass();
        inverseInertia.Set(lane, chassis.Body->InverseInertia());
        linearDrift.Set(lane, chassis.Acceleration.Linear * (step / float(subSteps)));
        angularDrift.Set(lane, chassis.Acceleration.Angular * (step / float(subSteps)));
        for (int i = 0; i < chassis.TyreCount; ++i) m_Lanes[i].Load(lane, tyres[chassis.FirstTyre + i], chassis, step);
        ++lane;
    }

    // Changes of velocity, not velocities: a sub-step's share would be lost in the rounding of 80 m/s.
    VectorLanes linear, angular;
    for (int subStep = 0; subStep < subSteps; ++subStep) {
        VectorLanes push, twist;
        for (TyreLanes& tyre : m_Lanes) {
            const VectorLanes impulse = tyre.Roll(tyre.Speed(linear, angular));
            push = push + impulse;
            twist = twist + tyre.Arm.Cross(impulse);
        }
        linear = linear + (linearDrift + push * inverseMass);
        angular = angular + (angularDrift + twist * inverseInertia);
    }

    for (int i = 0; const TyreLanes& tyre : m_Lanes) {
        const VectorLanes speed = tyre.Speed(linear, angular);
        for (int lane = 0; const ChassisTask& chassis : batch) {
            if (i < chassis.TyreCount) tyre.Store(lane, speed.Get(lane), tyres[chassis.FirstTyre + i]);
            ++lane;
        }
        ++i;
    }
}

}  // namespace platform
