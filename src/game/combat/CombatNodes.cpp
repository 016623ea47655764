/*
 * Conditions and instructions for combat that content picks by type: two placeholders, two ragdoll
 * switches and a check on targets. Each node looks its component up anew when it runs and keeps no
 * result, so what lasts between runs is the state of the ragdoll or the character. The nodes work
 * independently of each other, and RegisterCombatNodes at the end makes them known.
 */
#include <algorithm>

#include "game/Registration.h"
#include "platform/actors/Character.h"
#include "platform/actors/body/Ragdoll.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Instruction.h"

namespace game {
namespace {

/// Always passes; it holds a place in designers' lists.
class OnReloadWeapon final : public Condition {
public:
    SceneObjectGetterField m_Target;

    static void Describe(TypeBuilder<OnReloadWeapon>& type) { type.Field("m_Target", &OnReloadWeapon::m_Target); }
    bool Run(const Args&) const override { return true; }
};

/// Always passes too.
class RagdollModeState final : public Condition {
public:
    static void Describe(TypeBuilder<RagdollModeState>& type) {
        type.Title("Find Ragdoll Comp")
            .Category("Ragdoll/Find Ragdoll Comp")
            .Description("Find Current State Ragdoll Mode")
            .Annotate(Keywords{{"Ragdoll", "Mode"}});
    }
    bool Run(const Args&) const override { return true; }
};

// Puts the ragdoll of the target into the chosen mode. The target is worked out from the arguments
// on each run, so one instruction can serve different objects; if it has no ragdoll, nothing
// happens.
class InstructionRagdollMode final : public Instruction {
public:
    SceneObjectGetterField targetObject;
    AnimatingMode mode = AnimatingMode::Off;

    static void Describe(TypeBuilder<InstructionRagdollMode>& type) {
        type.Title("Set Ragdoll Mode")
            .Category("Ragdoll/Set Ragdoll Mode")
            .Description("Set your Ragdoll Mode")
            .Annotate(Keywords{{"Ragdoll", "Mode"}})
            .Field("targetObject", &InstructionRagdollMode::targetObject)
            .Field("mode", &InstructionRagdollMode::mode);
    }
    Task<> Run(Args args) override {
        if (const Ref<Ragdoll> ragdoll = targetObject.Get<Ragdoll>(args)) ragdoll->SetAnimatingMode(mode);
        return {};
    }
};

// Switches whether a ragdoll gets up by itself. Unlike InstructionRagdollMode it holds a direct
// reference, so the arguments have no say in which object it acts on.
class InstructionAutoGetUp final : public Instruction {
public:
    Ref<SceneObject> targetObject;
    bool enableAutoGetUp = false;

    static void Describe(TypeBuilder<InstructionAutoGetUp>& type) {
        type.Title("Set Auto Get Up")
            .Category("Ragdoll/Set Auto Get Up")
            .Description("Turn on or off Auto Get Up feature")
            .Annotate(Keywords{{"Ragdoll", "Auto", "Get Up"}})
            .Field("targetObject", &InstructionAutoGetUp::targetObject)
            .Field("enableAutoGetUp", &InstructionAutoGetUp::enableAutoGetUp);
    }
    Task<> Run(Args) override {
        const Ref<Ragdoll> ragdoll = ComponentCache::Get<Ragdoll>(targetObject);
        // A ragdoll may come without the part that gets it up, and is then left as it is.
        if (ragdoll && ragdoll->GetUp) ragdoll->GetUp->Enabled = enableAutoGetUp;
        return {};
    }
};

/// Passes when there is a primary target and any candidate, and then sees to it that the one is among the others.
class SetFirstTarget final : public Condition {
public:
    SceneObjectGetterField m_Character = Role::Player;

    static void Describe(TypeBuilder<SetFirstTarget>& type) {
        type.Title("Set First Target")
            .Category("Characters/Combat/Targeting/Set First Target")
            .Description("Cycles to the next candidate target from the Targets list")
            .Annotate(ParameterNote{"Character", "The Character that attempts to change its candidate target"})
            .Annotate(Keywords{{"Character", "Combat", "Focus", "Pick", "Candidate", "Targets"}})
            .Field("m_Character", &SetFirstTarget::m_Character);
    }
    // Though a condition, this can change the character's primary target. It fails without a
    // character, a primary target or candidates, and in those cases changes nothing.
    bool Run(const Args& args) const override {
        const Ref<Character> character = m_Character.Get<Character>(args);
        if (!character) return false;
        Targets& targets = character->Combat.Targets;
        // Held by value, so setting the primary target below cannot alter the list being read.
        const std::vector<Ref<SceneObject>> candidates = targets.List();
        if (!targets.Primary || candidates.empty()) return false;
        // A primary target that is already a candidate stays, so repeated runs do not cycle. With
        // candidates A and B, a primary of B is kept, while a primary of C becomes A.
        if (std::ranges::count(candidates, targets.Primary) == 0) targets.Primary = candidates.front();
        return true;
    }
};

}  // namespace

// A node class added above has to be listed here as well, since its unnamed namespace hides it
// from other files.
void RegisterCombatNodes(TypeRegistry& types) {
    types.Add<OnReloadWeapon, RagdollModeState, InstructionRagdollMode, InstructionAutoGetUp, SetFirstTarget>();
}

}  // namespace game
