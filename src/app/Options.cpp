#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>

namespace app {
namespace {

std::string UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/dreadmire";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/dreadmire";
}

/// Accepts a finite `Number` from 0 up. The parser's own conversion lets "nan" through, and wraps "-1" round.
template <class Number>
std::string CheckNumber(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    const bool isGood = error == std::errc{} && rest == end && !text.starts_with('-') && std::isfinite(number);
    return isGood ? "" : "expected a number from 0 up, found \"" + text + '"';
}

/// An empty folder would put the files at the root of the file system.
std::string CheckFolder(const std::string& text) {
    return text.empty() ? "expected the name of a folder" : "";
}

}  // namespace

std::optional<ExitStatus> ParseOptions(int argc, char** argv, Options& options) {
    options.DataFolder = UserDataFolder();

    CLI::App parser("Dreadmire, a third-person action game.", "dreadmire");
    parser.add_option("SCENE", options.Scene, "A scene's name in content/scenes, or a file")->capture_default_str();
    parser.add_flag("--headless", options.Headless, "No window or sound; frames of 1/60 s, as fast as they go");
    parser.add_option("--seconds", options.Seconds, "Stop after this many seconds of the run's clock")
        ->type_name("S")
        ->check(CheckNumber<double>);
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
    parser.add_option("--seed", options.Seed, "The random seed")
        ->type_name("N")
        ->check(CheckNumber<std::uint64_t>)
        ->capture_default_str();
    parser.add_option("--data-dir", options.DataFolder, "Where saves and preferences go")
        ->type_name("DIR")
        ->check(CheckFolder)
        ->capture_default_str();
    parser.add_option("--content-dir", options.ContentFolder, "Another folder of scenes, templates and settings")
        ->type_name("DIR")
        ->check(CheckFolder);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? kSuccess : kBadInput;
    }
    return std::nullopt;
}

}  // namespace app
