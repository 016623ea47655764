/*
 * Checks that an animator's flags are told apart by name, with an id made at compile time and a
 * plain string leading to the same flag.
 */
#include "platform/animation/Animator.h"

#include "support/EngineTest.h"

namespace platform {
namespace {

using AnimatorTest = support::EngineTest;

TEST_F(AnimatorTest, ParametersAreKeptApartByName) {
    const Ref<Animator> animator = SpawnWith<Animator>();
    constexpr AnimatorParameterId kLightIsOn("LightIsOn");
    animator->SetBool(kLightIsOn, true);
    animator->SetBool(kLightIsOn, true);
    EXPECT_TRUE(animator->GetBool("LightIsOn"));
    // A flag that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("IsBroken"));
    animator->SetBool("LightIsOn", false);
    EXPECT_FALSE(animator->GetBool(kLightIsOn));
}

}  // namespace
}  // namespace platform
