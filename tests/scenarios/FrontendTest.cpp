/*
 * Runs the real program with no display, with a virtual one and headless, and checks its exit
 * status, its screenshot and its output.
 */
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "support/Paths.h"
#include "support/Program.h"
#include "support/VirtualDisplay.h"

namespace {

class FrontendTest : public testing::Test {
protected:
    // Clears the variables through which a display could be found, so that the tests behave alike
    // on a desktop and on a server.
    FrontendTest() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    }

    support::TemporaryFolder m_Folder;
    std::string m_Scene = m_Folder.Write("scene.json", R"({"objects": [{"components": [{"type": "Camera"}]}]})");
};

TEST_F(FrontendTest, WithoutADisplayTheProgramPointsToHeadless) {
    const support::ProgramRun run = support::RunProgram({m_Scene, "--seconds", "1"});
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_NE(run.Log.find("--headless"), std::string::npos) << run.Log;
}

TEST_F(FrontendTest, AScreenshotNeedsNoDisplayButAPlaceToGo) {
    if (!support::ProgramDraws()) GTEST_SKIP() << "the program was built without its window";
    const auto shoot = [this](const std::string& file) {
        return support::RunProgram(
            {m_Scene, "--headless", "--seconds", "0.1", "--size", "200x100", "--screenshot", file});
    };
    const std::string file = m_Folder.Path() + "/shot.png";
    EXPECT_EQ(shoot(file).ExitStatus, 0);
    // A PNG has an 8-byte signature and a 4-byte chunk length before "IHDR", then width and height
    // as big-endian 32-bit numbers: 200 is 0xc8 and 100 is 0x64.
    const std::string header = platform::ReadFile(file).value().substr(12, 12);
    // The length of 12 is needed because the literal contains zero bytes, at the first of which
    // the string would otherwise end.
    EXPECT_EQ(header, std::string("IHDR\0\0\0\xc8\0\0\0\x64", 12));
    EXPECT_EQ(shoot(m_Folder.Path() + "/missing/shot.png").ExitStatus, 2);
}

TEST_F(FrontendTest, AReplayPlaysTheSameGameInAWindowAsWithout) {
    if (!support::ProgramDraws()) GTEST_SKIP() << "the program was built without its window";
    const std::string keys = m_Folder.Write("drive.json", R"([{"at": 0, "control": "<Keyboard>/w", "value": 1},
        {"at": 1, "control": "<Keyboard>/d", "value": 1}, {"at": 1.5, "control": "<Keyboard>/d", "value": 0}])");
    std::vector<std::string> arguments = {"track", "--input", keys, "--size", "320x180", "--watch", "Car"};
    support::ProgramRun window;
    {
        // The display lives only in this block, so the headless run below has to do without it.
        const support::VirtualDisplay display;
        window = support::RunProgram(arguments);
    }
    arguments.push_back("--headless");
    const support::ProgramRun headless = support::RunProgram(arguments);
    EXPECT_EQ(window.ExitStatus, 0) << window.Log;
    // At 60 rows a second this is 2.5 seconds, one more than the last input. It also rules out
    // that two empty outputs are found equal.
    EXPECT_EQ(window.Rows().size(), 150u);
    EXPECT_EQ(window.Output, headless.Output);
}

}  // namespace
