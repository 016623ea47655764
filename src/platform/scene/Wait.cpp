/*
 * Queues suspended coroutines by the moment they wait for and resumes them in batches. Each resume
 * method first moves the due waits to `m_Collected` and only then resumes them, so a coroutine
 * that waits again at once joins its own queue, not the batch in progress.
 */
#include "platform/scene/Wait.h"

#include "platform/core/Service.h"
#include "platform/scene/Time.h"

namespace platform {

void Wait::await_suspend(std::coroutine_handle<> frame) {
    Frame = frame;
    Service<Scheduler>().Add(*this);
}

Task<> Delay(int milliseconds) {
    co_await WaitRealSeconds(milliseconds / 1000.0);
}

void Scheduler::Add(Wait& wait) {
    const Clock& clock = Service<Clock>();
    wait.StartFrame = clock.Frame;
    switch (wait.Moment) {
        case Wait::Until::NextFrame: return m_NextFrame.PushBack(wait);
        // Inside a fixed step this is the step's time: 0.1 s begun in the step at 1.00 is due at
        // 1.10, even if the frame's game time is 1.015.
        case Wait::Until::GameTime: return AddTimer(m_GameTimers, wait, clock.Now());
        case Wait::Until::RealTime: return AddTimer(m_RealTimers, wait, clock.RealTime);
        case Wait::Until::PhysicsStep: return m_PhysicsStep.PushBack(wait);
        case Wait::Until::EndOfFrame: return m_EndOfFrame.PushBack(wait);
    }
}

void Scheduler::ResumeAfterPhysicsStep() {
    CollectAll(m_PhysicsStep);
    ResumeCollected();
}

void Scheduler::ResumeAfterFrameHooks() {
    const Clock& clock = Service<Clock>();
    // These waits keep their deadline of 0, so the start frame alone decides.
    CollectDue(m_NextFrame, 0);
    CollectDue(m_GameTimers, clock.GameTime);
    CollectDue(m_RealTimers, clock.RealTime);
    ResumeCollected();
}

void Scheduler::ResumeAtEndOfFrame() {
    CollectAll(m_EndOfFrame);
    ResumeCollected();
}

void Scheduler::AddTimer(Queue& timers, Wait& wait, double now) {
    wait.Deadline = wait.Seconds > 0 ? now + wait.Seconds : now;
    // The search runs from the back, so a timer later than the rest is placed at once.
    Wait* previous = timers.Back();
    // Timers for one moment go off in the order in which they were set, however their sums were rounded.
    while (previous && previous->Deadline > wait.Deadline + kClockTolerance) previous = timers.Before(*previous);
    timers.InsertAfter(previous, wait);
}

void Scheduler::CollectDue(Queue& queue, double now) {
    const std::int64_t frame = Time::FrameCount();
    for (Wait* wait = queue.Front(); wait && wait->Deadline <= now + kClockTolerance;) {
        // The successor is fetched first, because `PushBack` relinks the wait into another queue.
        Wait& due = *std::exchange(wait, queue.After(*wait));
        // A wait begun in this frame stays queued even when due.
        if (due.StartFrame < frame) m_Collected.PushBack(due);
    }
}

void Scheduler::CollectAll(Queue& queue) {
    while (Wait* wait = queue.Front()) m_Collected.PushBack(*wait);
}

void Scheduler::ResumeCollected() {
    // A routine that is stopped meanwhile takes its wait out of the queue.
    while (Wait* wait = m_Collected.PopFront()) wait->Frame.resume();
}

}  // namespace platform
