/*
 * Passes ad requests from buttons to two controllers that are looked up at the start. A show
 * operation first checks that its ad is there, and otherwise only starts loading, so a later press
 * can succeed. ShowAdBreak opens the announcing screen but does not go on to ShowInterAds, which
 * has to be called separately.
 */
#include "game/shell/AdsController.h"

#include "platform/scene/Scene.h"

namespace game {

void AdsController::Describe(TypeBuilder<AdsController>& type) {
    type.Field("AdsInterController", &AdsController::AdsInterController)
        .Field("AdsRewardController", &AdsController::AdsRewardController)
        .Field("AdsObject", &AdsController::AdsObject)
        .Field("AdsBreakUi", &AdsController::AdsBreakUi)
        .Operation("ShowAdBreak", &AdsController::ShowAdBreak)
        .Operation("ShowInterAds", &AdsController::ShowInterAds)
        .Operation("ShowRewardAds", &AdsController::ShowRewardAds)
        .Operation("LoadInterAds", &AdsController::LoadInterAds)
        .Operation("LoadRewardAds", &AdsController::LoadRewardAds);
}

void AdsController::OnStart() {
    const Ref<SceneObject> holder = Scene::Find(AdsObject);
    // If no object has that name, both fields keep the values they were given in the scene.
    if (!holder) return;
    AdsInterController = holder->GetComponentInChildren<InterstitialAdController>();
    AdsRewardController = holder->GetComponentInChildren<RewardedAdController>();
}

void AdsController::ShowAdBreak() {
    if (!HasInterstitial()) return LoadInterAds();
    if (AdsBreakUi) AdsBreakUi->SetActive(true);
}

void AdsController::ShowInterAds() {
    if (!HasInterstitial()) return LoadInterAds();
    // HasInterstitial has already ruled out a missing controller.
    AdsInterController->ShowAd();
}

void AdsController::ShowRewardAds() {
    if (!HasRewarded()) return LoadRewardAds();
    AdsRewardController->ShowAd();
}

void AdsController::LoadInterAds() {
    if (AdsInterController) AdsInterController->LoadAd();
}

void AdsController::LoadRewardAds() {
    if (AdsRewardController) AdsRewardController->LoadAd();
}

}  // namespace game
