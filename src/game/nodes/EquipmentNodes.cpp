/*
 * Holds the scripting nodes that deal with a bag's equipment: an instruction that equips an item,
 * conditions that ask what is equipped, and events that fire when something is. The events share a
 * base that finds the bag, listens to its equipment and filters by slot; a derived event only
 * decides what to do with the item. The bag is looked up through a getter field, and without one
 * the nodes do nothing or answer false.
 */
#include "game/Registration.h"
#include "platform/actors/inventory/Bag.h"
#include "platform/scripting/Event.h"

namespace game {
namespace {

class InstructionInventoryEquipItemOrStack final : public Instruction {
public:
    ItemGetterField m_Item;
    SceneObjectGetterField m_Bag = Role::Player;

    static void Describe(TypeBuilder<InstructionInventoryEquipItemOrStack>& type) {
        type.Title("Equip Item or Stack")
            .Category("Inventory/Equipment/Equip Item or Stack")
            .Description("Equips an Item or Stack of Items from the Bag that inherits from the specified type")
            .Field("m_Item", &InstructionInventoryEquipItemOrStack::m_Item)
            .Field("m_Bag", &InstructionInventoryEquipItemOrStack::m_Bag);
    }
    std::string Title() const override { return Format("Equip {0} item or stack from {1}", m_Item, m_Bag); }

    // Offers the matching cells one after another until one is equipped. If the first of three is
    // refused and the second accepted, the third is never tried; if all are refused, the
    // instruction ends without a sign of it.
    Task<> Run(Args args) override {
        const Ref<Item> item = m_Item.Get(args);
        const Ref<Bag> bag = m_Bag.Get<Bag>(args);
        if (!item || !bag) co_return;
        // Taken once, before the first attempt, so what enters the bag while an attempt is awaited
        // is not tried.
        const std::vector<Cell> cells = bag->Content().GetTypes(item);
        for (const Cell& cell : cells) {
            const Task<bool> attempt = bag->Equipment().Equip(cell.RootRuntimeItem());
            const bool isEquipped = co_await attempt;
            // The bag may have been destroyed during the wait, so it is tested again before the
            // next pass uses it.
            if (isEquipped || !bag) co_return;
        }
    }
};

/// An index of -1 asks whether the item is not equipped.
class ConditionInventoryIsEquippedAt final : public Condition {
public:
    RuntimeItemGetterField m_RuntimeItem = New<GetRuntimeItemNew>();
    SceneObjectGetterField m_Bag = Role::Player;
    IntegerGetterField m_EquipIndex;

    static void Describe(TypeBuilder<ConditionInventoryIsEquippedAt>& type) {
        type.Title("Is Equipped at Index")
            .Category("Inventory/Equipment/Is Equipped at Index")
            .Description(
                "Returns true if the Bag's wearer has a Runtime Item equipped at the specified equipment Index")
            .Field("m_RuntimeItem", &ConditionInventoryIsEquippedAt::m_RuntimeItem)
            .Field("m_Bag", &ConditionInventoryIsEquippedAt::m_Bag)
            .Field("m_EquipIndex", &ConditionInventoryIsEquippedAt::m_EquipIndex);
    }
    std::string Summary() const override { return Format("is {0} on {1}[{2}]", m_RuntimeItem, m_Bag, m_EquipIndex); }

    bool Run(const Args& args) const override {
        const std::shared_ptr<RuntimeItem> item = m_RuntimeItem.Get(args);
        // The bag is looked up only for an item that exists. A missing item or bag gives false
        // even when the index is -1, so that question needs both to be there.
        const Ref<Bag> bag = item ? m_Bag.Get<Bag>(args) : nullptr;
        return bag && bag->Equipment().GetEquippedIndex(item) == m_EquipIndex.Get(args);
    }
};

// Asks whether anything at all is in a slot; which item it is plays no part.
class ConditionInventoryIsEquippedIndex final : public Condition {
public:
    IntegerGetterField m_SlotIndex;
    SceneObjectGetterField m_Bag = Role::Player;

