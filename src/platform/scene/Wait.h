#pragma once

#include <cstdint>

#include "platform/core/Task.h"

namespace platform {

/// A pause that a task or a routine awaits. Every wait really yields, even one of no length.
struct Wait : detail::Continuation {
    enum class Until { NextFrame, GameTime, RealTime, PhysicsStep, EndOfFrame };

    explicit Wait(Until moment, double seconds = 0) : Moment(moment), Seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> frame);
    void await_resume() const {}

    Until Moment;
    double Seconds;
    double Deadline = 0;
    std::int64_t StartFrame = 0;
};

/// Resumes after the next frame's frame hooks.
inline Wait NextFrame() {
    return Wait(Wait::Until::NextFrame);
}
/// Resumes in the first later frame by which that much game time has passed.
inline Wait WaitSeconds(double seconds) {
    return Wait(Wait::Until::GameTime, seconds);
}
inline Wait WaitRealSeconds(double seconds) {
    return Wait(Wait::Until::RealTime, seconds);
}
/// Resumes after the next simulation and its contacts.
inline Wait NextPhysicsStep() {
    return Wait(Wait::Until::PhysicsStep);
}
/// Resumes after the after-frame hooks.
inline Wait EndOfFrame() {
    return Wait(Wait::Until::EndOfFrame);
}

/// A task that finishes after that much real time.
Task<> Delay(int milliseconds);

/// Holds the waiting coroutines and resumes them when the loop says so. Timers cost nothing until they are due.
class Scheduler {
public:
    void Add(Wait& wait);

    void ResumeAfterPhysicsStep();
    void ResumeAfterFrameHooks();
    void ResumeAtEndOfFrame();

private:
    using Queue = LinkedList<Wait>;

    static void AddTimer(Queue& timers, Wait& wait, double now);
    void CollectDue(Queue& queue, double now);
    void CollectAll(Queue& queue);
    void ResumeCollected();

    Queue m_NextFrame;
    Queue m_GameTimers;  // by deadline
    Queue m_RealTimers;  // by deadline
    Queue m_PhysicsStep;
    Queue m_EndOfFrame;
    Queue m_Collected;
};

}  // namespace platform
