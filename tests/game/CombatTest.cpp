/*
 * Exercises combat from the reload to the blast: ammunition, bullet impacts, explosions, ragdolls
 * and the choice of a target. Characters come from templates, and the tests then set stats,
 * attributes or components directly to reach one particular case. Explosions are started in three
 * ways: by firing the launcher, by a charge built by hand, and by a script node. Their effect is
 * read from health, the ragdoll and the fall stat of the guards nearby.
 */
#include "game/GameTest.h"
#include "game/combat/BulletHitIdentify.h"
#include "game/combat/Explosions.h"
#include "game/combat/PositionSwapper.h"
#include "platform/actors/combat/Weapon.h"
#include "platform/actors/inventory/Bag.h"
#include "platform/scene/Assets.h"

namespace game {
namespace {

using support::Near;

class CombatTest : public GameTest {
protected:
    Ref<Character> SpawnArmedPlayer(const char* weapon) {
        const auto player = SpawnCharacter(0, 0, "templates/combat/armed-player");
        player->Combat.Equip(Assets::Load<Weapon>(weapon));
        return player;
    }
    // Hands out the traits because most checks concern health; the other components are reached
    // from there with GetComponent.
    Ref<Traits> SpawnGuard(float x, float z) {
        return SpawnCharacter(x, z, "templates/combat/guard")->GetComponent<Traits>();
    }
    Ref<RocketLauncherHit> SpawnCharge(Vector3 position, float change) {
        const auto charge = SpawnWith<RocketLauncherHit>();
        charge->Owner().SetPosition(position);
        // The charge is its own centre, so the blast starts at the given position.
        charge->sphere = charge->Owner();
        charge->radius = 3;
        charge->m_Change = change;
        return charge;
    }
};

TEST_F(CombatTest, ReloadingMovesCartridgesFromTheBagToTheMagazine) {
    // The capacity of 30.9 counts as 30. From 12 with 100 in the bag, 18 move and 82 remain; with
    // only 10 in the bag, all move and the magazine holds 22. A magazine of 40 is cut to 30 and
    // the bag gains nothing. With an empty bag the value is just rounded, halves going to the even
    // number: 12.5 to 12 and 13.5 to 14.
    const struct {
        double Magazine;
        int Bag, MagazineAfter, BagAfter, Munition;
    } kCases[] = {
        {12, 100, 30, 82, 30}, {12, 10, 22, 0, 22}, {12, 20, 30, 2, 30},  {30, 50, 30, 50, 30},
        {40, 50, 30, 50, 30},  {40, 5, 30, 5, 30},  {12.5, 0, 12, 0, -1}, {13.5, 0, 14, 0, -1},
    };
    const auto cartridge = Assets::Load<Item>("items/cartridge");
    for (const auto& expected : kCases) {
        SCOPED_TRACE(Format("{0} in the magazine, {1} in the bag", expected.Magazine, expected.Bag));
        const auto player = SpawnArmedPlayer("weapons/pistol");
        auto& munition = static_cast<ShooterMunition&>(player->Combat.RequestMunition(*player->Combat.Firearm()));
        RuntimeStat& magazine = *player->GetComponent<Traits>()->FindStat("magazine");
        // No reload yields -1, so finding it afterwards proves that the munition was not written,
        // as the two rows with an empty bag expect.
        munition.InMagazine = -1;
        magazine.Base = expected.Magazine;
        player->GetComponent<Bag>()->AddAmount(cartridge, expected.Bag);

        Do(R"({"type": "CalculateAmmoMag", "m_MagCap": 30.9, "m_Item": "items/cartridge", "m_Stat": "stats/magazine"})",
           player->Owner());
        EXPECT_EQ(magazine.Base, expected.MagazineAfter);
        EXPECT_EQ(player->GetComponent<Bag>()->Content().CountType(cartridge), expected.BagAfter);
        EXPECT_EQ(munition.InMagazine, expected.Munition);
    }
}

TEST_F(CombatTest, ABulletLeavesOneEffectOfTheSurfaceItHit) {
    const auto player = SpawnArmedPlayer("weapons/guard-pistol");
    SpawnBlock({0, 1, 10}, {2, 2, 2})->AddComponent<MaterialTypeNew>()->TypeOfMaterial = MaterialTypeEnum::Metall;
    SpawnBlock({10, 1, 0}, {2, 2, 2})->AddComponent<MaterialTypeNew>()->TypeOfMaterial = MaterialTypeEnum::Water;
    SpawnBlock({-10, 1, 0}, {2, 2, 2});
    // Counted after the blocks are placed, so that only effects left by the shots can raise the
    // number.
    const std::size_t objects = Scene::Roots().size();
    // Each point lies on the block's face towards the player: the block at z = 10 is 2 deep, so
    // its near face is at 9.
    for (const Vector3 point : {Vector3{0, 1, 9}, Vector3{9, 1, 0}, Vector3{-9, 1, 0}}) {
        ASSERT_TRUE(player->Combat.Shoot(point));
        RunSeconds(1);
    }

    // Three shots leave one new object: metal has an effect here, while water and the block
    // without a material have none.
    ASSERT_EQ(Scene::Roots().size(), objects + 1);
    const auto sparks = Scene::Find("MetalImpact");
    EXPECT_TRUE(Near(sparks->Position(), {0, 1, 9}, 0.01f));
    // The effect faces out of the surface, back towards the shooter.
    EXPECT_TRUE(Near(sparks->Forward(), Vector3::Back, 0.01f));
    // The metal was hit first, so its effect has lived about 3 + 7 = 10 seconds here and must be
    // gone half a second later.
    RunSeconds(7);
    EXPECT_TRUE(sparks);
    RunSeconds(0.5);
    EXPECT_FALSE(sparks);
}

TEST_F(CombatTest, TheFirstEntryForAMaterialIsUsedInEveryFrame) {
    SpawnBlock({0, 1, 50}, {2, 2, 2})->AddComponent<MaterialTypeNew>();
    // Neither entry names a material, so both stand for the same default one and only their order
    // decides between them.
    Spawn(R"({"position": [0, 1, 0], "components": [{"type": "BulletHitIdentify", "BulletTarget": ".",
        "ImpactElemets": [{"ImpactEffect": "templates/combat/impact-wood"},
                          {"ImpactEffect": "templates/combat/impact-dirt"}]}]})");
    // One effect is left per frame, hence three after three frames.
    RunFrames(3);
    EXPECT_EQ(RootsNamed("WoodImpact").size(), 3u);
    EXPECT_EQ(RootsNamed("DirtImpact").size(), 0u);
}

