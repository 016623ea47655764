/*
 * Checks how bodies move, collide and rest, and how they answer bad input. Most tests place
 * crates, often made weightless by Afloat, act on them, run steps and compare the result with a
 * figure from simple mechanics. Forces are given in newtons and act during the next step, so a
 * force F changes the speed by F * 0.02 / mass. The later tests drop or drive shapes and cars
 * against box and mesh scenery, where the risk is sinking in, tripping on inner edges or passing
 * through.
 */
#include "PhysicsTest.h"

namespace platform {
namespace {

using RigidbodyTest = PhysicsTest;

// Switches off gravity and angular drag, so that motion comes from what the test does. It returns
// the same body, which lets it wrap the call that creates one.
Ref<Rigidbody> Afloat(Ref<Rigidbody> body) {
    body->UseGravity = false;
    body->AngularDrag = 0;
    return body;
}

TEST_F(RigidbodyTest, FallsLosesSpeedToDragAndFollowsAForceForOneStep) {
    const auto falling = Crate({}), dragged = Afloat(Crate({5, 0, 0})), pushed = Afloat(Crate({10, 0, 0}));
    dragged->Drag = 2;
    dragged->SetVelocity({0, 0, 10});
    // 500 N for one step of 0.02 s on 10 kg gives 1 m/s. If the force stayed on for the whole
    // second, the result would be 50 m/s.
    pushed->AddForce({0, 0, 500});
    Simulate(1);
    EXPECT_NEAR(falling->Velocity().y, -kG, 1e-3f);
    EXPECT_EQ(falling->Owner().Position(), falling->Position());
    // The tolerance leaves room for drag being applied step by step instead of continuously.
    EXPECT_NEAR(dragged->Velocity().z, 10 * std::exp(-2.0f), 0.1f);
    EXPECT_TRUE(Near(pushed->Velocity(), {0, 0, 1}));
}

TEST_F(RigidbodyTest, TakesItsMassSpreadFromTheCollidersOfItsChildren) {
    const auto dumbbell = SceneObject::Create("Dumbbell");
    const auto body = Afloat(dumbbell->AddComponent<Rigidbody>());
    Block("Near", {1, 0, 0}, Vector3::One, dumbbell);
    Block("Far", {5, 0, 0}, Vector3::One, dumbbell);
    // A trigger must add no mass; if it did, the centre below would be pulled up towards y = 9.
    Block("Sensor", {0, 9, 0}, Vector3::One, dumbbell)->GetComponent<Collider>()->SetTrigger(true);
    EXPECT_TRUE(Near(body->CenterOfMass(), {3, 0, 0}));

    // The two forces cancel, so the centre of mass stays put, but each acts 2 m from it and they
    // turn the body the same way: 2 * 50 + 2 * 50 = 200 Nm.
    body->AddForceAt({0, 0, 50}, {1, 0, 0});
    body->AddForceAt({0, 0, -50}, {5, 0, 0});
    Simulate(1);
    // Each unit cube has an inertia of 1/6 of its mass about its own centre, plus 2 * 2 = 4 times
    // its mass for its distance from the shared one. With a total mass of 1 that makes 4 / 4.17,
    // or about 0.96 rad/s.
    EXPECT_TRUE(Near(body->AngularVelocity(), {0, 200 * 0.02f / (4 + 1 / 6.0f), 0}));
    EXPECT_TRUE(Near(dumbbell->TransformPoint(body->CenterOfMass()), {3, 0, 0}));
    // The object's origin is 3 m from the centre of mass, so it moves at three times the angular
    // velocity.
    EXPECT_TRUE(Near(body->VelocityAt(dumbbell->Position()), dumbbell->Forward() * (3 * body->AngularVelocity().y)));
}

TEST_F(RigidbodyTest, APoseWrittenEitherWayReadsBackAtOnceEverywhere) {
    const auto body = Crate({});
    // With the centre of mass off the origin, a mix-up of the two would show in the positions read
    // back below.
    body->SetCenterOfMass({0.3f, -0.2f, 0.1f});
    Step();
    body->SetPosition({7, 8, 9});
    body->SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(body->Position(), (Vector3{7, 8, 9}));
    EXPECT_TRUE(Near(body->Owner().Forward(), Vector3::Right));
    EXPECT_EQ(Physics::Raycast({{7, 20, 9}, Vector3::Down}).Body, body);

    // Now the pose is written through the object, and both the body and the queries must see it
    // before any step.
    body->Owner().SetPosition({-3, 0, 0});
    EXPECT_EQ(body->Position(), (Vector3{-3, 0, 0}));
    EXPECT_EQ(Physics::Raycast({{-3, 20, 0}, Vector3::Down}).Body, body);
}

TEST_F(RigidbodyTest, AKinematicBodyGoesWhereItIsSentAndShovesOthers) {
    Floor();
    const auto plough = Crate({0, 0.5f, 0}), crate = Crate({0, 0.5f, 2});
    plough->IsKinematic = true;
    // Each target is set before the step that carries it out. 0.04 m per step is 2 m/s, the speed
    // the crate has to take on, and it ends one box width ahead of the plough, at 4 + 1 = 5.
    for (int step = 1; step <= 100; ++step, Step()) plough->MovePosition({0, 0.5f, float(step) * 0.04f});
    EXPECT_EQ(plough->Owner().Position(), (Vector3{0, 0.5f, 4}));
    EXPECT_NEAR(crate->Position().z, 5, 0.03f);
    EXPECT_NEAR(crate->Velocity().z, 2, 0.1f);
}

TEST_F(RigidbodyTest, InterpolationSmoothsFramesButStepsSeeTheTruePose) {
    struct Checker final : SceneComponent {
        // Between steps the object shows a blended pose. During a step it must be back at the
        // body's own pose, or game code would calculate with a position that lags.
        void OnPhysicsStep() override { EXPECT_EQ(Owner().Position(), GetComponent<Rigidbody>()->Position()); }
    };
    const auto body = Afloat(Crate({}));
    body->Owner().AddComponent<Checker>();
    body->Interpolation = InterpolateMode::Interpolate;
    // Door and rider are children with bodies of their own. Neither may drift or jitter against
    // the parent while the parent's shown pose is smoothed.
    const auto door = Afloat(Block("Door", {3, 0, 0}, Vector3::One, body->Owner())->AddComponent<Rigidbody>());
    const auto rider = Block("Rider", {0, 0.5f, 0}, Vector3::One, body->Owner())->AddComponent<Rigidbody>();
    rider->IsKinematic = true;
    body->SetVelocity({0, 0, 60});
    door->SetVelocity({0, 0, 60});
    // Three frames at 60 a second last 0.05 s, so two steps have run and there are two poses to
    // blend.
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body->Owner().Position().z;
        RunFrames();
        // 60 m/s over a frame of 1/60 s is 1 m. Unsmoothed, the object would move in jumps of 1.2
        // m, one per step, and stand still in some frames.
        ASSERT_NEAR(body->Owner().Position().z - before, 1, 1e-3f);
        ASSERT_TRUE(Near(door->Owner().LocalPosition(), {3, 0, 0}, 1e-3f));
        ASSERT_TRUE(Near(rider->Owner().LocalPosition(), {0, 0.5f, 0}));
    }
    body->Interpolation = InterpolateMode::Extrapolate;
    RunFrames();
    // 24 frames have now passed, or 0.4 s, so a pose without lag is at 60 * 0.4 = 24.
    EXPECT_NEAR(body->Owner().Position().z, 24, 1e-3f);
}

TEST_F(RigidbodyTest, AnExplosionPushesOutwardAndWeakensWithDistance) {
    const auto near = Afloat(Crate({2.5f, 0, 0})), far = Afloat(Crate({0, 0, -8.5f})), out = Afloat(Crate({0, 12, 0}));
    // The push fades linearly with the distance to the box's nearest point, not to its centre. The
    // near box begins at 2 m and gets 80 percent: 4000 * 0.02 / 10 = 8 m/s. The far one begins at
    // 8 m and gets 20 percent, so 2 m/s. The third begins at 11.5 m, outside the radius.
    for (const auto& body : {near, far, out}) body->AddExplosionForce(5000, {}, 10);
    Step();
    EXPECT_TRUE(Near(near->Velocity(), {8, 0, 0}));
    EXPECT_TRUE(Near(far->Velocity(), {0, 0, -2}));
    EXPECT_EQ(out->Velocity(), Vector3::Zero);
}

TEST_F(RigidbodyTest, APartLeavesWithABodyOfItsOwnAndComesBackWhenThatIsDestroyed) {
    const auto car = Afloat(Crate({}));
    const auto panel = Block("Panel", {2, 0, 0}, Vector3::One, car->Owner());
    const auto collider = panel->GetComponent<Collider>();
    EXPECT_EQ(collider->Body(), car);

    const auto loose = panel->AddComponent<Rigidbody>();
    panel->SetParent({});
    Simulate(0.5f);
    EXPECT_EQ(collider->Body(), loose);
    // Half a second of free fall is about 1.2 m. The car is weightless, so a panel still tied to
    // it would not have dropped.
    EXPECT_LT(panel->Position().y, -1);

    Destroy(loose);
    panel->SetParent(car->Owner());
    panel->SetLocalPosition({2, 0, 0});
    // The collider must belong to the car again at once, before a frame has run.
    EXPECT_EQ(collider->Body(), car);
    RunFrames(2, 0.1);
    EXPECT_EQ(panel->LocalPosition(), (Vector3{2, 0, 0}));
    // Two equal boxes at 0 and 2 balance at 1, so the panel's mass counts for the car again.
    EXPECT_TRUE(Near(car->CenterOfMass(), {1, 0, 0}));
}

TEST_F(RigidbodyTest, AnAbsurdlyDistantColliderDisturbsNoOther) {
    Floor();
    // The square of 1e30 is too large for a float, so bounds or distances worked out from this box
    // can become infinite. The crate must still find the floor.
    Block("Far", {1e30f, 1e30f, 1e30f});
    const Ref<Rigidbody> crate = Crate({0, 1, 0});
    Simulate(2);
    EXPECT_TRUE(Near(crate->Position(), {0, 0.5f, 0}, 0.02f));
}

TEST_F(RigidbodyTest, RefusesWhatIsNotFiniteWithOneErrorThatNamesTheObject) {
    const Vector3 bad{std::nanf(""), 0, kInfinity};
    const std::function<void(const TestCar&)> abuses[] = {
        [&](const TestCar& car) { car.Body->AddForce(bad); },
        [&](const TestCar& car) { car.Body->AddForceAt(Vector3::Up, bad); },
        [&](const TestCar& car) { car.Body->SetVelocity(bad); },
        [&](const TestCar& car) { car.Body->SetAngularVelocity(bad); },
        [&](const TestCar& car) { car.Body->SetPosition(bad); },
        [&](const TestCar& car) {
            car.Body->MoveRotation({bad.x, 0, 0, 1});
        },
        [&](const TestCar& car) { car.Object->SetPosition(bad); },
        [&](const TestCar& car) { car.Body->Mass = bad.x; },
        [&](const TestCar& car) { car.Wheels[0]->SetMotorTorque(bad.x); },
    };
    Floor();
    // The cars stand 10 m apart, so one that an earlier abuse left behind cannot touch the next.
    for (float x = 0; const auto& abuse : abuses) {
        const TestCar car({x += 10, 0, 0});
        Step();
        // The abuse is repeated over five steps, yet one log entry is expected, so the error must
        // not come again with every step.
        for (int i = 0; i < 5; ++i, Step()) abuse(car);
        EXPECT_TRUE(Near(car.Object->Position(), {x, TestCar::kRideHeight, 0}, 0.01f)) << x;
        ASSERT_EQ(LogEntries.size(), 1u) << x;
        EXPECT_THAT(LogEntries[0].Source, testing::StartsWith("Car"));
        // The entry has to be taken out here, as the next round again expects exactly one.
        EXPECT_TRUE(TakeLog("not finite"));
    }
}

TEST_F(RigidbodyTest, ContentWhoseFormIsNotFiniteIsRefusedWithItsFileAndPlace) {
    // JSON has no number for NaN or infinity, so they are written as strings.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "CapsuleCollider", "Center": [0, 2, "NaN"]})", R"(CapsuleCollider needs its field "Center")"},
        {R"({"type": "BoxCollider", "Size": ["Infinity", 1, 1]})", R"(BoxCollider needs its field "Size")"},
        {R"({"type": "SphereCollider", "Radius": "NaN"})", R"(SphereCollider needs its field "Radius")"},
        {R"({"type": "CapsuleCollider", "Height": "-Infinity"})", R"(CapsuleCollider needs its field "Height")"},
        {R"({"type": "WheelCollider", "Center": [0, "NaN", 0]})", R"(WheelCollider needs its field "Center")"},
        {R"({"type": "Rigidbody", "CenterOfMass": [0, "NaN", 0]})", R"(Rigidbody needs its field "CenterOfMass")"},
    };
    for (const auto& [component, refusal] : cases) {
        // The valid box comes first, so the refused component has index 1 in the message.
        Provide("templates/odd", Format(R"({{"components": [{{"type": "BoxCollider"}}, {0}]}})", component));
        EXPECT_EQ(support::RefusalOf([&] { Spawn(R"({"template": "templates/odd"})"); }),
                  Format("templates/odd.json: components[1]: {0} to be finite", refusal));
    }
    // A refused template must leave nothing behind, not even the valid box that came before the
    // bad component.
    EXPECT_TRUE(Scene::FindAll<Collider>().empty());
}

