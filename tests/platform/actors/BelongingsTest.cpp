/*
 * Checks what a character owns and does with it: bags, equipment slots, trade, loot, quests and
 * weapons. The fixture provides a few items and a quest as JSON; the tests act on them through the
 * components and read back counts, money, states or logged lines. The last two tests go through a
 * save and a restart, so what they expect has to come from the storage file and not from memory.
 */
#include "platform/actors/combat/Weapon.h"
#include "platform/actors/inventory/LootTable.h"
#include "platform/actors/quests/Journal.h"
#include "platform/actors/stats/Traits.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/scripting/saving/SaveLoadManager.h"
#include "platform/scripting/saving/StorageFile.h"
#include "support/ActorsTest.h"

using namespace platform;

namespace {

class BelongingsTest : public support::ActorsTest {
protected:
    BelongingsTest() {
        Provide("tool", "{}");
        Provide("nail", R"({"MaxStack": 3, "Price": 4})");
        // Both tools log a line when taken and when stowed, which lets a test see that the equip
        // instructions ran. Format turns the doubled braces into single ones and puts the tool's
        // name in place of {0}.
        for (const char* tool : {"saw", "axe"}) {
            Provide(tool, Format(R"({{"Parent": "tool", "OnEquip": [{{"type": "InstructionLog", "m_Text": "took {0}"}}],
                                     "OnUnequip": [{{"type": "InstructionLog", "m_Text": "stowed {0}"}}]}})",
                                 tool));
        }
        Provide("errand", R"({"ID": "errand"})");
    }

    static Ref<Item> Kind(const char* name) { return Assets::Load<Item>(name); }
    // The fields are pasted behind the type and a comma, so they must be at least one JSON member,
    // without outer braces.
    Ref<Bag> SpawnBag(std::string fields) {
        return Spawn(R"({"components": [{"type": "Bag", )" + fields + "}]}")->GetComponent<Bag>();
    }
};

TEST_F(BelongingsTest, ItemsStackUntilTheBagIsFullAndAKindCoversItsChildren) {
    const auto bag = SpawnBag(R"("CellCount": 3, "Stock": [{"Item": "saw"}])");
    // The saw takes one of the three cells. The other two hold three nails each, so 6 of the 10 go
    // in, and that is the amount returned.
    EXPECT_EQ(bag->AddAmount(Kind("nail"), 10), 6);
    EXPECT_EQ(bag->Content().CountType(Kind("tool")), 1);
    // An empty kind matches nothing rather than everything.
    EXPECT_EQ(bag->Content().CountType({}), 0);

    // The saw counts as a tool through its parent. It is the one tool in the bag, so the second
    // removal finds nothing.
    EXPECT_TRUE(bag->Content().RemoveType(Kind("tool")));
    EXPECT_FALSE(bag->Content().RemoveType(Kind("tool")));
    // The saw's cell is free again and takes three more nails.
    EXPECT_EQ(bag->AddAmount(Kind("nail"), 10), 3);

    // Each of the two names the other as its parent. Walking up the parents would never end, so
    // loading has to refuse them.
    Provide("egg", R"({"Parent": "hen"})");
    Provide("hen", R"({"Parent": "egg"})");
    EXPECT_NE(support::RefusalOf([] { Kind("egg"); }).find("circle"), std::string::npos);
}

TEST_F(BelongingsTest, ASlotHoldsOneItemOfItsKindUntilThatLeavesTheBag) {
    const auto bag = SpawnBag(R"("Slots": ["tool"], "Stock": [{"Item": "saw"}, {"Item": "axe"}, {"Item": "nail"}])");
    IBagEquipment& equipment = bag->Equipment();
    const auto held = [&](const char* name) { return bag->Content().FindRuntimeItem(Kind(name)); };

    // A nail is no tool, so the slot refuses it. The saw created on the next line is of the right
    // kind but lies in no bag, and is refused as well.
    EXPECT_FALSE(equipment.Equip(held("nail")).Result());
    EXPECT_FALSE(equipment.Equip(RuntimeItem::Create(Kind("saw"))).Result());
    EXPECT_TRUE(equipment.Equip(held("saw")).Result());
    // The single slot is taken, so equipping the axe first stows the saw instead of failing.
    EXPECT_TRUE(equipment.Equip(held("axe")).Result());
    EXPECT_TRUE(TakeLog("stowed saw") && TakeLog("took axe"));
    EXPECT_EQ(equipment.GetEquippedIndex(held("saw")), -1);
    EXPECT_EQ(equipment.GetSlotRootRuntimeItemID(0), held("axe")->RuntimeID);

    // Nobody unequips the axe here: leaving the bag has to run its OnUnequip and clear the slot.
    bag->Content().Remove(held("axe"));
    EXPECT_TRUE(TakeLog("stowed axe"));
    EXPECT_TRUE(equipment.GetSlotRootRuntimeItemID(0).empty());
}

