/*
 * Ties a coroutine's frame to a `State` that its handles share. The frame starts suspended and
 * `Start` resumes it, once, for one owner. `IsExecuting` tells whether its body is running, since
 * a frame may be destroyed only while suspended: `Stop` destroys a waiting one at once and leaves
 * `MustStop` for a running one to meet at its next wait.
 */
#include "platform/scene/ResumableRoutine.h"

#include "platform/core/Log.h"
#include "platform/core/Pooled.h"

namespace platform {

ResumableRoutine::State::~State() {
    // The last handle takes an unfinished routine with it. `~promise_type` nulls `Frame`, so a
    // finished one is not destroyed twice.
    if (Frame) Frame.destroy();
}

void ResumableRoutine::RoutineWait::await_suspend(std::coroutine_handle<> frame) {
    Routine.IsExecuting = false;
    // The coroutine counts as suspended by now, so it may be destroyed. This awaiter lies in that
    // frame, so nothing may touch it afterwards.
    Routine.MustStop ? frame.destroy() : Wait::await_suspend(frame);
}

ResumableRoutine ResumableRoutine::promise_type::get_return_object() {
    ResumableRoutine routine;
    routine.m_State = std::allocate_shared<State>(PooledAllocator<State>());
    m_State = routine.m_State.get();
    m_State->Frame = std::coroutine_handle<promise_type>::from_promise(*this);
    return routine;
}

void ResumableRoutine::promise_type::unhandled_exception() {
    Log::Failure(m_State->Owner);
}

void ResumableRoutine::Stop() const {
    if (!HasFrame()) return;
    m_State->MustStop = true;
    if (!m_State->IsExecuting) m_State->Frame.destroy();
}

void ResumableRoutine::Start(const Object& owner) const {
    if (!HasFrame() || m_State->Owner) return;
    m_State->Owner = &owner;
    m_State->IsExecuting = true;
    m_State->Frame.resume();
}

}  // namespace platform
