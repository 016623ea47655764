/*
 * Feeds hand-made contacts and hits to the damage controller of a plain cube, then crashes a
 * complete sedan into a wall, and checks dents, part health, loose panels and mass before and
 * after a restore. Contacts enter through OnCollision and single hits through DoSetDamage, which
 * only stages the damage; FinalizeDamage then writes it to vertices and parts. The cube's flat
 * curve and lack of noise let expected values be worked out by hand: a head-on force of 50 with an
 * aim of 0.6 costs a part 30 health. The panel tests reuse the cube and hang a detachable part on
 * its nose.
 */
#include <algorithm>

#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Graphic.h"
#include "vehicles/DamageRig.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/damage/DetachableObject.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/ui/CarStateUI.h"

namespace vehicles {
namespace {

/// How far the vertex that has moved most is from its place.
float DeepestDent(const DamageMeshData& mesh) {
    // Starts at 0, so an untouched mesh, or one without vertices, gives exactly 0 and tests can
    // compare with EXPECT_EQ.
    float deepest = 0;
    for (std::size_t i = 0; i < mesh.InitialVerts.size(); ++i) {
        deepest = Max(deepest, Distance(mesh.Mesh->Vertices()[i], mesh.InitialVerts[i]));
    }
    return deepest;
}

// Holds the cube, its damage controller and a list of the hits it announced. A hit lands in the
// list as soon as it is accepted, before FinalizeDamage, so the list tells dropped hits from
// accepted ones even when no dent is written yet.
class DamageTest : public VehicleTest {
protected:
    void SpawnCube(const std::string& children = "") {
        Cube = Spawn(DentableCube(children))->GetComponent<VehicleController>();
        Damage = Cube->GetComponent<VehicleDamageController>();
        Damage->OnDamageAction.Subscribe([this](const DamageData& hit) { Hits.push_back(hit); });
        // The controller collects its meshes and parts in these frames. Whatever has to be set
        // before that, such as the ignore lists, can't go through this method.
        RunFrames();
    }
    Vector3 Nose() const { return Cube->Owner().TransformPoint(Vector3::Forward); }
    DamageData HeadOn(float speed) const { return {Nose(), Vector3::Back * speed, Vector3::Back}; }
    // One complete step of damage: the first call stages the hit, the second applies it. Tests
    // that need several hits in one step call the two themselves.
    void Hit(float speed) {
        Damage->DoSetDamage(HeadOn(speed));
        Damage->FinalizeDamage();
    }
    /// A contact at the nose, with that many points.
    Contact Touch(float speed, int points = 1, float impulse = 0) {
        // The points are kept in the fixture rather than in a local, so they outlast this call.
        // The next Touch overwrites them, so use one contact before making another.
        m_Points.assign(points, {Nose(), Vector3::Back});
        return {.Points = m_Points, .Impulse = Vector3::Back * impulse, .RelativeVelocity = Vector3::Back * speed};
    }
    float Dent() const { return DeepestDent(Damage->DamageableMeshes().front()); }

