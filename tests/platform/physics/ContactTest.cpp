/*
 * Builds small scenes, steps the simulation and compares the events noted by Recorder components
 * with the expected ones, in order. Solid colliders report begin and end, triggers enter and exit,
 * and recorders sit on both colliders and bodies because who is told matters as much as what is
 * told. Events come out of simulation steps, so each change to a scene is followed by steps before
 * it is checked. The last tests change or destroy objects during callbacks and at random between
 * frames.
 */
#include "PhysicsTest.h"
#include "platform/core/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Joint.h"

namespace platform {
namespace {

using ContactTest = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ContactTest, ACrashPointsIntoEachReceiverWhicheverWasMadeFirst) {
    // Kind 0 is a box made before the car, 1 a box made after it, and 2 a mesh made after it. The
    // order of creation must not decide which way the values point.
    for (const int wallKind : {0, 1, 2}) {
        SCOPED_TRACE(wallKind);
        Restart();
        Ref<SceneObject> wall = wallKind == 0 ? Block("Ground", {}, {20, 20, 1}) : nullptr;
        const auto car = SceneObject::Create("Car");
        car->SetPosition({0, 0, -5});
        const auto body = car->AddComponent<Rigidbody>();
        // The collider sits on a child while the Rigidbody is on the car, so the contact goes to
        // the car and the nose itself hears nothing.
        const auto nose = Block("Nose", {}, Vector3::One, car);
        if (!wall)
            wall = wallKind == 1 ? Block("Ground", {}, {20, 20, 1}) : SpawnMeshScenery(MeshData::Box({20, 20, 1}));
        const auto carEar = car->AddComponent<Recorder>(), noseEar = nose->AddComponent<Recorder>();
        const auto wallEar = wall->AddComponent<Recorder>();
        // A disabled recorder is still expected to hear the contact.
        carEar->SetEnabled(false);
        body->Mass = 100;
        body->UseGravity = false;
        body->SetVelocity({0, 0, 15});
        Simulate(0.8f);

        // The start of the contact may be told only once, whatever else is heard while the car
        // comes to rest.
        ASSERT_THAT(carEar->Heard, testing::Contains("begin Ground").Times(1));
        EXPECT_THAT(noseEar->Heard, IsEmpty());
        EXPECT_EQ(carEar->Begun.Own, nose->GetComponent<Collider>());
        EXPECT_EQ(wallEar->Begun.OtherBody, body);
        // Each receiver gets the values pointing towards itself, so the same crash is Back for the
        // car and Forward for the wall. Stopping a mass of 100 at speed 15 takes an impulse of
        // 1500.
        for (const auto& [ear, inward] : {std::pair(carEar, Vector3::Back), std::pair(wallEar, Vector3::Forward)}) {
            EXPECT_TRUE(Near(ear->Begun.RelativeVelocity, inward * 15, 0.01f));
            EXPECT_TRUE(Near(ear->Begun.Impulse, inward * 1500, 100));
            EXPECT_TRUE(Near(ear->Points.at(0).Normal, inward, 0.01f));
            EXPECT_NEAR(ear->Points.at(0).Point.z, -0.5f, 0.3f);
        }
        // The wall's face is at -0.5 and the nose reaches 0.5 ahead of the car's centre, which
        // leaves the car at -1.
        EXPECT_NEAR(body->Position().z, -1, 0.05f);
    }
}

TEST_F(ContactTest, AContactLastsThroughARebuiltMeshAndEndsWhenTheyPart) {
    Floor();
    const auto object = SceneObject::Create("Hull");
    object->SetPosition({0, 0.55f, 0});
    const auto collider = object->AddComponent<MeshCollider>();
    collider->SetMesh(std::make_shared<Mesh>(MeshData::Box(Vector3::One, 4)));
    const auto body = object->AddComponent<Rigidbody>();
    const auto ear = object->AddComponent<Recorder>();
    Simulate(1);
    // At rest, each step of 0.02 s has to carry the weight of a mass of 1 for that time.
    EXPECT_TRUE(Near(ear->StayImpulse, Vector3::Up * (kG * 0.02f), 0.01f));

    collider->CurrentMesh()->SetVertices(MeshData::Box({3, 1, 3}, 4).Vertices);
    // Setting the same mesh again makes the collider take up the new vertices. The box now reaches
    // x = 1.5, so a ray from 10 travels 8.5.
    collider->SetMesh(collider->CurrentMesh());
    EXPECT_NEAR(Physics::Raycast({{10, 0.5f, 0}, Vector3::Left}).Distance, 8.5f, 0.01f);
    Simulate(0.5f);
    // Replacing the shape under a lasting contact must not show as an end and a second begin.
    EXPECT_THAT(ear->Heard, ElementsAre("begin Floor"));

    body->SetPosition({0, 5, 0});
    Step();
    EXPECT_THAT(ear->Heard, ElementsAre("begin Floor", "end Floor"));
}

TEST_F(ContactTest, TriggersTellBothSidesAndTheirBodiesAndStopNothing) {
    const auto gate = Block("Gate", {0, 0, 5}, {4, 4, 1});
    gate->GetComponent<Collider>()->SetTrigger(true);
    const auto runner = SceneObject::Create("Runner");
    const auto body = runner->AddComponent<Rigidbody>();
    const auto foot = Block("Foot", {}, Vector3::One, runner);
    const auto gateEar = gate->AddComponent<Recorder>(), runnerEar = runner->AddComponent<Recorder>();
    const auto footEar = foot->AddComponent<Recorder>();
    body->UseGravity = false;
    body->SetVelocity({0, 0, 10});
    Simulate(1);
    // The gate is told of the collider that came in, not of the body that carries it.
    EXPECT_THAT(gateEar->Heard, ElementsAre("enter Foot", "exit Foot"));
    EXPECT_THAT(runnerEar->Heard, ElementsAre("enter Gate", "exit Gate"));
    // Unlike a solid contact, a trigger is reported to the collider's own object as well as to the
    // body's.
    EXPECT_EQ(footEar->Heard, runnerEar->Heard);
    EXPECT_EQ(body->Velocity().z, 10);
}

TEST_F(ContactTest, ATriggerNeedsATrueOverlapAndSaysNothingOfWhatIsSwitchedOff) {
    const auto zone =
        Spawn(R"({"name": "Zone", "components": [{"type": "SphereCollider", "Radius": 2, "IsTrigger": true}]})");
    const auto ear = zone->AddComponent<Recorder>();
    // Lies inside the zone, but neither of the two has a Rigidbody, so nothing is reported.
    Block("Scenery", {});
    // The nearest corner is at (1.7, 1.7), about 2.4 from the centre of a sphere of radius 2.
    // Their bounding boxes overlap, yet the shapes do not.
    const auto crate = Crate({2.2f, 2.2f, 0});
    crate->IsKinematic = true;
    Step(2);
    EXPECT_THAT(ear->Heard, IsEmpty());

    crate->SetPosition({});
    Step(2);
    crate->Owner().SetActive(false);
    Step(2);
    crate->Owner().SetActive(true);
    Step(2);
    // Switching the crate off inside the zone brings no exit, and switching it on again counts as
    // a new entry.
    EXPECT_THAT(ear->Heard, ElementsAre("enter Crate", "enter Crate"));
}

TEST_F(ContactTest, AWalkerMeetsEveryTriggerThatComesOverItAndNothingElse) {
    const auto walker = SceneObject::Create("Walker");
    walker->AddComponent<CharacterController>();
    const auto ear = walker->AddComponent<Recorder>();
    const auto zone = Block("Zone", {0, 0, 10}, Vector3::One * 3);
    const auto carrier = SceneObject::Create("Carrier");
    carrier->SetPosition({10, 0, 0});
    carrier->AddComponent<Rigidbody>()->IsKinematic = true;
    Block("Cargo", {}, Vector3::One * 3, carrier)->GetComponent<Collider>()->SetTrigger(true);
    const auto crate = Crate({-10, 0, 0});
    // Keeps the crate in the air until its turn to visit.
    crate->UseGravity = false;

    // Each visitor is set over the walker and taken away again. The zone is still solid on its
    // first visit and, having no body, is not reported.
    for (const Ref<SceneObject>& visitor : {zone, Ref<SceneObject>(crate->Owner()), carrier}) {
        visitor->SetPosition({});
        Step(2);
        visitor->SetPosition({0, 20, 0});
        Step(2);
        if (visitor == zone) {
            zone->GetComponent<Collider>()->SetTrigger(true);
            zone->SetPosition({});
            Step(2);
            // Turning the trigger solid while it covers the walker ends the overlap without an
            // exit, so "enter Zone" stands alone in the result.
            zone->GetComponent<Collider>()->SetTrigger(false);
            Step(2);
            zone->SetPosition({0, -20, 0});
            Step(2);
        }
    }
    EXPECT_THAT(ear->Heard, ElementsAre("enter Zone", "begin Crate", "end Crate", "enter Cargo", "exit Cargo"));
}

TEST_F(ContactTest, AStillWalkerMeetsATriggerMadeSwitchedOnOrCarriedOverToIt) {
    const auto walker = SceneObject::Create("Walker");
    walker->AddComponent<CharacterController>();
    const auto ear = walker->AddComponent<Recorder>();
    const auto zone = Block("Zone", {}, Vector3::One * 3);
    const auto first = SceneObject::Create("First"), second = SceneObject::Create("Second");
    for (const auto& carrier : {first, second}) {
        carrier->SetPosition({0, 0, carrier == first ? 10.f : -10.f});
        carrier->AddComponent<Rigidbody>()->IsKinematic = true;
        // The hulls are solid parts of kinematic bodies, and the walker must not report them when
        // their carriers pass over it.
        Block("Hull", {}, Vector3::One, carrier);
    }
    const auto cargo = Block("Cargo", {}, Vector3::One * 3, first);
    cargo->GetComponent<Collider>()->SetTrigger(true);
    Step(2);

    zone->GetComponent<Collider>()->SetTrigger(true);  // in place, nothing moves
    Step(2);
    // Going off is silent, but coming on again in the same place gives the second "enter Zone".
    zone->GetComponent<Collider>()->SetEnabled(false);
    Step(2);
    zone->GetComponent<Collider>()->SetEnabled(true);
    Step(2);
    // Silences the zone for the rest of the test, so that what follows can come only from the
    // cargo.
    zone->SetActive(false);
    // Keeping the local pose moves the cargo along to the second carrier at z = -10, away from the
    // walker until that body arrives.
    cargo->SetParent(second, Keep::LocalPose);  // the second body carries it from now on, the first carries no trigger
    first->SetPosition({});
    Step(2);
    first->SetPosition({0, 0, 10});
    second->SetPosition({});
    Step(2);
    EXPECT_THAT(ear->Heard, ElementsAre("enter Zone", "enter Zone", "enter Cargo"));
}

TEST_F(ContactTest, SeparatedLayersPassThroughEachOther) {
    Floor()->SetLayer(8);
    Spawn(R"({"name": "Rule", "components": [{"type": "LayerSeparation", "Layers": [8], "From": [9]}]})");
    const auto ghost = Crate({0, 1, 0}), solid = Crate({5, 1, 0});
    ghost->Owner().SetLayer(9);
    Simulate(2);
    // Falling freely for 2 seconds takes the ghost nearly 20 down, while the crate on its default
    // layer rests on the same floor.
    EXPECT_LT(ghost->Position().y, -10);
    EXPECT_NEAR(solid->Position().y, 0.5f, 0.01f);
}

TEST_F(ContactTest, AListenerMayTearTheSceneDownOrThrow) {
    struct Vandal final : SceneComponent, ContactListener {
        void OnContactBegin(const Contact& contact) override {
            // Switches off the floor, destroys the listener's own object, queries the scene and
            // throws, all while events are being delivered.
            contact.Other->Owner().SetActive(false);
            Destroy(Owner());
            Physics::Raycast({Vector3::Up, Vector3::Down});
            throw std::runtime_error("smashed");
        }
    };
    Floor();
    // Two crates start on the floor, so the second may be handled after the first has already
    // switched that floor off.
    for (const float x : {0.0f, 3.0f}) Crate({x, 0.5f, 0})->Owner().AddComponent<Vandal>();
    const TestCar bystander({10, 0, 0});
    Simulate(1);
    EXPECT_TRUE(TakeLog("smashed"));
    // The error was logged instead of ending the simulation, and the car has lost the floor
    // beneath it.
    EXPECT_LT(bystander.Body->Position().y, -2);
}

/// The simulation holds plain pointers to its shapes and bodies. Under the sanitizers this finds one that is left over.
TEST_F(ContactTest, AnythingMayComeGoAndChangeAtAnyTime) {
    SpawnMeshScenery(MeshData::Plane({100, 100}, 20));
    std::vector<Ref<SceneObject>> objects(12);
    const auto any = [&] { return objects[Random::Range(0, int(objects.size()))]; };
    // The space is small and flat in z, so that things meet often.
    const auto nearby = [] { return Vector3{Random::Range(-2.0f, 2.0f), Random::Range(0.5f, 2.0f), 0}; };
    const auto anyPart = [](SceneObject& object) {
        const auto parts = object.GetComponents<SceneComponent>();
        return parts.empty() ? nullptr : parts[Random::Range(0, int(parts.size()))];
    };
    // The upper bound of an integer range is excluded, so a test for 0 in Range(0, 4) holds one
    // time in four: bodies are seldom kinematic and objects mostly active. Components are reused
    // where present, except hinges, which pile up.
    const std::function<void(SceneObject&)> changes[] = {
        [&](SceneObject& object) { object.GetOrAddComponent<Rigidbody>()->IsKinematic = Random::Range(0, 4) == 0; },
        [&](SceneObject& object) { object.GetOrAddComponent<SphereCollider>()->SetTrigger(Random::Range(0, 2)); },
        [&](SceneObject& object) { object.GetOrAddComponent<WheelCollider>(); },
        [&](SceneObject& object) { object.GetOrAddComponent<CharacterController>()->Move(nearby() - Vector3::Up); },
        [&](SceneObject& object) {
            object.GetOrAddComponent<MeshCollider>()->SetMesh(std::make_shared<Mesh>(MeshData::Box(Abs(nearby()))));
        },
        [&](SceneObject& object) {
            object.GetOrAddComponent<Rigidbody>();
            object.AddComponent<HingeJoint>(
                [&](Joint& joint) { joint.ConnectedBody = any()->GetComponent<Rigidbody>(); });
        },
        [&](SceneObject& object) {
            // A parent from the object's own subtree would close a loop in the hierarchy.
            if (const auto parent = any(); !parent->IsWithin(object)) object.SetParent(parent);
        },
        [&](SceneObject& object) { object.SetParent({}); },
        [&](SceneObject& object) { object.SetPosition(nearby()); },
        [&](SceneObject& object) { object.SetActive(Random::Range(0, 4) != 0); },
        [&](SceneObject& object) {
            if (const auto part = anyPart(object)) part->SetEnabled(!part->IsEnabled());
        },
        [&](SceneObject& object) { Destroy(anyPart(object)); },
        [&](SceneObject& object) { Destroy(object); },
    };
    for (int frame = 0; frame < 3000; ++frame, RunFrames()) {
        for (Ref<SceneObject>& object : objects) {
            // A reference to a destroyed object turns false, and its place is filled again so that
            // there are always twelve to pick from.
            if (!object) object = Block("Thing", nearby());
            // Catches bodies that were flung away, and positions that are not a number too, since
            // every comparison with those is false.
            ASSERT_LT(object->Position().Length(), 1000);
        }
        for (int i = 0; i < 3; ++i) changes[Random::Range(0, int(std::size(changes)))](*any());
    }
    // Bodies are removed at random, so this complaint may or may not have come up. It is taken
    // from the log without being required.
    TakeLog("a joint needs a Rigidbody");
}

}  // namespace
}  // namespace platform
