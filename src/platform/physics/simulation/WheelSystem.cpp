#include "platform/physics/simulation/WheelSystem.h"

#include "platform/physics/simulation/Broadphase.h"
#include "platform/physics/simulation/LayerMatrix.h"

namespace platform {
namespace {

constexpr float kMinGroundFacing = 0.25f;     // cosine between the suspension and the normal of what can carry it
constexpr float kDebrisMassShare = 0.01f;     // a tyre rolls through what is lighter than this share of its vehicle
constexpr float kMaxGroundKick = 4;           // m/s that one wheel may give the body under it in a step
constexpr float kMaxSteadyAcceleration = 30;  // m/s²; more than this from contacts and joints is a blow, not a load
constexpr int kMaxSubSteps = 1000;

// A friction curve gives no force without slip, so by the curve alone a parked car would creep down any slope.
// A real tread flexes and holds. Ours gathers the distance that it has crept, which then counts as slip.
constexpr float kFlexRate = 25;           // m/s of sliding for a metre of flex
constexpr float kFlexRelaxation = 0.05f;  // m of rolling that let the flex go
constexpr float kFlexBreakaway = 3;       // how much sooner sliding does

bool CanCarry(const PhysicsShape& shape, const PhysicsBody& vehicle) {
    const PhysicsBody& ground = *shape.Body;
    if (shape.IsTrigger || ground.Carrier == &vehicle || vehicle.Ignores(ground)) return false;
    return !ground.IsDynamic() || ground.Mass >= vehicle.Mass * kDebrisMassShare;
}

int SubStepsOf(const PhysicsBody& body) {
    const float speed = body.Velocity.Linear.Length();
    int most = 1;
    for (const PhysicsWheel* wheel : body.Wheels) {
        const WheelSubSteps& wish = wheel->Settings->SubSteps;
        most = Max(most, speed < wish.SpeedThreshold ? wish.Below : wish.Above);
    }
    return Min(most, kMaxSubSteps);
}

/// The weight of a trailer on the hitch, or a wall against the bumper, is not known until after the wheels have run.
/// The last step's is a good guess, and lets them come to rest under it.
Motion ExpectedAcceleration(const PhysicsBody& body) {
    const bool isSteady = body.ConstraintAcceleration.Linear.Length() < kMaxSteadyAcceleration;
    return isSteady ? body.Acceleration + body.ConstraintAcceleration : body.Acceleration;
}

/// Gives the speed of sliding that the flex counts as.
Vector2 FlexTread(PhysicsWheel& wheel, Vector3 speed, float step) {
    const Vector2 sliding{speed.x, speed.z - wheel.RimSpeed};
    const float relaxing = Max(Abs(wheel.RimSpeed), sliding.Length() * kFlexBreakaway);
    const Vector2 limit =
        Vector2{wheel.Settings->SidewaysFriction.ExtremumSlip, wheel.Settings->ForwardFriction.ExtremumSlip} *
        (kSlipSpeedFloor / kFlexRate);
    const Vector2 flex = (wheel.TreadFlex + sliding * step) * Max(1 - relaxing * step / kFlexRelaxation, 0);
    wheel.TreadFlex = Min(Max(flex, -limit), limit);
    return wheel.TreadFlex * kFlexRate;
}

Vector3 ForcePoint(const PhysicsWheel& wheel) {
    return wheel.GroundPoint + wheel.GroundNormal * wheel.Settings->ForceHeight;
}

TyreTask TaskOnGround(PhysicsWheel& wheel, const PhysicsBody& body, Vector3 center, float step) {
    const Quaternion toBody = body.Pose.Rotation.Inverse();
    const Quaternion mount = body.Pose.Rotation * wheel.Mount.Rotation;
    const float steer = wheel.SteerAngle * kDegToRad;
    const Vector3 axle = mount * (steer == 0 ? Vector3::Right : Vector3{std::cos(steer), 0, -std::sin(steer)});
    wheel.Forward = Cross(axle, wheel.GroundNormal).Normalized();
    wheel.Sideways = Cross(wheel.GroundNormal, wheel.Forward);

    const Vector3 arm = ForcePoint(wheel) - center;
    const PhysicsBody& ground = *wheel.Ground->Body;
    Vector3 velocity = body.Velocity.At(arm);
    if (ground.Type != PhysicsBody::Kind::Static) velocity -= ground.VelocityAt(wheel.GroundPoint);

    TyreTask task;
    task.Wheel = &wheel;
    task.Arm = toBody * arm;
    task.Normal = toBody * wheel.GroundNormal;
    task.Forward = toBody * wheel.Forward;
    task.Sideways = Cross(task.Normal, task.Forward);
    task.Tilt = 1 / Dot(mount * Vector3::Up, wheel.GroundNormal);
    task.Speed = {Dot(velocity, wheel.Sideways), Dot(velocity, wheel.GroundNormal), Dot(velocity, wheel.Forward)};
    task.FlexPull = FlexTread(wheel, task.Speed, step);
    return task;
}

/// Ends the step with the hub within its travel, and a wheel that hangs clear of the ground reporting nothing.
void Settle(PhysicsWheel& wheel) {
    if (wheel.Compression <= 0) wheel.Ground = nullptr;
    wheel.Compression = Clamp(wheel.Compression, 0, wheel.Settings->SuspensionDistance);
    if (wheel.Ground) return;
    wheel.Load = wheel.ForwardSlip = wheel.SidewaysSlip = 0;
    wheel.TreadFlex = {};
}

}  // namespace

void WheelSystem::Step(std::span<PhysicsBody* const> bodies, float step) {
    m_Chassis.clear();
    m_Tyres.clear();
    for (PhysicsBody* body : bodies) {
        if (body->Wheels.empty()) continue;
        FindGround(*body, step);
        if (body->IsDynamic()) {
            AddTasks(*body, step);
        } else {
            for (PhysicsWheel* wheel : body->Wheels) {
                wheel->RimSpeed = wheel->Load = wheel->ForwardSlip = wheel->SidewaysSlip = 0;
                Settle(*wheel);
            }
        }
    }
    m_Solver.Solve(m_Chassis, m_Tyres, step);
    for (const ChassisTask& chassis : m_Chassis) ApplyResults(chassis, step);
}

void WheelSystem::FindGround(PhysicsBody& body, float step) {
    m_Feelers.clear();
    Vector3 low = Vector3::One * kInfinity, high = -low;
    for (const PhysicsWheel* wheel : body.Wheels) {
        const WheelSettings& settings = *wheel->Settings;
        const Vector3 top = Scale(settings.Center, wheel->MountScale) + Vector3::Up * settings.Radius;
        Feeler feeler;
        feeler.Down = {body.Pose.ToWorld(wheel->Mount.ToWorld(top)),
                       body.Pose.Rotation * (wheel->Mount.Rotation * Vector3::Down)};
        feeler.Extended = 2 * settings.Radius + settings.SuspensionDistance;
        feeler.Length = feeler.Extended + Max(Dot(body.Velocity.Linear, feeler.Down.Direction), 0) * step;
        m_Feelers.push_back(feeler);

        const Vector3 end = feeler.Down.Origin + feeler.Down.Direction * feeler.Length;
        low = Min(low, Min(feeler.Down.Origin, end));
        high = Max(high, Max(feeler.Down.Origin, end));
    }
    m_Broadphase.FindInBox(Bounds::FromMinMax(low, high), &body, m_Nearby);
    std::erase_if(m_Nearby, [&](const PhysicsShape* shape) { return !CanCarry(*shape, body); });
    for (size_t i = 0; i < body.Wheels.size(); ++i) Feel(*body.Wheels[i], m_Feelers[i]);
}

void WheelSystem::Feel(PhysicsWheel& wheel, const Feeler& feeler) const {
    float nearest = feeler.Length;
    wheel.Ground = nullptr;
    wheel.Compression = 0;
    for (const PhysicsShape* shape : m_Nearby) {
        if (!shape->IsOnLayers(m_Layers.Row(wheel.Layer))) continue;
        const auto hit = shape->Raycast(feeler.Down, nearest);
        if (!hit || -Dot(hit->Normal, feeler.Down.Direction) < kMinGroundFacing) continue;
        // Of two level surfaces the later one counts: a patch of sand is laid on top of the road.
        if (wheel.Ground && hit->Distance == nearest && shape->Id < wheel.Ground->Id) continue;
        nearest = hit->Distance;
        wheel.Ground = shape;
        wheel.GroundPoint = hit->Point;
        wheel.GroundNormal = hit->Normal;
        wheel.Compression = feeler.Extended - nearest;
    }
}

void WheelSystem::AddTasks(PhysicsBody& body, float step) {
    m_Chassis.push_back({&body, SubStepsOf(body), int(m_Tyres.size()), int(body.Wheels.size()),
                         ExpectedAcceleration(body).Turned(body.Pose.Rotation.Inverse())});
    const Vector3 center = body.WorldCenter();
    for (PhysicsWheel* wheel : body.Wheels) {
        if (wheel->Ground) {
            m_Tyres.push_back(TaskOnGround(*wheel, body, center, step));
        } else {
            m_Tyres.emplace_back().Wheel = wheel;
        }
    }
}

void WheelSystem::ApplyResults(const ChassisTask& chassis, float step) {
    PhysicsBody& body = *chassis.Body;
    const Vector3 center = body.WorldCenter();
    Motion total;
    for (const TyreTask& task : std::span(m_Tyres).subspan(chassis.FirstTyre, chassis.TyreCount)) {
        PhysicsWheel& wheel = *task.Wheel;
        if (!task.Impulse.IsFinite() || !std::isfinite(wheel.RimSpeed + wheel.Compression)) {
            body.HasDiverged = true;
            wheel.RimSpeed = wheel.Compression = 0;
        } else if (wheel.Ground) {
            const Vector3 impulse =
                wheel.Sideways * task.Impulse.x + wheel.GroundNormal * task.Impulse.y + wheel.Forward * task.Impulse.z;
            total += {impulse, Cross(ForcePoint(wheel) - center, impulse)};
            if (PhysicsBody& ground = *wheel.Ground->Body; ground.IsDynamic()) {
                const Vector3 kick = ClampLength(-impulse, ground.Mass * kMaxGroundKick);
                ground.Velocity += ground.Response(ground.PushAt(kick, wheel.GroundPoint));
            }
            wheel.Load = task.Impulse.y / step;
            wheel.GroundPoint += (wheel.Sideways * task.Speed.x + wheel.Forward * task.Speed.z) * step;
        }
        Settle(wheel);
    }
    body.Velocity += body.Response(total);
}

}  // namespace platform
