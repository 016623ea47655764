#pragma once

#include "platform/scene/Wait.h"
#include "platform/scripting/Args.h"

namespace platform {

/// The usual way to cancel a run. Once set it stays set.
class CancelToken final : public ICancellable {
public:
    bool IsCancelled() const override { return m_IsSet; }
    void Cancel();

private:
    bool m_IsSet = false;
};

/// A timer that is cut short, in a later frame than the one it began in, when its run is cancelled.
struct Sleep : Link {
    Sleep(Wait timer, const Args& args) : Timer(timer), Run(args) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> frame);
    void await_resume() const {}

    Wait Timer;
    const Args& Run;
};

/// Polls for the runs that sleep, so that they cost nothing in a quiet frame: a run can only have been cancelled if a
/// token was set or an object destroyed, and only then are they asked.
class SleepWatch {
public:
    void Add(Sleep& sleep);
    void AskNextTime() { m_MustAsk = true; }
    /// For when a run depends on something that, unlike a `CancelToken`, changes its answer without telling.
    void AskEveryFrame() { m_AsksEveryFrame = true; }

private:
    Task<> Watch();
    void WakeCancelled();

    LinkedList<Sleep> m_Sleeping;
    Task<> m_Watching;
    std::int64_t m_RetiredObjects = 0;  // when the runs were last asked
    bool m_MustAsk = false;
    bool m_AsksEveryFrame = false;
};

}  // namespace platform
