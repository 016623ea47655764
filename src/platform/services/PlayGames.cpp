/*
 * Keeps one shared record of the play-games service in use and of whether it was activated. The
 * service is created on first demand, and the `Social` screens do nothing until the activation
 * flag is set.
 */
#include "platform/services/PlayGames.h"

#include "platform/core/Service.h"
#include "platform/services/LocalPlayGames.h"

namespace platform {
namespace {

struct Connection {
    std::shared_ptr<PlayGamesPlatform> Service;
    bool IsActivated = false;
};

}  // namespace

PlayGamesPlatform& PlayGamesPlatform::Instance() {
    std::shared_ptr<PlayGamesPlatform>& service = Service<Connection>().Service;
    if (!service) service = std::make_shared<LocalPlayGames>();
    return *service;
}

void PlayGamesPlatform::Install(std::shared_ptr<PlayGamesPlatform> service) {
    // Installing null empties the slot, so the next Instance() makes a LocalPlayGames again. The
    // activation flag stays as it was.
    Service<Connection>().Service = std::move(service);
}

PlayGamesPlatform& PlayGamesPlatform::Activate() {
    Service<Connection>().IsActivated = true;
    return Instance();
}

void Social::ShowAchievementsUI() {
    if (Service<Connection>().IsActivated) PlayGamesPlatform::Instance().ShowAchievementsUI({});
}

void Social::ShowLeaderboardUI() {
    if (!Service<Connection>().IsActivated) return;
    PlayGamesPlatform::Instance().ShowLeaderboardUI(std::nullopt, LeaderboardTimeSpan::AllTime, {});
}

}  // namespace platform
