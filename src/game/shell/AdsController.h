#pragma once

#include "game/Module.h"
#include "platform/services/AdControllers.h"

namespace game {

/// Shows advertisements for buttons and scene events. Asking for one that is not ready only starts loading it, and an
/// operation whose controller is missing does nothing. A rewarded ad grants nothing.
class AdsController final : public SceneComponent {
public:
    Ref<InterstitialAdController> AdsInterController;  // both are looked up before the first frame
    Ref<RewardedAdController> AdsRewardController;
    std::string AdsObject = "AdmobAds";  // the name of the object on or below which they are
    Ref<SceneObject> AdsBreakUi;

    static void Describe(TypeBuilder<AdsController>& type);

    /// Opens the screen that announces an interstitial.
    void ShowAdBreak();
    void ShowInterAds();
    void ShowRewardAds();
    void LoadInterAds();
    void LoadRewardAds();

private:
    void OnStart() override;

    bool HasInterstitial() const { return AdsInterController && AdsInterController->interstitialAd(); }
    bool HasRewarded() const { return AdsRewardController && AdsRewardController->rewardedAd(); }
};

}  // namespace game
