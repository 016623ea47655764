/*
 * Opens the achievements and leaderboard screens once the service reports a signed-in player.
 * Otherwise the press starts authentication and returns, and the screen does not follow by itself
 * when that succeeds.
 */
#include "game/shell/PlayGamesOpenUi.h"

namespace game {

void PlayGamesOpenUi::Describe(TypeBuilder<PlayGamesOpenUi>& type) {
    type.Operation("Login", &PlayGamesOpenUi::Login)
        .Operation("ShowAchievements", &PlayGamesOpenUi::ShowAchievements)
        .Operation("ShowLeader", &PlayGamesOpenUi::ShowLeader);
}

void PlayGamesOpenUi::Login() {
    PlayGamesPlatform::Activate().Authenticate(ProcessAuthentication);
}

void PlayGamesOpenUi::ShowAchievements() {
    if (!PlayGamesPlatform::Instance().IsAuthenticated()) return Login();
    Social::ShowAchievementsUI();
}

void PlayGamesOpenUi::ShowLeader() {
    if (!PlayGamesPlatform::Instance().IsAuthenticated()) return Login();
    Social::ShowLeaderboardUI();
}

}  // namespace game
