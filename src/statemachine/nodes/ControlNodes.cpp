/*
 * Builds the conditions and instructions that query or command one node of a graph out of two
 * class templates, each combined with an address. The address, OnAsset or OnRunner, holds the
 * serialised fields, finds the object to talk to and picks the context. The template adds the
 * call, made through a pointer to a member function of the asset or the runner. One registered row
 * therefore differs from the next only in its data: a name, a text pattern, a member pointer and
 * the editor texts.
 */
#include "platform/core/TypeRegistry.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Instruction.h"
#include "statemachine/nodes/Registration.h"
#include "statemachine/nodes/VariableFields.h"
#include "statemachine/runtime/StateMachineRunner.h"

namespace statemachine {
namespace {

/// A node of an asset, in no particular context.
struct OnAsset {
    using Subject = StateMachineAsset;

    // With this default the getter yields the GUID of the picked node, not its name, and that
    // string is what the subject's methods receive.
    TextGetterField m_Node = New<GetNodeStateMachine>();
    Ref<StateMachineAsset> m_StateMachine;

    // Takes the builder of the finished node class, so conditions and instructions list the fields
    // of an address under the same names.
    template <class Node>
    static void ListFields(TypeBuilder<Node>& type) {
        type.Field("m_Node", &Node::m_Node).Field("m_StateMachine", &Node::m_StateMachine);
    }
    // Null when no asset is assigned, so callers test the result before they use it.
    Ref<Subject> Find(const Args&) const { return m_StateMachine; }
    static Ref<SceneObject> Context(const Args&) { return {}; }
    // Fills {0} with the node. The patterns of asset rows must not use {1}, because no second
    // value is passed here.
    std::string Text(std::string_view pattern) const { return Format(pattern, m_Node); }
};

/// A node of the graph that `m_Target` runs. The context is the Target of the arguments, whatever `m_Target` names.
struct OnRunner {
    using Subject = StateMachineRunner;

    TextGetterField m_Node = New<GetNodeStateMachine>();
    SceneObjectGetterField m_Target = Role::Target;

    template <class Node>
    static void ListFields(TypeBuilder<Node>& type) {
        type.Field("m_Node", &Node::m_Node).Field("m_Target", &Node::m_Target);
    }
    // Resolves `m_Target` anew on each call, so the same node can reach different runners as the
    // arguments change. The result can be null.
    Ref<Subject> Find(const Args& args) const { return m_Target.Get<StateMachineRunner>(args); }
    // Falls back to Self when the arguments carry no Target.
    static Ref<SceneObject> Context(const Args& args) { return args.Target ? args.Target : args.Self; }
    // Here {0} is the node and {1} the target, as in "Run {0} on {1}".
    std::string Text(std::string_view pattern) const { return Format(pattern, m_Node, m_Target); }
};

// Asks the subject a yes-or-no question about the node. The address is a base class that depends
// on a template parameter, which is why its members are reached through `this->`.
template <class Address>
class NodeCondition final : public Condition, public Address {
public:
    using Question = bool (Address::Subject::*)(const std::string&, Ref<SceneObject>) const;

    // Only the pointer to the summary is kept, so the text must outlive the condition. The string
    // literals in the rows do.
    NodeCondition(const char* summary, Question question) : m_Summary(summary), m_Question(question) {}
    static void Describe(TypeBuilder<NodeCondition>& type) { Address::ListFields(type); }

    std::string Summary() const override { return this->Text(m_Summary); }
    bool Run(const Args& args) const override {
        const auto subject = this->Find(args);
        // Without a subject the answer is false and the node getter is not evaluated, so false can
        // mean "not enabled" as well as "no asset or runner". The parentheses around the member
        // access are required, since a call binds tighter than `.*`.
        return subject && (*subject.*m_Question)(this->m_Node.Get(args), Address::Context(args));
    }

private:
    const char* m_Summary;
    Question m_Question;
};

/// Never waits for the node.
template <class Address>
class NodeInstruction final : public Instruction, public Address {
public:
    using Order = void (Address::Subject::*)(const std::string&, Ref<SceneObject>);

    /// `warning` is logged when there is nobody to give the order to.
    NodeInstruction(const char* title, Order order, const char* warning = nullptr)
        : m_Title(title), m_Order(order), m_Warning(warning) {}
    static void Describe(TypeBuilder<NodeInstruction>& type) {
        type.Annotate(ParameterNote{"Node", "The node to execute from the specified State Machine"});
        // Only the runner flavour has an `m_Target` field for this note to describe.
        if constexpr (std::is_same_v<Address, OnRunner>) {
            type.Annotate(ParameterNote{"Target", "The target SceneObject that contains the State Machine Runner"});
        }
        Address::ListFields(type);
    }

