#pragma once

#include <optional>

#include "platform/scene/SceneComponent.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// An advertisement that is ready to be shown, once.
struct LoadedAd {
    int Number = 0;  // counts its controller's loads, from 1
};

/// Stands in for the ad network. An ad takes a moment to load; showing it puts an object of the scene on the screen
/// and holds game time meanwhile, and then the next one is loaded.
class LocalAdController : public SceneComponent {
public:
    using Family = LocalAdController;

    float LoadSeconds = 0.5f;  // of real time
    float ShowSeconds = 3;     // of real time
    Ref<SceneObject> Display;  // active while an ad shows
    Ref<TextLabel> Countdown;  // tells, while an ad shows, how long it has left; none for no countdown
    std::string CountdownText = "The game goes on in {0}";  // "{0}" becomes "3 seconds", and at last "1 second"

    static void Describe(TypeBuilder<LocalAdController>& type);

    /// Does nothing while an ad is ready or on its way.
    void LoadAd();
    /// Does nothing without a loaded ad, or while one of any kind is showing.
    void ShowAd();
    bool IsShowing() const;

protected:
    std::optional<LoadedAd> m_Ad;

private:
    void OnDisable() override;

    ResumableRoutine Load();
    ResumableRoutine Show();
    ResumableRoutine CountDown(double endsAt);
    void Close();

    ResumableRoutine m_Loading;
    int m_Loads = 0;
    float m_TimeScaleBefore = 1;
};

class InterstitialAdController final : public LocalAdController {
public:
    const std::optional<LoadedAd>& interstitialAd() const { return m_Ad; }
};

class RewardedAdController final : public LocalAdController {
public:
    const std::optional<LoadedAd>& rewardedAd() const { return m_Ad; }
};

}  // namespace platform
