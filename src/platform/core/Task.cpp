#include "platform/core/Task.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

LinkedList<detail::Continuation> g_UnfinishedFrames;

// A waiter that finishes resumes its own waiters in turn. Beyond this depth they are handed back to the level above,
// so that a chain of any length ends on a stack of bounded size.
constexpr int kDeepestResumption = 200;
int g_ResumptionDepth = 0;
LinkedList<detail::Continuation> g_HandedBack;

void ResumeAll(LinkedList<detail::Continuation>& waiters) {
    while (detail::Continuation* waiter = waiters.PopFront()) waiter->Frame.resume();
}

Task<> ReportFinish(Task<> task, std::size_t index, TaskSource<std::size_t> first) {
    co_await task.Finished();
    first.Complete(index);
}

}  // namespace

namespace detail {

TaskState::~TaskState() {
    if (Failure && !FailureWasSeen) Log::Failure(Source.Get(), Failure);
}

void TaskState::Finish() {
    const TaskHandle keepAlive(this);
    IsDone = true;
    if (g_ResumptionDepth == kDeepestResumption) {
        while (Continuation* waiter = Waiters.Front()) g_HandedBack.PushBack(*waiter);
        return;
    }
    ++g_ResumptionDepth;
    ResumeAll(Waiters);
    ResumeAll(g_HandedBack);
    --g_ResumptionDepth;
}

void TaskState::Rethrow() {
    FailureWasSeen = true;
    std::rethrow_exception(Failure);
}

void TaskHandle::Release() {
    if (--m_State->Handles == 0) delete m_State;
}

PromiseBase::PromiseBase(TaskState* state, const Object* self) : m_State(state) {
    g_UnfinishedFrames.PushBack(*this);
    if (!self) return;
    m_State->Source = self;
    m_KeepAlive = self->weak_from_this().lock();
}

void PromiseBase::Finish() {
    // The frame goes first, so that waiters find its parameters released. This object is part of it.
    const std::shared_ptr<const Object> source = std::move(m_KeepAlive);
    const TaskHandle state = m_State;
    Frame.destroy();
    state->Finish();
}

}  // namespace detail

std::exception_ptr Task<void>::TakeFailure() const {
    if (!HasFailed()) return nullptr;
    m_State->FailureWasSeen = true;
    return m_State->Failure;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await task.Finished();
    for (const Task<>& task : tasks) co_await task;
}

Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks) {
    const TaskSource<std::size_t> first;
    for (std::size_t i = 0; i < tasks.size() && !first.IsDone(); ++i) ReportFinish(tasks[i], i, first);
    return first.GetTask();
}

void AbandonAllTasks() {
    while (detail::Continuation* unfinished = g_UnfinishedFrames.PopFront()) unfinished->Frame.destroy();
}

}  // namespace platform
