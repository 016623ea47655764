/*
 * Ends the sleep of cancelled runs early. A sleep queues its timer with the scheduler and itself
 * with `SleepWatch`, whose `Watch` task looks once a frame while anything sleeps; the coroutine is
 * resumed by whichever comes first.
 */
#include "platform/scripting/Cancelling.h"

#include "platform/core/ObjectCount.h"
#include "platform/core/Service.h"
#include "platform/scene/Time.h"

namespace platform {

void CancelToken::Cancel() {
    if (!std::exchange(m_IsSet, true)) Service<SleepWatch>().AskNextTime();
}

void Sleep::await_suspend(std::coroutine_handle<> frame) {
    Timer.await_suspend(frame);
    Service<SleepWatch>().Add(*this);
}

void SleepWatch::Add(Sleep& sleep) {
    m_Sleeping.PushBack(sleep);
    if (sleep.Run.IsCancelled()) AskNextTime();
    // `Watch` ends when nobody sleeps, so the next sleep has to start it again.
    if (m_Watching.IsDone()) m_Watching = Watch();
}

Task<> SleepWatch::Watch() {
    while (m_Sleeping.Front()) {
        co_await NextFrame();
        if (m_MustAsk || m_AsksEveryFrame || m_RetiredObjects != RetiredObjectCount()) WakeCancelled();
    }
}

void SleepWatch::WakeCancelled() {
    // Cleared before the loop, which sets it again for a cancelled sleep that began in this very
    // frame.
    m_MustAsk = false;
    m_RetiredObjects = RetiredObjectCount();

    LinkedList<Sleep> cancelled;
    for (Sleep* next = m_Sleeping.Front(); next;) {
        Sleep& sleep = *std::exchange(next, m_Sleeping.After(*next));
        if (!sleep.Run.IsCancelled()) continue;
        if (sleep.Timer.StartFrame < Time::FrameCount()) {
            cancelled.PushBack(sleep);
        } else {
            AskNextTime();
        }
    }
    // A sleep that ends takes its timer out of the scheduler.
    while (Sleep* sleep = cancelled.PopFront()) sleep->Timer.Frame.resume();
}

}  // namespace platform
