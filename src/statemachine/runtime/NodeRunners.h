#pragma once

#include "platform/scripting/Branch.h"
#include "platform/scripting/Trigger.h"
#include "statemachine/Module.h"

// The components through which nodes do their work on a context object. They know nothing of graphs, and report through
// callbacks. They are hidden: content cannot name them, and a copy of their object is made without them.

namespace statemachine {

using ArgsCallback = std::function<void(const Args&)>;
using FailureCallback = std::function<void()>;

/// Runs one list at a time, and is enabled while it does.
class ActionsRunner final : public BaseActions {
public:
    static void Describe(TypeBuilder<ActionsRunner>& type);

    /// Does not wait. A list that is cancelled finishes too; one that fails is logged, and calls `onFailure` instead.
    void Run(const InstructionList& instructionList, Args args, ArgsCallback onFinish, FailureCallback onFailure = {});
    Task<> Run(Args args = {}, ArgsCallback onFinish = {}, FailureCallback onFailure = {});
    void Invoke(Ref<SceneObject> self = {}) override { Run(Args(self ? self : Owner(), Owner())); }
    void Cancel();
};

/// Evaluates one branch at a time, and is enabled while it does.
class BranchRunner final : public SceneComponent, public ICancellable {
public:
    using ResultCallback = std::function<void(bool)>;

    static void Describe(TypeBuilder<BranchRunner>& type);

    /// Does not wait. A failure is logged, and calls `onFailure` instead of `onFinish`.
    void Run(std::shared_ptr<Branch> branch, Args args, ResultCallback onFinish, FailureCallback onFailure = {});
    /// Does nothing while another evaluation is under way.
    Task<> Evaluate(Args args, Ref<ICancellable> cancellable, ResultCallback onFinish, FailureCallback onFailure = {});
    /// Only marks the runner: the evaluation goes on to its end.
    void Cancel() { m_IsStopped = true; }

    bool IsRunning() const { return m_IsRunning; }
    bool IsStopped() const { return m_IsStopped; }
    bool IsCancelled() const override;

private:
    void OnDisable() override { m_IsStopped = true; }

    std::shared_ptr<Branch> m_Branch;
    Ref<ICancellable> m_Cancellable;
    bool m_IsRunning = false;
    bool m_IsStopped = false;
};

/// A trigger without instructions, which passes its executions on.
class TriggerRunner final : public Trigger {
public:
    static void Describe(TypeBuilder<TriggerRunner>& type);

    /// Replaces the previous setup, and activates the object. Both callbacks get `args`, not those of the execution.
    void Setup(std::shared_ptr<Event> triggerEvent, const Args& args, ArgsCallback run, ArgsCallback stopped);

private:
    SubscriptionId m_RunRelay{};
    SubscriptionId m_StoppedRelay{};
};

}  // namespace statemachine
