#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };
enum class UIStatus { InternalError = -1, Valid = 1, NotAuthorized = 2, UserClosedUI = 3 };
enum class SelectUIStatus {
    InternalError = -1,
    SavedGameSelected = 1,
    UserClosedUI = 2,
    AuthenticationError = 3,
    BadInputError = 4
};
enum class LeaderboardTimeSpan { Daily = 1, Weekly = 2, AllTime = 3 };

enum class SavedGameRequestStatus {
    BadInputError = -4,
    AuthenticationError = -3,
    InternalError = -2,
    TimeoutError = -1,
    Success = 1
};
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseMostRecentlySaved };

/// What is known about one snapshot.
struct ISavedGameMetadata {
    std::string Filename;
    std::string Description;
};

/// What a commit changes besides the bytes. Nothing that a builder was not told changes.
struct SavedGameMetadataUpdate {
    class Builder;

    std::optional<std::string> UpdatedDescription;
};

class SavedGameMetadataUpdate::Builder {
public:
    Builder& WithUpdatedDescription(std::string text) {
        m_Description = std::move(text);
        return *this;
    }
    SavedGameMetadataUpdate Build() const { return {m_Description}; }

private:
    std::optional<std::string> m_Description;
};

/// The player's snapshots: named runs of bytes in the cloud. The metadata of a failed answer is empty.
class ISavedGameClient {
public:
    using MetadataCallback = std::function<void(SavedGameRequestStatus, const ISavedGameMetadata&)>;
    using BytesCallback = std::function<void(SavedGameRequestStatus, const std::string& bytes)>;
    using SelectCallback = std::function<void(SelectUIStatus, const ISavedGameMetadata&)>;

    /// A snapshot that does not exist yet opens with zero bytes.
    virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                     ConflictResolutionStrategy strategy, MetadataCallback done) = 0;
    virtual void ReadBinaryData(const ISavedGameMetadata& snapshot, BytesCallback done) = 0;
    virtual void CommitUpdate(const ISavedGameMetadata& snapshot, const SavedGameMetadataUpdate& update,
                              const std::string& bytes, MetadataCallback done) = 0;
    virtual void ShowSelectSavedGameUI(const std::string& title, std::uint32_t maxNumToDisplay, bool allowCreateNew,
                                       bool allowDelete, SelectCallback done) = 0;

protected:
    ~ISavedGameClient() = default;
};

class IEventsClient {
public:
    virtual void IncrementEvent(const std::string& eventId, std::uint32_t steps) = 0;

protected:
    ~IEventsClient() = default;
};

/// The player on this device. Id and name are empty until sign-in.
struct LocalUser {
    bool IsAuthenticated = false;
    std::string Id;
    std::string UserName;
};

/// The play-games service. Every answer comes at most once, later, on the main thread; a callback may be empty.
class PlayGamesPlatform {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using CodeCallback = std::function<void(const std::string& accessCode)>;
    using SuccessCallback = std::function<void(bool)>;
    using UICallback = std::function<void(UIStatus)>;

    virtual ~PlayGamesPlatform() = default;

    /// The service in use: a `LocalPlayGames` unless another was installed.
    static PlayGamesPlatform& Instance();
    static void Install(std::shared_ptr<PlayGamesPlatform> service);
    /// Makes the service the one behind `Social`.
    static PlayGamesPlatform& Activate();

    virtual void Authenticate(SignInCallback done) = 0;
    virtual void ManuallyAuthenticate(SignInCallback done) = 0;
    virtual LocalUser localUser() const = 0;
    bool IsAuthenticated() const { return localUser().IsAuthenticated; }
    /// The code is a secret: it must reach neither the log nor a file.
    virtual void RequestServerSideAccess(bool forceRefreshToken, CodeCallback done) = 0;

    virtual void ShowAchievementsUI(UICallback done) = 0;
    virtual void IncrementAchievement(const std::string& id, std::int32_t steps, SuccessCallback done) = 0;
    virtual void UnlockAchievement(const std::string& id, SuccessCallback done) = 0;
    virtual void RevealAchievement(const std::string& id, SuccessCallback done) = 0;
    /// 0 reveals the achievement, 100 unlocks it.
    virtual void ReportProgress(const std::string& id, double percent, SuccessCallback done) = 0;

    /// No id means all leaderboards.
    virtual void ShowLeaderboardUI(const std::optional<std::string>& id, LeaderboardTimeSpan span, UICallback done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, SuccessCallback done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, const std::string& metadata,
                             SuccessCallback done) = 0;

    virtual ISavedGameClient& SavedGame() = 0;
    virtual IEventsClient& Events() = 0;
};

/// The screens of whichever service has been activated. Before that, they do not open.
struct Social {
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
};

}  // namespace platform
