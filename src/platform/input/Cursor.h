#pragma once

namespace platform {

enum class CursorLockMode {
    None,
    Locked,    ///< Hidden and held in place, so that the mouse only reports movement.
    Confined,  ///< Kept inside the window.
};

/// What the game wants of the mouse cursor; the window follows `Service<Cursor>()`.
struct Cursor {
    CursorLockMode LockMode = CursorLockMode::None;
};

}  // namespace platform
