#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace app {
namespace {

std::string UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/dreadmire";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/dreadmire";
}

}  // namespace

std::optional<ExitStatus> ParseOptions(int argc, char** argv, Options& options) {
    options.DataFolder = UserDataFolder();

    CLI::App parser("Dreadmire, a third-person action game.", "dreadmire");
    parser.add_option("SCENE", options.Scene, "A scene's name in content/scenes, or a file")->capture_default_str();
    parser.add_flag("--headless", options.Headless, "No window or sound; frames of 1/60 s, as fast as they go");
    parser.add_option("--seconds", options.Seconds, "Stop after this many seconds of the run's clock")
        ->check(CLI::NonNegativeNumber.description("S"));
    parser.add_option("--input", options.InputFile, "Replay the keys, sticks and fingers that a JSON file lists")
        ->type_name("FILE");
    parser.add_option("--watch", options.Watches, "Print OBJECT or OBJECT:Component.Value as CSV, a row a frame")
        ->allow_extra_args(false);
    parser.add_option("--screenshot", options.ScreenshotFile, "Save the last frame as PNG; needs no display")
        ->type_name("FILE");
    parser.add_option("--size", options.ScreenSize, "The screen in pixels, such as 2400x1080 (default 1280x720)")
        ->delimiter('x')
        ->allow_extra_args(false)
        ->type_name("WxH")
        ->check(CLI::Range(64, 8192).description(""));
    parser.add_flag("--mobile", options.Mobile, "Act as a phone: the mouse is a finger");
    parser.add_option("--seed", options.Seed, "The random seed")->capture_default_str();
    parser.add_option("--data-dir", options.DataFolder, "Where saves and preferences go")->capture_default_str();
    parser.add_option("--content-dir", options.ContentFolder, "Another folder of scenes, templates and settings");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? kSuccess : kBadInput;
    }
    return std::nullopt;
}

}  // namespace app
