/*
 * Holds the instructions that steer the flow of a list: branching, looping, running other Actions
 * and waiting. Those without a loop return either the task of what they started or an empty one,
 * which counts as finished. Those with a loop are coroutines that await each step before they
 * begin the next, and they look at the cancellation of their own args between steps.
 */
#include "game/Registration.h"
#include "platform/core/Random.h"
#include "platform/scripting/Actions.h"
#include "platform/scripting/AssetGetters.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/variables/ListFields.h"

namespace game {
namespace {

/// The base of the instructions that start a list, and either wait for it or leave it running.
class TInstructionStartList : public Instruction {
public:
    using Family = TInstructionStartList;

    bool m_WaitToFinish = true;

    static void Describe(TypeBuilder<TInstructionStartList>& type) {
        type.Base<Instruction>().Field("m_WaitToFinish", &TInstructionStartList::m_WaitToFinish);
    }

protected:
    // The run has been started by the time it arrives here, so the choice is only whether to pass
    // its task on. If not, the caller gets an empty task and the started list goes on alone.
    Task<> WaitIfAsked(Task<> run) const { return m_WaitToFinish ? run : Task<>(); }
    const char* WaitText() const { return m_WaitToFinish ? "and wait" : ""; }
};

class InstructionIfElseContainerUpdated final : public TInstructionStartList {
public:
    std::string m_Title;
    ConditionList m_Conditions;
    InstructionList m_OnTrue;
    InstructionList m_OnFalse;

    static void Describe(TypeBuilder<InstructionIfElseContainerUpdated>& type) {
        using Node = InstructionIfElseContainerUpdated;
        type.Title("If Else Container Updated")
            .Category("Logic/If Else Container Updated")
            .Description(
                "Runs either of two Instruction Lists based on Conditions. Can also be used to check conditions within "
                "the same set of instructions")
            .Field("m_Title", &Node::m_Title)
            .Field("m_Conditions", &Node::m_Conditions)
            .Field("m_OnTrue", &Node::m_OnTrue)
            .Field("m_OnFalse", &Node::m_OnFalse);
    }
    std::string Title() const override { return m_Title.empty() ? "If / Else" : m_Title; }

    // The conditions are checked once, before either list starts, so what the chosen list changes
    // does not alter the branch.
    Task<> Run(Args args) override { return WaitIfAsked((m_Conditions.Check(args) ? m_OnTrue : m_OnFalse).Run(args)); }
};

class InstructionLoopInstructions final : public Instruction {
public:
    IntegerGetterField m_InstructionCount;
    IntegerGetterField m_LoopCount;

    static void Describe(TypeBuilder<InstructionLoopInstructions>& type) {
        using Node = InstructionLoopInstructions;
        type.Title("Loop Next Instructions")
            .Category("Variables/Loop Next Instructions")
            .Description(
                "Loop Next X instructions a Y amount of times. This will not stop them from being executed right "
                "after, which means that if you loop an instruction 4 times, it will get executed a 5th outside of the "
                "loop.")
            .Field("m_InstructionCount", &Node::m_InstructionCount)
            .Field("m_LoopCount", &Node::m_LoopCount);
    }
    std::string Title() const override {
        return Format("Loop the next {0} instructions {1} times", m_InstructionCount, m_LoopCount);
    }

    // Schedules the instructions that stand after this one in its own list. At index 2 of a list
    // of 6 it has first = 3 and following = 3; with a count of 2 and 4 passes it runs indices 3
    // and 4 four times, and then the list itself runs them a fifth time. Both numbers are read
    // once, so the looped instructions cannot change them midway.
    Task<> Run(Args args) override {
        const int passes = m_LoopCount.Get(args);
        const int count = m_InstructionCount.Get(args);
        const InstructionList list = Parent(args);
        // Not the list's running index: that is another loop's when this one was scheduled by it.
        const int first = list.IndexOf(*this) + 1;
        const int following = list.Length() - first;
        // With nothing after this one, Min below would yield -1 and the loop would schedule
        // itself.
        if (following == 0 || count <= 0) co_return;

        for (int pass = 0; pass < passes; ++pass) {
            for (int offset = 0; offset < count; ++offset) {
                if (args.IsCancelled()) co_return;
                // A count past the end of the list stays on the last instruction: with 3 following
                // and a count of 5, the offsets are 0, 1, 2, 2, 2.
                const Task<> step = list.Get(first + Min(offset, following - 1))->Schedule(args);
                co_await step;
            }
        }
    }
};

class InstructionLoopForInstruction final : public Instruction {
public:
    NumberGetterField m_count;  // read again before every pass
    InstructionList m_Instruction;
    ConditionList m_BreakCondition{New<ConditionAlwaysFalse>()};  // tested after every pass
    CheckMode m_CheckMode = CheckMode::And;

