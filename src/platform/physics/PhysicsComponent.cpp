/*
 * Collects changes for the physics components and finds the bodies that carry them. `Mark` gathers
 * change bits and reports the component to the world, which takes them in later.
 */
#include "platform/physics/PhysicsComponent.h"

#include <utility>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

RigidPose PoseBelow(const SceneObject& object, const SceneObject& ancestor) {
    // Ends the climb. `ancestor` must be the object itself or above it, or the walk runs past the
    // root.
    if (&object == &ancestor) return {};
    const SceneObject& parent = *object.Parent();
    // Built from local values, so moving the ancestor doesn't alter the result. A local x of 1
    // under a parent scaled by 2 counts as 2.
    const RigidPose local{Scale(object.LocalPosition(), parent.WorldScale()), object.LocalRotation()};
    return &parent == &ancestor ? local : PoseBelow(parent, ancestor).ToWorld(local);
}

}  // namespace

PhysicsWorld& PhysicsComponent::World() {
    return Service<PhysicsWorld>();
}

void PhysicsComponent::OnCreate() {
    Owner().PoseChanged.Subscribe(this, [this] { Mark(kPose); });
}

void PhysicsComponent::Mark(std::uint8_t changes) {
    if (!IsActiveAndEnabled()) return;
    // Must come before the bits are added: no bits means the world has not been told yet.
    if (m_Changes == 0) World().NoteChange(*this);
    m_Changes |= changes;
}

Ref<Rigidbody> PhysicsComponent::BodyAtOrAbove(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const Ref<Rigidbody> body = object->GetComponent<Rigidbody>();
        // A body that is switched off is passed over, and the search goes on above it.
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return {};
}

Ref<Rigidbody> PhysicsComponent::OutermostBodyAbove() const {
    Ref<Rigidbody> outermost;
    for (auto body = BodyAtOrAbove(Owner().Parent()); body; body = BodyAtOrAbove(body->Owner().Parent())) {
        outermost = body;
    }
    return outermost;
}

RigidPose PhysicsComponent::PoseWithin(const SceneObject& ancestor) const {
    return PoseBelow(Owner(), ancestor);
}

bool PhysicsComponent::Accept(bool isFinite, const char* what) {
    // Logs the first refusal of each component only, as a bad value may return in every step.
    if (!isFinite && !std::exchange(m_HasRefused, true)) Log::ErrorAt(this, "refused a {0} that is not finite", what);
    return isFinite;
}

}  // namespace platform
