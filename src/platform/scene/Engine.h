#pragma once

#include "platform/scene/Application.h"

namespace platform {

/// The moments of a frame at which the platform's own systems work, in order.
enum class LoopPhase {
    Input,        // devices take in what has been queued
    Pointer,      // the UI hands out pointer events; then the pending start hooks run
    Simulate,     // in each fixed step, after the components' hooks and before the routines
    Interpolate,  // after the fixed steps, before the frame hooks
    Animate,      // after routines and tasks, before the after-frame hooks
    Present,      // after destruction: layout, visibility, sound
    Draw,
};

/// The main loop. One engine exists at a time; everything that the game makes ends with it.
class Engine {
public:
    /// Runs the registration hooks and the before-first-scene hooks of the type registry. `prepare` runs ahead of
    /// them, to put documents or services in place that they should find.
    explicit Engine(EngineOptions options, const std::function<void()>& prepare = {});
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs one frame that took `realSeconds`.
    void Step(double realSeconds);

    static Signal<>& At(LoopPhase phase);

private:
    static void ShutDown();
};

}  // namespace platform
