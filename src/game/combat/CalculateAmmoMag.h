#pragma once

#include "game/Module.h"
#include "platform/actors/combat/Weapon.h"
#include "platform/actors/inventory/Item.h"

namespace game {

/// The reload rule: fills a magazine, whose count is a stat, from the cartridges in a bag.
class CalculateAmmoMag final : public Instruction {
public:
    NumberGetterField m_MagCap;
    ItemGetterField m_Item;
    SceneObjectGetterField m_Bag = Role::Player;
    SceneObjectGetterField m_Target = Role::Player;  // has the stat
    StatGetterField m_Stat;
    SceneObjectGetterField m_Character = Role::Self;
    WeaponGetterField m_Weapon = New<GetWeaponShooterCharacter>();

    // As of the last run.
    float currentAmmo = 0;  // in the magazine
    float neededAmmo = 0;
    float totalAmmo = 0;  // in the bag

    static void Describe(TypeBuilder<CalculateAmmoMag>& type);

    Task<> Run(Args args) override;
    /// Writes the count into the weapon's munition, if that has a magazine.
    void Set(double value, const Args& args) const;

private:
    RuntimeStat* FindMagazine(const Args& args) const;
};

}  // namespace game
