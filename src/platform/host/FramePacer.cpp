#include "platform/host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {

double FramePacer::WaitForNextFrame(double framesPerSecond) {
    using Seconds = std::chrono::duration<double>;
    // Counted from when the last frame was due, so that oversleeping does not add up; time lost is not made up for.
    m_Due = std::max(m_Due + std::chrono::duration_cast<Clock::duration>(Seconds(1 / framesPerSecond)), Clock::now());
    std::this_thread::sleep_until(m_Due);
    const Clock::time_point now = Clock::now();
    return Seconds(now - std::exchange(m_Began, now)).count();
}

}  // namespace platform
