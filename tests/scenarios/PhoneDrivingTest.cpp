/*
 * Drives the track scene with the controls of a phone, one program run for each way of steering.
 * All runs press the same gas pedal at 0.5 s and steer from 3 s on, and the car's watched position
 * tells whether it first went straight and then turned.
 */
#include <gtest/gtest.h>

#include "support/Paths.h"
#include "support/Program.h"

namespace {

TEST(TrackSceneOnAPhone, EachControlSetDrivesOffAndTurnsRight) {
    // A tap that begins and ends at the same moment. The closing comma lets it stand before
    // further entries.
    constexpr const char* kNextSet = R"({"at": 0.2, "finger": 0, "phase": "began", "position": [72, 674]},
                                        {"at": 0.2, "finger": 0, "phase": "ended"},)";
    constexpr const char* kGas = R"({"at": 0.5, "finger": 1, "phase": "began", "position": [1190, 135]},)";
    constexpr const char* kSteering[] = {
        R"({"at": 3, "finger": 2, "phase": "began", "position": [260, 100]})",
        R"({"at": 3, "finger": 2, "phase": "began", "position": [170, 270]},
           {"at": 3.1, "finger": 2, "phase": "moved", "position": [280, 160]})",
        R"({"at": 3, "control": "<Accelerometer>/acceleration", "value": [0.4, -0.9, 0]})",
    };
    enum Column { kTime, kX, kY, kZ };

    std::string choice;
    for (const char* steering : kSteering) {
        const support::TemporaryFolder folder;
        const std::string input = folder.Write("drive.json", "[" + choice + kGas + steering + "]");
        const support::ProgramRun run = support::RunProgram(
            {"track", "--headless", "--mobile", "--seconds", "5", "--input", input, "--watch", "Car"});
        ASSERT_EQ(run.ExitStatus, 0) << run.Log;
        const auto rows = run.Rows();
        // At 60 rows a second, row 180 is the 181st, at about 3.02 s: the car has driven off, but
        // the steering has hardly begun to act.
        EXPECT_GT(rows[180][kZ], 4) << steering;
        EXPECT_NEAR(rows[180][kX], 0, 0.1) << steering;
        EXPECT_GT(rows.back()[kX], 5) << steering;
        // One more tap for the next run: the first set is used with no tap, the second after one
        // and the third after two.
        choice += kNextSet;
    }
}

}  // namespace
