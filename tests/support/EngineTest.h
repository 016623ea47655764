#pragma once

#include <gtest/gtest.h>

#include "platform/core/TypeRegistry.h"
#include "support/Allocations.h"
#include "support/Sandbox.h"

namespace support {

/// The fixture of every test that needs an engine. An error that the test does not claim with `TakeLog` fails it.
class EngineTest : public testing::Test, public Sandbox {
public:
    ~EngineTest() override {
        StopEngine();
        EXPECT_EQ(Errors(), "") << "errors were logged";
    }

    /// Lets content name types that exist only in a test.
    template <class... Types>
    static void Register() {
        platform::TypeRegistry::Get().Add<Types...>();
    }
};

/// For `EXPECT_TRUE(Near(actual, {1, 2, 3}))`.
inline testing::AssertionResult Near(platform::Vector3 actual, platform::Vector3 expected, float tolerance = 1e-4f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << ToJson(actual).Dump() << " is not near " << ToJson(expected).Dump();
}

/// The message with which `load` refuses its content; empty when it does not.
template <class Load>
std::string RefusalOf(Load&& load) {
    try {
        load();
    } catch (const platform::ContentError& error) {
        return error.what();
    }
    return "";
}

}  // namespace support
