/*
 * Checks script nodes that act on characters: gathering targets, playing gestures, asking for
 * weapons and removing props. The nodes are written as JSON and run through Do or Ask, and the
 * outcome is read back from the player and its surroundings. The player belongs to the fixture, so
 * it stands in the scene before a test body begins.
 */
#include "game/GameTest.h"
#include "platform/actors/combat/Weapon.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Assets.h"
#include "platform/scripting/variables/ListFields.h"

namespace game {
namespace {

class CharacterNodesTest : public GameTest {
protected:
    Ref<SceneObject> SpawnFoe(float z, const char* tag = "Enemy") {
        const auto foe = SpawnBlock({0, 5, z}, {0.2f, 0.2f, 0.2f});
        foe->SetTag(tag);
        return foe;
    }

    Ref<Character> player = SpawnCharacter(0, 0, "templates/player");
};

TEST_F(CharacterNodesTest, CandidatesFollowWhatStandsInRange) {
    player->Owner().SetPosition({0, 5, 0});
    const auto self = Spawn(R"({"components": [{"type": "LocalListVariables"}]})");
    const auto gather = [&] {
        Do(R"({"type": "InstructionCharacterGatherCandidateTargetsInRange", "m_Tags": ["Boss", "Enemy"]})", *self);
        return player->Combat.Targets.List();
    };
    const auto leaver = SpawnFoe(2), stayer = SpawnFoe(4, "Boss");
    // A second collider on the same object must not list it twice.
    stayer->AddComponent<SphereCollider>();
    SpawnFoe(0.9f);
    SpawnFoe(6);
    SpawnFoe(3, "Friend");
    SpawnFoe(3)->SetLayer(2);
    SpawnFoe(3)->GetComponent<Collider>()->SetTrigger(true);
    // Distances 2 and 4 count while 0.9 and 6 do not; the wrong tag, layer 2 and a trigger
    // collider each rule a block out as well.
    EXPECT_EQ(gather(), (std::vector{leaver, stayer}));

    leaver->SetTag("Friend");
    // Gathering again drops the retagged block, so the list is rebuilt rather than added to.
    EXPECT_EQ(gather(), std::vector{stayer});
    EXPECT_EQ(CollectorListVariable().Get(*self), std::vector<Value>{stayer});

    for (int i = 0; i < 40; ++i) SpawnFoe(2);
    EXPECT_EQ(gather().size(), 24u) << "of the 30 colliders seen, six are no candidates of their own";
}

TEST_F(CharacterNodesTest, OnlyTheExtendedGestureIsShortenedByItsSpeed) {
    Provide("bow", R"({"Length": 3})");
    // Each Node fragment finishes the type's name and closes its quote, so that more fields can
    // follow. With the clip of 3 seconds, speed 2 gives 3 / 2 = 1.5 and a delay of 1 gives 1 + 3 =
    // 4. PropertyType stays at 3 despite its speed and its nested wait of 9.
    const struct {
        const char* Node;
        double Seconds;
    } kCases[] = {
        {R"(Extended", "m_Speed": 2)", 1.5},
        {R"(Extended", "m_Delay": 1)", 4},
        {R"(Extended", "m_WaitToComplete": false)", 0},
        {R"(PropertyType", "m_Speed": 2, "actionNeeded": [{"type": "InstructionWait", "m_Seconds": 9}])", 3},
        {R"(PropertyType", "m_WaitToComplete": false, "actionNeeded": [{"type": "InstructionLog", "m_Text": "hi"}])",
         0},
    };
    for (const auto& [node, seconds] : kCases) {
        const double start = Time::Now();
        const Task<> run = Do(Format(R"({{"m_AnimationClip": "bow", "type": "InstructionCharacterGesture{0}}})", node));
        EXPECT_TRUE(player->Gestures.IsPlaying());
        RunUntil([&] { return run.IsDone(); }, 10);
        EXPECT_NEAR(Time::Now() - start, seconds, 0.04) << node;
    }
    EXPECT_TRUE(TakeLog("hi"));

    // A task whose character is gone must end within the next frames instead of waiting out the
    // clip.
    const Task<> orphan = Do(R"({"type": "InstructionCharacterGestureExtended", "m_AnimationClip": "bow"})");
    Destroy(player->Owner());
    RunFrames();
    EXPECT_TRUE(orphan.IsDone());
}

TEST_F(CharacterNodesTest, WeaponsAreAskedForAndPropsTakenAway) {
    Provide("club", R"({"Hand": "LeftHand"})");
    const auto has = [](const char* weapon) {
        return Ask(Format(R"({{"type": "ConditionShooterHasEquipped", "m_Weapon": "{0}"}})", weapon));
    };
    EXPECT_FALSE(Ask(R"("ConditionMeleeAnyWeaponEquipped")"));
    // The order matters: the pistol comes after the launcher and takes its place, while the club
    // stays equipped as the melee weapon.
    for (const char* weapon : {"club", "weapons/launcher", "weapons/pistol"}) {
        player->Combat.Equip(Assets::Load<Weapon>(weapon));
    }
    EXPECT_TRUE(Ask(R"("ConditionMeleeAnyWeaponEquipped")"));
    EXPECT_TRUE(has("weapons/pistol"));
    EXPECT_FALSE(has("weapons/launcher") || has("club"));

    const auto hand = player->FindBone(Bone::RightHand);
    // The club is held in the left hand, so it does not count here. Naming the head leaves the
    // right hand alone; naming no bone empties it.
    Do(R"({"type": "InstructionCharacterRemovePropFromBone", "m_Bone": "Head"})");
    EXPECT_EQ(hand->ChildCount(), 1);
    Do(R"("InstructionCharacterRemovePropFromBone")");
    EXPECT_EQ(hand->ChildCount(), 0);
}

}  // namespace
}  // namespace game
