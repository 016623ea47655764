#include "platform/services/AdControllers.h"

#include <cmath>

namespace platform {
namespace {

constexpr double kCountdownSlack = 1e-3;  // s; the real clock reads as a float, which rounds in a long run

/// There is room for one ad at a time.
struct AdScreen {
    Ref<const LocalAdController> Occupant;
};

/// The whole seconds that are left, as the countdown says them.
std::string SecondsText(int seconds) {
    return seconds == 1 ? "1 second" : Format("{0} seconds", seconds);
}

}  // namespace

void LocalAdController::Describe(TypeBuilder<LocalAdController>& type) {
    type.Base<SceneComponent>()
        .Field("LoadSeconds", &LocalAdController::LoadSeconds)
        .Field("ShowSeconds", &LocalAdController::ShowSeconds)
        .Field("Display", &LocalAdController::Display)
        .Field("Countdown", &LocalAdController::Countdown)
        .Field("CountdownText", &LocalAdController::CountdownText)
        .Value("IsShowing", &LocalAdController::IsShowing);
}

void LocalAdController::LoadAd() {
    if (IsActiveAndEnabled() && !m_Ad && !m_Loading.IsRunning()) m_Loading = StartRoutine(Load());
}

void LocalAdController::ShowAd() {
    if (IsActiveAndEnabled() && m_Ad && !Service<AdScreen>().Occupant) StartRoutine(Show());
}

bool LocalAdController::IsShowing() const {
    return Service<AdScreen>().Occupant == this;
}

void LocalAdController::OnDisable() {
    StopAllRoutines();
    if (IsShowing()) Close();
}

ResumableRoutine LocalAdController::Load() {
    co_await WaitRealSeconds(LoadSeconds);
    m_Ad = LoadedAd{++m_Loads};
}

ResumableRoutine LocalAdController::Show() {
    Log::Info("[{0}] Showing ad {1}", GetType().Name, m_Ad->Number);
    m_Ad.reset();
    Service<AdScreen>().Occupant = this;
    m_TimeScaleBefore = Time::Scale();
    Time::SetScale(0);
    if (Display) Display->SetActive(true);
    if (Countdown) StartRoutine(CountDown(Time::Real() + ShowSeconds));
    co_await WaitRealSeconds(ShowSeconds);
    Close();
    LoadAd();
}

/// Wakes as each whole second runs out, so that an ad of three seconds counts 3, 2, 1.
ResumableRoutine LocalAdController::CountDown(double endsAt) {
    while (IsShowing() && Countdown) {
        const double left = endsAt - Time::Real();
        const int seconds = Max(ToInt(std::ceil(left - kCountdownSlack)), 1);
        std::string text = CountdownText;
        if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, SecondsText(seconds));
        Countdown->SetText(std::move(text));
        co_await WaitRealSeconds(left - (seconds - 1));
    }
}

void LocalAdController::Close() {
    Service<AdScreen>().Occupant = nullptr;
    Time::SetScale(m_TimeScaleBefore);
    if (Display) Display->SetActive(false);
}

}  // namespace platform
