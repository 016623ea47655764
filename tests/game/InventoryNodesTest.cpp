/*
 * Runs the inventory nodes against a player's bag and checks its content, its equipment, the
 * objects dropped into the scene and the log. The constructor provides a small set of item kinds
 * whose limits the tests rely on, such as a stack of three coins or a hat that takes a while to
 * equip. Do runs a single node, while ListNode builds the node that fills an item screen; Entries
 * and Click then work on the buttons it made. Several tests destroy the bag or screen while a task
 * is waiting, to check that it still ends.
 */
#include "game/GameTest.h"
#include "game/nodes/GetAmountItemLastLooted.h"
#include "platform/actors/inventory/LootTable.h"
#include "platform/core/Random.h"
#include "platform/scene/Assets.h"
#include "platform/scripting/Trigger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace game {
namespace {

class InventoryNodesTest : public GameTest {
protected:
    // The kinds with hat as parent fit the hat slot, which is index 1 of the bag, and asking for a
    // hat finds them too. Sand cannot be dropped and stacks up to 1000000, so that one stack can
    // take a runaway loop. Slow-hat waits while it is being equipped, which gives tests a moment
    // to destroy things.
    InventoryNodesTest() {
        Provide("dropped", R"({"name": "Dropped"})");
        Provide("coin", R"({"MaxStack": 3, "Prefab": "dropped", "Price": 2, "CanUse": true,
                            "Properties": [{"ID": "Shiny", "Text": "very"}], "Sprite": {"Shape": "Ring"}})");
        Provide("sand", R"({"MaxStack": 1000000, "CanDrop": false})");
        Provide("hat", "{}");
        Provide("cursed-hat", R"({"Parent": "hat", "EquipConditions": ["ConditionAlwaysFalse"]})");
        Provide("slow-hat", R"({"Parent": "hat", "Title": "Slow Hat", "Properties": [{"ID": "worn"}], "CanUse": true,
                                "OnEquip": ["InstructionWait"]})");
        Provide("cap", R"({"Parent": "hat"})");
        bag = Spawn(R"({"name": "Player", "tag": "Player", "position": [0, 1, 0], "components": [
            {"type": "Bag", "Slots": ["sand", "hat"]}, {"type": "LocalNameVariables", "m_Variables": {"id": ""}}]})")
                  ->GetComponent<Bag>();
    }

    static Ref<Item> Kind(const char* name) { return Assets::Load<Item>(name); }
    void Give(const char* name, int amount = 1) { bag->AddAmount(Kind(name), amount); }
    int Count(const char* name) const { return bag->Content().CountType(Kind(name)); }
    // Finds the drops by the name of the coin's prefab. They are never cleared within a test, so
    // the list grows, and callers take the last one as the newest.
    static std::vector<Vector3> DropPoints() {
        std::vector<Vector3> points;
        for (const auto& dropped : RootsNamed("Dropped")) points.push_back(dropped->Position());
        return points;
    }
    static Task<> EquipA(const char* kind) {
        return Do(Format(R"({{"type": "InstructionInventoryEquipItemOrStack", "m_Item": "{0}"}})", kind));
    }

    // The fields are pasted in behind a comma, so at least one must be given.
    static InstructionList ListNode(std::string fields) {
        return Read<InstructionList>(R"([{"type": "InstructionFillUIWithItems", "m_Bag": "@player",
            "buttonPrefab": "templates/screens/item-button", "panelPrefab": "templates/screens/item-panel",
            "canvasPrefab": "templates/screens/item-canvas", )" +
                                     fields + "}]");
    }
    // Read this again after each run of the node: a run replaces the old list, and entries fetched
    // before belong to that one.
    static std::vector<Ref<SceneObject>> Entries(SceneObject& self) { return self.Find("ItemList/Panel")->Children(); }
    // Raises the button's event directly, so an entry can be clicked even when its list is hidden.
    static void Click(Ref<SceneObject> entry) { entry->GetComponent<Button>()->OnClick.Raise(); }

    Ref<Bag> bag;
};

