#pragma once

#include <span>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace platform {

class Collider;
class Joint;
class Rigidbody;

struct ContactPoint {
    Vector3 Point;
    Vector3 Normal;  // points into the receiver
};

/// One step of the contact between two solid colliders, as the receiver sees it. The points last for the call only.
struct Contact {
    Ref<Collider> Own;
    Ref<Collider> Other;
    Ref<Rigidbody> OtherBody;              // none for scenery
    std::span<const ContactPoint> Points;  // one to four; none when the contact ends
    Vector3 Impulse;                       // N s with which the receiver was pushed away in this step
    /// The other's velocity less the receiver's, before the step resolved the contact: on a hit it points into the
    /// receiver.
    Vector3 RelativeVelocity;
};

/// A component that also inherits this hears of its object's contacts after each fixed step, even while disabled.
///
/// Contacts go to the object of the collider's body, or to the collider's own if it has none, and need a dynamic body
/// on one side. Trigger events go to both of those objects on both sides, and need a body of any kind or a character
/// controller on one side; a mesh without a body sets off no trigger. Nothing ends for a collider that is switched
/// off or destroyed.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact&) {}
    /// In every later step for which the contact lasts.
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// A joint on this object has given way. It is destroyed after the call.
    virtual void OnJointBreak(Joint&) {}

protected:
    virtual ~ContactListener() = default;
};

}  // namespace platform
