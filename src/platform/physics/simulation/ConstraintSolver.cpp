#include "platform/physics/simulation/ConstraintSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

#include "platform/physics/simulation/Bullet.h"

namespace platform {
namespace {

constexpr int kContactIterations = 20;
constexpr int kJointIterations = 40;
constexpr float kErrorReduction = 0.2f;  // share of a joint's error that a step corrects
constexpr float kJointSlack = 0.01f;     // m of error that are corrected by force
constexpr float kDrawSpeed = 3;          // m/s at which the rest is closed

RigidPose OtherAnchor(const PhysicsJoint& joint) {
    return joint.Other ? joint.Other->Pose.ToWorld(joint.OtherFrame) : joint.OtherFrame;
}

/// How far the own anchor lies outside the linear limits, along the own frame's axes.
Vector3 Excess(const PhysicsJoint& joint) {
    const Vector3 offset = -joint.Own->Pose.ToWorld(joint.OwnFrame).ToLocal(OtherAnchor(joint).Position);
    Vector3 excess;
    for (int axis = 0; axis < 3; ++axis) {
        const JointFreedom& freedom = joint.Linear[axis];
        if (freedom.Low <= freedom.High) excess[axis] = offset[axis] - Clamp(offset[axis], freedom.Low, freedom.High);
    }
    return excess;
}

btTransform AboutCenter(const PhysicsBody* body, const RigidPose& frame) {
    return ToBullet(RigidPose{frame.Position - (body ? body->Center() : Vector3::Zero), frame.Rotation});
}

/// Bullet carries nothing of a joint from one step to the next, so it is made anew each time and can never outlive
/// a body or miss a change of its centre of mass.
class SolverJoint {
public:
    SolverJoint(const PhysicsJoint& joint, btRigidBody& world, float step)
        : m_Constraint(joint.Own->Twin(), joint.Other ? joint.Other->Twin() : world,
                       AboutCenter(joint.Own, joint.OwnFrame), AboutCenter(joint.Other, joint.OtherFrame)) {
        m_Constraint.setJointFeedback(&m_Feedback);
        m_Constraint.setOverrideNumSolverIterations(kJointIterations);
        const Vector3 excess = Abs(Excess(joint));
        const float mass = 1 / (joint.Own->InverseMass() + (joint.Other ? joint.Other->InverseMass() : 0));
        for (int axis = 0; axis < 3; ++axis) {
            // Bullet measures the other anchor from the own one.
            m_Constraint.setLimit(axis, -joint.Linear[axis].High, -joint.Linear[axis].Low);
            SoftenLimit(axis, joint.Linear[axis], excess[axis], mass, step);
            SetTurning(3 + axis, joint.Angular[axis]);
        }
    }

    btTypedConstraint& Constraint() { return m_Constraint; }

    void ReportLoad(PhysicsJoint& joint) const {
        const btVector3 arm =
            m_Constraint.getCalculatedTransformA().getOrigin() - m_Constraint.getRigidBodyA().getCenterOfMassPosition();
        joint.Force = m_Feedback.m_appliedForceBodyA.length();
        joint.Torque = (m_Feedback.m_appliedTorqueBodyA - arm.cross(m_Feedback.m_appliedForceBodyA)).length();
    }

private:
    /// A spring and a damper, taken implicitly, are a hard limit that corrects less and yields to its impulse.
    void SoftenLimit(int index, const JointFreedom& freedom, float excess, float mass, float step) {
        float reduction = kErrorReduction;
        if (const float resistance = freedom.LimitSpring * step + freedom.LimitDamper; resistance > 0) {
            reduction = freedom.LimitSpring * step / resistance;
            m_Constraint.setParam(BT_CONSTRAINT_STOP_CFM, Min(mass / (resistance * step), 0.5f), index);
        }
        m_Constraint.setParam(BT_CONSTRAINT_STOP_ERP, reduction * kJointSlack / Max(excess, kJointSlack), index);
    }

    void SetTurning(int index, const JointFreedom& freedom) {
        m_Constraint.setLimit(index, freedom.Low, freedom.High);
        m_Constraint.setBounce(index, freedom.Bounciness);
        // Bullet also brakes the approach to a limit by this share, which leaves no speed to bounce with.
        const float angle = m_Constraint.getAngle(index - 3);
        if (freedom.Low < angle && angle < freedom.High) m_Constraint.setParam(BT_CONSTRAINT_STOP_ERP, 1, index);
        if (freedom.Spring <= 0 && freedom.Damper <= 0) return;
        m_Constraint.enableSpring(index, true);
        m_Constraint.setStiffness(index, freedom.Spring);
        m_Constraint.setDamping(index, freedom.Damper);
        m_Constraint.setEquilibriumPoint(index, freedom.Target);
    }

    btGeneric6DofSpring2Constraint m_Constraint;
    btJointFeedback m_Feedback;
};

}  // namespace

struct ConstraintSolver::Library {
    /// The solver tells kinematic bodies apart by their place in the list.
    void Enlist(const btCollisionObject& constant) {
        auto* body = const_cast<btCollisionObject*>(&constant);
        const auto place = size_t(body->getWorldArrayIndex());
        if (place < Bodies.size() && Bodies[place] == body) return;
        body->setWorldArrayIndex(int(Bodies.size()));
        Bodies.push_back(body);
    }

    btSequentialImpulseConstraintSolver Solver;
    btRigidBody World{0, nullptr, nullptr};
    std::vector<btCollisionObject*> Bodies;
    std::deque<std::optional<SolverJoint>> Joints;  // only grows, and never moves its elements
    std::vector<btTypedConstraint*> Constraints;
};

ConstraintSolver::ConstraintSolver() : m_Library(std::make_unique<Library>()) {}
ConstraintSolver::~ConstraintSolver() = default;

void ConstraintSolver::DrawTogether(PhysicsJoint& joint, float step) {
    const Vector3 excess = Excess(joint);
    const float distance = Min(excess.Length() - kJointSlack, kDrawSpeed * step);
    if (distance <= 0 || !joint.Own->IsDynamic()) return;
    joint.Own->Pose.Position -= joint.Own->Pose.Rotation * joint.OwnFrame.Rotation * excess.Normalized() * distance;
}

void ConstraintSolver::Solve(std::span<btPersistentManifold*> contacts, std::span<PhysicsJoint> joints, float step) {
    if (contacts.empty() && joints.empty()) return;
    Library& library = *m_Library;
    library.Bodies.clear();
    library.Constraints.clear();
    for (const btPersistentManifold* contact : contacts) {
        library.Enlist(*contact->getBody0());
        library.Enlist(*contact->getBody1());
    }
    if (library.Joints.size() < joints.size()) library.Joints.resize(joints.size());
    for (size_t i = 0; i < joints.size(); ++i) {
        btTypedConstraint& constraint = library.Joints[i].emplace(joints[i], library.World, step).Constraint();
        library.Constraints.push_back(&constraint);
        library.Enlist(constraint.getRigidBodyA());
        library.Enlist(constraint.getRigidBodyB());
    }

    btContactSolverInfo info;
    info.m_timeStep = step;
    info.m_numIterations = kContactIterations;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;  // with one, a stack of crates creeps
    info.m_splitImpulsePenetrationThreshold = -0.01f;
    library.Solver.solveGroup(library.Bodies.data(), int(library.Bodies.size()), contacts.data(), int(contacts.size()),
                              library.Constraints.data(), int(library.Constraints.size()), info, nullptr, nullptr);
    for (size_t i = 0; i < joints.size(); ++i) library.Joints[i]->ReportLoad(joints[i]);
}

}  // namespace platform
