/*
 * Plays the part of the games service with a profile and snapshot files on the local disk. Each
 * request first works out the outcome it deserves, lets Decide replace that with a scripted one,
 * applies its effect at once and leaves the answer to AnswerAfter. Changes are made on a copy of
 * the profile, which replaces m_Profile only after it has been written, so memory does not run
 * ahead of the disk. Authenticate has to succeed first, since the other requests check the
 * sign-in.
 */
#include "platform/services/LocalPlayGames.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/scene/Application.h"
#include "platform/scene/Wait.h"
#include "platform/scripting/support/IdString.h"

namespace platform {

// Stores a table as a JSON object with one member per key. Reading adds to the table it is given
// without clearing it, so it expects an empty one.
template <class Entry>
struct Codec<OrderedMap<std::string, Entry>> {
    static void Read(OrderedMap<std::string, Entry>& table, const Json& json, Reader& reader) {
        if (!json.IsObject()) reader.FailExpecting("a table", json);
        for (const std::string& key : json.Keys()) reader.ReadMember(table[key], json, key);
    }
    static Json Write(const OrderedMap<std::string, Entry>& table) {
        Json json = Json::Object();
        for (const auto& [key, entry] : table) json.Set(key, ToJson(entry));
        return json;
    }
};

void LocalPlayGames::Achievement::Describe(TypeBuilder<Achievement>& type) {
    type.Field("IsRevealed", &Achievement::IsRevealed)
        .Field("IsUnlocked", &Achievement::IsUnlocked)
        .Field("Steps", &Achievement::Steps)
        .Field("Percent", &Achievement::Percent);
}

void LocalPlayGames::Score::Describe(TypeBuilder<Score>& type) {
    type.Field("Best", &Score::Best).Field("Metadata", &Score::Metadata);
}

void LocalPlayGames::Profile::Describe(TypeBuilder<Profile>& type) {
    type.Field("PlayerId", &Profile::PlayerId)
        .Field("Achievements", &Profile::Achievements)
        .Field("Events", &Profile::Events)
        .Field("Scores", &Profile::Scores)
        .Field("Snapshots", &Profile::Snapshots);
}

namespace {

using SnapshotStatus = SavedGameRequestStatus;

std::string ProfilePath() {
    return Application::DataFolder() + "/playgames/profile.json";
}

// Accepts 1 to 100 letters, digits, hyphens, dots and underscores. With no slash allowed, a name
// cannot lead SnapshotPath out of its folder. The character is taken as unsigned because isalnum
// is undefined for negative values.
bool IsValidFilename(std::string_view name) {
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; };
    return !name.empty() && name.size() <= 100 && std::ranges::all_of(name, isAllowed);
}

// The callback and results are taken by value so that they live in the coroutine across the wait,
// after the caller's own variables are gone.
template <class Callback, class... Results>
Task<> AnswerAfter(double seconds, Callback done, Results... results) {
    if (!done || seconds == kInfinity) co_return;
    co_await WaitRealSeconds(seconds);
    done(results...);
}

void WriteProfile(const LocalPlayGames::Profile& profile) {
    WriteFileAtomically(ProfilePath(), ToJson(profile).Dump({.Indent = 2}));
}

/// Tells whether the work went through; a failure is logged.
bool Attempt(const std::function<void()>& work) {
    bool hasSucceeded = false;
    Guarded(nullptr, [&] {
        work();
        // Reached only if the work did not throw, so a failure leaves the flag false.
        hasSucceeded = true;
    });
    return hasSucceeded;
}

}  // namespace

std::string LocalPlayGames::SnapshotPath(const std::string& filename) {
    return Format("{0}/playgames/{1}.snapshot", Application::DataFolder(), filename);
}

// Reads the profile on first use and keeps it from then on. Parsing fills a separate object, so a
// read that fails halfway leaves nothing behind and the player starts with an empty profile.
LocalPlayGames::Profile& LocalPlayGames::Data() {
    if (m_Profile) return *m_Profile;
    Profile stored;
    const bool wasRead = LoadPlayerFile(ProfilePath(), [&](const std::string& bytes) {
        FromJson(stored, Json::Parse(bytes, ProfilePath()), ProfilePath());
    });
    return m_Profile.emplace(wasRead ? std::move(stored) : Profile());
}

