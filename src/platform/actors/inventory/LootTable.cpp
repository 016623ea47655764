/*
 * Picks one entry of a table by weighted chance, records it for LastLooted, and puts its items or
 * money into a bag.
 */
#include "platform/actors/inventory/LootTable.h"

#include "platform/core/Random.h"

namespace platform {
namespace {

struct LootRecord {
    Loot Last{.Amount = 0};
};

// Rates 1 and 3 make a total of 4; a draw of 0.5 leaves 2, then 1, then -2, which picks the
// second. Null when no rate is above zero.
const Loot* Pick(const std::vector<Loot>& entries) {
    float total = 0;
    for (const Loot& loot : entries) total += Max(loot.Rate, 0);

    float left = Random::Value() * total;
    const Loot* picked = nullptr;
    for (const Loot& loot : entries) {
        if (loot.Rate <= 0) continue;
        picked = &loot;
        left -= loot.Rate;
        if (left < 0) break;
    }
    return picked;
}

}  // namespace

void Loot::Describe(TypeBuilder<Loot>& type) {
    type.Field("Item", &Loot::Item).Field("Amount", &Loot::Amount).Field("Rate", &Loot::Rate);
}

void LootTable::Describe(TypeBuilder<LootTable>& type) {
    type.Field("Entries", &LootTable::Entries);
}

const Loot& LootTable::LastLooted() {
    return Service<LootRecord>().Last;
}

void LootTable::Run(Bag& bag) const {
    const Loot* loot = Pick(Entries);
    if (!loot) return;
    // Recorded before adding, so it tells the full amount even when the bag has room for less.
    Service<LootRecord>().Last = *loot;
    if (loot->IsItem()) {
        bag.AddAmount(loot->Item, loot->Amount);
    } else {
        bag.Wealth = ToInt(double(bag.Wealth) + loot->Amount);
    }
}

}  // namespace platform
