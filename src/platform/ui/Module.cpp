/*
 * Registers the UI's component types and, at startup, subscribes the UI to the frame loop's
 * pointer phase and to changes of application focus.
 */
#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ListLayout.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

void JoinLoop() {
    Engine::At(LoopPhase::Pointer).Subscribe([] {
        // Layout comes first, so that this frame's pointer raycasts test rectangles that are
        // already in place.
        Canvas::LayOutAll();
        Service<PointerDispatcher>().Update();
    });
    Application::FocusChanged().Subscribe([](bool hasFocus) {
        if (!hasFocus) Service<PointerDispatcher>().ForgetClicks();
    });
}

}  // namespace

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, RectTransform, Graphic, Image, TextLabel, Mask, Button, ListLayout>();
    types.AtStartup(StartupStep::Registration, JoinLoop);
}

}  // namespace platform