TEST_F(InventoryNodesTest, TheAmountIsReadBeforeEveryStepAndNeverRunsAway) {
    const std::string kHeld = R"({"type": "GetDecimalItemCount", "m_Item": "sand"})";
    const auto change = [&](const char* verb, std::string amount) {
        Do(Format(
            R"({{"type": "InstructionInventory{0}NItems", "m_Item": "sand", "m_Bag": "@player", "m_Amount": {1}}})",
            verb, amount));
        return Count("sand");
    };
    // A step is taken while the number done is below the amount: steps 0 to 12 are below 12.5,
    // which makes 13. Removing 2.5 takes 3 in the same way.
    EXPECT_EQ(change("Add", "12.5"), 13);
    EXPECT_EQ(change("Remove", "2.5"), 10);
    EXPECT_EQ(change("Add", "-1"), 10);
    EXPECT_EQ(change("Add", R"("Infinity")"), 10);
    EXPECT_EQ(change("Remove", R"("Infinity")"), 10);
    // The amount shrinks with the bag: after 5 of 10 are removed, 5 done is no longer below the 5
    // held, and the loop stops.
    EXPECT_EQ(change("Remove", kHeld), 5);
    EXPECT_EQ(Errors(), "");
    // Here the amount grows with each step, so 5 + n always stays ahead of n and the cap of 100000
    // steps has to end it. The errors are checked before this, because this case logs one.
    EXPECT_EQ(change("Add", kHeld), 100'005);
    EXPECT_TRUE(TakeLog("stopped after 100000 steps"));
}

TEST_F(InventoryNodesTest, ItemsDropOneByOneFromTheTopOfTheirStack) {
    Give("sand");
    Give("coin", 3);
    const Cell coins = bag->Content().GetTypes(Kind("coin")).front();
    // With time at a standstill the drops still go on, so their pauses follow the unscaled clock.
    Time::SetScale(0);
    const Task<> drop = Do(R"("InstructionInventoryDropAllFromBag")");
    // The first drop comes before any wait and takes the last coin of the stack. After another 0.1
    // seconds the pause is still on, so two are left.
    EXPECT_FALSE(bag->Content().Contains(coins.Stack[2]));
    RunSeconds(0.1);
    EXPECT_EQ(Count("coin"), 2);

    // Takes the next coin out of the bag during the pause. The node must pass over it and drop the
    // one at the bottom, which gives two drops in all.
    bag->Content().Remove(coins.Stack[1]);
    RunSeconds(0.1);
    EXPECT_EQ(DropPoints().size(), 2u) << "what has left the bag meanwhile is skipped, without a pause";
    RunSeconds(0.15);
    EXPECT_TRUE(drop.IsDone());
    EXPECT_EQ(Count("sand"), 1);

    Give("coin", 3);
    const Task<> orphan = Do(R"("InstructionInventoryDropAllFromBag")");
    Destroy(bag->Owner());
    RunSeconds(0.2);
    EXPECT_TRUE(orphan.IsDone());
}

TEST_F(InventoryNodesTest, ADropLandsAUnitAwayUnlessAWallIsWithinTheDistance) {
    const auto dropAt = [&](Vector3 position) {
        bag->Owner().SetPosition(position);
        Give("coin");
        Do(R"({"type": "InstructionInventoryDropAllFromBag", "m_Distance": 3, "m_delay": 0})");
        return DropPoints().back() - position;
    };
    EXPECT_NEAR(dropAt({0, 1, 0}).WithY(0).Length(), 1, 1e-4);
    // The floor is within the distance of 3 from height 2, so the item lands on it. From height 9
    // it is not, and the item ends 3 units down.
    EXPECT_NEAR(dropAt({0, 2, 0}).y, -2, 1e-3);
    EXPECT_NEAR(dropAt({0, 9, 0}).y, -3, 1e-3);

    // Blocks 4 wide, centred 4 away, close a square whose inner faces are 2 from the middle. Even
    // towards a corner a wall is at most 2.83 away and so within 3; whichever way the item goes,
    // the larger of its two offsets is 2.
    for (const Vector3 side : {Vector3::Left, Vector3::Right, Vector3::Forward, Vector3::Back}) {
        SpawnBlock(side * 4 + Vector3::Up, {4, 4, 4});
    }
    const Vector3 walled = Abs(dropAt({0, 1, 0}));
    EXPECT_NEAR(Max(walled.x, walled.z), 2, 0.01);
}

TEST_F(InventoryNodesTest, TheFirstStackThatIsAcceptedIsEquipped) {
    const char* kSlotTaken = R"({"type": "ConditionInventoryIsEquippedIndex", "m_SlotIndex": 1})";
    Give("cursed-hat");
    // The cursed hat refuses to be equipped, so the slot stays empty. It also stays in the bag
    // ahead of the caps, and the second attempt must get past it.
    EquipA("hat");
    EXPECT_FALSE(Ask(kSlotTaken));
    Give("cap", 2);
    EquipA("hat");
    EXPECT_TRUE(Ask(kSlotTaken));

    const auto cap = bag->Content().GetTypes(Kind("cap")).front().RootRuntimeItem();
    EXPECT_EQ(bag->Equipment().GetEquippedIndex(cap), 1);
    const auto isNewCapAt = [](int index) {
        return Ask(Format(R"({{"type": "ConditionInventoryIsEquippedAt", "m_EquipIndex": {0},
                               "m_RuntimeItem": {{"type": "GetRuntimeItemNew", "m_Item": "cap"}}}})",
                          index));
    };
    // The condition compares the item itself and not its kind: a newly made cap is not the one
    // being worn. An item that is not equipped has index -1, so asking for -1 holds.
    EXPECT_FALSE(isNewCapAt(1));
    EXPECT_TRUE(isNewCapAt(-1));

    Give("slow-hat");
    const Task<> slow = EquipA("slow-hat");
    Destroy(bag->Owner());
    EXPECT_TRUE(RunUntil([&] { return slow.IsDone(); }, 2));
}

