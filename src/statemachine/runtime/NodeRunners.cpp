/*
 * Implements the components that carry out a node's work on a context object: running
 * instructions, evaluating a branch, or listening for an event. The first two enable themselves,
 * start a coroutine, and call either the finish or the failure callback at its end. The trigger
 * runner instead stays enabled after `Setup` and relays each execution.
 */
#include "statemachine/runtime/NodeRunners.h"

#include "platform/scene/NeverCopied.h"
#include "statemachine/runtime/CacheUtils.h"

namespace statemachine {
namespace {

/// Logs the failure of finished work, if any, and passes it on.
bool ReportFailure(const SceneComponent& runner, const Task<>& work, const FailureCallback& onFailure) {
    if (!work.HasFailed()) return false;
    Log::Failure(&runner, work.TakeFailure());
    ExceptionToLog::Call(onFailure);
    return true;
}

}  // namespace

void ActionsRunner::Describe(TypeBuilder<ActionsRunner>& type) {
    type.Annotate(NeverCopied{});
}

void ActionsRunner::Run(const InstructionList& instructionList, Args args, ArgsCallback onFinish,
                        FailureCallback onFailure) {
    m_Instructions = instructionList;
    SetEnabled(true);
    Run(std::move(args), std::move(onFinish), std::move(onFailure));
}

// The arguments are taken by value because the coroutine can outlive the call that started it.
Task<> ActionsRunner::Run(Args args, ArgsCallback onFinish, FailureCallback onFailure) {
    const Task<> run = ExecInstructions(args);
    co_await run.Finished();
    if (ReportFailure(*this, run, onFailure)) co_return;
    Guarded(this, [&] {
        ExceptionToLog::Call(onFinish, args);
        // A loop in the graph may just have given the runner its next list, which disabling would cancel.
        if (IsAlive() && !IsRunning()) SetEnabled(false);
    });
}

void ActionsRunner::Cancel() {
    StopExecInstructions();
    SetEnabled(false);
}

void BranchRunner::Describe(TypeBuilder<BranchRunner>& type) {
    type.Annotate(NeverCopied{});
}

void BranchRunner::Run(std::shared_ptr<Branch> branch, Args args, ResultCallback onFinish, FailureCallback onFailure) {
    m_Branch = std::move(branch);
    SetEnabled(true);
    Evaluate(std::move(args), this, std::move(onFinish), std::move(onFailure));
}

Task<> BranchRunner::Evaluate(Args args, Ref<ICancellable> cancellable, ResultCallback onFinish,
                              FailureCallback onFailure) {
    // Neither callback is called on this way out, so a caller that waits for one must check
    // `IsRunning` first, as `BranchNode` does.
    if (m_IsRunning || !m_Branch) co_return;
    m_Cancellable = cancellable;
    m_IsRunning = true;
    m_IsStopped = false;

    const Task<bool> evaluation = m_Branch->Evaluate(args);
    co_await evaluation.Finished();
    // Cleared before the callbacks, so that a loop in the graph can start this runner again from
    // `onFinish`. The check after the callback then sees the new run and leaves the component
    // enabled.
    m_IsRunning = false;
    if (ReportFailure(*this, evaluation, onFailure)) co_return;
    Guarded(this, [&] {
        ExceptionToLog::Call(onFinish, evaluation.Result());
        if (IsAlive() && !m_IsRunning) SetEnabled(false);
    });
}

bool BranchRunner::IsCancelled() const {
    // `Run` passes the runner itself as the cancellable; without the comparison with `this`, the
    // question would recurse without end.
    return m_IsStopped || (m_Cancellable && m_Cancellable != this && m_Cancellable->IsCancelled());
}

void TriggerRunner::Describe(TypeBuilder<TriggerRunner>& type) {
    type.Annotate(NeverCopied{});
}

void TriggerRunner::Setup(std::shared_ptr<Event> triggerEvent, const Args& args, ArgsCallback run,
                          ArgsCallback stopped) {
    // Disabled while the event and the relays are exchanged, and enabled again as the last step,
    // once everything is in place.
    SetEnabled(false);
    m_TriggerEvent = std::move(triggerEvent);
    m_Instructions = {};
    OnCreate();

    // Without dropping the earlier relays, a second setup would make one execution run the
    // children twice.
    EventBeforeExecute.Unsubscribe(m_RunRelay);
    EventAfterExecute.Unsubscribe(m_StoppedRelay);
    // `bind_front` stores its own copy of `args`, since the caller's may be gone when the event
    // fires.
    m_RunRelay = EventBeforeExecute.Subscribe(this, std::bind_front(std::move(run), args));
    m_StoppedRelay = EventAfterExecute.Subscribe(this, std::bind_front(std::move(stopped), args));

    Owner().SetActive(true);
    SetEnabled(true);
}

}  // namespace statemachine
