#pragma once

#include <chrono>

namespace platform {

/// Keeps a loop from running faster than a frame rate, and measures its frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    double WaitForNextFrame(double framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_Began = Clock::now();
    Clock::time_point m_Due = m_Began;
};

}  // namespace platform
