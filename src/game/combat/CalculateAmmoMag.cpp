/*
 * Reloads a magazine from a bag. Run counts the cartridges in the bag, works out how many the
 * magazine takes, removes those, and writes the new count to the stat and, through Set, to the
 * weapon's munition. The three public counts are updated on the way, so a run that stops early
 * leaves them partly renewed.
 */
#include "game/combat/CalculateAmmoMag.h"

#include "platform/actors/Character.h"
#include "platform/actors/inventory/Bag.h"
#include "platform/actors/stats/Traits.h"

namespace game {

void CalculateAmmoMag::Describe(TypeBuilder<CalculateAmmoMag>& type) {
    type.Field("m_MagCap", &CalculateAmmoMag::m_MagCap)
        .Field("m_Item", &CalculateAmmoMag::m_Item)
        .Field("m_Bag", &CalculateAmmoMag::m_Bag)
        .Field("m_Target", &CalculateAmmoMag::m_Target)
        .Field("m_Stat", &CalculateAmmoMag::m_Stat)
        .Field("m_Character", &CalculateAmmoMag::m_Character)
        .Field("m_Weapon", &CalculateAmmoMag::m_Weapon);
}

Task<> CalculateAmmoMag::Run(Args args) {
    const float capacity = ToInt(m_MagCap.Get(args));
    neededAmmo = capacity;
    const Ref<Item> cartridge = m_Item.Get(args);
    const Ref<Bag> bag = cartridge ? m_Bag.Get<Bag>(args) : nullptr;
    if (!bag) return {};
    totalAmmo = bag->Content().CountType(cartridge);
    RuntimeStat* magazine = FindMagazine(args);
    if (!magazine) return {};

    // The stat is rounded to a whole count and written back even if the bag then turns out to be
    // empty.
    currentAmmo = Round(static_cast<float>(magazine->Base));
    magazine->Base = currentAmmo;
    const bool bagFillsMagazine = capacity <= totalAmmo;
    if (!bagFillsMagazine && totalAmmo <= 0) return {};

    // An overfull magazine needs a negative amount: the surplus is lost, and does not go back into the bag.
    neededAmmo = capacity - currentAmmo;
    // With a capacity of 30 and 12 in the magazine, a bag of 100 gives 18 and a bag of 10 gives
    // 10, for a count of 22.
    const float loaded = bagFillsMagazine ? neededAmmo : Min(neededAmmo, totalAmmo);
    totalAmmo -= loaded;
    currentAmmo += loaded;
    // A negative amount takes nothing out of the bag.
    for (int taken = 0; taken < ToInt(loaded); ++taken) {
        if (!bag->Content().RemoveType(cartridge)) break;
    }

    magazine->Base = currentAmmo;
    Set(currentAmmo, args);
    return {};
}

void CalculateAmmoMag::Set(double value, const Args& args) const {
    const Ref<Character> character = m_Character.Get<Character>(args);
    const Ref<Weapon> weapon = m_Weapon.Get(args);
    if (!character || !weapon) return;
    if (auto* munition = dynamic_cast<ShooterMunition*>(&character->Combat.RequestMunition(*weapon))) {
        munition->InMagazine = ToInt(value);
    }
}

// Null if the target has no traits, no stat is chosen, or the traits lack that stat.
RuntimeStat* CalculateAmmoMag::FindMagazine(const Args& args) const {
    const Ref<Traits> traits = m_Target.Get<Traits>(args);
    const Ref<Stat> stat = traits ? m_Stat.Get(args) : nullptr;
    return stat ? traits->FindStat(stat->ID) : nullptr;
}

}  // namespace game