TEST_F(CombatTest, ARocketThrowsCratesAndFellsAndDismembersCharacters) {
    const auto player = SpawnArmedPlayer("weapons/launcher");
    const auto crate = SpawnAt("templates/combat/crate", {-1.5f, 0.4f, 15});
    const auto near = SpawnGuard(1, 15);
    const auto far = SpawnGuard(0, 19);
    const auto head = near->GetComponent<Character>()->FindBone(Bone::Head);
    // The launcher's load is kept in this stat, so it is set before the shot.
    player->GetComponent<Traits>()->FindStat("tube")->Base = 1;
    RunFrames(2);

    ASSERT_TRUE(player->Combat.Shoot({0, 0, 15}));
    RunSeconds(1.5);
    EXPECT_TRUE(TakeLog("Static"));
    EXPECT_LT(crate->Position().x, -4);
    EXPECT_EQ(near->Health(), 0);
    EXPECT_FALSE(head->Parent());
    // At about 4.15 from the centre the loss is 250 / 4.15, or 60, which leaves 40. A second
    // explosion would use up the rest.
    EXPECT_NEAR(far->Health(), 100 - 250 / 4.15, 1) << "it explodes once";
    EXPECT_TRUE(far->GetComponent<Ragdoll>()->IsDown());
    // The far guard survives, so it has to get up again by itself.
    EXPECT_TRUE(RunUntil([&] { return !far->GetComponent<Ragdoll>()->IsDown(); }, 8));
}