TEST_F(BelongingsTest, NothingIsSoldWithoutTheMoneyAndTheRoom) {
    const auto shop = SpawnBag(R"("Stock": [{"Item": "nail", "Amount": 9}])");
    const auto merchant = shop->Owner().AddComponent<Merchant>();
    // A nail costs 4 and one cell holds 3. With 3 the client can't pay for one, with 9 he buys two
    // and keeps 1, and with 100 the room ends the trade after three.
    const struct { int Wealth, Bought; } kCases[] = {{3, 0}, {9, 2}, {100, 3}};
    for (const auto [wealth, bought] : kCases) {
        const auto client = SpawnBag(Format(R"("CellCount": 1, "Wealth": {0})", wealth));
        // A call sells one nail, and the first refusal ends the loop.
        while (merchant->SellToClient(*client, shop->Content().FindRuntimeItem(Kind("nail")))) {
        }
        EXPECT_EQ(client->Content().CountType(Kind("nail")), bought);
        EXPECT_EQ(client->Wealth, wealth - 4 * bought);
    }
    // Five nails were sold in the three rounds: 5 * 4 = 20 earned, 9 - 5 = 4 left.
    EXPECT_EQ(shop->Wealth, 20);
    EXPECT_EQ(shop->Content().CountType(Kind("nail")), 4);
}

TEST_F(BelongingsTest, LootIsPickedByItsRate) {
    Provide("chest", R"({"Entries": [{"Item": "nail", "Amount": 2, "Rate": 3}, {"Amount": 50},
                                     {"Item": "axe", "Rate": 0}]})");
    const auto bag = SpawnBag(R"("Wealth": 0)");
    // With a rate of 1 for the entry that names none, the rates add up to 4. Then 0.74 * 4 = 2.96
    // falls within the nails' 3, and 0.76 * 4 = 3.04 lies beyond them and gives 50 money. The roll
    // of 1 is the very end of the range and must not reach the axe, whose rate is 0: it gives
    // money again, 100 in all.
    Random::Script({0.74f, 0.76f, 1});
    for (int i = 0; i < 3; ++i) Assets::Load<LootTable>("chest")->Run(*bag);
    EXPECT_EQ(bag->Content().CountType(Kind("nail")), 2);
    EXPECT_EQ(bag->Wealth, 100);
}

TEST_F(BelongingsTest, AQuestOnlyMovesForward) {
    const auto journal = SpawnWith<Journal>();
    const auto quest = Assets::Load<Quest>("errand");
    int changes = 0;
    journal->EventQuestChange.Subscribe([&](Ref<Quest>) { ++changes; });

    // A quest that was not activated can be neither completed nor tracked, and the refused calls
    // raise no event.
    journal->CompleteQuest(quest);
    journal->TrackQuest(quest);
    EXPECT_EQ(changes, 0);
    journal->ActivateQuest(quest);
    journal->TrackQuest(quest);
    // Failing also ends the tracking, within the same single event. The activation after it is
    // ignored, so the count stays at 3: activated, tracked, failed.
    journal->FailQuest(quest);
    journal->ActivateQuest(quest);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(journal->StateOf(quest), StateFlags::Failed);
    EXPECT_FALSE(journal->IsQuestTracking(quest));
}

TEST_F(BelongingsTest, AShotHurtsWhatItHitsAndSpendsACartridge) {
    Provide("dart", R"({"components": [{"type": "Projectile", "Damage": 30}]})");
    Provide("gun", R"({"type": "ShooterWeapon", "Projectile": "dart", "Interval": 0.5, "Magazine": {"ID": "darts"},
                       "OnReload": [{"type": "InstructionLog", "m_Text": "reloading"}]})");
    const auto shooter = SpawnCharacter(0, 0);
    const auto victim = SpawnCharacter(-20, 5);
    const auto traits = shooter->GetComponent<Traits>();
    traits->Stats = Read<std::vector<RuntimeStat>>(R"([{"ID": "darts", "Base": 2}])");
    shooter->Combat.Equip(Assets::Load<Weapon>("gun"));
    shooter->Combat.Targets.Primary = victim->Owner();

    // A shot is asked for in every frame, and the interval of 0.5 lets just two through. A third
    // attempt with no dart left would already have logged the reload.
    for (int frame = 0; frame < 55; ++frame, RunFrames()) Do(R"("InstructionShooterShoot")", shooter->Owner());
    EXPECT_FALSE(TakeLog("reloading"));
    // Waits out the interval, so that the next shot is refused for want of darts and not because
    // it comes too soon.
    RunSeconds(1);
    EXPECT_FALSE(shooter->Combat.Shoot({}));
    EXPECT_TRUE(TakeLog("reloading"));
    // Two hits of 30 leave 40 of 100. The shooter keeps its 100, so its own projectiles do not
    // hurt it as they leave.
    EXPECT_EQ(victim->GetComponent<Traits>()->Health(), 40);
    EXPECT_EQ(traits->Health(), 100);
    EXPECT_EQ(traits->FindStat("darts")->Base, 0);
}

