#pragma once

#include <span>
#include <vector>

#include "platform/physics/simulation/TyreSolver.h"

namespace platform {

class Broadphase;
class LayerMatrix;

/// The wheels' part of a step: each looks for the ground once, the tyre solver runs the sub-steps, and the sum of
/// their impulses goes to the vehicle and to whatever it stands on.
class WheelSystem {
public:
    WheelSystem(const Broadphase& broadphase, const LayerMatrix& layers) : m_Broadphase(broadphase), m_Layers(layers) {}

    /// The bodies' `Acceleration` is known, but not yet in their velocity.
    void Step(std::span<PhysicsBody* const> bodies, float step);

private:
    /// A ray down the suspension, from the top of the fully compressed tyre.
    struct Feeler {
        Ray Down;
        float Extended = 0;  // m to the bottom of the tyre at full extension
        float Length = 0;    // and on to where this step's fall may take it
    };

    void FindGround(PhysicsBody& body, float step);
    void Feel(PhysicsWheel& wheel, const Feeler& feeler) const;
    void AddTasks(PhysicsBody& body, float step);
    void ApplyResults(const ChassisTask& chassis, float step);

    const Broadphase& m_Broadphase;
    const LayerMatrix& m_Layers;
    TyreSolver m_Solver;
    std::vector<Feeler> m_Feelers;
    std::vector<PhysicsShape*> m_Nearby;
    std::vector<ChassisTask> m_Chassis;
    std::vector<TyreTask> m_Tyres;
};

}  // namespace platform
