#include "platform/services/AdControllers.h"

namespace platform {
namespace {

/// There is room for one ad at a time.
struct AdScreen {
    Ref<const LocalAdController> Occupant;
};

}  // namespace

void LocalAdController::Describe(TypeBuilder<LocalAdController>& type) {
    type.Base<SceneComponent>()
        .Field("LoadSeconds", &LocalAdController::LoadSeconds)
        .Field("ShowSeconds", &LocalAdController::ShowSeconds)
        .Field("Display", &LocalAdController::Display)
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
    co_await WaitRealSeconds(ShowSeconds);
    Close();
    LoadAd();
}

void LocalAdController::Close() {
    Service<AdScreen>().Occupant = nullptr;
    Time::SetScale(m_TimeScaleBefore);
    if (Display) Display->SetActive(false);
}

}  // namespace platform
