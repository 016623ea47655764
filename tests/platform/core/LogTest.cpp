/*
 * Captures stderr to check that a warning escapes control characters inside an argument, while the
 * newline of the format text stays real.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LogTest, ALineIsPrintedWholeWithItsControlCharactersEscaped) {
    testing::internal::CaptureStderr();
    // The explicit length 6 keeps the characters that follow the NUL.
    Log::Warning("no object \"{0}\"\nin the scene", std::string("Po\0st\t", 6));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: no object \"Po\\u0000st\\t\"\nin the scene\n");
}

}  // namespace
}  // namespace platform
