#include "platform/services/LocalPlayGames.h"

#include <filesystem>

#include "platform/core/Files.h"
#include "platform/scene/Application.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

class LocalPlayGamesTest : public support::EngineTest {
protected:
    // The cast is unchecked: it relies on the platform instance being the local one.
    static LocalPlayGames& Games() { return static_cast<LocalPlayGames&>(PlayGamesPlatform::Instance()); }
    // The callback writes to the fixture and so must not be called after the test has ended.
    auto Note() {
        return [this](bool success) { m_Answers += success ? "+" : "-"; };
    }

    std::string m_Answers;
};

TEST_F(LocalPlayGamesTest, KeepsThePlayersRecordAcrossARestart) {
    Games().Authenticate({});
    // A copy, because it is compared after the restart has replaced the user.
    const std::string id = Games().localUser().Id;
    Games().UnlockAchievement("first", {});
    Games().RevealAchievement("first", {});
    // The lower score comes second and must not displace the best. Steps and laps add up over both
    // passes, to 4 and 6.
    for (const int score : {30, 20}) {
        Games().IncrementAchievement("steps", 2, {});
        Games().Events().IncrementEvent("laps", 3);
        Games().ReportScore(score, "best", {});
    }

    // No frame is run before this, so the record must already be stored. The restart ends the
    // session but not the record.
    Restart();
    EXPECT_FALSE(Games().IsAuthenticated());
    Games().Authenticate({});
    const LocalPlayGames::Profile& profile = Games().GetProfile();
    EXPECT_EQ(Games().localUser().Id, id);
    EXPECT_TRUE(profile.Achievements.Find("first")->IsUnlocked);
    EXPECT_EQ(profile.Achievements.Find("steps")->Steps, 4);
    EXPECT_EQ(*profile.Events.Find("laps"), 6);
    EXPECT_EQ(profile.Scores.Find("best")->Best, 30);
}

TEST_F(LocalPlayGamesTest, AnswersOnceLaterAndAsScripted) {
    Games().UnlockAchievement("signed-out", Note());
    Games().Authenticate({});
    // Scripted outcomes are used up in order, one per request: a refusal, a success after one
    // second, and a success whose answer never comes.
    Games().Script(LocalPlayGames::Request::Achievement, false);
    Games().Script(LocalPlayGames::Request::Achievement, true, 1);
    Games().Script(LocalPlayGames::Request::Achievement, true, kInfinity);
    for (const char* id : {"refused", "slow", "unconfirmed"}) Games().UnlockAchievement(id, Note());
    EXPECT_EQ(m_Answers, "");
    RunFrames();
    // The signed-out request and the refused one, both answered in the first frame.
    EXPECT_EQ(m_Answers, "--");
    RunSeconds(5);
    EXPECT_EQ(m_Answers, "--+");
    // "slow" and "unconfirmed" are recorded, the latter although its caller never hears of it; the
    // other two leave nothing.
    EXPECT_EQ(Games().GetProfile().Achievements.size(), 2u);
}

TEST_F(LocalPlayGamesTest, ASnapshotsNameCannotLeaveItsFolder) {
    Games().Authenticate({});
    // Optional, so that a missing answer differs from any status.
    std::optional<SavedGameRequestStatus> answer;
    Games().CommitUpdate({"../escape"}, {}, "bytes", [&](SavedGameRequestStatus status, auto&) { answer = status; });
    RunFrames();
    EXPECT_EQ(answer, SavedGameRequestStatus::BadInputError);
    EXPECT_FALSE(ReadFile(LocalPlayGames::SnapshotPath("../escape")));
}

TEST_F(LocalPlayGamesTest, ACommitThatFailsLeavesTheSnapshotAndItsDescriptionAsTheyWere) {
    namespace fs = std::filesystem;
    Games().Authenticate({});
    std::vector<SavedGameRequestStatus> answers;
    // Uses the bytes as the description too, so that file and profile can be compared, and runs a
    // frame to let the answer arrive.
    const auto commit = [&](const std::string& name, const std::string& bytes) {
        const SavedGameMetadataUpdate update = SavedGameMetadataUpdate::Builder().WithUpdatedDescription(bytes).Build();
        Games().CommitUpdate({name}, update, bytes,
                             [&](SavedGameRequestStatus status, auto&) { answers.push_back(status); });
        RunFrames();
    };
    commit("Kept", "first");

    // The snapshot can be written, but the profile cannot: a folder stands in its place.
    const fs::path folder = Application::DataFolder() + "/playgames";
    fs::remove(folder / "profile.json");
    // The inner folder keeps the outer one from being empty, so a simple remove cannot clear the
    // way for a new profile.
    fs::create_directories(folder / "profile.json" / "blocked");
    commit("Kept", "second");
    commit("Fresh", "third");
    EXPECT_TRUE(TakeLog("profile.json"));

    EXPECT_EQ(answers, (std::vector{SavedGameRequestStatus::Success, SavedGameRequestStatus::InternalError,
                                    SavedGameRequestStatus::InternalError}));
    // The snapshot is written before the profile fails, so the old bytes have to be put back;
    // "Fresh" had none and must vanish.
    EXPECT_EQ(ReadFile(LocalPlayGames::SnapshotPath("Kept")), "first");
    EXPECT_EQ(*Games().GetProfile().Snapshots.Find("Kept"), "first");
    EXPECT_FALSE(fs::exists(LocalPlayGames::SnapshotPath("Fresh")));
    EXPECT_FALSE(Games().GetProfile().Snapshots.Find("Fresh"));
    // One entry is the blocking folder, the other belongs to "Kept"; a temporary file would make a
    // third.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "nothing is left behind";
}

TEST_F(LocalPlayGamesTest, TheSocialScreensOpenOnlyOnceTheServiceIsActivated) {
    Games().Authenticate({});
    Social::ShowAchievementsUI();
    // The player is signed in already, so only the missing activation can keep the screen shut.
    EXPECT_FALSE(TakeLog("Achievements:"));
    PlayGamesPlatform::Activate();
    Social::ShowAchievementsUI();
    EXPECT_TRUE(TakeLog("Achievements:"));
}

}  // namespace
}  // namespace platform
