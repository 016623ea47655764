#pragma once

#include <cstdint>

namespace platform {

/// The engine's clocks, in seconds. Inside a fixed step, game time and its delta are those of the step.
class Time {
public:
    Time() = delete;

    static constexpr float kFixedStep = 0.02f;

    /// Game time since the engine started; it follows the time scale.
    static float Now();
    static float Delta();
    /// Game time since the current scene was loaded.
    static float SinceSceneLoad();
    /// Real time since the engine started, as of this frame's beginning; the time scale does not touch it.
    static float Real();
    static float RealDelta();

    static float Scale();
    /// Takes effect with the next frame. Anything but a positive, finite scale stops game time.
    static void SetScale(float scale);

    /// 1 in the first frame.
    static std::int64_t FrameCount();
    static bool InFixedStep();
};

/// The state behind `Time`, kept in double so that long runs do not drift. Only the loop moves it.
struct Clock {
    void BeginFrame(double realSeconds);
    /// Enters the next fixed step, if one is due in this frame.
    bool BeginFixedStep();
    void EndFixedStep() { InFixedStep = false; }

    double FixedTime() const;
    double Now() const { return InFixedStep ? FixedTime() : GameTime; }

    double GameTime = 0;
    double GameDelta = 0;
    double RealTime = 0;
    double RealDelta = 0;
    double SceneLoadTime = 0;
    float Scale = 1;
    std::int64_t Frame = 0;
    std::int64_t FixedSteps = 0;
    bool InFixedStep = false;
};

/// Sums of frame lengths such as 1/60 s fall a hair short of the moment they stand for.
inline constexpr double kClockTolerance = 1e-6;

}  // namespace platform
