#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Signal.h"
#include "platform/core/Vector.h"

namespace platform {

struct EngineOptions {
    std::string ContentFolder;
    std::string DataFolder;  // the player's files; made when the first is written
    std::uint64_t Seed = 0;
    bool IsMobile = false;
};

/// The program as the game sees it.
class Application {
public:
    static const std::string& ContentFolder();
    static const std::string& DataFolder();
    static bool IsMobilePlatform();

    /// Frames a second at most; 0 or less leaves it to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static void SetFocus(bool hasFocus);
    static Signal<bool>& FocusChanged();

    /// Asks the program to stop after this frame.
    static void Quit();
    static bool WantsToQuit();
    /// True while the engine is being taken down.
    static bool IsShuttingDown();

private:
    friend class Engine;

    EngineOptions m_Options;
    int m_TargetFrameRate = 0;
    bool m_HasFocus = true;
    bool m_WantsToQuit = false;
    bool m_IsShuttingDown = false;
    Signal<bool> m_FocusChanged;
};

/// The display, in pixels from its bottom left corner. It has a size without a window too.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    static void SetSize(int width, int height);

    static float Dpi();
    static void SetDpi(float dpi);

    static bool NeverSleeps();
    static void SetNeverSleep(bool neverSleep);

private:
    int m_Width = 1280;
    int m_Height = 720;
    float m_Dpi = 96;
    bool m_NeverSleeps = false;
};

}  // namespace platform