    static void Describe(TypeBuilder<InstructionLoopForInstruction>& type) {
        using Node = InstructionLoopForInstruction;
        type.Title("Loop For Instruction")
            .Category("Variables/Loop For Instruction")
            .Description("Loops instructions in one instruction")
            .Field("m_count", &Node::m_count)
            .Field("m_Instruction", &Node::m_Instruction)
            .Field("m_BreakCondition", &Node::m_BreakCondition)
            .Field("m_CheckMode", &Node::m_CheckMode);
    }
    std::string Title() const override { return Format("Loop {0} times", m_count); }

    Task<> Run(Args args) override {
        // If the count is 3 and the first pass lowers it to 1, the loop ends after that pass,
        // since 1 < 1 is false.
        for (int pass = 0; pass < Count(args); ++pass) {
            const Task<> run = m_Instruction.Run(args);
            co_await run;
            // Comes after the run, so a count of at least 1 gives one pass even if the break
            // condition already holds. After a cancellation the conditions are not checked any
            // more.
            if (args.IsCancelled() || m_BreakCondition.Check(args, m_CheckMode)) break;
        }
    }

private:
    /// An endless loop is not run at all.
    int Count(const Args& args) const {
        const double count = m_count.Get(args);
        // Infinity has no int value, so it has to be caught before ToInt.
        return count == kInfinity ? 0 : ToInt(count);
    }
};

class InstructionVariablesLoopGetIndex final : public Instruction {
public:
    CollectorListVariable m_ListVariable;
    NumberSetterField m_CurrentIndextNumber;
    SceneObjectGetterField m_Actions;

    static void Describe(TypeBuilder<InstructionVariablesLoopGetIndex>& type) {
        using Node = InstructionVariablesLoopGetIndex;
        type.Title("Loop List Get Index")
            .Category("Variables/Loop List Get Index")
            .Description(
                "Loops a Scene Object List Variables and executes an Actions component for each value,And get the "
                "current index number")
            .Field("m_ListVariable", &Node::m_ListVariable)
            .Field("m_CurrentIndextNumber", &Node::m_CurrentIndextNumber)
            .Field("m_Actions", &Node::m_Actions);
    }
    std::string Title() const override { return Format("Loop {0}", m_ListVariable); }

    /// An element that is no living object leaves the Target as it was.
    Task<> Run(Args args) override {
        // Keeps the Self of this run but starts without a Target, so a first element that is no
        // object runs with none.
        Args loopArgs(args.Self, nullptr);
        // A copy, so the Actions may change the list variable without disturbing the loop.
        const std::vector<Value> elements = m_ListVariable.Get(args);
        const Ref<Actions> actions = m_Actions.Get<Actions>(args);
        // The Actions component is tested again before each pass, as a run may have destroyed it.
        for (std::size_t index = 0; index < elements.size() && actions && !args.IsCancelled(); ++index) {
            // Set before the run, so the Actions can read it. The index starts at 0 and also
            // advances for elements that are no objects.
            m_CurrentIndextNumber.Set(index, args);
            // For a list of one object, a number and a second object, the Targets are the first,
            // the first again and the second.
            if (const auto object = elements[index].As<Ref<SceneObject>>()) loopArgs.ChangeTarget(object);
            const Task<> run = actions->Run(loopArgs);
            co_await run;
        }
    }
};

class InstructionLogicRunRandomActions final : public TInstructionStartList {
public:
    SceneObjectGetterField m_ActionsGroup;

