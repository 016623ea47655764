/*
 * Registers the input asset type and, at startup, hooks input into the engine's loop and focus
 * changes.
 */
#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

void ActAsPhone() {
    InputFeed& feed = Service<InputFeed>();
    feed.Hardware(Accelerometer::kLayout);
    feed.SetTouchSimulation(true);
}

void JoinLoop() {
    Engine::At(LoopPhase::Input).Subscribe([] {
        // Touches are brought up to date before the input system applies its queued events.
        Service<TouchTracker>().Update();
        Input().Update(Service<Clock>().RealTime);
    });
    Application::FocusChanged().Subscribe([](bool hasFocus) {
        // Releases may go unreported while another window has the focus, which would leave keys
        // held.
        if (!hasFocus) Service<InputFeed>().ReleaseAll();
    });
    if (Application::IsMobilePlatform()) ActAsPhone();
}

}  // namespace

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<InputActionAsset>();
    types.AtStartup(StartupStep::Registration, JoinLoop);
}

}  // namespace platform
