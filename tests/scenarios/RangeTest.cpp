#include <gtest/gtest.h>

#include "support/Paths.h"
#include "support/Program.h"

namespace {

TEST(RangeTest, ThePlayerPicksUpTheLauncherAndBlowsUpTheGuardAmongTheCrates) {
    const support::TemporaryFolder folder;
    const std::string keys = folder.Write("keys.json", R"([
        {"at": 0.1, "control": "<Keyboard>/w", "value": 1}, {"at": 0.9, "control": "<Keyboard>/w", "value": 0},
        {"at": 2.6, "control": "<Keyboard>/a", "value": 1}, {"at": 3.4, "control": "<Keyboard>/a", "value": 0},
        {"at": 3.6, "control": "<Keyboard>/d", "value": 1}, {"at": 4.4, "control": "<Keyboard>/d", "value": 0},
        {"at": 5, "control": "<Mouse>/leftButton", "value": 1}])");
    const std::vector<std::string> arguments{"range", "--headless", "--seconds",           "8",       "--input",
                                             keys,    "--watch",    "Guard:Traits.Health", "--watch", "Crate2"};
    const support::ProgramRun run = support::RunProgram(arguments);
    ASSERT_EQ(run.ExitStatus, 0) << run.Log;

    const auto rows = run.Rows();
    const std::vector<double>& beforeTheShot = rows.at(299);
    EXPECT_EQ(beforeTheShot[1], 100);
    EXPECT_EQ(rows.back()[1], 0);
    EXPECT_GT(rows.back()[2] - beforeTheShot[2], 2);
    EXPECT_EQ(support::RunProgram(arguments).Output, run.Output);
}

}  // namespace
