/*
 * Lets scripts read, change and watch the attributes and stats of a `Traits` component, and lets
 * saves keep them. The attribute nodes share a base that turns their two fields into a
 * RuntimeAttribute, or null when the object, the component or the id is missing; reading then
 * gives 0 and changing does nothing. Changes go through SetValue, whose event in turn drives the
 * event node. The memory copies plain numbers by id into a token, and later writes them onto
 * whatever traits the target has by then.
 */
#include "platform/actors/Character.h"
#include "platform/actors/nodes/ActorNodes.h"
#include "platform/actors/stats/Traits.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scripting/Event.h"
#include "platform/scripting/Instruction.h"
#include "platform/scripting/saving/Remember.h"
#include "platform/scripting/values/Comparisons.h"

namespace platform {
namespace {

/// The fields by which a node names an attribute.
struct AttributeChoice {
    SceneObjectGetterField m_Traits = Role::Self;
    IdString m_Attribute = kHealth;

    // Returns the builder it was given, so that a node can chain its title and further fields
    // after the shared ones.
    template <class Node>
    static TypeBuilder<Node>& ListFields(TypeBuilder<Node>& type) {
        return type.Field("m_Traits", &Node::m_Traits).Field("m_Attribute", &Node::m_Attribute);
    }

    // Looks the attribute up anew at each call. The result points into the component's vector, so
    // it must not be kept across a change to that vector.
    RuntimeAttribute* FindAttribute(const Args& args) const {
        const Ref<Traits> traits = m_Traits.Get<Traits>(args);
        return traits ? traits->FindAttribute(m_Attribute) : nullptr;
    }
    std::string AttributeText() const { return Format("{0}[{1}]", m_Traits, m_Attribute); }
};

class GetDecimalAttribute final : public NumberGetter, public AttributeChoice {
public:
    static void Describe(TypeBuilder<GetDecimalAttribute>& type) {
        ListFields(type).Title("Attribute").Category("Stats/Attribute");
    }
    std::string String() const override { return AttributeText(); }
    double Get(const Args& args) const override {
        const RuntimeAttribute* attribute = FindAttribute(args);
        return attribute ? attribute->Value() : 0;
    }
};

class InstructionChangeAttribute final : public Instruction, public AttributeChoice {
public:
    NumberGetterField m_Change;

    static void Describe(TypeBuilder<InstructionChangeAttribute>& type) {
        ListFields(type)
            .Title("Change Attribute")
            .Category("Stats/Change Attribute")
            .Field("m_Change", &InstructionChangeAttribute::m_Change);
    }
    std::string Title() const override { return Format("Add {0} to {1}", m_Change, AttributeText()); }
    Task<> Run(Args args) override {
        // Nothing is added up when the attribute is missing, and m_Change is not even evaluated.
        // SetValue keeps the sum in range: 95 + 10 with a MaxValue of 100 becomes 100, and a
        // further 10 changes nothing and raises no event. A negative change takes away.
        if (RuntimeAttribute* attribute = FindAttribute(args)) {
            attribute->SetValue(attribute->Value() + m_Change.Get(args));
        }
        return {};
    }
};

class EventOnAttributeChange final : public Event, public AttributeChoice {
public:
    std::optional<CompareDouble> m_Is;  // only a new value that passes fires it

    static void Describe(TypeBuilder<EventOnAttributeChange>& type) {
        ListFields(type)
            .Title("On Attribute Change")
            .Category("Stats/On Attribute Change")
            .Field("m_Is", &EventOnAttributeChange::m_Is);
    }

private:
    // The attribute is looked up once per enabling. If it is missing at that moment the node stays
    // silent until it is enabled again, and a getter that later points elsewhere does not move the
    // listener.
    void OnEnable() override {
        RuntimeAttribute* attribute = FindAttribute(Self());
        if (!attribute) return;
        Listen(attribute->EventChange, [this](double value) {
            // The value is the new one, already clamped. Without m_Is each change fires; with it
            // the comparison is made on every change, so it can fire repeatedly while the value
            // stays on the passing side.
            if (!m_Is || m_Is->Match(value, Self())) Fire(m_Traits.Get(Self()));
        });
    }
};

class GetDecimalStat final : public NumberGetter {
public:
    SceneObjectGetterField m_Traits = Role::Self;
    StatGetterField m_Stat;

