/*
 * Runs the "behaviors" scene in the real program and compares what its characters say in the log
 * with the stories expected of them.
 */
#include <gmock/gmock.h>

#include "support/Paths.h"
#include "support/Program.h"

namespace {

using testing::HasSubstr;

/// What one of the four has said, a line each.
std::string LinesOf(const std::string& speaker, const std::string& log) {
    // For the speaker "Sentry" the line "Sentry: halt!" loses its first 6 + 2 characters and
    // becomes "halt!". Lines of other speakers are dropped.
    std::string lines;
    std::istringstream stream(log);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(speaker + ": ")) lines += line.substr(speaker.size() + 2) + "\n";
    }
    return lines;
}

TEST(BehaviorsSceneTest, EachKindOfGraphKeepsItsCharacterBusy) {
    const auto run = support::RunProgram({"behaviors", "--headless", "--seconds", "22", "--watch", "Watchman"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Log;

    const std::pair<const char*, const char*> stories[] = {
        {"Sentry", "all is well\nall is well\n"},
        {"Watchman", "dozes off\nwakes up\nall is well\ndozes off\n"},  // the round is the sentry's tree
        {"Porter", "stacks a crate\nstacks a crate\ntakes a rest\nstacks a crate\n"},
        {"Woodcutter", "fetches the axe\nchops wood\nlights the fire\nchops wood\n"},  // he has the axe by then
    };
    // Only the beginning is compared, since a character may go on talking until the 22 seconds are
    // over.
    for (const auto& [speaker, story] : stories) EXPECT_THAT(LinesOf(speaker, run.Log), testing::StartsWith(story));
    // One row is enough: the watched Watchman must at some time be at x = -3 with z above 5.5.
    EXPECT_THAT(run.Rows(), testing::Contains(testing::ElementsAre(testing::_, -3, testing::_, testing::Gt(5.5))));
}

TEST(BehaviorsSceneTest, TheSentryChallengesAPlayerWhoComesClose) {
    const support::TemporaryFolder folder;
    const std::string input = folder.Write("input.json", R"([
        {"at": 0, "control": "<Keyboard>/w", "value": 1}, {"at": 0, "control": "<Keyboard>/a", "value": 1},
        {"at": 2.2, "control": "<Keyboard>/w", "value": 0}, {"at": 2.2, "control": "<Keyboard>/a", "value": 0}])");
    // Both keys are held for 2.2 seconds, which takes the player diagonally to the sentry; the
    // rest of the run leaves time for the challenge.
    EXPECT_THAT(support::RunProgram({"behaviors", "--headless", "--seconds", "6", "--input", input}).Log,
                HasSubstr("Sentry: halt!"));
}

}  // namespace
