#pragma once

#include "platform/scripting/Instruction.h"

namespace platform {

class CancelToken;

/// A component that owns a list of instructions. Disabling or destroying it cancels the runs that are under way.
class BaseActions : public SceneComponent {
public:
    using Family = BaseActions;

    InstructionList m_Instructions;

    static void Describe(TypeBuilder<BaseActions>& type);

    /// True while a run is under way; one that was cancelled counts until it has ended.
    bool IsRunning() const { return m_Runs > 0; }
    /// Starts the list for `self`, by default the component's own object, and does not wait for it.
    virtual void Invoke(Ref<SceneObject> self = {}) = 0;

protected:
    /// By the time that the task finishes, the run no longer counts for `IsRunning`.
    Task<> ExecInstructions(Args args);
    void StopExecInstructions();

    void OnDisable() override { StopExecInstructions(); }
    void OnDestroy() override { StopExecInstructions(); }

private:
    std::shared_ptr<CancelToken> m_Token;  // shared by all runs since the last stop
    int m_Runs = 0;
};

/// A list that scripts, buttons and code run on request. Runs may overlap.
class Actions final : public BaseActions {
public:
    static void Describe(TypeBuilder<Actions>& type);

    Task<> Run(Args args) { return ExecInstructions(std::move(args)); }
    /// Self and Target are the component's own object.
    Task<> Run() { return Run(Owner()); }
    void Invoke(Ref<SceneObject> self = {}) override { Run(Args(self ? self : Owner(), Owner())); }
    void Cancel() { StopExecInstructions(); }
};

}  // namespace platform
