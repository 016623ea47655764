/*
 * Starts, aborts and lets go of the run of an instruction list, with a new cancel token for each
 * start.
 */
#include "behavior/IValue.h"

namespace behavior {

void ValueWithTask::Start(const RunInstructionsList& list, const Args& args, std::string runName) {
    m_Token = std::make_shared<CancelToken>();
    m_Task = list.Run(args, {.Name = std::move(runName), .Cancellable = m_Token});
}

// Keeps the token, so `IsCancelled` stays true until `Restart` or another `Start`.
void ValueWithTask::Abort() {
    m_Task = {};
    if (m_Token) m_Token->Cancel();
}

void ValueWithTask::Restart() {
    m_Task = {};
    m_Token.reset();
}

}  // namespace behavior
