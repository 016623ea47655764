#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "support/Paths.h"
#include "support/Program.h"

namespace {

class FrontendTest : public testing::Test {
protected:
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
    const std::string header = platform::ReadFile(file).value().substr(12, 12);
    EXPECT_EQ(header, std::string("IHDR\0\0\0\xc8\0\0\0\x64", 12));
    EXPECT_EQ(shoot(m_Folder.Path() + "/missing/shot.png").ExitStatus, 2);
}

}  // namespace
