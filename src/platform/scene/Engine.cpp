/*
 * Sets up the shared services, runs each frame in a fixed order and takes everything down again.
 * The state lives in services and not in the Engine object, so the constructor first ends any that
 * are left over. Within a frame, signals for the platform's systems alternate with component hooks
 * and scheduled routines.
 */
#include "platform/scene/Engine.h"

#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ComponentLoop.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

struct LoopSignals {
    // Draw has the value 6, which makes seven signals; Draw must stay the last phase for the array
    // to fit.
    std::array<Signal<>, static_cast<int>(LoopPhase::Draw) + 1> Phases;
};

}  // namespace

Engine::Engine(EngineOptions options, const std::function<void()>& prepare) {
    EndServices();
    // The seed is read before the options are moved from.
    Random::Seed(options.Seed);
    Service<Application>().m_Options = std::move(options);
    // Made first, so that they outlive every service that uses them.
    Service<Clock>();
    Service<LoopSignals>();
    Service<Scheduler>();
    Service<ComponentLoop>();
    try {
        if (prepare) prepare();
        TypeRegistry::Get().RunStartupHooks(StartupStep::Registration);
        TypeRegistry::Get().RunStartupHooks(StartupStep::BeforeFirstScene);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws.
        ShutDown();
        throw;
    }
}

Engine::~Engine() {
    ShutDown();
}

void Engine::Step(double realSeconds) {
    Clock& clock = Service<Clock>();
    ComponentLoop& components = Service<ComponentLoop>();
    Scheduler& scheduler = Service<Scheduler>();
    Scene& scene = Service<Scene>();

    clock.BeginFrame(realSeconds);
    At(LoopPhase::Input).Raise();
    At(LoopPhase::Pointer).Raise();
    components.RunPendingStarts();

    // The clock decides how many fixed steps a frame gets.
    while (clock.BeginFixedStep()) {
        components.RunPhysicsStep();
        At(LoopPhase::Simulate).Raise();
        scheduler.ResumeAfterPhysicsStep();
        clock.EndFixedStep();
    }
    At(LoopPhase::Interpolate).Raise();

    components.RunFrame();
    scheduler.ResumeAfterFrameHooks();
    At(LoopPhase::Animate).Raise();
    components.RunAfterFrame();
    scheduler.ResumeAtEndOfFrame();

    // Doomed objects stay until the hooks and routines of the frame are done, and are gone before
    // Present.
    scene.DestroyDoomed();
    At(LoopPhase::Present).Raise();
    At(LoopPhase::Draw).Raise();
    scene.LoadIfRequested();
}

Signal<>& Engine::At(LoopPhase phase) {
    return Service<LoopSignals>().Phases[static_cast<int>(phase)];
}

void Engine::ShutDown() {
    Service<Application>().m_IsShuttingDown = true;
    // Objects go first, while the assets and services that their hooks may use still exist.
    Service<Scene>().DestroyEverything();
    Service<Assets>().DisableAll();
    AbandonAllTasks();
    EndServices();
}

}  // namespace platform
