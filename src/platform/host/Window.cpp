#include "platform/host/Window.h"

#include <SDL.h>
#include <malloc.h>

#include "platform/host/DeviceEvents.h"
#include "platform/host/MutedStandardError.h"
#include "platform/host/Painter.h"
#include "platform/input/Cursor.h"
#include "platform/render/RenderQuality.h"
#include "platform/scene/Application.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the drivers loaded. Once one is unloaded, whatever its globals held would be reported as a leak of ours.
extern "C" int dlclose(void*) {
    return 0;
}

/// SDL loses a block of the message bus library each time that it starts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif

namespace platform {
namespace {

constexpr float kPointsPerInch = 96;

/// The software renderer takes and frees megabytes in every frame. Handing them back to the system each time
/// would cost as much again as the drawing itself.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
}

bool StartVideo() {
    const MutedStandardError muted;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // Short of a display, SDL settles for a driver that shows nothing. That counts only when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

/// SDL with its window and context. It cleans up after an `Open` that failed halfway too.
struct Window::Video {
    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;

    ~Video() {
        if (Context) SDL_GL_DeleteContext(Context);
        if (Handle) SDL_DestroyWindow(Handle);
        SDL_Quit();
    }

    void Open(Mode mode) {
        if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (!StartVideo()) {
            throw HostError("There is no display to open a window on. Run with --headless to play without one.");
        }

        AskForOpenGlEs3();
        Handle =
            SDL_CreateWindow("Dreadmire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                             Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (Handle) Context = SDL_GL_CreateContext(Handle);
        if (!Context) {
            throw HostError(Format("OpenGL ES 3 is not available ({0}). Run with --headless and without --screenshot.",
                                   SDL_GetError()));
        }
    }
};

struct Window::Drawing {
    Painter Brush;
    RenderFrame World;
    DrawList Ui;
};

Window::Window(Mode mode) : m_Video(std::make_unique<Video>()) {
    KeepFreedMemory();
    m_Video->Open(mode);
    m_Drawing = std::make_unique<Drawing>();
    if (mode == Mode::Offscreen) return;

    // The game does without whichever of these the machine lacks.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) OpenTiltSensor();
    SDL_StopTextInput();
    ReportSize();
}

Window::~Window() = default;

void Window::PumpEvents(PlayerInput input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window, input);
        if (input == PlayerInput::Taken) FeedDeviceEvent(event, Screen::Size(), m_PixelsPerPoint);
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event, PlayerInput input) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) return ReportSize();
    if (input == PlayerInput::LeftOut) return;
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocus(false);
}

void Window::ReportSize() {
    glm::ivec2 pixels, points;
    SDL_GL_GetDrawableSize(m_Video->Handle, &pixels.x, &pixels.y);
    SDL_GetWindowSize(m_Video->Handle, &points.x, &points.y);
    m_PixelsPerPoint = float(pixels.x) / float(Max(points.x, 1));
    Screen::SetSize(pixels.x, pixels.y);
    Screen::SetDpi(kPointsPerInch * m_PixelsPerPoint);
}

void Window::Present() {
    FollowGameSettings();
    Draw();
    SDL_GL_SwapWindow(m_Video->Handle);
}

Picture Window::Capture() {
    Draw();
    Picture picture{Screen::Width(), Screen::Height()};
    picture.Pixels.resize(std::size_t(picture.Width) * picture.Height * 4);
    glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Video->Handle), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::Draw() {
    BuildRenderFrame(m_Drawing->World);
    BuildDrawList(m_Drawing->Ui);
    m_Drawing->Brush.Draw(m_Drawing->World, m_Drawing->Ui, RenderTarget::OfWindow({Screen::Width(), Screen::Height()}));
}

void Window::FollowGameSettings() {
    const int interval = Max(RenderQuality::InUse().VSyncCount, 0);
    if (std::exchange(m_SwapInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);

    // Where the mouse stands in for a finger, it has to stay free.
    const CursorLockMode lock = Application::IsMobilePlatform() ? CursorLockMode::None : Service<Cursor>().LockMode;
    SDL_SetRelativeMouseMode(lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowMouseGrab(m_Video->Handle, lock == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    Screen::NeverSleeps() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace platform
