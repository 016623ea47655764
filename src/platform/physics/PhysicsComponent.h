#pragma once

#include "platform/physics/simulation/RigidPose.h"
#include "platform/scene/SceneComponent.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;

/// The base of bodies, colliders, wheels and joints. A change to one of them, or to its object, only marks it; the
/// world catches up with all that are marked before its next step or query.
class PhysicsComponent : public SceneComponent {
public:
    /// They join the world ahead of the game's components, so that those can query it in their created hooks.
    int ExecutionOrder() const override { return -10000; }

protected:
    /// What has gone out of date.
    enum Change : std::uint8_t { kPose = 1, kForm = 2, kHierarchy = 4, kEverything = 7 };

    static PhysicsWorld& World();

    void OnCreate() override;
    void OnParentChanged() override { Mark(kHierarchy); }

    void Mark(std::uint8_t changes);
    /// Takes the changes into the simulation; called only while the component is running.
    virtual void CatchUp(std::uint8_t /*changes*/) {}

    static RigidPose PoseOf(const SceneObject& object) { return {object.Position(), object.Rotation()}; }
    /// The nearest running body on `object` or above it.
    static Ref<Rigidbody> BodyAtOrAbove(Ref<SceneObject> object);
    /// The outermost running body above the component's object.
    Ref<Rigidbody> OutermostBodyAbove() const;
    /// The pose of the component's object in the frame of `ancestor`, in metres. It is put together from local poses,
    /// so it does not waver as the ancestor moves.
    RigidPose PoseWithin(const SceneObject& ancestor) const;

    /// Gives `isFinite` back, and logs the first value that a component has to refuse.
    bool Accept(bool isFinite, const char* what);

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    std::uint8_t m_Changes = 0;
    bool m_HasRefused = false;
};

}  // namespace platform
