#pragma once

#include <memory>
#include <string>

namespace app {

/// The length of a frame of a headless run, and of every frame that a replay drives, in seconds.
constexpr double kFixedFrame = 1.0 / 60;

/// How a window measures its frames: by the clock on the wall, or as `kFixedFrame` each, so that a replay plays the
/// same game in a window as without one.
enum class FrameLength { Measured, Fixed };

/// What stands between a running engine and the player: a window with sound, or nothing at all.
/// Whatever fails here throws a `HostError`.
class Frontend {
public:
    virtual ~Frontend() = default;

    /// Waits until the next frame is due, takes in the player's input, and gives the frame's length in seconds.
    virtual double BeginFrame() = 0;
    /// Saves the scene as it is now, as PNG.
    virtual void SaveScreenshot(const std::string& file) = 0;
};

std::unique_ptr<Frontend> MakeHeadlessFrontend();
std::unique_ptr<Frontend> MakeWindowFrontend(FrameLength length);

}  // namespace app
