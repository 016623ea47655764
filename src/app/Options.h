#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/FirstScene.h"

namespace app {

enum ExitStatus { kSuccess = 0, kErrorsWereLogged = 1, kBadInput = 2 };

struct Options {
    std::string Scene = platform::kFirstScene;
    bool Headless = false;
    std::optional<double> Seconds;
    std::string InputFile;
    std::vector<std::string> Watches;
    std::string ScreenshotFile;
    std::optional<std::pair<int, int>> ScreenSize;
    bool Mobile = false;
    std::uint64_t Seed = 1;
    std::string DataFolder;
    bool DataFolderIsChosen = false;  // by --data-dir, rather than left to its default
    std::string ContentFolder;
};

/// Fills in `options`. When the program should end at once (help, a bad argument), says why and gives its status.
std::optional<ExitStatus> ParseOptions(int argc, char** argv, Options& options);

}  // namespace app
