/*
 * Chooses a graphics preset by touch in the real program and compares screenshots to see that it
 * takes effect and outlives the program. The three runs share one data folder, which is all that
 * passes from one to the next.
 */
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "support/Paths.h"
#include "support/Program.h"

namespace {

TEST(GraphicsMenuTest, APresetChangesThePictureAndIsStillChosenAfterARestart) {
    if (!support::ProgramDraws()) GTEST_SKIP() << "the program was built without its window";
    support::TemporaryFolder folder;
    const std::string scene = folder.Write("yard.json", R"({"objects": [
        {"template": "templates/sky", "components": [{"type": "SkyManager", "DayLength": 0}]},
        {"template": "templates/screens/graphics-menu"},
        {"template": "templates/main-camera", "position": [0, 3, -12]},
        {"template": "templates/track/tree"}]})");
    // Three taps of 0.05 seconds each lead through the menu. The last ends at 0.35, before the run
    // does at 0.5, so the screenshot shows their result.
    const std::string chooseHighScale = folder.Write("taps.json", R"([
        {"at": 0.1, "finger": 0, "phase": "began", "position": [1208, 550]},
        {"at": 0.15, "finger": 0, "phase": "ended", "position": [1208, 550]},
        {"at": 0.2, "finger": 0, "phase": "began", "position": [860, 368]},
        {"at": 0.25, "finger": 0, "phase": "ended", "position": [860, 368]},
        {"at": 0.3, "finger": 0, "phase": "began", "position": [640, 216]},
        {"at": 0.35, "finger": 0, "phase": "ended", "position": [640, 216]}])");
    const std::string noInput = folder.Write("nothing.json", "[]");
    // Each run overwrites the same file, so its bytes are returned before the next run starts.
    const auto picture = [&](const std::string& input) {
        const std::string file = folder.Path() + "/picture.png";
        const auto run = support::RunProgram({scene, "--headless", "--seconds", "0.5", "--input", input, "--data-dir",
                                              folder.Path(), "--screenshot", file});
        EXPECT_EQ(run.ExitStatus, 0) << run.Log;
        return platform::ReadFile(file).value_or("");
    };

    // This must come first, while the folder holds no choice yet.
    const std::string low = picture(noInput);
    const std::string high = picture(chooseHighScale);
    EXPECT_TRUE(high != low);
    // There was no input this time, so the picture can only match if the preset was read back from
    // the folder.
    EXPECT_TRUE(picture(noInput) == high);
}

}  // namespace
