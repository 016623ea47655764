#include "app/Frontend.h"

#include "app/Module.h"
#include "platform/host/FramePacer.h"
#include "platform/host/Speakers.h"
#include "platform/host/Window.h"
#include "platform/scene/Engine.h"

namespace app {
namespace {

#ifdef DREADMIRE_WINDOW

void SaveOffscreenPicture(const std::string& file) {
    Window(Window::Mode::Offscreen).Capture().SaveAsPng(file);
}

class WindowFrontend final : public Frontend, public Object {
public:
    explicit WindowFrontend(FrameLength length) : m_Length(length) {
        Engine::At(LoopPhase::Draw).Subscribe(this, &WindowFrontend::Show);
    }

private:
    void Show() {
        m_Speakers.Play(Service<SoundMixer>().Voices());
        m_Window.Present();
    }

    double BeginFrame() override {
        if (m_Length == FrameLength::Fixed) return BeginFixedFrame();
        const double seconds = m_Pacer.WaitForNextFrame(FrameRateCap());
        m_Window.PumpEvents();
        return seconds;
    }

    /// For a replay: paced to the wall clock so that it can be watched, yet always `kFixedFrame` long in the game,
    /// however long it took. The recording stands in for the player, whose own input is left out.
    double BeginFixedFrame() {
        m_Pacer.WaitForNextFrame(1 / kFixedFrame);
        m_Window.PumpEvents(Window::PlayerInput::LeftOut);
        return kFixedFrame;
    }

    void SaveScreenshot(const std::string& file) override { m_Window.Capture().SaveAsPng(file); }

    /// Left to the display, the cap lies just above its rate: it holds where waiting for the display does not work,
    /// and stays out of the way where it does.
    double FrameRateCap() const {
        const int target = Application::TargetFrameRate();
        return target > 0 ? target : m_Window.RefreshRate() * 1.05;
    }

    FrameLength m_Length;
    Window m_Window{Window::Mode::OnScreen};
    Speakers m_Speakers;
    FramePacer m_Pacer;
};

std::unique_ptr<Frontend> OpenWindow(FrameLength length) {
    return std::make_unique<WindowFrontend>(length);
}

#else

void SaveOffscreenPicture(const std::string&) {
    throw HostError("this build cannot draw: leave out --screenshot");
}

std::unique_ptr<Frontend> OpenWindow(FrameLength) {
    throw HostError("this build has no window: use --headless");
}

#endif

class HeadlessFrontend final : public Frontend {
    double BeginFrame() override { return kFixedFrame; }
    void SaveScreenshot(const std::string& file) override { SaveOffscreenPicture(file); }
};

}  // namespace

std::unique_ptr<Frontend> MakeHeadlessFrontend() {
    return std::make_unique<HeadlessFrontend>();
}

std::unique_ptr<Frontend> MakeWindowFrontend(FrameLength length) {
    return OpenWindow(length);
}

}  // namespace app
