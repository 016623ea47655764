/*
 * Answers the time queries from one shared `Clock` and moves that clock on. `BeginFrame` adds the
 * frame's length to game time; `BeginFixedStep` then uses that time up in steps of 0.02 s and
 * returns false when no whole step is left.
 */
#include "platform/scene/Time.h"

#include "platform/core/Math.h"
#include "platform/core/Service.h"

namespace platform {
namespace {

constexpr double kFixedStepExact = 0.02;
// After a stall the game slows down rather than catch up with ever more fixed steps.
constexpr double kLongestFrame = 1.0 / 3;
constexpr float kLargestScale = 100;

}  // namespace

float Time::Now() {
    return static_cast<float>(Service<Clock>().Now());
}

float Time::Delta() {
    return InFixedStep() ? kFixedStep : static_cast<float>(Service<Clock>().GameDelta);
}

float Time::SinceSceneLoad() {
    const Clock& clock = Service<Clock>();
    return static_cast<float>(Max(clock.Now() - clock.SceneLoadTime, 0));
}

float Time::Real() {
    return static_cast<float>(Service<Clock>().RealTime);
}

float Time::RealDelta() {
    // At scale 0.5 a step of 0.02 game seconds spans 0.04 real ones. A scale of 0 must not reach
    // the division.
    return InFixedStep() && Scale() > 0 ? kFixedStep / Scale() : static_cast<float>(Service<Clock>().RealDelta);
}

float Time::Scale() {
    return Service<Clock>().Scale;
}

void Time::SetScale(float scale) {
    // NaN fails both comparisons and so gives 0, like negative or infinite input; 250 becomes 100.
    Service<Clock>().Scale = scale > 0 && scale < kInfinity ? Min(scale, kLargestScale) : 0;
}

std::int64_t Time::FrameCount() {
    return Service<Clock>().Frame;
}

bool Time::InFixedStep() {
    return Service<Clock>().InFixedStep;
}

void Clock::BeginFrame(double realSeconds) {
    ++Frame;
    RealDelta = realSeconds;
    RealTime += RealDelta;
    GameDelta = Min(realSeconds, kLongestFrame) * Scale;
    GameTime += GameDelta;
}

bool Clock::BeginFixedStep() {
    // With 0.05 s of game time, the steps ending at 0.02 and 0.04 run, and 0.06 waits.
    InFixedStep = FixedTime() + kFixedStepExact <= GameTime + kClockTolerance;
    if (InFixedStep) ++FixedSteps;
    return InFixedStep;
}

double Clock::FixedTime() const {
    return static_cast<double>(FixedSteps) * kFixedStepExact;
}

}  // namespace platform
