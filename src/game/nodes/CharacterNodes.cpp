/*
 * Holds the scripting nodes that act on a character or ask about one, and registers them. A node
 * class pairs its fields with a Describe that gives their names and the texts shown for the node.
 * Getter fields are resolved against the Args of each run, so one node can serve a different
 * character each time; if none is found, the instructions end at once. The gesture nodes share one
 * Run in their base class and fill in only the parts that differ.
 */
#include <algorithm>

#include "game/Registration.h"
#include "platform/actors/Character.h"
#include "platform/actors/combat/Weapon.h"
#include "platform/physics/Physics.h"
#include "platform/scripting/NodeTable.h"
#include "platform/scripting/values/Choices.h"
#include "platform/scripting/variables/ListFields.h"

namespace game {
namespace {

// Refreshes the character's target candidates from a single physics query: adds what it finds,
// drops the rest, then copies the resulting list into m_StoreIn. Nothing is tracked between runs,
// so it has to run again whenever the candidates should be current.
class InstructionCharacterGatherCandidateTargetsInRange final : public Instruction {
public:
    SceneObjectGetterField m_Character = Role::Player;
    NumberGetterField m_Minimum = 1;  // m; what is nearer is left out
    NumberGetterField m_Radius = 5;   // m
    std::vector<TagValue> m_Tags;     // none lets every tag through
    LayerMask m_LayerMask = kDefaultRayLayers;
    CollectorListVariable m_StoreIn;

    static void Describe(TypeBuilder<InstructionCharacterGatherCandidateTargetsInRange>& type) {
        using Node = InstructionCharacterGatherCandidateTargetsInRange;
        type.Title("Gather Target Candidates In Range")
            .Category("Character/Gather Target Candidates In Range")
            .Description(
                "Captures all colliders matching the given tag in a radius around a Character and sets them as Target "
                "Candidates. Removes Target canditates that are no longer in the given radius.")
            .Field("m_Character", &Node::m_Character)
            .Field("m_Minimum", &Node::m_Minimum)
            .Field("m_Radius", &Node::m_Radius)
            .Field("m_Tags", &Node::m_Tags)
            .Field("m_LayerMask", &Node::m_LayerMask)
            .Field("m_StoreIn", &Node::m_StoreIn);
    }
    std::string Title() const override {
        return Format("Gather Canditate Targets within {0} units around {1}", m_Radius, m_Character);
    }

    Task<> Run(Args args) override {
        const Ref<Character> character = m_Character.Get<Character>(args);
        if (!character) return {};
        const std::vector<Ref<SceneObject>> inRange = ObjectsAround(character->Owner().Position(), args);

        Targets& targets = character->Combat.Targets;
        for (const Ref<SceneObject>& object : inRange) targets.AddCandidate(object);
        // The fresh find decides what stays, whoever added the candidate. One that is still within
        // the radius goes too if it now fails the tag, layer or minimum test, or if its collider
        // did not fit in the buffer.
        for (const Ref<SceneObject>& candidate : targets.List()) {
            if (std::ranges::count(inRange, candidate) == 0) targets.RemoveCandidate(candidate);
        }
        // Read again after both passes, so the stored list shows the additions and the removals.
        const std::vector<Ref<SceneObject>> candidates = targets.List();
        m_StoreIn.Fill({candidates.begin(), candidates.end()}, args);
        return {};
    }

private:
    static constexpr int LENGTH = 30;  // colliders beyond this many are not seen
    // One buffer for all instances of this node: each query overwrites the last one's results, so
    // no span of it may be kept past the next query.
    static inline std::array<Ref<Collider>, LENGTH> COLLIDERS;

    // The query goes by collider, but the minimum is measured to the owner's position: a large
    // object whose position lies beyond the radius still counts if its collider reaches in. An
    // object with several colliders in reach is listed once for each. The result holds its own
    // references and does not depend on the shared buffer.
    std::vector<Ref<SceneObject>> ObjectsAround(Vector3 center, const Args& args) const {
        const double minimum = m_Minimum.Get(args);
        std::vector<Ref<SceneObject>> objects;
        for (const Ref<Collider>& collider : GetColliders(COLLIDERS, center, m_Radius.Get(args))) {
            SceneObject& object = collider->Owner();
            // With a minimum of 1, an object at 0.8 is skipped and one at exactly 1 is kept. The
            // character's own object lies at distance 0, so the default drops it, while a minimum
            // of 0 would let it through.
            if (Distance(center, object.Position()) < minimum) continue;
            if (m_Tags.empty() || CompareTags(object, m_Tags)) objects.emplace_back(object);
        }
        return objects;
    }
    std::span<Ref<Collider>> GetColliders(std::span<Ref<Collider>> buffer, Vector3 center, float radius) const {
        return Physics::OverlapSphere(center, radius, buffer, QueryFilter::Solid(m_LayerMask));
    }
    // Tags are compared by their string form, and one match is enough. An empty list gives false,
    // which is why the caller tests for that case first.
    static bool CompareTags(const SceneObject& object, const std::vector<TagValue>& tags) {
        return std::ranges::count(tags, object.Tag(), &TagValue::ToString) > 0;
    }
};

/// The base of the instructions that play a clip once on a character.
class TInstructionGesture : public Instruction {
public:
    using Family = TInstructionGesture;

