#pragma once

#include "platform/scene/SceneObject.h"

namespace platform {

class Character;
class Munition;
class ShooterWeapon;
class Weapon;

/// Whom a character may attack, and whom it means to.
class Targets {
public:
    /// It need not be a candidate, and stays when it ceases to be one.
    Ref<SceneObject> Primary;

    /// The candidates that still exist, each once, the oldest first.
    std::vector<Ref<SceneObject>> List() const;
    void AddCandidate(Ref<SceneObject> candidate);
    void RemoveCandidate(Ref<SceneObject> candidate);

private:
    std::vector<Ref<SceneObject>> m_Candidates;
};

/// A character's weapons and targets.
class Combat {
public:
    platform::Targets Targets;

    explicit Combat(Character& character);
    ~Combat();

    const std::vector<Ref<Weapon>>& Weapons() const { return m_Weapons; }
    bool IsEquipped(Ref<Weapon> weapon) const;
    /// Puts the weapon's prop into its hand, in place of any other weapon there.
    void Equip(Ref<Weapon> weapon);
    void Unequip(Ref<Weapon> weapon);
    /// The first shooter weapon that is equipped, or none.
    Ref<ShooterWeapon> Firearm() const;

    /// The character's record for that weapon, which is kept while the weapon is put away.
    Munition& RequestMunition(const Weapon& weapon);
    /// Drops all records, so that each is made anew from the character's stats.
    void ForgetMunition();

    /// Turns to the point and fires the firearm at it. False when that is not ready; an empty one is reloaded instead.
    bool Shoot(Vector3 point);
    void Reload();

private:
    bool IsReady() const;
    bool SpendCartridge(const ShooterWeapon& weapon);

    Character& m_Character;
    std::vector<Ref<Weapon>> m_Weapons;
    std::unordered_map<std::int32_t, std::unique_ptr<Munition>> m_Munitions;  // by the weapon's instance id
    double m_ReadyAt = 0;                                                     // on the character's clock
};

}  // namespace platform