bool LocalPlayGames::Change(const std::function<void(Profile&)>& change) {
    return Attempt([&] {
        Profile changed = Data();
        change(changed);
        WriteProfile(changed);
        // Comes last: if the change or the write throws, m_Profile still holds the old state.
        m_Profile = std::move(changed);
    });
}

// Takes the next scripted outcome, or the natural one with no delay if none is queued. A scripted
// failure wins over the natural outcome, but a scripted success does not: signed out, a screen
// scripted as Valid after 2 seconds still answers NotAuthorized, after those 2 seconds. The
// scripted entry is used up either way.
template <class Status>
LocalPlayGames::Outcome<Status> LocalPlayGames::Decide(Request request, Status natural, Status success) {
    std::deque<Outcome<int>>& script = m_Scripts[request];
    if (script.empty()) return {natural};
    const Outcome<int> scripted = script.front();
    script.pop_front();
    const auto status = static_cast<Status>(scripted.Result);
    return {status == success ? natural : status, scripted.Seconds};
}

void LocalPlayGames::Authenticate(SignInCallback done) {
    auto [status, seconds] = Decide(Request::SignIn, SignInStatus::Success, SignInStatus::Success);
    if (status == SignInStatus::Success) {
        const auto enroll = [](Profile& profile) { profile.PlayerId = UniqueID::Generate(); };
        // A new player gets an id that must be stored before the sign-in counts; otherwise the
        // next run would make up another. If storing fails, m_User stays as it was.
        if (Data().PlayerId.empty() && !Change(enroll)) status = SignInStatus::InternalError;
    }
    if (status == SignInStatus::Success) m_User = {true, Data().PlayerId, "Player"};
    AnswerAfter(seconds, std::move(done), status);
}

void LocalPlayGames::RequestServerSideAccess(bool, CodeCallback done) {
    const auto [isGranted, seconds] = Decide(Request::AccessCode, IsAuthenticated(), true);
    AnswerAfter(seconds, std::move(done), isGranted ? UniqueID::Generate() : "");
}

void LocalPlayGames::ShowScreen(const std::string& text, UICallback done) {
    const auto [status, seconds] =
        Decide(Request::Screen, IsAuthenticated() ? UIStatus::Valid : UIStatus::NotAuthorized, UIStatus::Valid);
    // Only a screen that opens is logged, so a scripted failure leaves no line.
    if (status == UIStatus::Valid) Log::Info("{0}", text);
    AnswerAfter(seconds, std::move(done), status);
}

void LocalPlayGames::ShowAchievementsUI(UICallback done) {
    std::string text = "Achievements:";
    for (const auto& [id, achievement] : Data().Achievements) {
        if (achievement.IsRevealed) text += Format(" {0} ({1})", id, achievement.IsUnlocked ? "unlocked" : "locked");
    }
    ShowScreen(text, std::move(done));
}

void LocalPlayGames::ShowLeaderboardUI(const std::optional<std::string>& id, LeaderboardTimeSpan, UICallback done) {
    std::string text = "Leaderboards:";
    for (const auto& [board, score] : Data().Scores) {
        if (!id || board == id) text += Format(" {0} ({1})", board, score.Best);
    }
    ShowScreen(text, std::move(done));
}

void LocalPlayGames::Report(Request request, bool isValid, const std::function<void(Profile&)>& change,
                            SuccessCallback done) {
    const auto [isAccepted, seconds] = Decide(request, isValid && IsAuthenticated(), true);
    // Change runs here, while the arguments are evaluated, and not after the delay. That is why
    // callers may pass lambdas that capture their parameters by reference. The answer is true only
    // if the change also reached the disk.
    AnswerAfter(seconds, std::move(done), isAccepted && Change(change));
}