    SceneObjectGetterField m_Character = Role::Player;
    Ref<AnimationClip> m_AnimationClip;
    Ref<AvatarMask> m_AvatarMask;
    BlendMode m_BlendMode = BlendMode::Blend;
    NumberGetterField m_Delay;  // s
    NumberGetterField m_Speed = 1;
    NumberGetterField m_TransitionIn = 0.1;   // s
    NumberGetterField m_TransitionOut = 0.1;  // s

    static void Describe(TypeBuilder<TInstructionGesture>& type) {
        type.Base<Instruction>()
            .Field("m_Character", &TInstructionGesture::m_Character)
            .Field("m_AnimationClip", &TInstructionGesture::m_AnimationClip)
            .Field("m_AvatarMask", &TInstructionGesture::m_AvatarMask)
            .Field("m_BlendMode", &TInstructionGesture::m_BlendMode)
            .Field("m_Delay", &TInstructionGesture::m_Delay)
            .Field("m_Speed", &TInstructionGesture::m_Speed)
            .Field("m_TransitionIn", &TInstructionGesture::m_TransitionIn)
            .Field("m_TransitionOut", &TInstructionGesture::m_TransitionOut);
    }
    std::string Title() const final { return Format("Gesture {0} on {1}", Value(m_AnimationClip), m_Character); }

    Task<> Run(Args args) final {
        // The clip is tested before the character is looked up, so a null clip and a missing
        // character leave by the same return. The Duration overrides rely on this, as they read
        // the clip's Length without a test of their own.
        const Ref<Character> character = m_AnimationClip ? m_Character.Get<Character>(args) : nullptr;
        if (!character) return {};
        const auto read = [&](const NumberGetterField& field) { return static_cast<float>(field.Get(args)); };
        // The values go by position. Four of them come from the same reader, so a swap among these
        // would still compile.
        const ConfigGesture config{read(m_Delay),        Duration(args),       read(m_Speed),
                                   UsesRootMotion(args), read(m_TransitionIn), read(m_TransitionOut)};
        const Task<> gesture = character->Gestures.CrossFade(m_AnimationClip, m_AvatarMask, m_BlendMode, config, false);
        // The gesture has been started by now. The wait choice is read after this step, so
        // instructions that OnStarted runs can still change a variable the choice depends on.
        OnStarted(args);
        return WaitsToComplete(args) ? gesture : Task<>();
    }

private:
    virtual float Duration(const Args& args) const = 0;
    virtual bool UsesRootMotion(const Args& args) const = 0;
    virtual bool WaitsToComplete(const Args& args) const = 0;
    virtual void OnStarted(const Args&) const {}
};

class InstructionCharacterGestureExtended final : public TInstructionGesture {
public:
    bool m_UseRootMotion = false;
    bool m_WaitToComplete = true;

    static void Describe(TypeBuilder<InstructionCharacterGestureExtended>& type) {
        type.Title("Play Gesture (Extended)")
            .Category("Characters/Animation/Play Gesture (Extended)")
            .Description("Plays an Animation Clip on a Character once. Some parameters were changed to variables.")
            .Field("m_UseRootMotion", &InstructionCharacterGestureExtended::m_UseRootMotion)
            .Field("m_WaitToComplete", &InstructionCharacterGestureExtended::m_WaitToComplete);
    }

private:
    // A clip of 2 s at speed 2 lasts 1 s, and at speed 0.5 it lasts 4 s. The speed for the config
    // is read separately, so the two agree only if the getter gives the same value twice.
    float Duration(const Args& args) const override {
        return m_AnimationClip->Length / static_cast<float>(m_Speed.Get(args));
    }
    bool UsesRootMotion(const Args&) const override { return m_UseRootMotion; }
    bool WaitsToComplete(const Args&) const override { return m_WaitToComplete; }
};

/// Lasts for the clip's length at any speed.
class InstructionCharacterGesturePropertyType final : public TInstructionGesture {
public:
    BoolGetterField m_UseRootMotion = false;
    InstructionList actionNeeded;  // runs alongside the gesture
    BoolGetterField m_WaitToComplete = true;

