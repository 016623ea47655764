#pragma once

#include <memory>

#include "platform/host/HostError.h"
#include "platform/host/Picture.h"

struct SDL_WindowEvent;

namespace platform {

/// Shows the running engine's scene at the size of its `Screen`, and tells the engine what the player does.
/// One exists at a time.
class Window {
public:
    enum class Mode {
        OnScreen,
        Offscreen,  ///< Draws without any display, for screenshots.
    };

    /// Throws a `HostError`.
    explicit Window(Mode mode);
    ~Window();

    /// Whether the game takes the player's input, or leaves it out while a recording stands in for the player.
    enum class PlayerInput { Taken, LeftOut };

    /// Feeds the input devices, and reports the size, the focus and a request to close. With the player's input left
    /// out it reports the size and a request to close alone: a change of focus would let go of the recording's keys.
    void PumpEvents(PlayerInput input = PlayerInput::Taken);
    /// Draws the scene as it is now and shows it.
    void Present();
    /// Draws the scene as it is now and reads it back.
    Picture Capture();
    /// Of the display that the window is on, in Hz.
    int RefreshRate() const;

private:
    struct Video;
    struct Drawing;

    void Draw();
    void HandleWindowEvent(const SDL_WindowEvent& event, PlayerInput input);
    void ReportSize();
    void FollowGameSettings();

    std::unique_ptr<Video> m_Video;
    std::unique_ptr<Drawing> m_Drawing;
    float m_PixelsPerPoint = 1;
    int m_SwapInterval = -1;
};

}  // namespace platform