    std::string Title() const override { return this->Text(m_Title); }
    // The order is given before this returns, and the task handed back carries no pending work.
    // The arguments come by value.
    Task<> Run(Args args) override {
        if (const auto subject = this->Find(args)) {
            (*subject.*m_Order)(this->m_Node.Get(args), Address::Context(args));
        } else if (m_Warning) {
            // Reached only when there is no subject and the row supplied a warning. Other rows
            // skip the order silently.
            Log::Warning(m_Warning);
        }
        return {};
    }

private:
    const char* m_Title;
    Order m_Order;
    const char* m_Warning;
};

// One C++ class serves several rows here, so the explicit name, not the class, tells the
// registered types apart. Each name must be unique.
void AddAssetNodes(TypeRegistry& types) {
    using Ask = NodeCondition<OnAsset>;
    using Tell = NodeInstruction<OnAsset>;
    using Asset = StateMachineAsset;

    types.AddRow<Ask>("ConditionStateMachineNodeEnabled", "Node {0} enabled", &Asset::IsNodeEnabled)
        .Title("State Machine Node Is Enabled")
        .Category("State Machine/Asset/Node Enabled")
        .Description("Returns true if the specified node is enabled");
    types.AddRow<Ask>("ConditionStateMachineNodeRunning", "Node {0} running", &Asset::IsNodeRunning)
        .Title("State Machine Node Is Running")
        .Category("State Machine/Asset/Node Running")
        .Description("Returns true if the specified node is running");
    types.AddRow<Tell>("InstructionStateMachineAssetDisableNode", "Disable {0}", &Asset::DisableNode)
        .Title("Disable State Machine Node")
        .Category("State Machine/Asset/Disable State Machine Node")
        .Description("Disables a node from State Machine asset");
    types.AddRow<Tell>("InstructionStateMachineAssetEnableNode", "Enable {0}", &Asset::EnableNode)
        .Title("Enable State Machine Node")
        .Category("State Machine/Asset/Enable State Machine Node")
        .Description("Enables a node from State Machine asset");
    // The single row that passes a warning. Enabling, disabling or stopping a node without an
    // asset does nothing and logs nothing.
    types
        .AddRow<Tell>("InstructionStateMachineAssetRunNode", "Run {0}", &Asset::RunNode,
                      "Run State Machine Node: State Machine is null")
        .Title("Run State Machine Node")
        .Category("State Machine/Asset/Run State Machine Node")
        .Description("Executes a node from State Machine asset");
    types.AddRow<Tell>("InstructionStateMachineAssetStopNode", "Stop {0}", &Asset::StopNode)
        .Title("Stop State Machine Node")
        .Category("State Machine/Asset/Stop State Machine Node")
        .Description("Stops a node from State Machine asset");
}

// Mirrors the asset rows with members of the runner. The naming is uneven: these conditions carry
// "Runner" in their names, but the instructions do not, while it is the asset instructions that
// carry "Asset".
void AddRunnerNodes(TypeRegistry& types) {
    using Ask = NodeCondition<OnRunner>;
    using Tell = NodeInstruction<OnRunner>;
    using Runner = StateMachineRunner;

    types.AddRow<Ask>("ConditionStateMachineRunnerNodeEnabled", "Node {0} enabled on {1}", &Runner::IsNodeEnabled)
        .Title("State Machine Runner Node Is Enabled")
        .Category("State Machine/Runner/Node Enabled")
        .Description("Returns true if the node is enabled on the specified State Machine Runner");
    types.AddRow<Ask>("ConditionStateMachineRunnerNodeRunning", "Node {0} running on {1}", &Runner::IsNodeRunning)
        .Title("State Machine Runner Node Is Running")
        .Category("State Machine/Runner/Node Running")
        .Description("Returns true if the node is running on the specified State Machine Runner");
    types.AddRow<Tell>("InstructionStateMachineDisableNode", "Disable {0} on {1}", &Runner::DisableNode)
        .Title("Disable State Machine Runner Node")
        .Category("State Machine/Runner/Disable State Machine Runner Node")
        .Description("Disables a State Machine node from an specific target runner");
    types.AddRow<Tell>("InstructionStateMachineEnableNode", "Enable {0} on {1}", &Runner::EnableNode)
        .Title("Enable State Machine Runner Node")
        .Category("State Machine/Runner/Enable State Machine Runner Node")
        .Description("Enables a State Machine node from an specific target runner");
    // Has no warning, unlike its asset counterpart, so a target without a runner is passed over
    // silently.
    types.AddRow<Tell>("InstructionStateMachineRunNode", "Run {0} on {1}", &Runner::RunNode)
        .Title("Run State Machine Runner Node")
        .Category("State Machine/Runner/Run State Machine Runner Node")
        .Description("Executes a State Machine node from an specific target runner");
    types.AddRow<Tell>("InstructionStateMachineStopNode", "Stop {0} on {1}", &Runner::StopNode)
        .Title("Stop State Machine Runner Node")
        .Category("State Machine/Runner/Stop State Machine Runner Node")
        .Description("Stops a State Machine node from an specific target runner");
}

}  // namespace

void RegisterControlNodes(TypeRegistry& types) {
    AddAssetNodes(types);
    AddRunnerNodes(types);
}

}  // namespace statemachine
