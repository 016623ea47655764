/*
 * Passes requests on to the play-games platform and raises the answers on the manager's signals,
 * through Relay where a plain callback brings them. Signing in does more: ProcessAuthentication
 * asks for a server-side code and, if the save settings use the play-games storage,
 * InitializeSaveLoad replaces the save manager, readies the storage and subscribes the savables
 * again. EventAuthenticate follows that, while the code arrives on an event of its own.
 */
#include "playservices/GooglePlayGameServicesManager.h"

#include <algorithm>

#include "platform/scripting/saving/AudioManager.h"
#include "platform/scripting/saving/SaveLoadManager.h"
#include "platform/scripting/variables/Variables.h"
#include "playservices/StorageGooglePlayGames.h"

namespace playservices {
namespace {

using Manager = GooglePlayGameServicesManager;

PlayGamesPlatform& Games() {
    return PlayGamesPlatform::Instance();
}

bool SavesToCloud() {
    const Ref<CoreGeneralRepository> general = SettingsRegistry::Get<CoreGeneralRepository>();
    // Missing settings or storage count as not saving to the cloud, as does storage of another
    // type.
    return general && std::dynamic_pointer_cast<StorageGooglePlayGames>(general->m_Save.m_Storage);
}

/// A shared savable reads its data when it subscribes. One that missed the cloud's would replace it at the next save.
Task<> SubscribeAllAgain() {
    const Ref<Savable> gameWide[] = {AudioManager::Instance(), GlobalListVariablesManager::Instance(),
                                     GlobalNameVariablesManager::Instance()};
    std::vector<Task<>> subscriptions;
    for (const Ref<Savable>& savable : gameWide) subscriptions.push_back(SaveLoadManager::Subscribe(savable, 0));
    for (const auto& [savable, priority] : SaveLoadManager::Instance()->Subscriptions()) {
        // These have subscribed above with priority 0, and a second time would only read their
        // data again.
        if (std::ranges::count(gameWide, savable) > 0) continue;
        subscriptions.push_back(SaveLoadManager::Subscribe(savable, priority));
    }
    return WhenAll(std::move(subscriptions));
}

}  // namespace

void Manager::Describe(TypeBuilder<Manager>& type) {
    type.Namespace(kNamespace);
}

// The captured event is a member of the manager and lives no longer than it does, so the check of
// self guards both. Arguments after the first are accepted and dropped. As the return type is
// deduced, this definition must stay above the methods that use it.
template <class Answer>
auto Manager::Relay(Signal<Answer>& event) {
    return [self = Ref(this), &event](Answer answer, const auto&...) {
        if (self) event.Raise(answer);
    };
}

void Manager::Authenticate(bool manually, bool forceRefreshToken) {
    const auto process = [self = Ref(this), forceRefreshToken](SignInStatus status) {
        if (self) self->ProcessAuthentication(status, forceRefreshToken);
    };
    manually ? Games().ManuallyAuthenticate(process) : Games().Authenticate(process);
}

Task<> Manager::ProcessAuthentication(SignInStatus status, bool forceRefreshToken) {
    // Any other status skips both steps and is reported at once.
    if (status == SignInStatus::Success) {
        // Nothing waits for the code, so it may arrive before or after EventAuthenticate.
        RequestServerSideAccess(forceRefreshToken);
        co_await InitializeSaveLoad();
    }
    EventAuthenticate.Raise(status);
}

Task<> Manager::InitializeSaveLoad() {
    if (!SavesToCloud()) co_return;
    const Ref<SaveLoadManager> replaced = SaveLoadManager::Instance();
    // A copy, since the list has to outlive the manager that is destroyed next.
    const std::vector<SaveLoadManager::Subscription> inherited = replaced->Subscriptions();
    Destroy(replaced->Owner());
    // A save in the frame between must not find the new manager empty, and report success for having written nothing.
    for (const auto& [savable, priority] : inherited) SaveLoadManager::Subscribe(savable, priority);
    co_await NextFrame();

    // The subscriptions made before the wait only keep the new manager from being empty. The
    // storage must be initialized before this second round, in which the savables read the cloud's
    // data.
    StorageGooglePlayGames::Initialize();
    co_await SubscribeAllAgain();
}

void Manager::RequestServerSideAccess(bool forceRefreshToken) {
    Games().RequestServerSideAccess(forceRefreshToken, [self = Ref(this)](const std::string& code) {
        if (!self) return;
        // Stored first, so that a listener that calls Token already gets the new code.
        self->m_Token = code;
        self->EventRequestServerSideAccess.Raise(code);
    });
}

void Manager::ShowAchievementUI() {
    Games().ShowAchievementsUI(Relay(EventShowAchievementUI));
}

void Manager::IncrementAchievement(const std::string& achievementID, std::int32_t step) {
    Games().IncrementAchievement(achievementID, step, Relay(EventIncrementAchievement));
}

void Manager::UnlockAchievement(const std::string& achievementID) {
    Games().UnlockAchievement(achievementID, Relay(EventUnlockAchievement));
}

void Manager::RevealAchievement(const std::string& achievementID) {
    Games().RevealAchievement(achievementID, Relay(EventRevealAchievement));
}

void Manager::ReportProgress(const std::string& achievementID, double progress) {
    Games().ReportProgress(achievementID, progress, Relay(EventReportProgress));
}

void Manager::OpenLeaderboardUI(const std::optional<std::string>& leaderboardId, LeaderboardTimeSpan timeSpan) {
    Games().ShowLeaderboardUI(leaderboardId, timeSpan, Relay(EventOpenLeaderBoardUI));
}

void Manager::ReportScore(std::int64_t score, const std::string& leaderboardID, const std::string& metadata) {
    // Metadata is optional: without it, the overload that takes none is called.
    if (metadata.empty()) {
        Games().ReportScore(score, leaderboardID, Relay(EventReportScore));
    } else {
        Games().ReportScore(score, leaderboardID, metadata, Relay(EventReportScore));
    }
}

void Manager::OpenSaveLoadUI(const std::string& title, std::uint32_t maxNumToDisplay, bool allowCreateNew,
                             bool allowDelete) {
    // Relay passes on the status alone, so the listeners do not learn which saved game was chosen.
    Games().SavedGame().ShowSelectSavedGameUI(title, maxNumToDisplay, allowCreateNew, allowDelete,
                                              Relay(EventOpenSaveLoadUI));
}

void Manager::IncrementEvent(const std::string& eventId, std::uint32_t stepsToIncrement) {
    // There is no callback to hand to Relay, so the event tells that the request was made, not
    // that it succeeded.
    Games().Events().IncrementEvent(eventId, stepsToIncrement);
    EventIncrementEvent.Raise();
}

}  // namespace playservices