TEST_F(RigidbodyTest, EveryShapeRestsAtItsHeightAndSlidesWithoutTripping) {
    const std::pair<const char*, float> shapes[] = {
        {R"({"type": "BoxCollider"})", 0.5f},
        {R"({"type": "BoxCollider", "Size": [1, 0.03, 1]})", 0.015f},
        {R"({"type": "SphereCollider", "Radius": 0.3})", 0.3f},
        {R"({"type": "CapsuleCollider", "Axis": "Z"})", 0.5f},
        {R"({"type": "MeshCollider", "Mesh": {"Primitive": "Box", "Size": [2, 0.5, 4], "Divisions": 6}})", 0.25f},
    };
    // 0 stands for the box floor, 1 for a plane of 1 km in a single cell, and 100 for a plane of
    // 100 m with cells of 1 m, where the slide crosses about ten inner edges.
    for (const int divisions : {0, 1, 100}) {
        for (const auto& [collider, height] : shapes) {
            SCOPED_TRACE(Format("{0} on {1} divisions", collider, divisions));
            Restart();
            divisions == 0 ? Floor()
                           : SpawnMeshScenery(MeshData::Plane(Vector2::One * (divisions > 1 ? 100 : 1000), divisions));
            const auto object =
                Spawn(Format(R"({{"name": "Shape", "position": [17, 0.6, -11], "components": [{0}]}})", collider));
            const auto body = object->AddComponent<Rigidbody>();
            Simulate(2);
            EXPECT_TRUE(Near(body->Position(), {17, height, -11}, 0.01f));

            body->SetVelocity({0, 0, 12});
            // Checked at every step, because a bump on an edge could be over by the end of the
            // slide.
            for (int step = 0; step < 100; ++step, Step()) ASSERT_NEAR(body->Position().y, height, 0.04f);
            EXPECT_GT(body->Position().z + 11, 10);  // friction alone would stop it after 12 m
        }
    }
}