// Adds to the step count and reveals the achievement, even for zero steps. Percent and IsUnlocked
// are not touched; they move only through ReportProgress.
void LocalPlayGames::IncrementAchievement(const std::string& id, std::int32_t steps, SuccessCallback done) {
    const auto increment = [&](Profile& profile) {
        profile.Achievements[id].IsRevealed = true;
        profile.Achievements[id].Steps += steps;
    };
    Report(Request::Achievement, !id.empty() && steps >= 0, increment, std::move(done));
}

void LocalPlayGames::UnlockAchievement(const std::string& id, SuccessCallback done) {
    // The qualified name bypasses virtual dispatch, so a subclass that overrides ReportProgress
    // does not alter this call.
    LocalPlayGames::ReportProgress(id, 100, std::move(done));
}

void LocalPlayGames::RevealAchievement(const std::string& id, SuccessCallback done) {
    LocalPlayGames::ReportProgress(id, 0, std::move(done));
}

void LocalPlayGames::ReportProgress(const std::string& id, double percent, SuccessCallback done) {
    const auto advance = [&](Profile& profile) {
        Achievement& achievement = profile.Achievements[id];
        // The stored percentage is the lower bound, so progress never falls: with 40 stored, a
        // report of 25 keeps 40 and one of 130 gives 100. Revealing reports 0 and so loses
        // nothing. The clamp yields exactly 100 at the top, which makes the equality test below
        // reliable.
        achievement.Percent = Clamp(percent, achievement.Percent, 100);
        achievement.IsRevealed = true;
        achievement.IsUnlocked = achievement.Percent == 100;
    };
    Report(Request::Achievement, !id.empty() && percent >= 0, advance, std::move(done));
}

void LocalPlayGames::ReportScore(std::int64_t score, const std::string& leaderboardId, SuccessCallback done) {
    LocalPlayGames::ReportScore(score, leaderboardId, "", std::move(done));
}

void LocalPlayGames::ReportScore(std::int64_t score, const std::string& leaderboardId, const std::string& metadata,
                                 SuccessCallback done) {
    constexpr std::int64_t kLargest = std::int64_t{1} << 53;  // the last whole number that the profile stores exactly
    const auto keepBest = [&](Profile& profile) {
        const Score* best = profile.Scores.Find(leaderboardId);
        // The first score is kept whatever its value, even a negative one. An equal score does not
        // replace the old one, so the earlier metadata stays. A lower score changes nothing but is
        // still answered as a success.
        if (!best || score > best->Best) profile.Scores[leaderboardId] = {score, metadata};
    };
    Report(Request::Score, !leaderboardId.empty() && score >= -kLargest && score <= kLargest, keepBest,
           std::move(done));
}

void LocalPlayGames::IncrementEvent(const std::string& eventId, std::uint32_t steps) {
    // There is no callback and no scripting here: an event without a sign-in or an id is dropped,
    // and a failed write shows only in the log.
    if (IsAuthenticated() && !eventId.empty()) Change([&](Profile& profile) { profile.Events[eventId] += steps; });
}

// The sign-in is checked before the name, so a bad name while signed out gives
// AuthenticationError.
LocalPlayGames::Outcome<SnapshotStatus> LocalPlayGames::DecideOnSnapshot(Request request, const std::string& filename) {
    const SnapshotStatus natural = !IsAuthenticated()           ? SnapshotStatus::AuthenticationError
                                   : !IsValidFilename(filename) ? SnapshotStatus::BadInputError
                                                                : SnapshotStatus::Success;
    return Decide(request, natural, SnapshotStatus::Success);
}

// Opening creates nothing. An unknown name succeeds with an empty description, and enters the
// profile only when it is committed.
void LocalPlayGames::OpenWithAutomaticConflictResolution(const std::string& filename, DataSource,
                                                         ConflictResolutionStrategy, MetadataCallback done) {
    const auto [status, seconds] = DecideOnSnapshot(Request::Open, filename);
    const std::string* description = Data().Snapshots.Find(filename);
    const ISavedGameMetadata opened{filename, description ? *description : ""};
    AnswerAfter(seconds, std::move(done), status, status == SnapshotStatus::Success ? opened : ISavedGameMetadata());
}

