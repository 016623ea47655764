/*
 * Holds a character's equipped weapons, what each has left to fire, and its candidate targets.
 * Shoot and Reload share one time before which neither acts again. A shot passes the readiness
 * check, spends a cartridge, sets that time, and only then aims, launches the projectile and runs
 * the weapon's script.
 */
#include "platform/actors/combat/Combat.h"

#include <algorithm>

#include "platform/actors/Character.h"
#include "platform/actors/combat/Projectile.h"
#include "platform/actors/combat/Weapon.h"

namespace platform {
namespace {

/// Shots start at the right shoulder. That is inside the character's collider, and so never beyond a wall.
constexpr Vector3 kShoulder{0.2f, 0.5f, 0};

}  // namespace

std::vector<Ref<SceneObject>> Targets::List() const {
    std::vector<Ref<SceneObject>> living = m_Candidates;
    std::erase(living, Ref<SceneObject>());
    return living;
}

void Targets::AddCandidate(Ref<SceneObject> candidate) {
    // Removing the empty reference clears out candidates that no longer exist.
    RemoveCandidate({});
    if (candidate && std::ranges::count(m_Candidates, candidate) == 0) m_Candidates.push_back(candidate);
}

void Targets::RemoveCandidate(Ref<SceneObject> candidate) {
    std::erase(m_Candidates, candidate);
}

Combat::Combat(Character& character) : m_Character(character) {}

Combat::~Combat() = default;

bool Combat::IsEquipped(Ref<Weapon> weapon) const {
    return std::ranges::count(m_Weapons, weapon) > 0;
}

void Combat::Equip(Ref<Weapon> weapon) {
    if (!weapon || IsEquipped(weapon)) return;
    // Unequip erases from m_Weapons, so the loop runs over a copy.
    for (const Ref<Weapon>& held : std::vector(m_Weapons)) {
        if (held->Hand == weapon->Hand) Unequip(held);
    }
    m_Weapons.push_back(weapon);
    m_Character.Props.Attach(weapon->Prop, weapon->Hand);
}

void Combat::Unequip(Ref<Weapon> weapon) {
    // A weapon without a prop leaves alone whatever else is on that bone.
    if (std::erase(m_Weapons, weapon) > 0 && weapon->Prop) m_Character.Props.RemoveAtBone(weapon->Hand);
}

Ref<ShooterWeapon> Combat::Firearm() const {
    for (const Ref<Weapon>& weapon : m_Weapons) {
        if (const Ref<ShooterWeapon> firearm = weapon.As<ShooterWeapon>()) return firearm;
    }
    return {};
}

Munition& Combat::RequestMunition(const Weapon& weapon) {
    std::unique_ptr<Munition>& munition = m_Munitions[weapon.InstanceId()];
    // Made on first use. The reference returned is valid until ForgetMunition destroys the record.
    if (!munition) munition = weapon.CreateMunition(m_Character);
    return *munition;
}

void Combat::ForgetMunition() {
    m_Munitions.clear();
}

bool Combat::Shoot(Vector3 point) {
    const Ref<ShooterWeapon> weapon = Firearm();
    if (!weapon || !IsReady() || !point.IsFinite()) return false;
    if (!SpendCartridge(*weapon)) {
        // The failed shot has not touched m_ReadyAt, so the reload can start at once.
        Reload();
        return false;
    }
    // With an interval of 0.2, a shot at 10.0 holds back the next shot or reload until 10.2.
    m_ReadyAt = m_Character.Time() + weapon->Interval;
    m_Character.AimAt(point);

    SceneObject& shooter = m_Character.Owner();
    if (weapon->Projectile) {
        const Vector3 origin = shooter.TransformPoint(kShoulder);
        const Ref<SceneObject> shot =
            weapon->Projectile->Instantiate({.Position = origin, .Rotation = Quaternion::LookRotation(point - origin)});
        // Set so that the projectile, which starts inside the shooter's collider, does not hit it.
        if (const Ref<Projectile> projectile = shot->GetComponent<Projectile>()) projectile->Shooter = shooter;
    }
    weapon->OnShoot.Run(shooter);
    return true;
}

void Combat::Reload() {
    const Ref<ShooterWeapon> weapon = Firearm();
    if (!weapon || !IsReady()) return;
    // Set before the script runs, so the wait already applies to anything the script calls. The
    // cartridges themselves are left to OnReload.
    m_ReadyAt = m_Character.Time() + weapon->ReloadSeconds;
    weapon->OnReload.Run(m_Character.Owner());
}

bool Combat::IsReady() const {
    // The tolerance lets an action through on the frame it is due, despite rounding in the clock.
    return m_Character.CanAct() && m_Character.Time() + kClockTolerance >= m_ReadyAt;
}

bool Combat::SpendCartridge(const ShooterWeapon& weapon) {
    if (!weapon.Magazine) return true;
    // The cast relies on ShooterWeapon::CreateMunition having made the record.
    int& cartridges = static_cast<ShooterMunition&>(RequestMunition(weapon)).InMagazine;
    if (cartridges <= 0) return false;
    --cartridges;
    // The record is what counts, and the stat only mirrors it: 30 becomes 29 in both.
    if (RuntimeStat* magazine = weapon.MagazineOf(m_Character)) magazine->Base = cartridges;
    return true;
}

}  // namespace platform