TEST_F(InventoryNodesTest, EquipEventsFireOnceForTheirOwnSlot) {
    // The hat slot is index 1, so the event without an index must not fire for a cap. The third
    // case takes the cap out of the bag when it fires; the fourth is expected neither to fire nor
    // to take it.
    const struct {
        const char* Event;
        int Fires, CapsLeft;
    } kCases[] = {
        {R"("type": "EventInventoryOnEquipSlot", "m_EquipIndex": 1)", 1, 1},
        {R"("type": "EventInventoryOnEquipSlot")", 0, 1},
        {R"("type": "EventInventoryEquipSlot", "m_EquipIndex": 1)", 1, 0},
        {R"("type": "EventInventoryEquipSlot", "m_EquipIndex": 1, "removeFromInventory": false)", 0, 1},
    };
    for (const auto& expected : kCases) {
        const auto trigger =
            Spawn(Format(R"({{"components": [{{"type": "Trigger", "m_TriggerEvent": {{{0}}}}}]}})", expected.Event))
                ->GetComponent<Trigger>();
        int fires = 0;
        trigger->EventBeforeExecute.Subscribe([&] { ++fires; });
        RunFrames();
        Give("cap");
        EquipA("cap");
        EXPECT_EQ(Count("cap"), expected.CapsLeft) << expected.Event;

        // A second cap is equipped with the trigger disabled. As the count is compared only
        // afterwards, it shows both that the first cap fired once at most and that a disabled
        // trigger no longer listens.
        trigger->SetEnabled(false);
        bag->Content().RemoveType(Kind("cap"));
        Give("cap");
        EquipA("cap");
        bag->Content().RemoveType(Kind("cap"));
        EXPECT_EQ(fires, expected.Fires) << expected.Event;
        // The subscriber refers to the local counter, which ends with this pass of the loop while
        // the trigger's object lives on.
        trigger->EventBeforeExecute.Clear();
    }
}

