/*
 * Gives the item count of the most recent loot as a number for other nodes, read from LootTable's
 * shared last result at each call.
 */
#pragma once

#include "game/Module.h"
#include "platform/actors/inventory/LootTable.h"

namespace game {

/// How many items the last loot was; 0 when it was money.
class GetAmountItemLastLooted final : public NumberGetter {
public:
    static NumberGetterField Create() { return New<GetAmountItemLastLooted>(); }

    static void Describe(TypeBuilder<GetAmountItemLastLooted>& type) {
        type.Title("Last Amount Item Looted")
            .Category("Inventory/Last Item Looted")
            .Description("The last amount of item picked from running a Loot Table");
    }
    std::string String() const override { return "Item[Last Looted]"; }
    double Get(const Args&) const override {
        const Loot& loot = LootTable::LastLooted();
        // A loot of 3 items reads 3, while 50 of money reads 0.
        return loot.IsItem() ? loot.Amount : 0;
    }
};

}  // namespace game