    static void Describe(TypeBuilder<InstructionCharacterGesturePropertyType>& type) {
        type.Title("Play Gesture (Property)")
            .Category("Characters/Animation/Play Gesture (Property)")
            .Description("Plays an Animation Clip on a Character once")
            .Field("m_UseRootMotion", &InstructionCharacterGesturePropertyType::m_UseRootMotion)
            .Field("actionNeeded", &InstructionCharacterGesturePropertyType::actionNeeded)
            .Field("m_WaitToComplete", &InstructionCharacterGesturePropertyType::m_WaitToComplete);
    }

private:
    float Duration(const Args&) const override { return m_AnimationClip->Length; }
    bool UsesRootMotion(const Args& args) const override { return m_UseRootMotion.Get(args); }
    bool WaitsToComplete(const Args& args) const override { return m_WaitToComplete.Get(args); }
    // The list's task is dropped, so nothing waits for it: even when the instruction waits for the
    // gesture, it may end while the list still runs.
    void OnStarted(const Args& args) const override { actionNeeded.Run(args); }
};

class InstructionCharacterRemovePropFromBone final : public Instruction {
public:
    SceneObjectGetterField m_Character = Role::Player;
    Bone m_Bone = Bone::RightHand;

    static void Describe(TypeBuilder<InstructionCharacterRemovePropFromBone>& type) {
        type.Title("Remove Prop From Bone")
            .Category("Characters/Visuals/Remove Prop From Bone")
            .Description("Removes a prefab Prop (if any) from a Character")
            .Field("m_Character", &InstructionCharacterRemovePropFromBone::m_Character)
            .Field("m_Bone", &InstructionCharacterRemovePropFromBone::m_Bone);
    }
    std::string Title() const override { return Format("Remove Prop from {0} of {1}", m_Bone, m_Character); }

    Task<> Run(Args args) override {
        const Ref<Character> character = m_Character.Get<Character>(args);
        if (character && character->Props.HasAtBone(m_Bone)) character->Props.RemoveAtBone(m_Bone);
        return {};
    }
};

class ConditionShooterHasEquipped final : public Condition {
public:
    SceneObjectGetterField m_Character = Role::Player;
    WeaponGetterField m_Weapon;

    static void Describe(TypeBuilder<ConditionShooterHasEquipped>& type) {
        type.Title("Has Equipped Shooter Weapon")
            .Category("Shooter/Has Equipped Shooter Weapon")
            .Description("Returns true if the Character has a specific Shooter Weapon equipped")
            .Field("m_Character", &ConditionShooterHasEquipped::m_Character)
            .Field("m_Weapon", &ConditionShooterHasEquipped::m_Weapon);
    }
    std::string Summary() const override { return Format("has {0} Equipped {1}", m_Character, m_Weapon); }

    bool Run(const Args& args) const override {
        const Ref<Character> character = m_Character.Get<Character>(args);
        // A weapon that is not a shooter weapon comes out null, which makes the condition false.
        const Ref<ShooterWeapon> weapon = m_Weapon.Get(args).As<ShooterWeapon>();
        return character && weapon && character->Combat.IsEquipped(weapon);
    }
};

}  // namespace

// A new node class has to be added to one of these lists. The gesture base is left out, since it
// has pure virtual methods and cannot be created.
void RegisterCharacterNodes(TypeRegistry& types) {
    types.Add<InstructionCharacterGatherCandidateTargetsInRange, InstructionCharacterRemovePropFromBone>();
    types.Add<InstructionCharacterGestureExtended, InstructionCharacterGesturePropertyType>();
    types.Add<ConditionShooterHasEquipped>();

    // This condition needs no class of its own: the table gets its name, its summary text and a
    // test on the character. The function supplies the default for the m_Character field.
    NodeTable<Character>(types, "m_Character", []() -> SceneObjectGetterField { return Role::Player; })
        .AddCondition("ConditionMeleeAnyWeaponEquipped", "has {0} Weapon equipped",
                      [](Character& character) { return !character.Combat.Weapons().empty(); })
        .Title("Has Any Weapon Equipped")
        .Category("Characters/Combat/Has Any Weapon Equipped")
        .Description("Returns true if the Character has any type of Weapon equipped");
}

}  // namespace game
