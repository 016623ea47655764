/*
 * Holds the accelerator key from half a second on, checks how far and how fast the car got in ten
 * seconds, and then repeats the run to prove that it is deterministic.
 */
#include <gtest/gtest.h>

#include "support/Paths.h"
#include "support/Program.h"

namespace {

TEST(TrackScene, AReplayedKeyDrivesTheCarTheSameWayEveryTime) {
    const support::TemporaryFolder folder;
    const std::string input = folder.Write("drive.json", R"([{"at": 0.5, "control": "<Keyboard>/w", "value": 1}])");
    const auto drive = [&] {
        return support::RunProgram({"track", "--headless", "--seconds", "10", "--input", input, "--watch", "Car",
                                    "--watch", "Car:CarController.CurrentSpeed", "--watch",
                                    "Car:CarController.EngineRPM", "--watch", "Car:CarController.CurrentGear"});
    };
    // Follows the order of the --watch arguments; watching `Car` itself yields three columns.
    enum Column { kTime, kX, kY, kZ, kSpeed, kRpm, kGear };

    const support::ProgramRun run = drive();
    ASSERT_EQ(run.ExitStatus, 0) << run.Log;
    const std::vector<double> last = run.Rows().back();
    EXPECT_NEAR(last[kX], 0, 0.5);
    EXPECT_GT(last[kZ], 120);
    // Dividing by 3.6 turns 100 km/h into metres per second, about 27.8.
    EXPECT_GT(last[kSpeed], 100 / 3.6);
    EXPECT_GT(last[kRpm], 4000);
    EXPECT_GE(last[kGear], 3);
    // Compares the whole recording, so a single differing digit fails.
    EXPECT_TRUE(drive().Output == run.Output);
}

}  // namespace
