/*
 * Registers the script nodes that move characters and make them fight. The nodes with more to work
 * out are classes: two steer, sharing the character and pace of TInstructionSteer, and one shoots.
 * The rest are rows of a NodeTable that call a method of Character, its Steering or its Combat.
 * Each Run looks the character up through the Args and does nothing without one.
 */
#include "platform/actors/Character.h"
#include "platform/actors/combat/Weapon.h"
#include "platform/actors/nodes/ActorNodes.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scripting/NodeTable.h"

namespace platform {
namespace {

/// The base of the instructions that tell a character where to go.
class TInstructionSteer : public Instruction {
public:
    using Family = TInstructionSteer;

    SceneObjectGetterField m_Character = Role::Self;
    NumberGetterField m_Pace = 1;  // the share of the character's full speed

    // The derived classes describe only their own fields, so the two shared ones are listed here.
    static void Describe(TypeBuilder<TInstructionSteer>& type) {
        type.Base<Instruction>()
            .Field("m_Character", &TInstructionSteer::m_Character)
            .Field("m_Pace", &TInstructionSteer::m_Pace);
    }

protected:
    // Pace is held between 0 and 1, so with a Speed of 4 a pace of 0.5 gives 2, and a pace of 3
    // still gives 4.
    float SpeedOf(const Character& character, const Args& args) const {
        return character.Speed * Clamp01(static_cast<float>(m_Pace.Get(args)));
    }
};

class InstructionCharacterMoveTo final : public TInstructionSteer {
public:
    LocationGetterField m_Location = Role::Target;
    NumberGetterField m_StopDistance = 0.2;
    bool m_WaitToFinish = true;

    static void Describe(TypeBuilder<InstructionCharacterMoveTo>& type) {
        type.Title("Move To")
            .Category("Characters/Navigation/Move To")
            .Description("Walks in a straight line, and gives up when the way stays blocked")
            .Field("m_Location", &InstructionCharacterMoveTo::m_Location)
            .Field("m_StopDistance", &InstructionCharacterMoveTo::m_StopDistance)
            .Field("m_WaitToFinish", &InstructionCharacterMoveTo::m_WaitToFinish);
    }
    std::string Title() const override { return Format("Move {0} to {1}", m_Character, m_Location); }

    Task<> Run(Args args) override {
        // A Ref that is tested again at the end, because the character may be destroyed in the
        // frames that this coroutine waits.
        const Ref<Character> character = m_Character.Get<Character>(args);
        const Location place = m_Location.Get(args);
        // A location can lack a position, and the position is dereferenced below.
        if (!character || !character->IsActiveAndEnabled() || !place.Position) co_return;

        // The larger distance wins: with 0.2 here and 1 at the marker, the walk is told to stop at
        // 1.
        const float near = Max(m_StopDistance.Get(args), place.AtMarker ? place.AtMarker->m_StopDistance : 0);
        // The walk is started either way; m_WaitToFinish only decides whether this instruction
        // stays until it is done.
        const Task<> walk = character->Steering.MoveTo(*place.Position, near, SpeedOf(*character, args));
        if (!m_WaitToFinish) co_return;
        while (!walk.IsDone() && !args.IsCancelled()) co_await NextFrame();
        // The loop leaves the walk unfinished only when the args were cancelled, and then the
        // character must not walk on. A finished walk needs no Stop.
        if (!walk.IsDone() && character) character->Steering.Stop();
    }
};

class InstructionCharacterFollow final : public TInstructionSteer {
public:
    SceneObjectGetterField m_Leader = Role::Player;
    NumberGetterField m_Distance = 1.5;

    static void Describe(TypeBuilder<InstructionCharacterFollow>& type) {
        type.Title("Follow")
            .Category("Characters/Navigation/Follow")
            .Description("Keeps near an object from now on, until the character is stopped or sent elsewhere")
            .Field("m_Leader", &InstructionCharacterFollow::m_Leader)
            .Field("m_Distance", &InstructionCharacterFollow::m_Distance);
    }
    std::string Title() const override { return Format("{0} follow {1}", m_Character, m_Leader); }

