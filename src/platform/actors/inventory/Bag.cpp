/*
 * Keeps a bag's items in stacks, tracks which are equipped, and sells them from a merchant's bag
 * to a client's. Bag owns a content and an equipment object, which reach each other through it:
 * equipping asks the content whether it holds the item, and Remove also unequips. Dropping,
 * selling and using up an item go through Remove, so its slot is freed as well.
 */
#include "platform/actors/inventory/Bag.h"

#include <algorithm>

namespace platform {
namespace {

using ItemPointer = std::shared_ptr<RuntimeItem>;

// Bounds the loop in AddAmount: a request for 1,000,000 items ends after 100,000 at the latest.
constexpr int kMostAtOnce = 100'000;

Args ArgsOf(const Bag& bag) {
    return Args(bag.Holder(), bag.Owner());
}

bool Holds(const Cell& cell, Ref<Item> kind) {
    return !cell.Available() && cell.Item()->InheritsFrom(kind);
}

class CellContent final : public IBagContent {
public:
    explicit CellContent(Bag& bag) : m_Bag(bag) {}

    std::vector<Cell> CellList() const override { return m_Cells; }

    std::vector<Cell> GetTypes(Ref<Item> kind) const override {
        std::vector<Cell> cells;
        for (const Cell& cell : m_Cells) {
            if (Holds(cell, kind)) cells.push_back(cell);
        }
        return cells;
    }

    int CountType(Ref<Item> kind) const override {
        int count = 0;
        for (const Cell& cell : m_Cells) {
            if (Holds(cell, kind)) count += std::ssize(cell.Stack);
        }
        return count;
    }

    ItemPointer GetRuntimeItem(const IdString& id) const override {
        const auto held = m_ById.find(id);
        return held == m_ById.end() ? nullptr : held->second;
    }

    /// The top of the last stack, so that the leaders, which may be equipped, go last.
    ItemPointer FindRuntimeItem(Ref<Item> kind) const override {
        for (auto cell = m_Cells.rbegin(); cell != m_Cells.rend(); ++cell) {
            if (Holds(*cell, kind)) return cell->Stack.back();
        }
        return nullptr;
    }

    bool Add(ItemPointer item, bool allowStack) override {
        if (!item || !item->Item || Contains(item)) return false;
        Cell* cell = PlaceFor(item->Item, allowStack);
        if (!cell) return false;
        cell->Stack.push_back(item);
        m_ById[item->RuntimeID] = item;
        return true;
    }

    bool Remove(ItemPointer item) override {
        if (!Contains(item)) return false;
        // Contains compares IDs, but the cells and slots compare pointers, so the stored pointer
        // replaces the caller's. It also keeps the item alive until Unequip returns.
        item = GetRuntimeItem(item->RuntimeID);
        m_ById.erase(item->RuntimeID);
        // An emptied cell stays for PlaceFor to fill again, and the others keep their positions.
        for (Cell& cell : m_Cells) std::erase(cell.Stack, item);
        m_Bag.Equipment().Unequip(item);
        return true;
    }

    bool Drop(ItemPointer item, Vector3 point) override {
        if (!Contains(item) || !item->Item->CanDrop) return false;
        Remove(item);
        if (item->Item->HasPrefab()) item->Item->Prefab->Instantiate({.Position = point});
        return true;
    }

    bool Use(ItemPointer item) override {
        if (!Contains(item) || !item->Item->CanUse) return false;
        // Taken out first, so the script finds the bag without it. The parameter still keeps the
        // item alive for the next line.
        if (item->Item->ConsumeWhenUsed) Remove(item);
        item->Item->OnUse.Run(ArgsOf(m_Bag));
        return true;
    }

private:
    // Prefers a stack of exactly this kind with room, then an available cell, then a new one while
    // CellCount allows. With MaxStack 3, four items added with stacking to an empty bag make
    // stacks of 3 and 1. The pointer is good only until m_Cells grows.
    Cell* PlaceFor(Ref<Item> kind, bool allowStack) {
        for (Cell& cell : m_Cells) {
            if (allowStack && cell.Item() == kind && std::ssize(cell.Stack) < kind->MaxStack) return &cell;
        }
        const auto available = std::ranges::find_if(m_Cells, &Cell::Available);
        if (available != m_Cells.end()) return &*available;
        return std::ssize(m_Cells) < m_Bag.CellCount ? &m_Cells.emplace_back() : nullptr;
    }

    Bag& m_Bag;
    std::vector<Cell> m_Cells;
    std::unordered_map<IdString, ItemPointer> m_ById;
};

// The bag may be destroyed while the script runs, so it is held as a Ref and checked again before
// the event. The result is true either way, as the slot has been filled by then.
Task<bool> AnnounceEquipped(Ref<Bag> bag, ItemPointer item, int slot) {
    const Task<> script = item->Item->OnEquip.Run(ArgsOf(*bag));
    co_await script;
    if (bag) bag->Equipment().EventEquip.Raise(item, slot);
    co_return true;
}

class SlotEquipment final : public IBagEquipment {
public:
    explicit SlotEquipment(Bag& bag) : m_Bag(bag) {}

