#pragma once

#include "platform/actors/body/Bone.h"
#include "platform/actors/stats/Stat.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scripting/Instruction.h"

namespace platform {

class Character;

/// What one character has left of whatever a weapon uses up.
class Munition {
public:
    virtual ~Munition() = default;
};

class ShooterMunition final : public Munition {
public:
    int InMagazine = 0;
};

/// Something to fight with. Its scripts run with the character as Self.
class Weapon : public DataAsset {
public:
    Ref<ObjectTemplate> Prop;  // held while the weapon is equipped
    Bone Hand = Bone::RightHand;

    static void Describe(TypeBuilder<Weapon>& type);

    virtual std::unique_ptr<Munition> CreateMunition(const Character&) const { return std::make_unique<Munition>(); }
};

/// A weapon that sends projectiles off.
class ShooterWeapon final : public Weapon {
public:
    Ref<ObjectTemplate> Projectile;
    float Interval = 0.2f;       // s from one shot to the next, at least
    float ReloadSeconds = 0.8f;  // s after a reload before the next shot
    /// The character's stat that shows what is in the magazine, and fills it at first. Without one it never runs out.
    Ref<Stat> Magazine;
    InstructionList OnShoot;
    InstructionList OnReload;  // fills the magazine, by the game's own rule

    static void Describe(TypeBuilder<ShooterWeapon>& type);

    std::unique_ptr<Munition> CreateMunition(const Character& character) const override;
    /// Null when the weapon has no such stat, or the character has not.
    RuntimeStat* MagazineOf(const Character& character) const;
};

using WeaponGetterField = GetterField<Ref<Weapon>>;

/// The shooter weapon that a character has equipped, if any.
class GetWeaponShooterCharacter final : public ValueGetter<Ref<Weapon>> {
public:
    SceneObjectGetterField m_Character = Role::Self;

    static void Describe(TypeBuilder<GetWeaponShooterCharacter>& type);

    std::string String() const override { return Format("{0} Weapon", m_Character); }
    Ref<Weapon> Get(const Args& args) const override;
};

}  // namespace platform