TEST_F(RigidbodyTest, ABoxRestsOnAMeshPostThatIsSmallerThanItsUnderside) {
    SpawnMeshScenery(MeshData::Box({0.5f, 2, 0.5f}));
    // The post's top is at 1 and lies well within the lid's underside. No corner of the lid is
    // above it, so the support has to be found from the post's own corners and edges.
    const auto lid = Crate({0, 1.6f, 0}, 10, {2, 1, 4});
    Simulate(3);
    EXPECT_TRUE(Near(lid->Position(), {0, 1.5f, 0}, 0.01f));
}

TEST_F(RigidbodyTest, ADentedCarStopsAtAWallWithoutClimbingIt) {
    Floor();
    Block("Wall", {0, 2, 10}, {60, 4, 1});
    for (const float speed : {15.0f, 40.0f}) {
        // This puts the cars at x = -10 and x = 15, clear of each other and both in front of the
        // wall.
        const TestCar car({speed - 25, 0, 0});
        car.Object->GetComponent<BoxCollider>()->SetEnabled(false);
        const auto hull = car.Object->AddComponent<MeshCollider>();
        const auto ear = car.Object->AddComponent<Recorder>();
        hull->SetMesh(std::make_shared<Mesh>(MeshData::Box({1.8f, 0.8f, 4.2f}, 12)));
        car.Body->SetVelocity({0, 0, speed});
        for (int step = 0; step < 100; ++step, Step()) {
            // Setting the mesh again at each step after the first contact stands for a hull that
            // is being dented. The contact has to survive the exchange without throwing the car
            // up.
            if (!ear->Heard.empty()) hull->SetMesh(hull->CurrentMesh());
            ASSERT_LT(car.Body->Position().y, 1) << speed;
        }
        EXPECT_EQ(ear->Heard.front(), "begin Wall");
        // The listener must be told the speed before the impact, not what is left after it.
        EXPECT_GT(-ear->Begun.RelativeVelocity.z, speed * 0.95f);
        EXPECT_LT(car.Speed(), 1) << speed;
        EXPECT_GT(car.Object->Forward().z, 0.995f) << speed;
        // The wall's face is at 9.5 and the hull reaches 2.1 m forward, so 7.4 is touching and 2
        // cm of sinking in is allowed.
        EXPECT_LT(car.Body->Position().z, 7.42f);
    }
}

TEST_F(RigidbodyTest, FastAndThinBodiesDoNotPassThroughScenery) {
    SpawnMeshScenery(MeshData::Plane({1000, 1000}));
    Block("Wall", {0, 5, 50}, {40, 10, 0.2f});
    const auto panel = Crate({100, 40, 0}, 0.1f, {1, 0.03f, 1});
    panel->SetAngularVelocity({5, 1, 3});
    const TestCar car;
    // At 80 m/s the car covers 1.6 m per step, eight times the wall's thickness, so testing for
    // overlap after each step could miss it. The panel lands at up to 28 m/s, or 0.56 m per step,
    // and is 0.03 m thick.
    car.Body->SetVelocity({0, 0, 80});
    Simulate(6);
    EXPECT_NEAR(panel->Position().y, 0.015f, 0.005f);
    EXPECT_LT(car.Body->Position().z, 48);
}

}  // namespace
}  // namespace platform
