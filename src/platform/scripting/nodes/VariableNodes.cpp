/*
 * Lets scripts read, write and watch named variables, and read elements of list variables. The
 * getter, the setter and the change event inherit one address, which leads to the holder of the
 * variable: the global asset if one is set, otherwise the local variables of an object. The holder
 * is looked up at the moment of use, except by the event, which does so when it is enabled. If
 * there is none, reading gives a default Value, and writing or listening does nothing. List
 * elements go through a pick, which chooses an index.
 */
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scripting/Event.h"
#include "platform/scripting/Instruction.h"
#include "platform/scripting/Setter.h"
#include "platform/scripting/nodes/Registration.h"
#include "platform/scripting/variables/ListFields.h"
#include "platform/scripting/variables/Variables.h"

namespace platform {
namespace {

/// The fields with which a node names one variable: {"variable": NAME}, and "of": OBJECT or "in": ASSET.
struct VariableAddress {
    std::string m_Name;
    SceneObjectGetterField m_Owner = Role::Self;
    Ref<GlobalNameVariables> m_Asset;

    // Node is the class that inherits the address, so one list of keys serves all three nodes.
    // Without "of" the owner is Role::Self.
    template <class Node>
    static void ListFields(TypeBuilder<Node>& type) {
        type.Field("variable", &Node::m_Name).Required().Field("of", &Node::m_Owner).Field("in", &Node::m_Asset);
    }
    // A misspelt name in an asset is reported when content is read, with a suggestion. An address
    // without an asset passes unchecked, because its owner can be found only with Args.
    void OnAfterDeserialize() const {
        if (!m_Asset || m_Asset->Exists(m_Name)) return;
        throw ContentError(Format("{0} has no variable \"{1}\"{2}", m_Asset->DebugName(), m_Name,
                                  DidYouMean(m_Name, m_Asset->m_Variables.Names())));
    }

    // The asset wins if both are given, and the owner is then not even resolved. Callers must test
    // for null, as the owner may have no local variables.
    NameVariables* Holder(const Args& args) const {
        if (m_Asset) return m_Asset.Get();
        return m_Owner.Get<LocalNameVariables>(args).Get();
    }
    Value Read(const Args& args) const {
        const NameVariables* holder = Holder(args);
        return holder ? holder->Get(m_Name) : Value();
    }
    // Variable "gold" in an asset named "Bank" reads "Bank[gold]".
    std::string Text() const { return Format("{0}[{1}]", m_Asset ? m_Asset->Name() : m_Owner.ToString(), m_Name); }
};

class GetVariable final : public ValueGetter<Value>, public VariableAddress {
public:
    static void Describe(TypeBuilder<GetVariable>& type) { ListFields(type.Title("Variable")); }
    std::string String() const override { return Text(); }
    Value Get(const Args& args) const override { return Read(args); }
};

class SetVariable final : public ValueSetter<Value>, public VariableAddress {
public:
    static void Describe(TypeBuilder<SetVariable>& type) { ListFields(type.Title("Variable")); }
    std::string String() const override { return Text(); }
    // Setters can be read as well, which changing a value in place depends on: InstructionAdd
    // reads its m_To before writing it.
    Value Get(const Args& args) const override { return Read(args); }
    void Set(Value value, const Args& args) const override {
        if (NameVariables* holder = Holder(args)) holder->Set(m_Name, value);
    }
};

class EventOnVariableChange final : public Event, public VariableAddress {
public:
    static void Describe(TypeBuilder<EventOnVariableChange>& type) {
        ListFields(type.Title("On Variable Change").Category("Variables/On Variable Change"));
    }

private:
    void OnEnable() override {
        // Resolved once, with Self() as the arguments. If the owner getter would later lead to
        // another object, the event still listens to this holder until it is enabled again.
        NameVariables* holder = Holder(Self());
        if (!holder) return;
        Listen(holder->EventChange, [this](const std::string& name) {
            // The holder announces changes of all its variables through one event, so the other
            // names are dropped here.
            if (name == m_Name) Fire();
        });
    }
};

class InstructionSet final : public Instruction {
public:
    AnySetterField m_Set;
    AnyGetterField m_To;

