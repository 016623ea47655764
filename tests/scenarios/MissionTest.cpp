/*
 * Runs the mission scene twice as a separate headless program over one save folder, so the second
 * run can know of the first through the saves alone.
 */
#include <gtest/gtest.h>

#include "support/Paths.h"
#include "support/Program.h"

namespace {

TEST(MissionTest, TwoCouriersFinishTheirOwnRoundsAndRememberThemAfterARestart) {
    const support::TemporaryFolder saves;
    const auto play = [&] {
        return support::RunProgram({"mission", "--headless", "--seconds", "5", "--data-dir", saves.Path(), "--watch",
                                    "Ada", "--watch", "Ben"});
    };

    const auto first = play();
    ASSERT_EQ(first.ExitStatus, 0) << first.Log;
    EXPECT_EQ(first.Log,
              "Ada: no medal\n"
              "Ada finished round 1; parcels delivered by all: 6\n"
              "Ben finished round 1; parcels delivered by all: 8\n");
    // Column 0 is the time and each watched object adds x, y and z, so 1 is Ada's x and 4 is
    // Ben's.
    const std::vector<double> end = first.Rows().back();
    EXPECT_EQ(end[1], 9) << "Ada stands at her third stop";
    EXPECT_EQ(end[4], 15) << "Ben at his fifth";

    // Round 2 and the total of 16, twice the first run's 8, show that both counts carry on.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "Ben finished round 2; parcels delivered by all: 16", play().Log);
}

}  // namespace
