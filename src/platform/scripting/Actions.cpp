#include "platform/scripting/Actions.h"

namespace platform {

struct BaseActions::Token final : ICancellable {
    bool IsCancelled() const override { return IsSet; }

    bool IsSet = false;
};

void BaseActions::Describe(TypeBuilder<BaseActions>& type) {
    type.Base<SceneComponent>()
        .Field("m_Instructions", &BaseActions::m_Instructions)
        .Value("IsRunning", &BaseActions::IsRunning);
}

Task<> BaseActions::ExecInstructions(Args args) {
    if (!m_Token) m_Token = std::make_shared<Token>();
    ++m_Runs;
    const Task<> run = m_Instructions.Run(args, {.Cancellable = m_Token, .Owner = this});
    co_await run.Finished();
    --m_Runs;
    co_await run;
}

void BaseActions::StopExecInstructions() {
    if (const std::shared_ptr<Token> token = std::move(m_Token)) token->IsSet = true;
}

void Actions::Describe(TypeBuilder<Actions>& type) {
    type.Operation("Run", [](Actions& actions) { actions.Run(); }).Operation("Cancel", &Actions::Cancel);
}

}  // namespace platform