    static void Describe(TypeBuilder<GetDecimalStat>& type) {
        type.Title("Stat")
            .Category("Stats/Stat")
            .Field("m_Traits", &GetDecimalStat::m_Traits)
            .Field("m_Stat", &GetDecimalStat::m_Stat);
    }
    std::string String() const override { return Format("{0}[{1}]", m_Traits, m_Stat); }
    double Get(const Args& args) const override {
        const Ref<Traits> traits = m_Traits.Get<Traits>(args);
        const Ref<Stat> stat = m_Stat.Get(args);
        // `&&` binds tighter than `?:`, so neither reference is followed unless both are there.
        const RuntimeStat* value = traits && stat ? traits->FindStat(stat->ID) : nullptr;
        return value ? value->Value() : 0;
    }
};

// Used for a stat's base as well as an attribute's value. The memory fills and unpacks it by
// position, so the order of the two fields matters.
struct SavedTrait {
    IdString ID;
    double Value = 0;

    static void Describe(TypeBuilder<SavedTrait>& type) {
        type.Field("ID", &SavedTrait::ID).Field("Value", &SavedTrait::Value);
    }
};

struct TokenTraits : Token {
    std::vector<SavedTrait> m_Stats;
    std::vector<SavedTrait> m_Attributes;

    static void Describe(TypeBuilder<TokenTraits>& type) {
        type.Field("m_Stats", &TokenTraits::m_Stats).Field("m_Attributes", &TokenTraits::m_Attributes);
    }
};

/// The bases of the stats and the values of the attributes; modifiers pass.
class MemoryTraits final : public Memory {
public:
    static void Describe(TypeBuilder<MemoryTraits>& type) { type.Title("Traits"); }

    std::shared_ptr<Token> GetToken(SceneObject& target) const override {
        const Ref<Traits> traits = target.GetComponent<Traits>();
        if (!traits) return nullptr;
        const auto token = New<TokenTraits>();
        // Takes Base and not Value(), which has the modifiers in it. With a base of 12 and a
        // Percent of 0.5, Value() is 18; restored as the base it would count the modifier twice
        // and give 27.
        for (const RuntimeStat& stat : traits->Stats) token->m_Stats.push_back({stat.ID, stat.Base});
        // Value() is clamped, so an attribute that was never set is saved as its MaxValue and not
        // as the infinity it starts with.
        for (const RuntimeAttribute& it : traits->Attributes) token->m_Attributes.push_back({it.ID, it.Value()});
        return token;
    }
    // Matches by id: a saved trait that the target no longer has is skipped, and one that the save
    // does not know keeps its present value.
    void OnRemember(SceneObject& target, const Token& token) const override {
        const auto* saved = dynamic_cast<const TokenTraits*>(&token);
        const Ref<Traits> traits = target.GetComponent<Traits>();
        if (!saved || !traits) return;
        for (const auto& [id, base] : saved->m_Stats) {
            if (RuntimeStat* stat = traits->FindStat(id)) stat->Base = base;
        }
        for (const auto& [id, value] : saved->m_Attributes) {
            // SetValue fits the number to the present range, so a saved 100 becomes 50 if MaxValue
            // is now 50. It also tells listeners of a change, which writing a stat's Base does
            // not.
            if (RuntimeAttribute* attribute = traits->FindAttribute(id)) attribute->SetValue(value);
        }
        // Comes after the stats and attributes have been put back. Targets without a Character
        // have nothing to do here.
        if (const Ref<Character> character = target.GetComponent<Character>()) character->Combat.ForgetMunition();
    }
};

}  // namespace

void RegisterStatsNodes(TypeRegistry& types) {
    types.Add<GetDecimalAttribute, GetDecimalStat, InstructionChangeAttribute, EventOnAttributeChange>();
    types.Add<MemoryTraits, TokenTraits>();
}

}  // namespace platform
