// The level in the test's own engine, so that every block that a steady frame asks for is counted.

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "support/Allocations.h"
#include "support/LevelCrowd.h"
#include "support/Sandbox.h"

namespace {

using namespace platform;

struct Crowd {
    int Drivers = 0;
    int Guards = 0;
};

class SteadyLevelTest : public testing::TestWithParam<Crowd> {};

TEST_P(SteadyLevelTest, ASecondAllocatesNothing) {
    constexpr int kFrames = 60;
    support::Sandbox sandbox;
    Scene::Load("level");
    sandbox.RunFrames();
    support::AddLevelCrowd(GetParam().Drivers, GetParam().Guards);
    // Long enough for every pool to have grown to what the crowd needs: trails of skidding cars, particles, routines.
    sandbox.RunSeconds(10);

    // Texts that are put together again, tweens that start and routines that begin within the second all reuse room
    // that is already there; a search by path each frame would make hundreds of blocks.
    const std::size_t allocations = support::AllocationsDuring([&] { sandbox.RunFrames(kFrames); });

    EXPECT_EQ(allocations, 0u) << double(allocations) / kFrames << " a frame";
    EXPECT_EQ(sandbox.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Level, SteadyLevelTest, testing::Values(Crowd{}, Crowd{.Drivers = 32, .Guards = 200}),
                         [](const auto& info) {
                             return "With" + std::to_string(info.param.Drivers) + "DriversAnd" +
                                    std::to_string(info.param.Guards) + "Guards";
                         });

}  // namespace