    Ref<VehicleController> Cube;
    Ref<VehicleDamageController> Damage;
    std::vector<DamageData> Hits;

private:
    std::vector<ContactPoint> m_Points;
};

TEST_F(DamageTest, AContactBecomesAtMostThreeHitsUnlessItIsWeakOrForeign) {
    SpawnCube();
    // The big impulse makes no difference here: a contact that has just begun is judged by its
    // speed, and 1 is too slow. The same speed and more would do for a lasting contact, as the
    // next test shows.
    Damage->OnCollision(Touch(1, 1, 30000), false);
    Cube->SetIsLocalVehicle(false);
    // Fast enough to count, so only the vehicle not being local can keep this one out.
    Damage->OnCollision(Touch(20), false);
    EXPECT_THAT(Hits, IsEmpty());

    Cube->SetIsLocalVehicle(true);
    Damage->EnableLogAndGizmo = true;
    // Five points give three hits, and each carries a third of the damage, so a contact with many
    // points doesn't hurt more than one with few. At 1.25 the speed is just enough, where 1 was
    // not.
    Damage->OnCollision(Touch(1.25f, 5), false);
    ASSERT_EQ(Hits.size(), 3);
    EXPECT_FLOAT_EQ(Hits[0].DamageMultiplier, 1 / 3.f);
    EXPECT_TRUE(TakeLog("relativeVelocity 1.25"));
}

TEST_F(DamageTest, ALastingContactPressesInwardByItsImpulseOrItsSpeed) {
    SpawnCube();
    struct Case {
        float Speed, Impulse, Force;
    };
    // The impulse is divided by the cube's 1000 kg, and the larger of that and the speed wins:
    // 8000 gives 8 against a speed of 2, while 2000 gives only 2 against a speed of 6. The sign of
    // the impulse doesn't matter, and 90 is cut to 35.
    for (const Case& test : {Case{2, 8000, 8}, {2, -8000, 8}, {2, 90000, 35}, {-6, 2000, 6}}) {
        Damage->OnCollision(Touch(test.Speed, 1, test.Impulse), true);
        // Lasting contacts wait in the queue until a physics step, and none runs here, so the
        // newest entry is the one just made. The force points into the body even for the speed of
        // -6, whose surface normal faces the other way.
        EXPECT_TRUE(Near(Damage->DamageQueue().back().DamageForce, Vector3::Back * test.Force)) << test.Force;
        EXPECT_TRUE(Near(Damage->DamageQueue().back().SurfaceNormal, Vector3::Back * Sign(test.Speed))) << test.Force;
    }
}

TEST_F(DamageTest, OnlyLightBodiesHitLessHard) {
    SpawnCube();
    const auto other = SpawnWith<Rigidbody>();
    // The factor is the root of the mass ratio: 50 kg against 1000 kg gives sqrt(0.05) = 0.2236.
    // At 110 kg the root would be 0.33, but the body is already heavy enough for the full factor.
    // A kinematic body can't be pushed away, so its mass doesn't count.
    for (const auto& [mass, isKinematic, factor] : {std::tuple{50, false, 0.2236f}, {110, false, 1}, {50, true, 1}}) {
        other->Mass = float(mass);
        other->IsKinematic = isKinematic;
        Contact contact = Touch(10);
        contact.OtherBody = other;
        Damage->OnCollision(contact, false);
        EXPECT_NEAR(Hits.back().MassFactor, factor, 1e-3f) << mass;
    }
}

TEST_F(DamageTest, TheQueueIsBoundedAndWorkedOffThreeHitsAStep) {
    SpawnCube();
    Damage->MaxDamageQueueCount = 9;
    // The limit is compared with the entries already waiting, so one more than 9 gets in: 10 of
    // the 20 contacts are kept and the rest are dropped.
    for (int i = 0; i < 20; ++i) Damage->OnCollision(Touch(5), true);
    std::vector<std::size_t> done;
    // Three hits a step make 3, 6 and 9, the fourth step takes the one that is left, and the fifth
    // finds the queue empty.
    RunSteps(5, [&] { done.push_back(Hits.size()); });
    EXPECT_THAT(done, ElementsAre(3, 6, 9, 10, 10));
}

// The nose is at z = 1 and the reach is 3 m, so it ends at z = -2. Near, at -1.9, is just inside
// and Far, at -2.1, just outside.
TEST_F(DamageTest, AHitDentsMeshAndColliderAndPushesAndHurtsWhatItReaches) {
    SpawnCube(R"(, {"name": "Near", "position": [0, 0, -1.9], "components": [{"type": "MoveableDO"}]},
                   {"name": "Far", "position": [0, 0, -2.1], "components": [{"type": "MoveableDO"}]})");
    const auto near = Part<MoveableDO>(Cube, "Near");
    // A hit may come in every physics step of a crash, so staging one has to work with buffers
    // that already exist.
    const std::size_t allocations = support::AllocationsDuring([&] { Damage->DoSetDamage(HeadOn(80)); });
    EXPECT_LE(allocations, 2) << "this test's list of hits, and the physics' list of what has moved";
    // A second, tiny hit in the same step must not replace the dent staged by the first. Nothing
    // shows in the vertices until FinalizeDamage, so the dent is still 0 after both.
    Damage->DoSetDamage(HeadOn(0.001f));
    EXPECT_EQ(Dent(), 0);

    // The force is cut to 50, which reaches 3 m, and its aim is 0.6.
    Damage->FinalizeDamage();
    EXPECT_NEAR(Dent(), 0.09f, 1e-4f);
    // The ray starts at z = 2 and the dented face is at 1 - 0.09 = 0.91, so it travels 1.09 m. An
    // undented collider would stop it after 1 m.
    EXPECT_NEAR(Physics::Raycast({Nose() + Vector3::Forward, Vector3::Back}, 5, QueryFilter::Solid()).Distance, 1.09f,
                0.01f);
    // The part is pushed as far as the vertices are: -1.9 - 0.09 = -1.99. Its health falls by 50 *
    // 0.6 = 30.
    EXPECT_NEAR(near->Owner().LocalPosition().z, -1.99f, 1e-4f);
    EXPECT_NEAR(near->Health, 70, 1e-3f);
    EXPECT_EQ(Part<MoveableDO>(Cube, "Far")->Health, 100);
    // Listeners get the force as it came in; the cut to 50 applies only to the damage done.
    EXPECT_EQ(Hits[0].DamageForce.z, -80);
}

TEST_F(DamageTest, APartTakesOnlyTheWorstHitOfAStep) {
    SpawnCube(R"(, {"name": "Lamp", "position": [0, 0, 1], "components": [{"type": "DamageableObject"}]})");
    for (const float speed : {10, 30, 20}) Damage->DoSetDamage(HeadOn(speed));
    Damage->FinalizeDamage();
    // The worst hit costs 30 * 0.6 = 18 and leaves 82, where adding up all three would leave 64.
    // The second call must find nothing staged, or the part would pay again.
    Damage->FinalizeDamage();
    EXPECT_NEAR(Part<DamageableObject>(Cube, "Lamp")->Health, 82, 1e-3f);
}

TEST_F(DamageTest, OutwardAndGlancingHitsAreDropped) {
    SpawnCube();
    // The first force points out of the body, and the second runs at right angles to the surface
    // normal. Both are thrown away before they are announced, so the list stays empty.
    Damage->DoSetDamage({Nose(), Vector3::Forward * 30, Vector3::Forward});
    Damage->DoSetDamage({Nose(), Vector3::Right * 30, Vector3::Back});
    EXPECT_THAT(Hits, IsEmpty());
}

// Four objects use one mesh asset, so a dent written into the asset itself would show on all of
// them. Each dentable object must therefore be given a copy of its own, and the ignored Plate must
// keep the untouched asset.
TEST_F(DamageTest, IgnoredAndSharedMeshesAreSpared) {
    Provide("meshes/hull", R"({"type": "Mesh", "Primitive": "Box"})");
    const auto cube = Spawn(DentableCube(R"(,
        {"name": "Hull", "components": [{"type": "MeshCollider", "Mesh": "meshes/hull"}]},
        {"name": "Plate", "components": [{"type": "MeshRenderer", "Mesh": "meshes/hull"}]},
        {"name": "Seat", "components": [{"type": "MeshRenderer", "Mesh": "meshes/hull"}],
         "children": [{"name": "Cushion", "components": [{"type": "MeshRenderer", "Mesh": "meshes/hull"}]}]})"));
    Cube = cube->GetComponent<VehicleController>();
    Damage = cube->GetComponent<VehicleDamageController>();
    Damage->IgnoreDeformMeshes = {Part<MeshRenderer>(Cube, "Plate")};
    // This list spares only what is below the object: Seat itself is still dented, Cushion is not.
    Damage->IgnoreFindInChildsMeshesAndColliders = {cube->Find("Seat")};
    // Both ignore lists have to be filled before these frames, in which the controller collects
    // its meshes. That is why the cube is spawned by hand here.
    RunFrames();
    Hit(50);

    std::vector<std::string> dented;
    for (const DamageMeshData& mesh : Damage->DamageableMeshes()) {
        if (DeepestDent(mesh) > 0) dented.push_back(mesh.Transform->Name());
    }
    // The order counts too: Hull stands before Seat in the scene but comes last, because render
    // meshes are collected ahead of colliders.
    EXPECT_THAT(dented, ElementsAre("Cube", "Seat", "Hull"));
    EXPECT_EQ(Part<MeshRenderer>(Cube, "Plate")->CurrentMesh()->Version(), 0);
    EXPECT_LT(Part<MeshCollider>(Cube, "Hull")->CurrentMesh()->LocalBounds().Max().z, 0.45f);
}

// The lamp is well within reach of the hit, yet keeps all its health: a controller without a mesh
// to dent doesn't pass damage on to parts either.
TEST_F(DamageTest, WithoutDentableMeshesEveryHitIsDropped) {
    const auto cube = Spawn(DentableCube(R"(, {"name": "Lamp", "components": [{"type": "DamageableObject"}]})"));
    Cube = cube->GetComponent<VehicleController>();
    Damage = cube->GetComponent<VehicleDamageController>();
    Damage->IgnoreDeformMeshes = {cube->GetComponent<MeshRenderer>()};
    Damage->IgnoreDeformColliders = {cube->GetComponent<MeshCollider>()};
    RunFrames();
    EXPECT_TRUE(TakeLog("DeformMeshes not found"));
    Hit(50);
    EXPECT_EQ(Part<DamageableObject>(Cube, "Lamp")->Health, 100);
}

TEST_F(DamageTest, PartsThatAreGoneOrWereNeverActiveAreLeftAlone) {
    SpawnCube(R"(, {"name": "Spare", "active": false, "position": [0, 0, 1], "components": [{"type": "MoveableDO"}]},
        {"name": "Gone", "components": [{"type": "MeshRenderer", "Mesh": {"Primitive": "Box"}}, {"type": "MoveableDO"},
                                        {"type": "DetachableObject"}]})");
    // The parts have been collected by now, so the controller is left with references to a mesh, a
    // moveable and a detachable object that no longer exist. Both the hit and the two kinds of
    // restore must skip them.
    Destroy(Cube->Owner().Find("Gone"));
    RunFrames();
    for (const bool isSmooth : {false, true}) {
        Hit(50);
        Damage->SmoothMeshRestore = isSmooth;
        Cube->RestoreVehicle();
        RunSeconds(1);
        EXPECT_EQ(Dent(), 0);
    }
    // Spare sits right at the point of the hit, so it would lose health if inactive parts were
    // counted.
    EXPECT_EQ(Part<MoveableDO>(Cube, "Spare")->Health, 100);
    EXPECT_EQ(Cube->Owner().Find("Spare")->LocalPosition(), Vector3::Forward);
}

TEST_F(DamageTest, ASmoothRestoreLiftsTheVehicleUprightAndThenBlendsTheDentsAway) {
    SpawnCube();
    Hit(50);
    // Nearly upside down. The restore has to take out the roll and keep the heading of 40 degrees.
    Cube->SetRotation(Quaternion::Euler(0, 40, 170));
    Damage->SmoothMeshRestore = Damage->MoveCarWhileRestoring = true;
    int restores = 0;
    Damage->OnRestoreAction.Subscribe([&] { ++restores; });
    Cube->RestoreVehicle();
    EXPECT_EQ(restores, 1);

    // The lift comes first and ends one metre up, at y = 51, with the dents still there. The body
    // is kinematic meanwhile, so that physics doesn't work against it.
    RunSteps(14);
    EXPECT_TRUE(Near(Cube->position(), {100, 51, 0}));
    EXPECT_LT(Angle(Cube->rotation(), Quaternion::Euler(0, 40, 0)), 0.1f);
    RunSteps(2);
    // The hit left 0.09, so a depth above 0.095 can only come from the blend overshooting at its
    // start.
    EXPECT_GT(Dent(), 0.095f) << "the curve first draws the dent deeper";
    EXPECT_TRUE(Cube->RB()->IsKinematic);
    RunSteps(26);
    EXPECT_EQ(Dent(), 0);
    EXPECT_FALSE(Cube->RB()->IsKinematic);
    EXPECT_TRUE(Near(Cube->RB()->Velocity(), Vector3::Zero));
}

TEST_F(DamageTest, NoRestoreLeavesTheVehicleFrozen) {
    SpawnCube();
    Hit(50);
    Damage->SmoothMeshRestore = Damage->MoveCarWhileRestoring = true;
    Cube->RestoreVehicle();
    RunSteps(3);
    // The second restore begins while the first holds the body kinematic. It must not take that
    // for the body's own state, or the vehicle would be given back frozen.
    Cube->RestoreVehicle();
    RunSteps(3);
    EXPECT_TRUE(Cube->RB()->IsKinematic);
    // Switching the vehicle off ends a restore that is under way, so this has to release the body
    // as well.
    Cube->Owner().SetActive(false);
    Cube->Owner().SetActive(true);
    EXPECT_FALSE(Cube->RB()->IsKinematic);

    // At a speed of 0 a blend would never end, so the restore is done at once and never freezes
    // the body.
    Damage->SmoothRestoreSpeed = 0;
    Cube->RestoreVehicle();
    EXPECT_FALSE(Cube->RB()->IsKinematic);
    EXPECT_EQ(Dent(), 0);
}

TEST_F(DamageTest, AnInactiveVehicleIsRestoredAtOnce) {
    SpawnCube();
    Hit(50);
    Damage->SmoothMeshRestore = Damage->MoveCarWhileRestoring = true;
    // An inactive vehicle gets no steps to blend in, so dents and lift are both dealt with within
    // the call, even though a smooth restore is asked for.
    Cube->Owner().SetActive(false);
    Cube->RestoreVehicle();
    EXPECT_EQ(Dent(), 0);
    Cube->Owner().SetActive(true);
    RunSteps(2);
    EXPECT_TRUE(Near(Cube->position(), {100, 51, 0}));
}

// Crashes the full sedan, which is spawned and running before the test body starts.
class CrashTest : public VehicleTest {
protected:
    void CrashAt(float speed) {
        // The wall is 2 m deep around z = 6, so its face is at z = 5.
        Spawn(
            R"({"name": "Wall", "position": [0, 2, 6], "components": [{"type": "BoxCollider", "Size": [30, 4, 2]}]})");
        Car->RB()->SetVelocity(Vector3::Forward * speed);
        RunSeconds(2);
    }
    float DentIn(std::string_view name) const {
        const auto& meshes = Car->GetComponent<VehicleDamageController>()->DamageableMeshes();
        // The name must belong to a collected mesh, as the result of the search is used without a
        // check.
        return DeepestDent(*std::ranges::find(meshes, name, [](auto& mesh) { return mesh.Transform->Name(); }));
    }

    Ref<CarController> Car = SpawnRunningSedan();
};

TEST_F(CrashTest, TheWallDentsTheNoseAndARestoreGivesBackEveryVertexPartAndKilogram) {
    // Places are kept with the objects themselves, since a crash can take a part out of the car's
    // hierarchy, where a later search would miss it.
    std::vector<std::pair<Ref<SceneObject>, Vector3>> places;
    for (const auto& part : Car->GetComponentsInChildren<MoveableDO>()) {
        places.emplace_back(part->Owner(), part->Owner().LocalPosition());
    }
    for (const auto& part : Car->GetComponentsInChildren<DetachableObject>()) {
        places.emplace_back(part->Owner(), part->Owner().LocalPosition());
    }
    const float mass = Car->RB()->Mass;

    CrashAt(15);
    EXPECT_GT(DentIn("Nose"), 0.1f);
    EXPECT_EQ(DentIn("Tail"), 0);
    EXPECT_TRUE(Part<DamageableObject>(Car, "Lamps/HeadL")->IsDead());
    EXPECT_FALSE(Part<DamageableObject>(Car, "Lamps/BrakeL")->IsDead());
    EXPECT_TRUE(Part<DetachableObject>(Car, "Body/Hood")->Hinge());
    EXPECT_LT(Car->EngineHealth(), 0.95f);
    // A loose panel takes its own mass along, which the car's body then lacks.
    EXPECT_LT(Car->RB()->Mass, mass);

    Car->RestoreVehicle();
    RunSeconds(3);
    for (const auto& mesh : Car->GetComponent<VehicleDamageController>()->DamageableMeshes()) {
        EXPECT_EQ(DeepestDent(mesh), 0) << mesh.Transform->Path();
    }
    for (const auto& part : Car->GetComponentsInChildren<DamageableObject>()) {
        EXPECT_EQ(part->Health, part->InitHealth()) << part->DebugName();
    }
    for (const auto& [object, place] : places) EXPECT_EQ(object->LocalPosition(), place) << object->Path();
    // Loose panels have bodies of their own. Just the car's may be left, or a restored panel would
    // go on moving by itself.
    EXPECT_EQ(Car->GetComponentsInChildren<Rigidbody>().size(), 1);
    EXPECT_EQ(Car->RB()->Mass, mass);
    EXPECT_TRUE(Car->VehicleIsGrounded());
}

TEST_F(CrashTest, ThePlayersDisplayShowsTheHurtFrontUntilTheRestoreKey) {
    Car->EnterInCar();
    RunFrames();
    const auto display = Scene::FindFirst<CarStateUI>();
    const auto hurt = [&] {
        // The engine comes first and the wheels follow, which gives the order of the five marks
        // expected below.
        std::vector<bool> marks{display->EngineImage->Color != display->FullHPPartColor};
        for (const auto& wheel : display->WheelImages()) marks.push_back(wheel->Color != display->FullHPPartColor);
        return marks;
    };
    EXPECT_THAT(hurt(), testing::Each(false));
    CrashAt(15);
    EXPECT_THAT(hurt(), ElementsAre(true, true, true, false, false)) << "the engine, the front wheels, the rear ones";
    Tap(Key::F2);
    RunSeconds(2);
    EXPECT_THAT(hurt(), testing::Each(false));
}

TEST_F(CrashTest, ARestoreAtOnceLeavesTheLoosePanelsInPlaceAndTheCarAtRest) {
    const auto hood = Part<DetachableObject>(Car, "Body/Hood");
    CrashAt(15);
    ASSERT_TRUE(hood->Hinge());
    // Stopped first, so that any speed measured at the end was caused by the restore itself.
    Car->RB()->SetVelocity(Vector3::Zero);
    Car->GetComponent<VehicleDamageController>()->ForceRestoreCar();
    // One long frame, so that physics runs between the restore and the check. A hinge or body left
    // over would shift the hood or kick the car. Vertical speed is left out of the check.
    RunFrames(1, 0.06);
    EXPECT_EQ(hood->Owner().LocalPosition(), hood->InitialPos());
    EXPECT_LT(Car->RB()->Velocity().WithY(0).Length(), 0.5f);
}

TEST_F(CrashTest, TheWindTearsALooseHoodOffAndARestoreFetchesIt) {
    const auto hood = Part<DetachableObject>(Car, "Body/Hood");
    hood->SetAsLoose();
    AccelerateTo(Car, 23);
    // At this speed the wind has already lifted the hood, but the hinge still holds; it takes more
    // speed to tear it off.
    EXPECT_LT(hood->Hinge()->Angle(), -35);
    Driver(Car).Acceleration = 1;
    ASSERT_TRUE(RunUntil([&] { return hood->IsDetached(); }, 4));
    RunSeconds(3);
    EXPECT_GT(Distance(hood->Owner().Position(), Car->position()), 30);
    EXPECT_NEAR(hood->Owner().Position().y, 0.2f, 0.4f);

    Car->RestoreVehicle();
    RunSeconds(1);
    // Looked up by its path, which works only if the hood is a child of the body again and not
    // just back in place.
    EXPECT_EQ(Car->Owner().Find("Body/Hood")->LocalPosition(), hood->InitialPos());
}

// Adds a panel with a lamp to the cube, so that a hit on the nose reaches all three.
class PanelTest : public DamageTest {
protected:
    static constexpr auto kHinge = R"("Joints": [{"hingeAxis": [0, 1, 0]}])";

    /// On the cube's nose, with a lamp on it and a collider that starts switched off.
    void SpawnPanel(const std::string& fields) {
        // The given fields follow a comma, so they must hold at least one JSON member and start
        // without a comma.
        SpawnCube(R"(, {"name": "Panel", "position": [0, 0, 1.2], "components": [
            {"type": "BoxCollider", "Size": [1, 1, 0.1], "enabled": false}, {"type": "DetachableObject", )" +
                  fields + R"(}], "children": [{"name": "Lamp", "components": [{"type": "DamageableObject"}]}]})");
        Panel = Scene::FindFirst<DetachableObject>();
        Lamp = Panel->GetComponentInChildren<DamageableObject>();
    }
    Vector3 Place() const { return Panel->Owner().LocalPosition(); }

    Ref<DetachableObject> Panel;
    Ref<DamageableObject> Lamp;
};

TEST_F(PanelTest, ForcesAddUpOrOneHasToBeEnough) {
    SpawnPanel(R"("LooseForce": 10, "UseLoseHealth": false, "DamageCheckPoints": [[0, 0, 0], [0.1, 0, 0]])");
    // Each hit puts 15 * 0.6 = 9 on a point, just short of 10. Without the lose health neither the
    // two points nor the two hits are summed; with it, a single hit makes 9 + 9 = 18.
    Hit(15);
    Hit(15);
    EXPECT_FALSE(Panel->IsLoose());
    Panel->UseLoseHealth = true;
    Hit(15);
    EXPECT_TRUE(Panel->IsLoose()) << "9 at each of two points";

    Cube->RestoreVehicle();
    Panel->UseLoseHealth = false;
    // Exactly the loose force is enough.
    Panel->SetDamageForce(10);
    EXPECT_TRUE(Panel->IsLoose());
}

TEST_F(PanelTest, WithoutAHingeItFallsOffAndKillsWhatIsMountedOnIt) {
    SpawnPanel(R"("Mass": 5)");
    std::string events;
    Panel->OnLoseAction.Subscribe([&] { events += "loose "; });
    Panel->OnDetachAction.Subscribe([&] { events += "off"; });
    Cube->RB()->SetVelocity({3, 0, 0});
    Panel->SetDamageForce(1);
    EXPECT_EQ(Cube->RB()->Mass, 995);
    // The new body takes over the vehicle's speed. Starting from rest, the panel would be left
    // behind in mid-air.
    EXPECT_TRUE(Near(Panel->GetComponent<Rigidbody>()->Velocity(), {3, 0, 0}));
    RunFrames(3);
    EXPECT_EQ(events, "loose off");
    EXPECT_TRUE(Lamp->IsDead());
    EXPECT_FALSE(Panel->Owner().Parent());
    EXPECT_TRUE(Panel->GetComponent<Collider>()->IsEnabled());

    // A physics step comes before the end of this frame, and must not move the panel any more.
    Cube->RestoreVehicle();
    RunSteps(5);
    EXPECT_EQ(Place(), Panel->InitialPos());
    EXPECT_FALSE(Lamp->IsDead());
    EXPECT_FALSE(Panel->GetComponent<Collider>()->IsEnabled());
    EXPECT_EQ(Cube->RB()->Mass, 1000);
}

TEST_F(PanelTest, AHingeThatBreaksAtOnceStillKillsTheMountedParts) {
    SpawnPanel(kHinge);
    Panel->SetAsLoose();
    // The panel shoots up while the cube stands still, so the hinge gives way directly after
    // loosening. The lamp must die even with so little time in between.
    Panel->GetComponent<Rigidbody>()->SetVelocity({0, 30, 0});
    RunSteps();
    EXPECT_TRUE(Panel->IsDetached());
    EXPECT_TRUE(Lamp->IsDead());
}

TEST_F(PanelTest, AHingeThatHasDriftedTearsAndAMountedPartThatIsGoneIsSkipped) {
    SpawnPanel(std::string(kHinge) + R"(, "BreakForce": 1e6)");
    Destroy(Lamp->Owner());
    RunFrames();
    Panel->SetAsLoose();
    for (const float drift : {0.45f, 0.55f}) {
        Panel->Owner().SetLocalPosition(Panel->InitialPos() + Vector3::Forward * drift);
        // The frame is too short for the hinge to pull the panel back, and the break force is far
        // too high to matter, so just the distance decides: 0.45 holds and 0.55 tears, with the
        // limit at 0.5.
        RunFrames(1, 1e-4);
        EXPECT_EQ(Panel->IsDetached(), drift > 0.5f) << drift;
    }
}

// A loose force of 0 means loose from the start. The second round shows that a restore hangs the
// panel up again, and the count that hinges don't pile up.
TEST_F(PanelTest, OneThatStartsLooseHangsAgainAfterEveryRestore) {
    SpawnPanel(std::string(kHinge) + R"(, "LooseForce": 0)");
    for (int restores = 0; restores < 2; ++restores) {
        RunSteps(20);
        EXPECT_TRUE(Panel->Hinge());
        EXPECT_TRUE(Near(Place(), Panel->InitialPos(), 0.02f));
        Cube->RestoreVehicle();
        EXPECT_EQ(Panel->Owner().GetComponents<HingeJoint>().size(), 1);
    }
}

// A negative loose force shuts out hits but not SetAsLoose. Unlike a panel with a loose force of
// 0, this one must not come loose again by itself after the restore.
TEST_F(PanelTest, OneThatNoHitLoosensStaysOnAfterARestore) {
    SpawnPanel(R"("LooseForce": -1)");
    Hit(50);
    EXPECT_FALSE(Panel->IsLoose());
    Panel->SetAsLoose();
    RunSteps(5);
    Cube->RestoreVehicle();
    RunSteps(20);
    EXPECT_EQ(Place(), Panel->InitialPos());
}

TEST_F(PanelTest, OnlyUnbrokenSpeedInTheHingesDirectionTearsItOff) {
    SpawnPanel(R"("BreakForce": 1e6, "Joints": [{"hingeAxis": [0, 1, 0], "UseDetachSpeed": true, "maxDetachSpeed": 10,
        "carDirection": 1, "DetachTime": 1, "springForce": 2, "springForceMaxSpeed": 4, "springTargetPosition": 5,
        "springTargetPositionMaxSpeed": 50}])");
    Panel->SetAsLoose();
    const auto fly = [&](float speed, int steps) {
        Cube->RB()->SetVelocity(Vector3::Forward * speed);
        RunSteps(steps);
    };
    // Long and fast enough to tear the panel off, but backwards, so the time doesn't count and the
    // spring keeps its resting target of 5.
    fly(-20, 80);
    EXPECT_EQ(Panel->Hinge()->TargetAngle, 5);
    fly(20, 40);
    // Falling below 10 starts the time afresh. Speed 5 is half of 10, so the spring is halfway
    // between 2 and 4, at 3, while the target angle is not blended and is already 50.
    fly(5, 2);
    EXPECT_NEAR(Panel->Hinge()->Spring, 3, 0.01f);
    EXPECT_EQ(Panel->Hinge()->TargetAngle, 50);
    fly(20, 40);
    EXPECT_FALSE(Panel->IsDetached());
    // The 40 steps since the break were too few; 12 more without a pause make 52 and are enough.
    fly(20, 12);
    EXPECT_TRUE(Panel->IsDetached());
}

TEST_F(PanelTest, AHangingPanelPassesItsContactsOnIfThereIsAVehicle) {
    SpawnPanel(std::string(kHinge) + R"(, "BreakForce": 1e6)");
    int heard = 0;
    Cube->CollisionAction.Subscribe([&](auto&, auto&) { ++heard; });
    // Still fixed, so this contact is not passed on. Only the one after loosening reaches the
    // vehicle, once as a collision and once as a hit.
    Panel->OnContactBegin(Touch(10));
    Panel->SetAsLoose();
    Panel->OnContactBegin(Touch(10));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Hits.size(), 1);

    // The gate has a body but no vehicle, and its flap asks for the vehicle's speed. It must
    // simply keep hanging.
    const auto gate = Spawn(R"({"position": [0, 1, 0], "components": [{"type": "Rigidbody"}], "children": [
        {"name": "Flap", "components": [{"type": "BoxCollider"}, {"type": "DetachableObject", "LooseForce": 0,
         "BreakForce": 1e6, "Joints": [{"hingeAxis": [0, 1, 0], "UseDetachSpeed": true}]}]}]})");
    RunSeconds(1);
    EXPECT_TRUE(gate->GetComponentInChildren<DetachableObject>()->Hinge());
}

}  // namespace
}  // namespace vehicles