TEST_F(InventoryNodesTest, ACoinIsBoughtSelectedAndDroppedOnATarget) {
    Spawn(R"({"name": "Shop", "position": [4, 0, 2],
              "components": [{"type": "Bag", "Stock": [{"Item": "coin"}]}, {"type": "Merchant"}]})");
    const char* kBuy = R"({"type": "InstructionBuyItem", "m_Item": "coin", "m_Merchant": "Shop"})";
    const char* kDrop = R"({"type": "DropItemToTarget", "m_Bag": "@player", "m_SceneObject": "Shop"})";
    bag->Wealth = 10;
    // The shop has one coin, so the second purchase fails and costs nothing: 10 - 2 = 8. The drop
    // does nothing either, as no item is selected yet, and the coin stays.
    for (const char* node : {kBuy, kBuy, kDrop}) Do(node);
    EXPECT_EQ(Count("coin"), 1);
    EXPECT_EQ(bag->Wealth, 8);

    Do(R"({"type": "InstructionInventorySelectItem", "m_Item": "coin"})");
    Do(kDrop);
    EXPECT_EQ(DropPoints(), std::vector{Vector3(4, 0, 2)});
}

TEST_F(InventoryNodesTest, PropertiesAndTheLastLootAreReadOut) {
    Do(R"({"type": "InstructionGetItemProperties", "m_Item": "coin", "GetID": {"variable": "id"}})", bag->Owner());
    EXPECT_TRUE(TakeLog("Property ID: Shiny") && TakeLog("Property Text: very"));
    EXPECT_EQ(Read<TextGetterField>(R"({"variable": "id"})").Get(bag->Owner()), "Shiny");
    Do(R"({"type": "InstructionGetItemProperties", "m_Item": "coin", "propertyByIndex": -1})");
    EXPECT_TRUE(TakeLog("Property with ID -1 not found"));

    const auto lastLooted = GetAmountItemLastLooted::Create();
    EXPECT_EQ(lastLooted.ToString(), "Item[Last Looted]");
    Do(R"({"type": "InstructionInventoryLoot", "m_Table": {"Entries": [{"Item": "coin", "Amount": 4}]}})");
    EXPECT_EQ(lastLooted.Get({}), 4);
    // An entry without an item counts as no loot, whatever its amount, and it replaces the 4 from
    // before with 0.
    Provide("purse", R"({"Entries": [{"Amount": 9}]})");
    Do(R"({"type": "InstructionInventoryLoot", "m_Table": "purse"})");
    EXPECT_EQ(lastLooted.Get({}), 0);
}

TEST_F(InventoryNodesTest, TheListHasAButtonForEachStackAndReplacesItself) {
    SceneObject& self = bag->Owner();
    Give("coin", 5);
    Give("cap");
    const InstructionList node = ListNode(R"("m_Property": "sHINY", "m_Use": true)");
    node.Run(self);
    node.Run(self);
    EXPECT_EQ(self.GetComponentsInChildren<Canvas>().size(), 1u);
    // Five coins make a stack of 3 and one of 2, hence two entries; the cap lacks the property and
    // is left out. The property is matched without regard to case. Each label gives the total of
    // the kind, 5, and not the size of its stack.
    ASSERT_EQ(Entries(self).size(), 2u);
    EXPECT_EQ(Entries(self)[1]->GetComponentInChildren<TextLabel>()->Text, "5");
    EXPECT_EQ(Entries(self)[1]->GetComponent<Image>()->GetSprite().Form, Shape::Ring);

    Click(Entries(self)[1]);
    // A refusal to equip does not keep the item from being used: one coin is spent, and the list
    // closes after the click.
    EXPECT_TRUE(TakeLog("Cannot equip item: coin") && TakeLog("Used Item: coin"));
    EXPECT_EQ(Count("coin"), 4);
    EXPECT_FALSE(self.Find("ItemList")->IsActiveSelf());

    Do(R"({"type": "InstructionFillUIWithItems"})", self);
    EXPECT_TRUE(TakeLog("Button, panel, or canvas prefab is not assigned"));
    Destroy(bag);
    node.Run(self);
    EXPECT_TRUE(TakeLog("Bag component not found."));
}

