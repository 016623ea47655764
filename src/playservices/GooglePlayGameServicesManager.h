#pragma once

#include "platform/scripting/support/AutoSingleton.h"
#include "platform/services/PlayGames.h"
#include "playservices/Module.h"

namespace playservices {

/// Makes the game's requests to the play-games service, and raises each answer, unchanged, on an event.
class GooglePlayGameServicesManager final : public AutoSingleton<GooglePlayGameServicesManager> {
public:
    /// After a success it is raised only once the save system has moved to the cloud, and not at all if that fails.
    Signal<SignInStatus> EventAuthenticate;
    Signal<const std::string&> EventRequestServerSideAccess;
    Signal<UIStatus> EventShowAchievementUI;
    Signal<bool> EventIncrementAchievement;
    Signal<bool> EventUnlockAchievement;
    Signal<bool> EventRevealAchievement;
    Signal<bool> EventReportProgress;
    Signal<UIStatus> EventOpenLeaderBoardUI;
    Signal<bool> EventReportScore;
    Signal<SelectUIStatus> EventOpenSaveLoadUI;
    /// Raised as soon as the increment is sent: the service gives no answer.
    Signal<> EventIncrementEvent;

    static void Describe(TypeBuilder<GooglePlayGameServicesManager>& type);

    /// The last server-side access code. It is a secret, and so is neither described, logged nor stored.
    const std::string& Token() const { return m_Token; }

    void Authenticate(bool manually, bool forceRefreshToken);
    void RequestServerSideAccess(bool forceRefreshToken);

    void ShowAchievementUI();
    void IncrementAchievement(const std::string& achievementID, std::int32_t step);
    void UnlockAchievement(const std::string& achievementID);
    void RevealAchievement(const std::string& achievementID);
    void ReportProgress(const std::string& achievementID, double progress);

    /// No id means all leaderboards.
    void OpenLeaderboardUI(const std::optional<std::string>& leaderboardId, LeaderboardTimeSpan timeSpan);
    void ReportScore(std::int64_t score, const std::string& leaderboardID, const std::string& metadata);

    /// Choosing a saved game there loads nothing.
    void OpenSaveLoadUI(const std::string& title, std::uint32_t maxNumToDisplay, bool allowCreateNew, bool allowDelete);
    void IncrementEvent(const std::string& eventId, std::uint32_t stepsToIncrement);

private:
    /// A callback that raises the event with the first thing that it is told, if the manager still exists by then.
    template <class Answer>
    auto Relay(Signal<Answer>& event);

    Task<> ProcessAuthentication(SignInStatus status, bool forceRefreshToken);
    static Task<> InitializeSaveLoad();

    std::string m_Token;
};

}  // namespace playservices