TEST_F(BelongingsTest, BagJournalAndTraitsComeBackAfterARestart) {
    Provide("scenes/home", R"({"objects": [{"template": "templates/player", "components": [
        {"type": "Bag", "Slots": ["tool"], "Stock": [{"Item": "saw"}]},
        {"type": "Remember", "m_SaveUniqueID": "player",
         "m_Memories": ["MemoryBag", "MemoryJournal", "MemoryTraits"]}]}]})");
    Scene::Load("home");
    Ref<Bag> bag = FindPlayer()->GetComponent<Bag>();
    // Every value is moved away from what the scene starts with, so that a load that does nothing
    // can't pass.
    bag->Content().RemoveType(Kind("saw"));
    bag->AddAmount(Kind("nail"), 5);
    bag->AddAmount(Kind("axe"), 1);
    bag->Equipment().Equip(bag->Content().FindRuntimeItem(Kind("axe")));
    Do(R"({"type": "InstructionQuestActivate", "m_Quest": "errand"},
          {"type": "InstructionChangeAttribute", "m_Traits": "@player", "m_Change": -35}, "InstructionSaveGame")");
    // The save runs as an instruction in a list, so it gets some frames to finish before the
    // restart drops the scene.
    RunFrames(3);

    Restart();
    Scene::Load("home");
    Do(R"("InstructionLoadGame")");
    RunFrames(5);
    bag = FindPlayer()->GetComponent<Bag>();
    EXPECT_EQ(bag->Content().CountType(Kind("nail")), 5);
    // The fresh scene stocked a saw again. Loading has to replace the content of the bag, not add
    // to it.
    EXPECT_EQ(bag->Content().CountType(Kind("saw")), 0);
    EXPECT_EQ(bag->Equipment().GetEquippedIndex(bag->Content().FindRuntimeItem(Kind("axe"))), 0);
    EXPECT_EQ(FindPlayer()->GetComponent<Traits>()->Health(), 65);
    EXPECT_TRUE(Ask(R"({"type": "ConditionQuestState", "m_Quest": "errand"})"));
}

TEST_F(BelongingsTest, AStackOfAKindThatTheContentLostStaysInTheSaveUntilTheKindIsBack) {
    Provide("scenes/home", R"({"objects": [{"template": "templates/player", "components": [
        {"type": "Bag", "Stock": [{"Item": "nail", "Amount": 5}, {"Item": "saw"}]},
        {"type": "Remember", "m_SaveUniqueID": "player", "m_Memories": ["MemoryBag"]}]}]})");
    // Starts afresh, loads the save and then runs the given instructions, a comma-separated part
    // of a JSON list.
    const auto playAndSave = [&](const char* then) {
        Restart();
        Scene::Load("home");
        Do(Format(R"("InstructionLoadGame", {0})", then));
        RunFrames(5);
    };
    const auto count = [&](const char* kind) {
        return FindPlayer()->GetComponent<Bag>()->Content().CountType(Kind(kind));
    };
    Scene::Load("home");
    Do(R"("InstructionSaveGame")");
    RunFrames(3);

    // The nails are called pins in the content of a later version, which the player has not installed yet.
    std::string saved = *ReadFile(StorageFile::Path());
    // The quotes are part of the match, so just whole strings are renamed. The loop ends because
    // the new name no longer contains the old one.
    for (std::size_t at; (at = saved.find("\"nail\"")) != std::string::npos;) saved.replace(at, 6, "\"pin\"");
    WriteFileAtomically(StorageFile::Path(), saved);
    // Saving while the kind is unknown must write the stack back, and the second load must not
    // report it again.
    playAndSave(R"("InstructionSaveGame", "InstructionLoadGame")");
    EXPECT_TRUE(TakeLog(StorageFile::Path() + ": the item \"pin\" in the bag of Player is unknown to the content"));
    EXPECT_FALSE(TakeLog("pin")) << "told once";
    EXPECT_EQ(count("nail"), 0);
    EXPECT_EQ(count("saw"), 1);

    Provide("pin", R"({"MaxStack": 3})");
    // The five pins have now passed through a save made by a game that did not know them.
    playAndSave(R"("InstructionSaveGame")");
    EXPECT_EQ(count("pin"), 5);
    EXPECT_EQ(count("saw"), 1);
    EXPECT_FALSE(TakeLog("pin"));
}

}  // namespace
