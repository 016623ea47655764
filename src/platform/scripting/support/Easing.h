#pragma once

namespace platform {

/// How a change speeds up and slows down. The back easings overshoot their ends.
enum class Easing {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuintIn,
    QuintOut,
    ExpoIn,
    ExpoOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
};

/// Shapes a progress in 0..1; the ends stay exactly 0 and 1.
float Ease(Easing easing, float progress);

}  // namespace platform
