/*
 * Drives the simulation from two loop phases and carries changes and results between it and the
 * scene. Changed components queue up in m_Changed, and Current lets them catch up before a step or
 * query. Step returns objects to their bodies' poses, simulates, and shows the new poses before
 * contact and joint hooks run game code. Interpolate then shows poses between steps until
 * EndInterpolation undoes it.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Engine.h"

namespace platform {
namespace {

// Deliver copies an event's points into an array of this size, so PointCount must not exceed it.
constexpr int kMaxContactPoints = 4;

template <class... Parameters, class... Arguments>
void Tell(SceneObject& object, void (ContactListener::*hook)(Parameters...), Arguments&... arguments) {
    object.ForEachComponent<ContactListener>(
        [&](ContactListener& listener) { Guarded(&object, [&] { (listener.*hook)(arguments...); }); });
}

template <class Hook>
Hook HookFor(PairEvent::Phase phase, Hook begin, Hook stay, Hook end) {
    return phase == PairEvent::Phase::Begin ? begin : phase == PairEvent::Phase::Stay ? stay : end;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    Engine::At(LoopPhase::Simulate).Subscribe([this] { Step(); });
    Engine::At(LoopPhase::Interpolate).Subscribe([this] { Interpolate(); });
}

Simulation& PhysicsWorld::Current() {
    // CatchUp may mark further components, so the loop goes by index and reads the size anew each
    // round.
    for (size_t i = 0; i < m_Changed.size(); ++i) {
        PhysicsComponent* component = m_Changed[i].Get();
        if (!component) continue;
        // Cleared before CatchUp, so that a mark made during it is not lost.
        const std::uint8_t changes = std::exchange(component->m_Changes, 0);
        if (component->IsActiveAndEnabled()) Guarded(component, [&] { component->CatchUp(changes); });
    }
    m_Changed.clear();
    return m_Simulation;
}

void PhysicsWorld::TidyBodies() {
    // A destroyed body lasts until the frame ends, and must not drag its object about in the meantime.
    for (size_t i = Bodies.size(); i-- > 0;) {
        // Leave erases the body from Bodies, hence the walk from the back.
        if (Bodies[i]->IsDoomed() && !Bodies[i]->Owner().IsDoomed()) Bodies[i]->Leave();
    }
    Current();
    // Catching up can change depths and clear this flag, so it comes first. Outer bodies must be
    // shown before inner ones, because moving an outer object drags those below it along.
    if (std::exchange(m_BodiesAreSorted, true)) return;
    std::stable_sort(Bodies.begin(), Bodies.end(), [](Rigidbody* a, Rigidbody* b) { return a->m_Depth < b->m_Depth; });
}

void PhysicsWorld::Step() {
    EndInterpolation();
    TidyBodies();
    for (Rigidbody* body : Bodies) body->BeginStep();
    GatherJoints();

    m_Simulation.Step(m_JointStates, Time::kFixedStep);

    for (WheelCollider* wheel : Wheels) wheel->EndStep();
    CollectNotices();
    for (Rigidbody* body : Bodies) body->EndStep();
    // The refs are tested again for the second delivery, because the first runs game code that may
    // destroy either collider.
    for (const Notice& notice : m_Notices) {
        if (notice.First && notice.Second) Deliver(notice.Event, *notice.First, *notice.Second, 1);
        if (notice.First && notice.Second) Deliver(notice.Event, *notice.Second, *notice.First, -1);
    }
    BreakJoints();
}

void PhysicsWorld::Interpolate() {
    const Clock& clock = Service<Clock>();
    // With a step of 0.02 s and a game time 0.005 s past the last one, the share is 0.25.
    const float share = Clamp01(float(clock.GameTime - clock.FixedTime()) / Time::kFixedStep);
    TidyBodies();
    for (Rigidbody* body : Bodies) body->ShowBetweenSteps(share);
    m_IsBetweenSteps = true;
}

void PhysicsWorld::EndInterpolation() {
    if (!std::exchange(m_IsBetweenSteps, false)) return;
    // Moves that the game has made since the last frame are taken in here, before showing the
    // bodies overwrites them.
    TidyBodies();
    for (Rigidbody* body : Bodies) body->ShowBetweenSteps({});
}

void PhysicsWorld::GatherJoints() {
    m_JointStates.clear();
    m_JointOwners.clear();
    for (Joint* joint : Joints) {
        // A joint that declines is left out of both lists, so that equal indices still match in
        // BreakJoints.
        if (PhysicsJoint state; joint->BeginStep(state)) {
            m_JointStates.push_back(state);
            m_JointOwners.emplace_back(joint);
        }
    }
}

void PhysicsWorld::CollectNotices() {
    m_Notices.clear();
    for (const PairEvent& event : m_Simulation.Pairs().Events()) {
        m_Notices.push_back({event, event.First->Owner, event.Second->Owner});
    }
}

// A trigger is told to the collider's object and also to its body's; a contact goes to the body's
// object alone, if there is a body. For the second collider `sign` is -1, so a normal of (0, 1, 0)
// arrives as (0, -1, 0).
void PhysicsWorld::Deliver(const PairEvent& event, Collider& own, Collider& other, float sign) {
    using Listener = ContactListener;
    const Ref<Rigidbody> body = own.Body();
    SceneObject& receiver = body ? body->Owner() : own.Owner();
    if (event.IsTrigger) {
        const auto hook =
            HookFor(event.When, &Listener::OnTriggerEnter, &Listener::OnTriggerStay, &Listener::OnTriggerExit);
        Tell(own.Owner(), hook, other);
        if (&receiver != &own.Owner()) Tell(receiver, hook, other);
        return;
    }

    std::array<ContactPoint, kMaxContactPoints> points;
    for (int i = 0; i < event.PointCount; ++i) {
        const ShapeContact& point = m_Simulation.Pairs().Points()[event.FirstPoint + i];
        points[i] = {point.Point, point.Normal * sign};
    }
    // Points is a view of the local array, so it is valid only while the hook runs.
    const Contact contact{.Own = own,
                          .Other = other,
                          .OtherBody = other.Body(),
                          .Points = std::span(points).first(event.PointCount),
                          .Impulse = event.Impulse * sign,
                          .RelativeVelocity = event.RelativeVelocity * sign};
    Tell(receiver, HookFor(event.When, &Listener::OnContactBegin, &Listener::OnContactStay, &Listener::OnContactEnd),
         contact);
}

void PhysicsWorld::BreakJoints() {
    for (size_t i = 0; i < m_JointOwners.size(); ++i) {
        const Ref<Joint> joint = m_JointOwners[i];
        // A hook called for an earlier joint may have destroyed this one. The hook comes before
        // Destroy, so listeners still get a live joint.
        if (!joint || joint->IsDoomed() || !joint->IsOverloaded(m_JointStates[i])) continue;
        Tell(joint->Owner(), &ContactListener::OnJointBreak, *joint);
        Destroy(joint);
    }
}

}  // namespace platform
