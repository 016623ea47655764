#pragma once

namespace platform {

/// Which clock something goes by: game time follows the time scale, unscaled time does not.
enum class TimeMode { GameTime, UnscaledTime };

/// Seconds since the engine started.
double TimeOf(TimeMode mode);
/// The length of the current frame, or inside a fixed step of that step.
float DeltaTimeOf(TimeMode mode);

}  // namespace platform
