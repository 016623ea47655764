/*
 * Describes weapons as data and links a shooter weapon to the character's magazine stat. The stat
 * is read once, when Combat first asks for the record; after that the record is counted down and
 * the stat follows it.
 */
#include "platform/actors/combat/Weapon.h"

#include "platform/actors/Character.h"
#include "platform/actors/stats/Traits.h"

namespace platform {

void Weapon::Describe(TypeBuilder<Weapon>& type) {
    type.Field("Prop", &Weapon::Prop).Field("Hand", &Weapon::Hand);
}

void ShooterWeapon::Describe(TypeBuilder<ShooterWeapon>& type) {
    type.Base<Weapon>()
        .Field("Projectile", &ShooterWeapon::Projectile)
        .Field("Interval", &ShooterWeapon::Interval)
        .Field("ReloadSeconds", &ShooterWeapon::ReloadSeconds)
        .Field("Magazine", &ShooterWeapon::Magazine)
        .Field("OnShoot", &ShooterWeapon::OnShoot)
        .Field("OnReload", &ShooterWeapon::OnReload);
}

std::unique_ptr<Munition> ShooterWeapon::CreateMunition(const Character& character) const {
    auto munition = std::make_unique<ShooterMunition>();
    // Base is rounded to whole cartridges, so 29.6 gives 30. When no stat is found the record
    // stays at 0.
    if (const RuntimeStat* magazine = MagazineOf(character)) munition->InMagazine = RoundToInt(magazine->Base);
    return munition;
}

RuntimeStat* ShooterWeapon::MagazineOf(const Character& character) const {
    const Ref<Traits> traits = character.GetComponent<Traits>();
    // The lookup goes by the stat's ID, and callers must expect null.
    return traits && Magazine ? traits->FindStat(Magazine->ID) : nullptr;
}

void GetWeaponShooterCharacter::Describe(TypeBuilder<GetWeaponShooterCharacter>& type) {
    type.Title("Character Shooter Weapon")
        .Category("Shooter/Character Shooter Weapon")
        .Field("m_Character", &GetWeaponShooterCharacter::m_Character);
}

Ref<Weapon> GetWeaponShooterCharacter::Get(const Args& args) const {
    const Ref<Character> character = m_Character.Get<Character>(args);
    // Gives null both when the argument yields no character and when that character has no firearm
    // equipped.
    return character ? character->Combat.Firearm() : nullptr;
}

}  // namespace platform
