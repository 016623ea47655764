#pragma once

#include "platform/actors/inventory/Item.h"

namespace platform {

/// One place in a bag: a stack of items of one kind, led by the first.
struct Cell {
    std::vector<std::shared_ptr<RuntimeItem>> Stack;

    bool Available() const { return Stack.empty(); }
    /// Both are none for an available cell.
    std::shared_ptr<RuntimeItem> RootRuntimeItem() const { return Available() ? nullptr : Stack.front(); }
    Ref<platform::Item> Item() const { return Available() ? nullptr : Stack.front()->Item; }
};

/// What a bag holds. A kind stands for the kinds derived from it too. A null item or kind is never held.
class IBagContent {
public:
    virtual ~IBagContent() = default;

    /// A copy of all the cells, the available ones included.
    virtual std::vector<Cell> CellList() const = 0;
    /// A copy of the cells that hold that kind.
    virtual std::vector<Cell> GetTypes(Ref<Item> kind) const = 0;
    virtual int CountType(Ref<Item> kind) const = 0;
    /// Null when the bag holds no such item.
    virtual std::shared_ptr<RuntimeItem> GetRuntimeItem(const IdString& id) const = 0;
    virtual std::shared_ptr<RuntimeItem> FindRuntimeItem(Ref<Item> kind) const = 0;

    /// False when there is no room, and the item stays outside.
    virtual bool Add(std::shared_ptr<RuntimeItem> item, bool allowStack) = 0;
    /// False when the bag does not hold the item. An equipped one is unequipped.
    virtual bool Remove(std::shared_ptr<RuntimeItem> item) = 0;
    /// Takes the item out, and puts a copy of its kind's template, if it has one, at the point.
    virtual bool Drop(std::shared_ptr<RuntimeItem> item, Vector3 point) = 0;
    /// Starts the kind's script for it, and uses the item up if the kind says so.
    virtual bool Use(std::shared_ptr<RuntimeItem> item) = 0;

    bool AddType(Ref<Item> kind, bool allowStack) { return Add(RuntimeItem::Create(kind), allowStack); }
    bool RemoveType(Ref<Item> kind) { return Remove(FindRuntimeItem(kind)); }
    bool Contains(const std::shared_ptr<RuntimeItem>& item) const { return item && GetRuntimeItem(item->RuntimeID); }
};

/// Which of a bag's items are in use, one to a slot. Equipped items stay in the bag.
class IBagEquipment {
public:
    /// Raised with the item and its slot, after the kind's script for it has run.
    Signal<std::shared_ptr<RuntimeItem>, int> EventEquip;

    virtual ~IBagEquipment() = default;

    /// Whether the bag holds the item, a slot takes its kind, and the kind's conditions pass.
    virtual bool CanEquip(const std::shared_ptr<RuntimeItem>& item) const = 0;
    /// Takes a free slot where there is one, else the first that fits. True when the item was equipped, or had been.
    virtual Task<bool> Equip(std::shared_ptr<RuntimeItem> item) = 0;
    virtual void Unequip(const std::shared_ptr<RuntimeItem>& item) = 0;
    /// -1 for an item that is not equipped.
    virtual int GetEquippedIndex(const std::shared_ptr<RuntimeItem>& item) const = 0;
    /// Empty for a free slot, and for one that the bag does not have.
    virtual IdString GetSlotRootRuntimeItemID(int slot) const = 0;
};

struct ItemAmount {
    Ref<platform::Item> Item;
    int Amount = 1;

    static void Describe(TypeBuilder<ItemAmount>& type);
};

/// Carries items and money.
///
///     {"type": "Bag", "Slots": ["items/weapon"], "Stock": [{"Item": "items/cartridge", "Amount": 24}]}
class Bag final : public SceneComponent {
public:
    Ref<SceneObject> Wearer;  // none for a bag that stands by itself
    int CellCount = 24;
    std::vector<Ref<Item>> Slots;   // the kind that each equipment slot takes
    std::vector<ItemAmount> Stock;  // put in when the bag is created
    int Wealth = 0;

    static void Describe(TypeBuilder<Bag>& type);
    Bag();

    IBagContent& Content() const { return *m_Content; }
    IBagEquipment& Equipment() const { return *m_Equipment; }
    /// The wearer, or else the bag's own object.
    SceneObject& Holder() const { return Wearer ? *Wearer : Owner(); }

    /// Adds new items until there are that many more or no room is left, and tells how many.
    int AddAmount(Ref<Item> kind, int amount);

private:
    void OnCreate() override;

    std::unique_ptr<IBagContent> m_Content;
    std::unique_ptr<IBagEquipment> m_Equipment;
};

/// Sells what is in its bag at each kind's price.
class Merchant final : public SceneComponent {
public:
    Ref<platform::Bag> Bag;  // by default the one on its object

    static void Describe(TypeBuilder<Merchant>& type);

    /// Nothing changes hands unless the merchant has the item, and the client has the money and the room.
    bool SellToClient(platform::Bag& client, std::shared_ptr<RuntimeItem> item);

private:
    void OnCreate() override;
};

}  // namespace platform
