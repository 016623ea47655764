/*
 * Gives the physics tests a fixture that moves the engine on in steps of 0.02 s and builds the
 * boxes they act on, together with a listener that notes contacts and overlaps. Block makes a box
 * collider without a body, and Crate puts a Rigidbody on such a box. Tests add a Recorder to an
 * object, run some steps and then read its fields.
 */
#pragma once

#include <gmock/gmock.h>

#include "TestCar.h"
#include "platform/physics/Contact.h"
#include "support/EngineTest.h"

namespace platform {

using support::Near;

inline constexpr float kG = 9.81f;

/// Writes down what it hears, except that a contact or an overlap goes on.
struct Recorder final : SceneComponent, ContactListener {
    void OnContactBegin(const Contact& contact) override {
        Heard.push_back("begin " + contact.Other->Owner().Name());
        // Begun.Own is unset until the first contact is stored, so later ones are named in Heard
        // but leave Begun and Points alone.
        if (Begun.Own) return;
        Points.assign(contact.Points.begin(), contact.Points.end());
        Begun = contact;
    }
    void OnContactStay(const Contact& contact) override { StayImpulse = contact.Impulse; }
    void OnContactEnd(const Contact& contact) override { Heard.push_back("end " + contact.Other->Owner().Name()); }
    void OnTriggerEnter(Collider& other) override { Heard.push_back("enter " + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { Heard.push_back("exit " + other.Owner().Name()); }

    std::vector<std::string> Heard;
    Contact Begun;  // the first one
    std::vector<ContactPoint> Points;
    Vector3 StayImpulse;
};

class PhysicsTest : public support::EngineTest {
protected:
    void Step(int count = 1) { RunFrames(count, 0.02); }
    // There are 50 steps to a second, so 0.5 s gives 25.
    void Simulate(float seconds) { Step(RoundToInt(seconds * 50)); }

    // The position is local: with a parent it is an offset from that parent.
    static Ref<SceneObject> Block(std::string name, Vector3 position, Vector3 size = Vector3::One,
                                  Ref<SceneObject> parent = {}) {
        const auto object = SceneObject::Create(std::move(name), parent);
        object->SetLocalPosition(position);
        object->AddComponent<BoxCollider>()->SetSize(size);
        return object;
    }
    static Ref<Rigidbody> Crate(Vector3 position, float mass = 10, Vector3 size = Vector3::One) {
        return Block("Crate", position, size)->AddComponent<Rigidbody>([=](Rigidbody& body) { body.Mass = mass; });
    }
    /// A box 1 km wide whose top is at height 0.
    static Ref<SceneObject> Floor() { return Block("Floor", {0, -0.5f, 0}, {1000, 1, 1000}); }
};

}  // namespace platform