    static void Describe(TypeBuilder<InstructionSet>& type) {
        type.Title("Set Value")
            .Category("Variables/Set Value")
            .Field("m_Set", &InstructionSet::m_Set)
            .Field("m_To", &InstructionSet::m_To);
    }
    std::string Title() const override { return Format("Set {0} = {1}", m_Set, m_To); }
    Task<> Run(Args args) override {
        m_Set.Set(m_To.Get(args), args);
        // Run is no coroutine: the value is already set when the task is returned, so there is
        // nothing left to wait for.
        return {};
    }
};

class InstructionAdd final : public Instruction {
public:
    NumberSetterField m_To;
    NumberGetterField m_Amount = 1;

    static void Describe(TypeBuilder<InstructionAdd>& type) {
        type.Title("Add to Number")
            .Category("Variables/Add to Number")
            .Field("m_To", &InstructionAdd::m_To)
            .Field("m_Amount", &InstructionAdd::m_Amount);
    }
    std::string Title() const override { return Format("Add {0} to {1}", m_Amount, m_To); }
    Task<> Run(Args args) override {
        // With the default amount, 5 becomes 6. Both reads are done before the write.
        m_To.Set(m_To.Get(args) + m_Amount.Get(args), args);
        return {};
    }
};

class GetPickLast final : public TListGetPick {
    std::string ToString() const override { return "Last"; }
    // Indexes start at 0, so a count of 5 gives 4. A count of 0 gives -1, which is no element's
    // index.
    int IndexAmong(int count, const Args&) const override { return count - 1; }
};

class GetPickRandom final : public TListGetPick {
    std::string ToString() const override { return "Random"; }
    // Draws anew on each call, so reading the same node twice may give two different elements.
    int IndexAmong(int count, const Args&) const override { return Random::Range(0, count); }
};

class GetPickIndex final : public TListGetPick {
public:
    IntegerGetterField m_Index;

    static void Describe(TypeBuilder<GetPickIndex>& type) { type.Field("m_Index", &GetPickIndex::m_Index); }
    std::string ToString() const override { return m_Index.ToString(); }
    // The index is passed on as it is, neither clamped nor wrapped to the count.
    int IndexAmong(int, const Args& args) const override { return m_Index.Get(args); }
};

class GetListElement final : public ValueGetter<Value> {
public:
    CollectorListVariable m_List;
    // Never null on a new node, as String and Get dereference it unchecked. Content must still
    // name a pick, since Describe marks the field as required.
    std::shared_ptr<TListGetPick> m_Select = New<GetPickFirst>();

    static void Describe(TypeBuilder<GetListElement>& type) {
        type.Title("List Element")
            .Field("m_List", &GetListElement::m_List)
            .Field("m_Select", &GetListElement::m_Select)
            .Required();
    }
    std::string String() const override { return Format("{0}[{1}]", m_List, *m_Select); }
    Value Get(const Args& args) const override {
        // If no list is found, the pick is not consulted and the result is a default Value.
        const ListVariables* list = m_List.Find(args);
        return list ? m_Select->Pick(*list, args) : Value();
    }
};

}  // namespace

void RegisterVariableNodes(TypeRegistry& types) {
    types.Add<LocalNameVariables, LocalListVariables, GlobalNameVariables, GlobalListVariables>();
    types.Add<GlobalNameVariablesManager>("GlobalNameVariablesManager");
    types.Add<GlobalListVariablesManager>("GlobalListVariablesManager");
    types.Add<GetVariable, SetVariable, EventOnVariableChange, InstructionSet, InstructionAdd>();
    types.Add<GetListElement, GetPickFirst, GetPickLast, GetPickRandom, GetPickIndex>();
}

}  // namespace platform
