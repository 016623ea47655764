/*
 * Tests the range scene as a whole and in one detail. The first test plays a recorded round
 * through the program and reads the outcome from watched columns; the others set the player down
 * on loot in the fixture's engine and see whether it becomes inactive.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "support/EngineTest.h"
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
    // Row 299 is the 300th frame, at 300 / 60 = 5 s, just as the button goes down. Column 1 is the
    // guard's health and column 2 the crate's x.
    const std::vector<double>& beforeTheShot = rows.at(299);
    EXPECT_EQ(beforeTheShot[1], 100);
    EXPECT_EQ(rows.back()[1], 0);
    EXPECT_GT(rows.back()[2] - beforeTheShot[2], 2);
    // The same input has to give the same output to the last character, blast included.
    EXPECT_EQ(support::RunProgram(arguments).Output, run.Output);
}

class RangePickupTest : public support::EngineTest {
protected:
    RangePickupTest() {
        Restart();
        platform::Scene::Load("range");
        Player = platform::Scene::Find("Player");
        Launcher = platform::Scene::Find("Loot/Launcher");
        RunSeconds(0.3);
    }

    platform::Ref<platform::SceneObject> Player, Launcher;
};

TEST_F(RangePickupTest, WhatThePlayerStandsOnIsPickedUpEvenIfItAppearsUnderHim) {
    Player->SetPosition(Launcher->Position() + platform::Vector3{-0.9f, 0.9f, 0});
    RunSeconds(0.5);
    EXPECT_FALSE(Launcher->IsActiveSelf()) << "a step beside its middle is on it";

    const platform::Ref<platform::SceneObject> rockets = platform::Scene::Find("Loot/Rockets");
    // Hidden before the player arrives, so that he is already standing there when it appears and
    // no step onto it can set off the pickup.
    rockets->SetActive(false);
    Player->SetPosition(rockets->Position() + platform::Vector3{0, 0.9f, 0});
    RunSeconds(0.5);
    rockets->SetActive(true);
    RunSeconds(0.5);
    // It was active half a second ago, so being inactive now means that it was picked up.
    EXPECT_FALSE(rockets->IsActiveSelf());
}

}  // namespace
