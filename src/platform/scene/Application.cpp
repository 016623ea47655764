/*
 * Gives static access to the state of the program and the display, which each call fetches through
 * Service. Setters store their values as they come, and SetFocus alone also raises a signal. The
 * options and the shutdown flag have no setter; Engine, as a friend, can reach them.
 */
#include "platform/scene/Application.h"

#include <utility>

#include "platform/core/Service.h"

namespace platform {

const std::string& Application::ContentFolder() {
    return Service<Application>().m_Options.ContentFolder;
}

const std::string& Application::DataFolder() {
    return Service<Application>().m_Options.DataFolder;
}

bool Application::IsMobilePlatform() {
    return Service<Application>().m_Options.IsMobile;
}

int Application::TargetFrameRate() {
    return Service<Application>().m_TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Service<Application>().m_TargetFrameRate = framesPerSecond;
}

void Application::SetFocus(bool hasFocus) {
    // The new state is stored before the signal goes out. The flag starts as true, so a first
    // SetFocus(true) raises nothing.
    if (std::exchange(Service<Application>().m_HasFocus, hasFocus) != hasFocus) FocusChanged().Raise(hasFocus);
}

Signal<bool>& Application::FocusChanged() {
    return Service<Application>().m_FocusChanged;
}

// Sets a flag and returns, so the code after the call still runs.
void Application::Quit() {
    Service<Application>().m_WantsToQuit = true;
}

bool Application::WantsToQuit() {
    return Service<Application>().m_WantsToQuit;
}

bool Application::IsShuttingDown() {
    return Service<Application>().m_IsShuttingDown;
}

int Screen::Width() {
    return Service<Screen>().m_Width;
}

int Screen::Height() {
    return Service<Screen>().m_Height;
}

Vector2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

void Screen::SetSize(int width, int height) {
    Service<Screen>().m_Width = width;
    Service<Screen>().m_Height = height;
}

float Screen::Dpi() {
    return Service<Screen>().m_Dpi;
}

void Screen::SetDpi(float dpi) {
    Service<Screen>().m_Dpi = dpi;
}

bool Screen::NeverSleeps() {
    return Service<Screen>().m_NeverSleeps;
}

void Screen::SetNeverSleep(bool neverSleep) {
    Service<Screen>().m_NeverSleeps = neverSleep;
}

}  // namespace platform
