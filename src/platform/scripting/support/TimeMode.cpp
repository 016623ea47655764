/*
 * Picks the clock and the step length that go with a time mode.
 */
#include "platform/scripting/support/TimeMode.h"

#include "platform/core/Service.h"
#include "platform/scene/Time.h"

namespace platform {

double TimeOf(TimeMode mode) {
    const Clock& clock = Service<Clock>();
    return mode == TimeMode::GameTime ? clock.Now() : clock.RealTime;
}

float DeltaTimeOf(TimeMode mode) {
    if (mode == TimeMode::GameTime) return Time::Delta();
    // Dividing takes the scale out again: a step of 0.02 at scale 0.5 gives 0.04.
    return Time::InFixedStep() && Time::Scale() > 0 ? Time::Delta() / Time::Scale() : Time::RealDelta();
}

}  // namespace platform
