#pragma once

namespace platform {

/// How far a button must be down to count as pressed.
inline constexpr float kButtonPressPoint = 0.5f;

/// A stick rests below the first length and is at its rim above the second.
inline constexpr float kDefaultDeadzoneMin = 0.125f;
inline constexpr float kDefaultDeadzoneMax = 0.925f;

// Seconds.
inline constexpr float kDefaultTapTime = 0.2f;
inline constexpr float kDefaultSlowTapTime = 0.5f;
inline constexpr float kDefaultMultiTapDelayTime = 0.75f;
inline constexpr float kDefaultHoldTime = 0.4f;

}  // namespace platform