void LocalPlayGames::ReadBinaryData(const ISavedGameMetadata& snapshot, BytesCallback done) {
    auto [status, seconds] = DecideOnSnapshot(Request::Read, snapshot.Filename);
    std::optional<std::string> bytes;
    if (status == SnapshotStatus::Success) {
        const std::string path = SnapshotPath(snapshot.Filename);
        bytes = ReadFile(path);
        // Only a snapshot that is known not to exist may pass for an empty one.
        std::error_code error;
        // A missing file is not an error to exists(), so a snapshot that was never committed reads
        // as a success with no bytes. A file that is there but cannot be read, or whose state
        // cannot be told, gives InternalError.
        if (!bytes && (std::filesystem::exists(path, error) || error)) status = SnapshotStatus::InternalError;
    }
    AnswerAfter(seconds, std::move(done), status, bytes.value_or(""));
}

void LocalPlayGames::CommitUpdate(const ISavedGameMetadata& snapshot, const SavedGameMetadataUpdate& update,
                                  const std::string& bytes, MetadataCallback done) {
    auto [status, seconds] = DecideOnSnapshot(Request::Commit, snapshot.Filename);
    // Without a new description, the one in the caller's metadata is kept, not the one in the
    // profile.
    const ISavedGameMetadata committed{snapshot.Filename, update.UpdatedDescription.value_or(snapshot.Description)};
    if (status == SnapshotStatus::Success && !Attempt([&] { Store(committed, bytes); })) {
        status = SnapshotStatus::InternalError;
    }
    AnswerAfter(seconds, std::move(done), status, status == SnapshotStatus::Success ? committed : ISavedGameMetadata());
}

void LocalPlayGames::Store(const ISavedGameMetadata& snapshot, const std::string& bytes) {
    // The bytes wait beside the snapshot until the profile holds its new description; then one rename, which needs no
    // room on the disk, puts them in place. So a failure at any step leaves the snapshot and the profile as they were.
    const std::string path = SnapshotPath(snapshot.Filename);
    // Snapshot paths end in ".snapshot", so this name cannot be that of another snapshot. It lies
    // in the same folder, which lets a plain rename move it into place.
    const std::string staged = path + ".staged";
    WriteFileAtomically(staged, bytes);
    try {
        Profile changed = Data();
        changed.Snapshots[snapshot.Filename] = snapshot.Description;
        WriteProfile(changed);
        try {
            RenameDurably(staged, path);
        } catch (...) {
            // The new profile is already on disk, but m_Profile is not replaced until the rename
            // has succeeded, so Data() still gives the old one to write back.
            WriteProfile(Data());
            throw;
        }
        m_Profile = std::move(changed);
    } catch (...) {
        std::error_code ignored;
        // The overload with an error code does not throw for a file it cannot remove, so the
        // failure that led here is the one passed on.
        std::filesystem::remove(staged, ignored);
        throw;
    }
}

// Lists the snapshots in the log and answers as if the player had closed the screen, always with
// empty metadata. UserClosedUI therefore counts as the success that scripts are measured against.
void LocalPlayGames::ShowSelectSavedGameUI(const std::string& title, std::uint32_t maxNumToDisplay, bool, bool,
                                           SelectCallback done) {
    const SelectUIStatus natural = !IsAuthenticated()     ? SelectUIStatus::AuthenticationError
                                   : maxNumToDisplay == 0 ? SelectUIStatus::BadInputError
                                                          : SelectUIStatus::UserClosedUI;
    const auto [status, seconds] = Decide(Request::Screen, natural, SelectUIStatus::UserClosedUI);
    std::string text = title + ":";
    for (std::uint32_t shown = 0; const auto& [name, description] : Data().Snapshots) {
        // Counts past the limit without adding text: with a limit of 2 and three snapshots, the
        // third is left out.
        if (shown++ < maxNumToDisplay) text += Format(" {0} ({1})", name, description);
    }
    // Tests the natural outcome, not the scripted one, so unlike in ShowScreen the list is logged
    // even when a script makes the request fail.
    if (natural == SelectUIStatus::UserClosedUI) Log::Info("{0}", text);
    AnswerAfter(seconds, std::move(done), status, ISavedGameMetadata());
}

}  // namespace platform