TEST_F(CombatTest, ABlastTakesHealthByTheInverseOfTheDistance) {
    // The loss is the change divided by the distance: 100 / 2 = 50 and 100 / 0.5 = 200. At
    // distance 0 it is finite, as if the distance were 0.001, and 4 lies beyond the radius of 3.
    const struct {
        float Distance;
        double Loss;
    } kCases[] = {{2, 50}, {0.5f, 200}, {0, 100'000}, {4, 0}};
    for (const auto [distance, loss] : kCases) {
        const auto traits = SpawnGuard(0, 0);
        // Leaves room for the loss of 100,000, which would otherwise stop at the lower limit of
        // health.
        traits->FindAttribute("hp")->MaxValue = 1'000'000;
        const auto charge = SpawnCharge({distance, 0.9f, 0}, 100);
        charge->explode();
        EXPECT_NEAR(traits->Health(), 1'000'000 - loss, 0.01) << distance;
        charge->explode();
        // The charge has gone off twice by now, yet the stat is 1 and not 2; a guard out of reach
        // keeps 0.
        EXPECT_EQ(traits->FindStat("FallStateRagdoll")->Value(), loss > 0) << distance;
    }
}

TEST_F(CombatTest, ARocketThatStaysExplodesInEveryFrameAndOncePerCollider) {
    const auto traits = SpawnGuard(2, 0);
    // With a second collider the guard is hit twice in each blast. At distance 2 a change of 10
    // takes 5 per collider, so 10 per frame and 30 in three frames, which leaves 70.
    traits->Owner().AddComponent<SphereCollider>();
    const auto crate = SpawnAt("templates/combat/crate", {0, 0.9f, 0.45f});
    // A kinematic body ignores forces, so the blast cannot push the crate away from the charge
    // between frames.
    crate->GetComponent<Rigidbody>()->IsKinematic = true;
    const auto charge = SpawnCharge({0, 0.9f, 0}, 10);
    charge->RocketObject = charge->Owner();
    RunFrames(3);
    EXPECT_NEAR(traits->Health(), 70, 0.1);
    EXPECT_TRUE(TakeLog("Rigid"));
}

TEST_F(CombatTest, ABlastSkipsOnlyWhatIsMissing) {
    // Four guards each lack or alter one thing the blast works with: the attributes, the trait
    // reference, a writable ragdoll mode and the lower limit of health. What is left of each must
    // still react.
    const auto healthless = SpawnGuard(1, 0);
    healthless->Attributes.clear();
    const auto traitless = SpawnGuard(-1, 0);
    traitless->GetComponent<ExplodeDismember>()->trait = nullptr;
    const auto locked = SpawnGuard(0, 2);
    locked->GetComponent<Ragdoll>()->IsModeWritable = false;
    const auto overkilled = SpawnGuard(0, -1);
    overkilled->FindAttribute("hp")->MinValue = -1000;
    Spawn(R"({"name": "Centre", "position": [0, 0.9, 0]})");

    // Without a centre the node does nothing, so even a guard in reach keeps full health.
    Do(R"({"type": "ExplosiveRagdollMode", "radius": 5, "m_Change": 150})");
    EXPECT_EQ(locked->Health(), 100);

    Do(R"({"type": "ExplosiveRagdollMode", "sphere": "Centre", "mode": "Sleep", "radius": 5, "m_Change": 150})");
    EXPECT_EQ(healthless->FindStat("FallStateRagdoll")->Value(), 1);
    EXPECT_EQ(healthless->GetComponent<Ragdoll>()->Mode(), AnimatingMode::Sleep);
    EXPECT_FALSE(locked->GetComponent<Ragdoll>()->IsDown());
    // At distance 1 the loss is 150, and the lowered minimum lets health fall to 100 - 150 = -50.
    EXPECT_EQ(overkilled->Health(), -50);
    EXPECT_EQ(traitless->Health(), 0);
    // A head torn off would become a root object, so none here means that nobody was dismembered.
    EXPECT_EQ(RootsNamed("Head").size(), 0u);
}

TEST_F(CombatTest, ARagdollLiesUntilItsGettingUpIsSwitchedOn) {
    const auto ragdoll = SpawnGuard(0, 0)->GetComponent<Ragdoll>();
    // Leaving out enableAutoGetUp switches getting up off.
    Do(R"({"type": "InstructionAutoGetUp", "targetObject": "Guard"},
          {"type": "InstructionRagdollMode", "targetObject": "Guard", "mode": "Falling"})");
    RunSeconds(6);
    EXPECT_TRUE(ragdoll->IsDown());
    Do(R"({"type": "InstructionAutoGetUp", "targetObject": "Guard", "enableAutoGetUp": true})");
    // Two frames are enough because the ragdoll has already lain for 6 seconds.
    RunFrames(2);
    EXPECT_EQ(ragdoll->Mode(), AnimatingMode::Standing);
}

TEST_F(CombatTest, TheSwapperPutsTheControllerAboveTheRagdollAFrameLater) {
    const auto root = Spawn(R"({"components": [
        {"type": "PositionSwapper", "Controller": ".", "Mannequin": "./Mannequin", "Ragdoll": "./Doll"}],
        "children": [{"name": "Mannequin"}, {"name": "Doll", "position": [3, 0, 4], "rotation": [0, 90, 0]}]})");
    root->GetComponent<PositionSwapper>()->Execute();
    // Execute itself moves nothing; the swap shows only once a frame has run.
    EXPECT_EQ(root->Position(), Vector3::Zero);
    RunFrames();
    // The controller takes the doll's place raised by 1.9, and the doll moves under the mannequin
    // and up to the controller. It keeps its turn of 90 degrees, so it still faces right.
    EXPECT_TRUE(Near(root->Position(), {3, 1.9f, 4}));
    EXPECT_TRUE(Near(root->Find("Mannequin/Doll")->Position(), root->Position()));
    EXPECT_TRUE(Near(root->Find("Mannequin/Doll")->Forward(), Vector3::Right));
}

TEST_F(CombatTest, ThePrimaryTargetIsKeptAmongTheCandidates) {
    Targets& targets = SpawnCharacter(0, 0, "templates/player")->Combat.Targets;
    const auto first = SceneObject::Create("First"), second = SceneObject::Create("Second");
    targets.Primary = second;
    // A primary target that is no candidate does not count while the list is empty.
    EXPECT_FALSE(Ask(R"("SetFirstTarget")"));

    targets.AddCandidate(first);
    targets.AddCandidate(second);
    EXPECT_TRUE(Ask(R"("SetFirstTarget")"));
    EXPECT_EQ(targets.Primary, second);
    targets.RemoveCandidate(second);
    EXPECT_TRUE(Ask(R"("SetFirstTarget")"));
    EXPECT_EQ(targets.Primary, first);

    // An empty primary target stays empty although a candidate is left: the node replaces a target
    // but does not choose a first one.
    targets.Primary = nullptr;
    EXPECT_FALSE(Ask(R"("SetFirstTarget")"));
    EXPECT_FALSE(targets.Primary);
}

}  // namespace
}  // namespace game
