#pragma once

#include "platform/actors/inventory/Bag.h"

namespace platform {

/// An amount of one kind of item, or without a kind, of money.
struct Loot {
    Ref<platform::Item> Item;
    int Amount = 1;
    float Rate = 1;  // its chance, in relation to the others of its table

    static void Describe(TypeBuilder<Loot>& type);

    bool IsItem() const { return bool(Item); }
};

/// The things of which chance picks one.
class LootTable final : public DataAsset {
public:
    std::vector<Loot> Entries;

    static void Describe(TypeBuilder<LootTable>& type);
    /// What any table picked last.
    static const Loot& LastLooted();

    /// Picks an entry and puts it into the bag, as far as there is room.
    void Run(Bag& bag) const;
};

}  // namespace platform
