#pragma once

#include "behavior/Module.h"
#include "platform/scripting/Cancelling.h"
#include "platform/scripting/Instruction.h"

namespace behavior {

/// What one node remembers for one processor, beyond its status.
class IValue {
public:
    virtual ~IValue() = default;
    /// Goes back to the first state, in place.
    virtual void Restart() = 0;
};

/// The part of a utility board's values that holds a candidate's latest score.
struct IValueWithScore {
    float Score = 0;
};

/// The value of a node that starts an instruction list and looks in on it in later iterations.
class ValueWithTask : public IValue {
public:
    void Start(const RunInstructionsList& list, const Args& args, std::string runName);
    /// False once the list has ended, whether it completed, failed or was cancelled.
    bool IsRunning() const { return !m_Task.IsDone(); }
    bool IsCancelled() const { return m_Token && m_Token->IsCancelled(); }
    void Abort();
    /// Lets go of the run. One that was aborted stays cancelled, though it may only notice later.
    void Restart() override;

private:
    Task<> m_Task;
    std::shared_ptr<CancelToken> m_Token;  // shared with the run, which may outlive this value
};

}  // namespace behavior
