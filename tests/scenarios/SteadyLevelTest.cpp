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

TEST_P(SteadyLevelTest, ASecondAllocatesAlmostNothing) {
    constexpr int kFrames = 60;
    // Two things still allocate now and then, whoever is about: a label's text that is put together from parts and
    // is too long to sit inside the string, and the tween of the level's luminance, whose update does not fit inside
    // its function; seven blocks a second. With the crowd a few lists of running routines and tweens still grow to
    // their first size: five more. A search by path each frame would make hundreds.
    constexpr std::size_t kMostAllocations = 15;
    support::Sandbox sandbox;
    Scene::Load("level");
    sandbox.RunFrames();
    support::AddLevelCrowd(GetParam().Drivers, GetParam().Guards);
    // Long enough for every pool to have grown to what the crowd needs: trails of skidding cars, particles, routines.
    sandbox.RunSeconds(10);

    const std::size_t allocations = support::AllocationsDuring([&] { sandbox.RunFrames(kFrames); });

    EXPECT_LE(allocations, kMostAllocations) << double(allocations) / kFrames << " a frame";
    EXPECT_EQ(sandbox.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Level, SteadyLevelTest, testing::Values(Crowd{}, Crowd{.Drivers = 32, .Guards = 200}),
                         [](const auto& info) {
                             return "With" + std::to_string(info.param.Drivers) + "DriversAnd" +
                                    std::to_string(info.param.Guards) + "Guards";
                         });

}  // namespace
