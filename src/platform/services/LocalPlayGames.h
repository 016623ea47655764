#pragma once

#include <deque>
#include <map>

#include "platform/core/OrderedMap.h"
#include "platform/core/Type.h"
#include "platform/services/PlayGames.h"

namespace platform {

/// Stands in for the online service: one player, whose achievements, events, scores and snapshots are kept in the data
/// folder, and whose screens are lines in the log. A request takes effect when it is made, and needs a sign-in; its
/// answer comes in a later frame.
class LocalPlayGames : public PlayGamesPlatform, public ISavedGameClient, public IEventsClient {
public:
    enum class Request { SignIn, AccessCode, Screen, Achievement, Score, Open, Read, Commit };

    struct Achievement {
        bool IsRevealed = false;
        bool IsUnlocked = false;
        std::int64_t Steps = 0;
        double Percent = 0;

        static void Describe(TypeBuilder<Achievement>& type);
    };
    struct Score {
        std::int64_t Best = 0;
        std::string Metadata;

        static void Describe(TypeBuilder<Score>& type);
    };
    struct Profile {
        std::string PlayerId;
        OrderedMap<std::string, Achievement> Achievements;
        OrderedMap<std::string, std::int64_t> Events;
        OrderedMap<std::string, Score> Scores;
        OrderedMap<std::string, std::string> Snapshots;  // their descriptions, by name

        static void Describe(TypeBuilder<Profile>& type);
    };

    /// Decides the outcome of the next request of that kind that has not been decided yet. It is answered with `status`
    /// (a flag, or of its status type) after that much real time, infinity meaning never. Only a success takes effect.
    template <class Status>
    void Script(Request request, Status status, double seconds = 0) {
        m_Scripts[request].push_back({static_cast<int>(status), seconds});
    }

    const Profile& GetProfile() { return Data(); }
    static std::string SnapshotPath(const std::string& filename);

    void Authenticate(SignInCallback done) override;
    void ManuallyAuthenticate(SignInCallback done) override { Authenticate(std::move(done)); }
    LocalUser localUser() const override { return m_User; }
    void RequestServerSideAccess(bool forceRefreshToken, CodeCallback done) override;

    void ShowAchievementsUI(UICallback done) override;
    void IncrementAchievement(const std::string& id, std::int32_t steps, SuccessCallback done) override;
    void UnlockAchievement(const std::string& id, SuccessCallback done) override;
    void RevealAchievement(const std::string& id, SuccessCallback done) override;
    void ReportProgress(const std::string& id, double percent, SuccessCallback done) override;

    void ShowLeaderboardUI(const std::optional<std::string>& id, LeaderboardTimeSpan span, UICallback done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, SuccessCallback done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, const std::string& metadata,
                     SuccessCallback done) override;

    ISavedGameClient& SavedGame() override { return *this; }
    IEventsClient& Events() override { return *this; }

    void IncrementEvent(const std::string& eventId, std::uint32_t steps) override;

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                             ConflictResolutionStrategy strategy, MetadataCallback done) override;
    void ReadBinaryData(const ISavedGameMetadata& snapshot, BytesCallback done) override;
    void CommitUpdate(const ISavedGameMetadata& snapshot, const SavedGameMetadataUpdate& update,
                      const std::string& bytes, MetadataCallback done) override;
    void ShowSelectSavedGameUI(const std::string& title, std::uint32_t maxNumToDisplay, bool allowCreateNew,
                               bool allowDelete, SelectCallback done) override;

private:
    template <class Status>
    struct Outcome {
        Status Result;
        double Seconds = 0;
    };

    /// The scripted outcome, unless the request could not succeed anyway; `natural` is what it deserves.
    template <class Status>
    Outcome<Status> Decide(Request request, Status natural, Status success);
    Outcome<SavedGameRequestStatus> DecideOnSnapshot(Request request, const std::string& filename);
    void ShowScreen(const std::string& text, UICallback done);
    void Report(Request request, bool isValid, const std::function<void(Profile&)>& change, SuccessCallback done);

    Profile& Data();
    /// Keeps the change only if it reaches the disk, and tells whether it did.
    bool Change(const std::function<void(Profile&)>& change);
    /// Writes the snapshot and its description, both or neither; throws when they were not written.
    void Store(const ISavedGameMetadata& snapshot, const std::string& bytes);

    LocalUser m_User;
    std::optional<Profile> m_Profile;
    std::map<Request, std::deque<Outcome<int>>> m_Scripts;
};

}  // namespace platform
