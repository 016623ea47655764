/*
 * Runs the trigger's instructions for calling code, one execution at a time.
 */
#include "statemachine/runtime/StateMachineTrigger.h"

namespace statemachine {

Task<> StateMachineTrigger::Execute(Args args) {
    if (m_IsExecuting) co_return;
    m_IsExecuting = true;
    EventBeforeExecute.Raise(args);

    const Task<> run = ExecInstructions(args);
    co_await run.Finished();
    if (run.HasFailed()) Log::Failure(this, run.TakeFailure());

    // Cleared before the event, so that a listener may execute the trigger again.
    m_IsExecuting = false;
    EventAfterExecute.Raise();
}

Task<> StateMachineTrigger::Execute(Ref<SceneObject> target) {
    // Tested here as well, so that a call during an execution does not change the target in
    // `m_Args`.
    if (m_IsExecuting) return {};
    m_Args.ChangeTarget(target);
    return Execute(m_Args);
}

void StateMachineTrigger::OnCreate() {
    m_Args = Owner();
    Trigger::OnCreate();
}

}  // namespace statemachine
