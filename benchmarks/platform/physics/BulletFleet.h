/*
 * Provides a fleet of plain Bullet vehicles and the measuring loop that the car benchmarks share.
 * BulletFleet builds its own world with a floor and the cars; each Step sets the engine forces and
 * then advances that world by 0.02 s. MeasureFleet takes any step function, warms it up, times it
 * and counts its allocations, so that different kinds of car are measured in the same way.
 */
#pragma once

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "platform/core/Vector.h"
#include "support/Allocations.h"

namespace platform {

/// Where car `index` of a benchmark starts: on a grid 80 m apart, so that their circles never meet.
inline Vector3 FleetPlace(int index) {
    // Sixteen to a row: car 18 starts at x = 2 * 80 - 600 = -440 and z = 1 * 80 - 600 = -520. With
    // 256 cars both run from -600 to 600, within a floor that reaches 1000 m each way.
    return {float(index % 16) * 80 - 600, 0.8f, float(index / 16) * 80 - 600};
}

inline constexpr float kFleetFloorSize = 2000;  // m

/// The yardstick for our cars: Bullet's own bare vehicles, circling at about 10 m/s on a floor of two triangles.
class BulletFleet {
public:
    explicit BulletFleet(int count) {
        constexpr float kHalf = kFleetFloorSize / 2;
        m_Triangles.addTriangle({-kHalf, 0, -kHalf}, {-kHalf, 0, kHalf}, {kHalf, 0, kHalf});
        m_Triangles.addTriangle({-kHalf, 0, -kHalf}, {kHalf, 0, kHalf}, {kHalf, 0, -kHalf});
        m_World.setGravity({0, -9.81f, 0});
        m_World.addRigidBody(&m_Bodies.emplace_back(0, nullptr, &m_Floors.emplace_back(&m_Triangles, true)));
        for (int i = 0; i < count; ++i) AddCar(FleetPlace(i));
    }

    void Step() {
        for (btRaycastVehicle& car : m_Cars) {
            // length2 is the squared speed, so 100 stands for 10 m/s; at or above it the car
            // coasts.
            const float push = car.getRigidBody()->getLinearVelocity().length2() < 100 ? 600 : 0;
            for (int wheel : {2, 3}) car.applyEngineForce(push, wheel);
        }
        // With zero sub-steps Bullet takes the given time as one step instead of dividing it into
        // fixed ones.
        m_World.stepSimulation(0.02f, 0);
    }

    // Reads the first car, so the fleet must not be empty.
    float Speed() const { return m_Cars.front().getRigidBody()->getLinearVelocity().length(); }

private:
    void AddCar(Vector3 place) {
        btVector3 inertia;
        m_Chassis.calculateLocalInertia(1500, inertia);
        btRigidBody& body = m_Bodies.emplace_back(1500, nullptr, &m_Chassis, inertia);
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {place.x, place.y, place.z}));
        body.setLinearVelocity({0, 0, 10});
        // Keeps Bullet from putting the body to sleep, which would stop its simulation.
        body.setActivationState(DISABLE_DEACTIVATION);
        m_World.addRigidBody(&body);

        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 25;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 2.5f;
        btRaycastVehicle& car = m_Cars.emplace_back(tuning, &body, &m_Raycaster);
        car.setCoordinateSystem(0, 1, 2);
        // The front axle comes first, which makes wheels 0 and 1 the steered pair, and 2 and 3 the
        // rear pair that Step drives.
        for (float z : {1.3f, -1.3f}) {
            for (float x : {-0.8f, 0.8f})
                car.addWheel({x, -0.2f, z}, {0, -1, 0}, {-1, 0, 0}, 0.3f, 0.35f, tuning, z > 0);
        }
        for (int wheel : {0, 1}) car.setSteeringValue(8 * kDegToRad, wheel);
        // As an action of the world, the vehicle is updated within stepSimulation.
        m_World.addAction(&car);
    }

    // The world comes last: it still looks at its bodies as it ends.
    btTriangleMesh m_Triangles;
    // Half extents: the chassis is 1.8 m wide, 0.8 m high and 4.2 m long.
    btBoxShape m_Chassis{{0.9f, 0.4f, 2.1f}};
    // Deques, because Bullet keeps pointers to these elements: emplace_back on a deque leaves the
    // existing ones in place, while a vector may move them.
    std::deque<btBvhTriangleMeshShape> m_Floors;
    std::deque<btRigidBody> m_Bodies;
    std::deque<btRaycastVehicle> m_Cars;
    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
    btDefaultVehicleRaycaster m_Raycaster{&m_World};
};

/// Lets the cars settle into their circles, and then times `step`.
template <class Step>
void MeasureFleet(benchmark::State& state, Step step) {
    // At 0.02 s a step this is 8 s of driving.
    for (int i = 0; i < 400; ++i) step();
    for (auto _ : state) step();
    state.counters["allocations"] = support::AllocationsDuring(step);
    state.counters["per_car"] =
        benchmark::Counter(state.range(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

inline void CirclingBulletVehicles(benchmark::State& state) {
    BulletFleet fleet(int(state.range()));
    MeasureFleet(state, [&] { fleet.Step(); });
    state.counters["speed"] = fleet.Speed();
}

}  // namespace platform