    static void Describe(TypeBuilder<InstructionLogicRunRandomActions>& type) {
        type.Title("Run Random Actions")
            .Category("Logic/Run Random Actions")
            .Description("Executes an random Actions in a group of actions.")
            .Field("m_ActionsGroup", &InstructionLogicRunRandomActions::m_ActionsGroup);
    }
    std::string Title() const override {
        return Format("Run {0}'s random children actions {1}", m_ActionsGroup, WaitText());
    }

    Task<> Run(Args args) override {
        const Ref<SceneObject> group = m_ActionsGroup.Get(args);
        if (!group || !group->IsActiveInHierarchy()) return {};
        const std::vector<Ref<Actions>> choices = group->GetComponentsInChildren<Actions>();
        if (choices.empty()) return {};
        // The index must stay below the size: with 3 choices the call gets 0 and 3, and only 0, 1
        // and 2 are valid. The test above keeps an empty group from reaching this line.
        return WaitIfAsked(choices[Random::Range(0, static_cast<int>(choices.size()))]->Run(args));
    }
};

class InstructionLogicRunActionsArgs final : public TInstructionStartList {
public:
    SceneObjectGetterField m_Actions;  // read with the new Self and Target
    SceneObjectGetterField m_Self;
    SceneObjectGetterField m_Target;

    static void Describe(TypeBuilder<InstructionLogicRunActionsArgs>& type) {
        using Node = InstructionLogicRunActionsArgs;
        type.Title("Run Actions with Args")
            .Category("Logic/Run Actions with Args")
            .Description("Executes an Actions component object with variable Self and Target properties")
            .Field("m_Actions", &Node::m_Actions)
            .Field("m_Self", &Node::m_Self)
            .Field("m_Target", &Node::m_Target);
    }
    std::string Title() const override { return Format("Run {0} with Args {1}", m_Actions, WaitText()); }

    Task<> Run(Args args) override {
        // Self and Target are read with the args of the caller, and the Actions field only
        // afterwards with the new pair. A field set to Self therefore finds the chosen Self and
        // not the caller's.
        const Args chosen{m_Self.Get(args), m_Target.Get(args)};
        const Ref<Actions> actions = m_Actions.Get<Actions>(chosen);
        return actions ? WaitIfAsked(actions->Run(chosen)) : Task<>();
    }
};

class InstructionCommonTimeWaitAnimationClip final : public Instruction {
public:
    AnimationGetterField m_AnimClip;
    TimeMode m_Mode = TimeMode::GameTime;

    static void Describe(TypeBuilder<InstructionCommonTimeWaitAnimationClip>& type) {
        using Node = InstructionCommonTimeWaitAnimationClip;
        type.Title("Wait Seconds Animation Clip")
            .Category("Time/Wait Seconds Anim Clip")
            .Description("Waits using the duration of the clip")
            .Field("m_AnimClip", &Node::m_AnimClip)
            .Field("m_Mode", &Node::m_Mode);
    }
    std::string Title() const override { return Format("Wait using {0} duration", m_AnimClip); }

    // Waits for the clip's own length and knows nothing of how it is played: a clip of 1.5 s is
    // waited for 1.5 s even if it plays at double speed. Without a clip it ends at once.
    Task<> Run(Args args) override {
        _animationClip = m_AnimClip.Get(args);
        return _animationClip ? WaitFor(args, _animationClip->Length, m_Mode) : Task<>();
    }

private:
    Ref<AnimationClip> _animationClip;  // of the latest run
};

}  // namespace

void RegisterFlowNodes(TypeRegistry& types) {
    types.Add<InstructionIfElseContainerUpdated, InstructionCommonTimeWaitAnimationClip>();
    types.Add<InstructionLoopInstructions, InstructionLoopForInstruction, InstructionVariablesLoopGetIndex>();
    types.Add<InstructionLogicRunRandomActions, InstructionLogicRunActionsArgs>();
}

}  // namespace game