TEST_F(InventoryNodesTest, EachEntryNamesItsKindAndAnEmptyListSaysSo) {
    SceneObject& self = bag->Owner();
    const InstructionList node = ListNode(R"("m_Property": "worn")");
    // Also checks that exactly one of the panel and the empty notice is shown, each time it is
    // asked.
    const auto isEmpty = [&] {
        EXPECT_NE(self.Find("ItemList/Panel")->IsActiveSelf(), self.Find("ItemList/Empty")->IsActiveSelf());
        return self.Find("ItemList/Empty")->IsActiveSelf();
    };
    Give("coin");
    node.Run(self);
    EXPECT_TRUE(isEmpty());

    Give("slow-hat");
    node.Run(self);
    EXPECT_FALSE(isEmpty());
    ASSERT_EQ(Entries(self).size(), 1u);
    EXPECT_EQ(Entries(self)[0]->Find("Name")->GetComponent<TextLabel>()->Text, "Slow Hat");
    EXPECT_EQ(Entries(self)[0]->GetComponentInChildren<TextLabel>()->Text, "1");
}

TEST_F(InventoryNodesTest, TheBagListsWhateverTheSuppliesGive) {
    const InstructionList node = ListNode(R"("m_Property": "bag")");
    // Runs over the game's real table, so each item in it has to carry the property. Each one is
    // expected as the last entry, with its whole amount on the label.
    for (const Loot& loot : Assets::Load<LootTable>("loot/supplies")->Entries) {
        bag->AddAmount(loot.Item, loot.Amount);
        node.Run(bag->Owner());
        const auto entries = Entries(bag->Owner());
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back()->Find("Name")->GetComponent<TextLabel>()->Text, loot.Item->DisplayName());
        EXPECT_EQ(entries.back()->GetComponentInChildren<TextLabel>()->Text, std::to_string(loot.Amount));
    }
}

TEST_F(InventoryNodesTest, ARefusalToEquipIsNotReportedAsSuccess) {
    Provide("fickle-hat", R"({"Parent": "hat", "Properties": [{}], "EquipConditions": [
        {"type": "ConditionCompareNumber", "m_Value": {"type": "GetDecimalRandom"}, "m_Is": {"<": 0.5}}]})");
    Give("fickle-hat");
    ListNode(R"("m_Equip": true)").Run(bag->Owner());
    // The condition passes below 0.5, so the first check accepts with 0 and the next refuses with
    // 1. The numbers are scripted after the list is built, which leaves them for the click.
    Random::Script({0, 1});
    Click(Entries(bag->Owner()).at(0));
    EXPECT_FALSE(TakeLog("fickle-hat"));
}

TEST_F(InventoryNodesTest, AClickOutlivesItsNodeItsCanvasAndItsBag) {
    const auto clickSlowHat = [&] {
        const auto screen = SceneObject::Create("Screen");
        Give("slow-hat");
        // The node is a temporary and is gone when this statement ends, so the click cannot rely
        // on it.
        ListNode(R"("m_Property": "worn", "m_Equip": true, "m_Use": true)").Run(*screen);
        Click(Entries(*screen)[0]);
        return screen;
    };
    // The hat is still being equipped when its screen goes. The click's work must carry on without
    // it, first equipping and then using the item.
    Destroy(clickSlowHat());
    RunSeconds(1.1);
    EXPECT_TRUE(TakeLog("Equipped item: slow-hat") && TakeLog("Used Item: slow-hat"));

    const auto screen = clickSlowHat();
    // This time the bag goes during the wait. The item is then not used, and a further click on
    // the remaining screen has no effect.
    Destroy(bag->Owner());
    RunSeconds(1.1);
    Click(Entries(*screen)[0]);
    EXPECT_FALSE(TakeLog("Used Item"));
}

}  // namespace
}  // namespace game
