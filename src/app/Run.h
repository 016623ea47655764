#pragma once

#include "app/Options.h"

namespace app {

/// Plays a scene until the time is up or the game quits.
ExitStatus Run(const Options& options);

}  // namespace app
