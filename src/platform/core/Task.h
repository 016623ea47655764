#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/LinkedList.h"
#include "platform/core/Pooled.h"
#include "platform/core/Ref.h"

namespace platform {

template <class T = void>
class Task;

namespace detail {

/// A suspended coroutine in the queue of whatever it waits for.
struct Continuation : Link {
    std::coroutine_handle<> Frame;
};

/// The outcome of a task, shared by its handles and by whoever produces it.
struct TaskState : Pooled {
    /// Logs a failure that nobody looked at.
    virtual ~TaskState();
    /// Marks the task finished and resumes its waiters, in order.
    void Finish();
    void Rethrow();

    int Handles = 0;
    bool IsDone = false;
    bool FailureWasSeen = false;
    std::exception_ptr Failure;
    Ref<const Object> Source;
    LinkedList<Continuation> Waiters;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<T> Value;
};
template <>
struct TaskStateOf<void> : TaskState {};

/// A counted pointer to a `TaskState`.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(TaskState* state) : m_State(state) {
        if (m_State) ++m_State->Handles;
    }
    TaskHandle(const TaskHandle& other) : TaskHandle(other.m_State) {}
    TaskHandle& operator=(TaskHandle other) {
        std::swap(m_State, other.m_State);
        return *this;
    }
    ~TaskHandle() {
        if (m_State) Release();
    }

    explicit operator bool() const { return m_State; }
    TaskState* operator->() const { return m_State; }
    template <class T>
    std::optional<T>& Value() const {
        return static_cast<TaskStateOf<T>*>(m_State)->Value;
    }

private:
    void Release();

    TaskState* m_State = nullptr;
};

/// Resumes when the task has finished, whatever its outcome.
struct FinishAwaiter : Continuation {
    explicit FinishAwaiter(const TaskHandle& state) : State(state) {}

    bool await_ready() const { return !State || State->IsDone; }
    void await_suspend(std::coroutine_handle<> frame) {
        Frame = frame;
        State->Waiters.PushBack(*this);
    }
    void await_resume() const {}

    TaskHandle State;
};

template <class T>
struct ResultAwaiter : FinishAwaiter {
    using FinishAwaiter::FinishAwaiter;

    T await_resume() const {
        if (State && State->Failure) State->Rethrow();
        if constexpr (!std::is_void_v<T>) return *State.template Value<T>();
    }
};

class PromiseBase : public Pooled, public Continuation {
public:
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
            frame.promise().Finish();
        }
    };

    std::suspend_never initial_suspend() { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { m_State->Failure = std::current_exception(); }

protected:
    /// `self` is the object of a member coroutine.
    PromiseBase(TaskState* state, const Object* self);

    TaskHandle m_State;

private:
    void Finish();

    std::shared_ptr<const Object> m_KeepAlive;
};

template <class T>
struct ReturningPromise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { m_State.template Value<T>() = std::move(value); }
};
template <>
struct ReturningPromise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

template <class T>
class Promise : public ReturningPromise<T> {
public:
    Promise() : ReturningPromise<T>(new TaskStateOf<T>, nullptr) {}
    template <class First, class... Rest>
    Promise(First& first, Rest&...) : ReturningPromise<T>(new TaskStateOf<T>, AsObject(first)) {}

    Task<T> get_return_object() {
        this->Frame = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(this->m_State);
    }

private:
    template <class First>
    static const Object* AsObject(First& first) {
        if constexpr (std::is_convertible_v<First*, const Object*>) return &first;
        return nullptr;
    }
};

}  // namespace detail

/// Work that may span frames. A coroutine that returns a `Task` runs at once, up to its first real wait, and goes on
/// whether or not anyone keeps the handle. When it is a member of an `Object` that a `shared_ptr` owns (a node, a
/// component), it keeps that object's memory alive too. It takes its parameters by value.
///
/// Awaiting a task gives its result or rethrows its failure; a failure that nobody looks at is logged.
/// `Task<>{}` is a task that has already succeeded, and costs nothing.
template <>
class Task<void> {
public:
    using promise_type = detail::Promise<void>;

    Task() = default;
    explicit Task(const detail::TaskHandle& state) : m_State(state) {}

    bool IsDone() const { return !m_State || m_State->IsDone; }
    bool HasFailed() const { return m_State && m_State->IsDone && m_State->Failure; }
    /// The failure, if any, which from now on counts as seen.
    std::exception_ptr TakeFailure() const;

    detail::ResultAwaiter<void> operator co_await() const { return detail::ResultAwaiter<void>(m_State); }
    /// Awaits the end of the task without looking at its outcome.
    detail::FinishAwaiter Finished() const { return detail::FinishAwaiter(m_State); }

protected:
    detail::TaskHandle m_State;
};

template <class T>
class Task : public Task<void> {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(const detail::TaskHandle& state) : Task<void>(state) {}
    static Task FromResult(T value) { co_return std::move(value); }

    /// The result of a finished task; rethrows its failure.
    T Result() const {
        if (!IsDone()) throw std::logic_error("read the result of a task that has not finished");
        return detail::ResultAwaiter<T>(m_State).await_resume();
    }

    detail::ResultAwaiter<T> operator co_await() const { return detail::ResultAwaiter<T>(m_State); }
};

/// A task that is finished by hand, typically from a callback. Copies share the task; the first outcome counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(m_State); }
    bool IsDone() const { return m_State->IsDone; }

    template <class... Result>
    void Complete(Result&&... result) const {
        if (IsDone()) return;
        if constexpr (!std::is_void_v<T>) m_State.template Value<T>().emplace(std::forward<Result>(result)...);
        m_State->Finish();
    }

    void Fail(std::exception_ptr failure) const {
        if (IsDone()) return;
        m_State->Failure = std::move(failure);
        m_State->Finish();
    }

private:
    detail::TaskHandle m_State{new detail::TaskStateOf<T>};
};

/// Finishes when all have, and then fails with the first failure in the list, if any.
Task<> WhenAll(std::vector<Task<>> tasks);
/// The index of the first task to finish, whatever its outcome.
Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks);

/// Frees every coroutine that is still waiting; none of them resumes. The engine calls this as it shuts down.
void AbandonAllTasks();

}  // namespace platform