    static void Describe(TypeBuilder<ConditionInventoryIsEquippedIndex>& type) {
        type.Title("Is Equipped at Slot")
            .Category("Inventory/Equipment/Is Equipped at Slot")
            .Description("Returns true if the Bag's has an Item equipped at the specified Slot Index")
            .Field("m_SlotIndex", &ConditionInventoryIsEquippedIndex::m_SlotIndex)
            .Field("m_Bag", &ConditionInventoryIsEquippedIndex::m_Bag);
    }
    std::string Summary() const override { return Format("has Equipped at {0} on {1}", m_SlotIndex, m_Bag); }

    bool Run(const Args& args) const override {
        const int slot = m_SlotIndex.Get(args);
        const Ref<Bag> bag = m_Bag.Get<Bag>(args);
        return bag && !bag->Equipment().GetSlotRootRuntimeItemID(slot).empty();
    }
};

/// The base of the events that wait for an item to be equipped into one slot of a bag.
class TEventEquipSlot : public Event {
public:
    using Family = TEventEquipSlot;

    SceneObjectGetterField m_Bag = Role::Player;
    IntegerGetterField m_EquipIndex;

    // The name hides the type inside this class and those derived from it, so the type has to be
    // written as platform::Bag there. The same goes for Args below.
    Ref<platform::Bag> Bag;  // the one listened to
    platform::Args Args;     // Target is the bag's object

    static void Describe(TypeBuilder<TEventEquipSlot>& type) {
        type.Base<Event>()
            .Field("m_Bag", &TEventEquipSlot::m_Bag)
            .Field("m_EquipIndex", &TEventEquipSlot::m_EquipIndex);
    }

private:
    virtual void OnEquipInSlot(const std::shared_ptr<RuntimeItem>& runtimeItem) = 0;

    // Runs on enabling and again on start, so the old subscription is dropped first; otherwise one
    // equip could be reported twice. A change of m_Bag takes effect only when this runs again.
    void OnEnable() final {
        StopListening();
        Bag = m_Bag.Get<platform::Bag>(Self());
        if (!Bag) return;
        // Set before listening begins, since OnEquip reads the index with it and the derived
        // events fire with it.
        Args = {Self(), Bag->Owner()};
        Listen(Bag->Equipment().EventEquip, &TEventEquipSlot::OnEquip);
    }
    /// The bag may have come into being after the trigger.
    void OnStart() final { OnEnable(); }

    // The index is read at each equip, so a changed value counts at once; with index 2, an equip
    // into slot 0 is ignored. The item is taken by value, so it lives until this returns even if a
    // derived event removes it from the bag.
    void OnEquip(std::shared_ptr<RuntimeItem> runtimeItem, int equipIndex) {
        if (equipIndex == m_EquipIndex.Get(Args)) OnEquipInSlot(runtimeItem);
    }
};

class EventInventoryOnEquipSlot final : public TEventEquipSlot {
public:
    static void Describe(TypeBuilder<EventInventoryOnEquipSlot>& type) {
        type.Title("On Equip Slot")
            .Category("Inventory/Equipment/On Equip Slot")
            .Description("Executes after equipping an item from the specified Bag and equipment index");
    }

private:
    void OnEquipInSlot(const std::shared_ptr<RuntimeItem>&) override { Fire(Args); }
};

class EventInventoryEquipSlot final : public TEventEquipSlot {
public:
    bool removeFromInventory = true;  // without it the event never fires

    static void Describe(TypeBuilder<EventInventoryEquipSlot>& type) {
        type.Title("On Equip Slot Remove Item")
            .Category("Inventory/Equipment/Equip Slot")
            .Description("Executes after equipping and remove the item from your inventory ")
            .Field("removeFromInventory", &EventInventoryEquipSlot::removeFromInventory);
    }

private:
    void OnEquipInSlot(const std::shared_ptr<RuntimeItem>& runtimeItem) override {
        if (!removeFromInventory) return;
        // Done before firing, so that the instructions see the bag without the item.
        Bag->Content().Remove(runtimeItem);
        Fire(Args);
    }
};

}  // namespace

void RegisterEquipmentNodes(TypeRegistry& types) {
    types.Add<InstructionInventoryEquipItemOrStack>();
    types.Add<ConditionInventoryIsEquippedAt, ConditionInventoryIsEquippedIndex>();
    types.Add<EventInventoryEquipSlot, EventInventoryOnEquipSlot>();
}

}  // namespace game
