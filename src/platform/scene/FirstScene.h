#pragma once

namespace platform {

/// The scene with which the game begins, unless the command line names another.
inline constexpr const char* kFirstScene = "level";

}  // namespace platform