    bool CanEquip(const ItemPointer& item) const override {
        return m_Bag.Content().Contains(item) && SlotFor(*item->Item) >= 0 &&
               item->Item->EquipConditions.Check(ArgsOf(m_Bag));
    }

    Task<bool> Equip(ItemPointer item) override {
        if (GetEquippedIndex(item) >= 0) return Task<bool>::FromResult(true);
        if (!CanEquip(item)) return Task<bool>::FromResult(false);
        const int slot = SlotFor(*item->Item);
        // Slots is still empty when the constructor runs, so the list gets its size here. New
        // places are null, that is, free.
        m_Equipped.resize(m_Bag.Slots.size());
        if (const ItemPointer replaced = std::exchange(m_Equipped[slot], item)) RunUnequipScript(*replaced);
        return AnnounceEquipped(m_Bag, item, slot);
    }

    void Unequip(const ItemPointer& item) override {
        const int slot = GetEquippedIndex(item);
        if (slot >= 0) RunUnequipScript(*std::exchange(m_Equipped[slot], nullptr));
    }

    int GetEquippedIndex(const ItemPointer& item) const override {
        const auto slot = std::ranges::find(m_Equipped, item);
        // A null item would match the first free slot, so it is ruled out.
        return item && slot != m_Equipped.end() ? static_cast<int>(slot - m_Equipped.begin()) : -1;
    }

    IdString GetSlotRootRuntimeItemID(int slot) const override {
        return slot >= 0 && slot < std::ssize(m_Equipped) && m_Equipped[slot] ? m_Equipped[slot]->RuntimeID
                                                                              : IdString();
    }

private:
    // Picks the first free slot that takes the kind, else the first that takes it at all, whose
    // item Equip replaces. With two weapon slots, the second is picked while only the first is
    // taken, and the first when both are.
    int SlotFor(const Item& kind) const {
        int firstFit = -1;
        for (int slot = 0; slot < std::ssize(m_Bag.Slots); ++slot) {
            if (!kind.InheritsFrom(m_Bag.Slots[slot])) continue;
            if (GetSlotRootRuntimeItemID(slot).empty()) return slot;
            if (firstFit < 0) firstFit = slot;
        }
        return firstFit;
    }

    void RunUnequipScript(const RuntimeItem& item) const { item.Item->OnUnequip.Run(ArgsOf(m_Bag)); }

    Bag& m_Bag;
    std::vector<ItemPointer> m_Equipped;  // by slot
};

}  // namespace

void ItemAmount::Describe(TypeBuilder<ItemAmount>& type) {
    type.Field("Item", &ItemAmount::Item).Required().Field("Amount", &ItemAmount::Amount);
}

void Bag::Describe(TypeBuilder<Bag>& type) {
    type.Field("Wearer", &Bag::Wearer)
        .Field("CellCount", &Bag::CellCount)
        .Field("Slots", &Bag::Slots)
        .Field("Stock", &Bag::Stock)
        .Field("Wealth", &Bag::Wealth);
}

Bag::Bag() : m_Content(std::make_unique<CellContent>(*this)), m_Equipment(std::make_unique<SlotEquipment>(*this)) {}

// Asked for 24, an empty bag with CellCount 1 and MaxStack 10 takes 10 and returns 10. A null kind
// or an amount below 1 gives 0.
int Bag::AddAmount(Ref<Item> kind, int amount) {
    int added = 0;
    while (added < Min(amount, kMostAtOnce) && Content().AddType(kind, true)) ++added;
    return added;
}

void Bag::OnCreate() {
    for (const ItemAmount& stock : Stock) AddAmount(stock.Item, stock.Amount);
}

void Merchant::Describe(TypeBuilder<Merchant>& type) {
    type.Field("Bag", &Merchant::Bag);
}

bool Merchant::SellToClient(platform::Bag& client, std::shared_ptr<RuntimeItem> item) {
    if (!Bag || !Bag->Content().Contains(item)) return false;
    const int price = Max(item->Item->Price, 0);
    // Add is the last step that can refuse, so it comes before the merchant gives up the item and
    // before money moves.
    if (client.Wealth < price || !client.Content().Add(item, true)) return false;
    Bag->Content().Remove(item);
    client.Wealth -= price;
    // Summed as double, since two large int values could overflow.
    Bag->Wealth = ToInt(double(Bag->Wealth) + price);
    return true;
}

void Merchant::OnCreate() {
    if (!Bag) Bag = GetComponent<platform::Bag>();
}

}  // namespace platform
