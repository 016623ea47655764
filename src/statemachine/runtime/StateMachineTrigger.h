#pragma once

#include "platform/scripting/Trigger.h"
#include "statemachine/Module.h"

namespace statemachine {

/// A trigger for code to execute, whose listeners get the arguments. Its members stand beside those of the same names
/// in `Trigger`, which its event still uses.
class StateMachineTrigger final : public Trigger {
public:
    Signal<const Args&> EventBeforeExecute;
    Signal<> EventAfterExecute;

    /// Runs the creation step again, as for a new event.
    void Init() { OnCreate(); }

    /// Does nothing while executing. A failure is logged, and the execution ends as usual.
    Task<> Execute(Args args);
    Task<> Execute(Ref<SceneObject> target = {});
    bool IsExecuting() const { return m_IsExecuting; }

private:
    void OnCreate() override;

    Args m_Args;
    bool m_IsExecuting = false;
};

}  // namespace statemachine
