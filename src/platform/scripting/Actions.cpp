/*
 * Runs a component's instruction list, counts the runs under way and cancels them through one
 * shared token.
 */
#include "platform/scripting/Actions.h"

#include "platform/scripting/Cancelling.h"

namespace platform {

void BaseActions::Describe(TypeBuilder<BaseActions>& type) {
    type.Base<SceneComponent>()
        .Field("m_Instructions", &BaseActions::m_Instructions)
        .Value("IsRunning", &BaseActions::IsRunning);
}

Task<> BaseActions::ExecInstructions(Args args) {
    if (!m_Token) m_Token = std::make_shared<CancelToken>();
    ++m_Runs;
    const Task<> run = m_Instructions.Run(args, {.Cancellable = m_Token, .Owner = this});
    co_await run.Finished();
    // If `run` were awaited directly, an exception passed on by it would skip this countdown.
    --m_Runs;
    co_await run;
}

void BaseActions::StopExecInstructions() {
    // Moving the token out first lets a later run get a fresh one.
    if (const std::shared_ptr<CancelToken> token = std::move(m_Token)) token->Cancel();
}

void Actions::Describe(TypeBuilder<Actions>& type) {
    type.Operation("Run", [](Actions& actions) { actions.Run(); }).Operation("Cancel", &Actions::Cancel);
}

}  // namespace platform
