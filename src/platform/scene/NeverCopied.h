#pragma once

namespace platform {

/// Annotates a component class that code adds for its own use while the game runs. `Instantiate` leaves it out.
struct NeverCopied {};

}  // namespace platform
