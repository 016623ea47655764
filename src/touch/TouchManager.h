#pragma once

#include "platform/input/TouchTracker.h"
#include "platform/scripting/support/AutoSingleton.h"
#include "touch/Module.h"

namespace touch {

class TouchControl;

/// Hands every touch of a frame to every enabled control, in the order in which they were enabled.
class TouchManager final : public AutoSingleton<TouchManager> {
public:
    Signal<const Touch&> EventTouchBegin;
    Signal<const Touch&> EventTouchMove;  ///< A resting finger too.
    Signal<const Touch&> EventTouchEnd;   ///< A canceled finger too.

    static void Register(TouchControl& control);
    static void Unregister(TouchControl& control);

    /// Ahead of the controls and of whatever reads them, so that a finger counts in the frame in which it moves.
    int ExecutionOrder() const override { return -100; }

private:
    void OnFrame() override;
};

}  // namespace touch