    // Leader, distance and speed are read once, so a later change of the pace has no effect until
    // the instruction runs again. It returns without waiting.
    Task<> Run(Args args) override {
        if (const Ref<Character> character = m_Character.Get<Character>(args)) {
            const float distance = m_Distance.Get(args);
            character->Steering.Follow(m_Leader.Get(args), distance, SpeedOf(*character, args));
        }
        return {};
    }
};

class InstructionShooterShoot final : public Instruction {
public:
    SceneObjectGetterField m_Character = Role::Self;
    SceneObjectGetterField m_At;

    static void Describe(TypeBuilder<InstructionShooterShoot>& type) {
        type.Title("Shoot")
            .Category("Shooter/Shoot")
            .Description("Fires at the object, else at the primary target, else where the character is looking")
            .Field("m_Character", &InstructionShooterShoot::m_Character)
            .Field("m_At", &InstructionShooterShoot::m_At);
    }
    std::string Title() const override { return Format("{0} shoot", m_Character); }

    Task<> Run(Args args) override {
        const Ref<Character> character = m_Character.Get<Character>(args);
        if (!character) return {};
        Ref<SceneObject> target = m_At.Get(args);
        if (!target) target = character->Combat.Targets.Primary;
        character->Combat.Shoot(target ? target->Position() : PointInSight(*character));
        return {};
    }

private:
    static constexpr float kSightRange = 100;  // m
    static constexpr float kArmLength = 1;     // m; what is nearer lies beside or behind the weapon

    /// The player looks through the middle of the screen, anyone else straight ahead.
    static Vector3 PointInSight(const Character& character) {
        const SceneObject& body = character.Owner();
        const Ref<Camera> camera = character.IsPlayer ? Camera::OnScreen() : nullptr;
        const SceneObject& eye = camera ? camera->Owner() : body;
        // How far the body lies ahead of the eye along the view. With the camera 4 m behind the
        // player it is 4, so the ray starts 5 m from the camera, 1 m past the body, and skips
        // whatever stands between the two. Without a camera the eye is the body, the depth is 0
        // and the ray starts 1 m ahead.
        const float depth = Dot(body.Position() - eye.Position(), eye.Forward());
        const Ray sight{eye.Position() + eye.Forward() * (depth + kArmLength), eye.Forward()};
        const RayHit hit = Physics::Raycast(sight, kSightRange, QueryFilter::Solid());
        // With nothing hit, a point 100 m along the ray still gives the shot a direction.
        return hit ? hit.Point : sight.PointAt(kSightRange);
    }
};

}  // namespace

void RegisterCharacterNodes(TypeRegistry& types) {
    types.Add<InstructionCharacterMoveTo, InstructionCharacterFollow, InstructionShooterShoot>();

    // The rows share the m_Character field, which starts as Self. In the titles {0} stands for it
    // and {1} for the row's own second field, whose value goes to the function after the
    // character.
    NodeTable<Character> characters(types, "m_Character", DefaultTo<Role::Self>);
    characters.AddInstruction("InstructionCharacterStop", "Stop {0}", [](Character& it) { it.Steering.Stop(); })
        .Title("Stop")
        .Category("Characters/Navigation/Stop");
    characters.AddInstruction("InstructionCharacterFace", "{0} face {1}", "m_Position", Vector3(), &Character::Face)
        .Title("Face")
        .Category("Characters/Navigation/Face");
    characters.AddInstruction("InstructionCharacterKill", "Kill {0}", &Character::Kill)
        .Title("Kill")
        .Category("Characters/Combat/Kill");
    characters.AddCondition("ConditionCharacterIsDead", "{0} is dead", &Character::IsDead)
        .Title("Is Dead")
        .Category("Characters/Combat/Is Dead");
    characters
        .AddInstruction("InstructionCharacterEquipWeapon", "{0} equip {1}", "m_Weapon", Ref<Weapon>(),
                        [](Character& it, Ref<Weapon> weapon) { it.Combat.Equip(weapon); })
        .Title("Equip Weapon")
        .Category("Characters/Combat/Equip Weapon");
    characters
        .AddInstruction("InstructionCharacterUnequipWeapon", "{0} unequip {1}", "m_Weapon", Ref<Weapon>(),
                        [](Character& it, Ref<Weapon> weapon) { it.Combat.Unequip(weapon); })
        .Title("Unequip Weapon")
        .Category("Characters/Combat/Unequip Weapon");
    characters.AddInstruction("InstructionShooterReload", "{0} reload", [](Character& it) { it.Combat.Reload(); })
        .Title("Reload")
        .Category("Shooter/Reload");
}

}  // namespace platform
