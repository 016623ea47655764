/*
 * Makes processors and action plan goals available to visual scripts as a condition, instructions
 * and events. Simple entries are rows built from a member pointer or a lambda, while the two goal
 * instructions are classes of their own that share a base. That base checks its inputs in Run and
 * then hands over to the Apply of the derived class. RegisterProcessorScripts ties all of it to
 * the type registry.
 */
#include "behavior/Registration.h"
#include "behavior/plan/ActionPlan.h"
#include "platform/scripting/Event.h"
#include "platform/scripting/NodeTable.h"

namespace behavior {
namespace {

const Keywords kProcessorKeywords{{"Processor", "Behavior Tree", "State Machine", "Utility Board", "Action Plan"}};
const ParameterNote kTargetedProcessor{"Processor", "The targeted Processor component"};

/// Fires with the processor's object as the target. The processor is looked up only when the trigger is enabled.
class TEventProcessor final : public Event {
public:
    static void Describe(TypeBuilder<TEventProcessor>& type) {
        type.Field("m_Processor", &TEventProcessor::m_Processor);
    }

    // The pointer to member chooses the signal, so one class serves both the start and the finish
    // event.
    explicit TEventProcessor(Signal<> Processor::*moment) : m_Moment(moment) {}

private:
    void OnEnable() override {
        // If no processor is found here, nothing is listened to, and one that turns up later goes
        // unnoticed until the trigger is enabled again.
        if (const Ref<Processor> processor = m_Processor.Get<Processor>(Self())) {
            // The lambda holds its own reference to the processor found now, so a later change of
            // m_Processor does not redirect the event. The owner is asked for at the time of
            // firing.
            Listen(*processor.*m_Moment, [this, processor] { Fire(processor->Owner()); });
        }
    }

    Signal<> Processor::*m_Moment;
    SceneObjectGetterField m_Processor;
};

/// Does nothing unless it has a plan, a processor and a name.
class TInstructionActionPlanGoal : public Instruction {
public:
    static void Describe(TypeBuilder<TInstructionActionPlanGoal>& type) {
        type.Field("m_ActionPlan", &TInstructionActionPlanGoal::m_ActionPlan)
            .Field("m_Processor", &TInstructionActionPlanGoal::m_Processor)
            .Field("m_Name", &TInstructionActionPlanGoal::m_Name);
    }

    // m_Processor is not evaluated at all when there is no plan. The result is the same whether or
    // not Apply ran, so a skipped goal is not reported to the caller.
    Task<> Run(Args args) final {
        const Ref<Processor> processor = m_ActionPlan ? m_Processor.Get<Processor>(args) : nullptr;
        if (processor && !m_Name.empty()) Apply(*processor, args);
        return {};
    }

protected:
    // Called by Run only once the plan, the processor and the name are known to be there, so
    // overrides may dereference m_ActionPlan without a check.
    virtual void Apply(Processor& processor, const Args& args) const = 0;

    // In the pattern, {0} is the plan and {1} the goal: a plan "Guard" and a goal "Safe" give "Add
    // Goal to Guard = Safe".
    std::string TitleFrom(std::string_view pattern) const {
        return Format(pattern, NameOrNone(m_ActionPlan.Get()), m_Name);
    }

    Ref<ActionPlan> m_ActionPlan;
    SceneObjectGetterField m_Processor;
    NameKey m_Name;
};

// Holds the notes common to both goal instructions and returns the builder, so that each can go on
// with its own title, category and fields. As the builder's type depends on the template
// parameter, the call to Base needs the "template" keyword.
template <class GoalInstruction>
TypeBuilder<GoalInstruction>& DescribeGoal(TypeBuilder<GoalInstruction>& type, std::string planNote) {
    return type.template Base<TInstructionActionPlanGoal>()
        .Annotate(Keywords{{"Processor", "Action Plan", "Goal", "Plan"}})
        .Annotate(ParameterNote{"Action Plan", std::move(planNote)})
        .Annotate(kTargetedProcessor)
        .Annotate(ParameterNote{"Name", "Name identifier of the goal"})
        .Annotate(ParameterNote{"Weight", "The weight the goal has when calculating the plan"});
}

class InstructionActionPlanAddGoal final : public TInstructionActionPlanGoal {
public:
    static void Describe(TypeBuilder<InstructionActionPlanAddGoal>& type) {
        DescribeGoal(type, "The Action Plan asset to set the goal")
            .Title("Add Goal")
            .Category("Behavior/Action Plan/Add Goal")
            .Description("Adds a new Goal to the specified Action Plan")
            .Field("m_Weight", &InstructionActionPlanAddGoal::m_Weight);
    }

    std::string Title() const override { return TitleFrom("Add Goal to {0} = {1}"); }

private:
    void Apply(Processor& processor, const Args& args) const override {
        // The weight is read once, as the instruction runs. A getter whose number changes
        // afterwards has no effect on this goal until the instruction runs again.
        m_ActionPlan->AddGoal(Goal(m_Name, static_cast<float>(m_Weight.Get(args))), processor);
    }

    NumberGetterField m_Weight = 1;
};

class InstructionActionPlanRemoveGoal final : public TInstructionActionPlanGoal {
public:
    static void Describe(TypeBuilder<InstructionActionPlanRemoveGoal>& type) {
        DescribeGoal(type, "The Action Plan asset to remove the goal")
            .Title("Remove Goal")
            .Category("Behavior/Action Plan/Remove Goal")
            .Description("Removes an existing Goal from the specified Action Plan");
    }

    std::string Title() const override { return TitleFrom("Remove Goal from {0} = {1}"); }

private:
    // A name is enough to build the goal, as ValueActionPlanRoot::RemoveGoal looks at nothing
    // else.
    void Apply(Processor& processor, const Args&) const override { m_ActionPlan->RemoveGoal(Goal(m_Name), processor); }
};

// The title also forms the category: "On Processor Start" is filed under "Behavior/On Processor
// Start". The builder is returned so that a caller can attach notes of its own.
template <class Node>
TypeBuilder<Node> Label(TypeBuilder<Node> type, std::string_view title, std::string_view description) {
    return type.Namespace(kNamespace)
        .Title(title)
        .Category(Format("Behavior/{0}", title))
        .Description(description)
        .Annotate(kProcessorKeywords);
}

}  // namespace

void RegisterProcessorScripts(TypeRegistry& types) {
    NodeTable<Processor> processors(types, "m_Processor");
    // Only Running counts; a processor that is ready, or has ended in success or failure, yields
    // false.
    const auto isRunning = [](Processor& processor) { return processor.GetStatus() == Status::Running; };
    Label(processors.AddCondition("ConditionProcessorIsRunning", "{0} is Running", isRunning), "Is Processor Running",
          "Returns true if the Processor is in a Running state")
        .Annotate(ParameterNote{"Processor", "The reference to the Processor component"});
    Label(processors.AddInstruction("InstructionProcessorUpdate", "Update {0}", &Processor::Tick), "Processor Update",
          "Manually executes a new iteration on a Processor")
        .Annotate(kTargetedProcessor);

    Label(types.AddRow<TEventProcessor>("EventProcessorStart", &Processor::EventStart), "On Processor Start",
          "Executed when the Processor starts a new execution");
    Label(types.AddRow<TEventProcessor>("EventProcessorFinish", &Processor::EventFinish), "On Processor Finish",
          "Executed when the Processor finishes its current execution");

    // These two bring their texts and keywords along in their Describe functions, so they do not
    // pass through Label.
    AddTypes<InstructionActionPlanAddGoal, InstructionActionPlanRemoveGoal>(types);
}

}  // namespace behavior
