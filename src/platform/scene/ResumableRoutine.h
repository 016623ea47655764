#pragma once

#include <memory>

#include "platform/scene/Wait.h"

namespace platform {

/// A coroutine that belongs to a component, and the handle to it. It awaits the pauses of "Wait.h", starts when it is
/// handed to `StartRoutine`, and dies when it is stopped, its object is deactivated or its component is destroyed.
///
///     ResumableRoutine Lamp::Blink() {
///         for (;;) {
///             Toggle();
///             co_await WaitSeconds(0.5f);
///         }
///     }
///     m_Blinking = StartRoutine(Blink());
class ResumableRoutine {
    struct State {
        ~State();

        std::coroutine_handle<> Frame;  // null once the routine is over
        const Object* Owner = nullptr;
        bool IsExecuting = false;
        bool MustStop = false;
    };

    struct RoutineWait : Wait {
        RoutineWait(const Wait& wait, State& routine) : Wait(wait), Routine(routine) {}
        void await_suspend(std::coroutine_handle<> frame);
        void await_resume() const { Routine.IsExecuting = true; }

        State& Routine;
    };

public:
    class promise_type : public Pooled {
    public:
        ~promise_type() { m_State->Frame = nullptr; }

        ResumableRoutine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        RoutineWait await_transform(const Wait& wait) { return RoutineWait(wait, *m_State); }
        void return_void() {}
        void unhandled_exception();

    private:
        State* m_State = nullptr;
    };

    bool IsRunning() const { return HasFrame() && m_State->Owner && !m_State->MustStop; }
    /// Harmless when nothing runs. A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    friend class SceneComponent;

    bool HasFrame() const { return m_State && m_State->Frame; }
    void Start(const Object& owner) const;

    std::shared_ptr<State> m_State;
};

}  // namespace platform
