/*
 * Turns the command line into an `Options` by way of CLI11. Each option is bound to a field, and
 * what the field holds before the parse is its default; the data folder's is worked out here,
 * while the content folder's comes from the caller. The checks see an argument as text and answer
 * with an empty string if it is good, or else with the message to show. A parse that ends early
 * becomes an exit status.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>

namespace app {
namespace {

// An empty XDG_DATA_HOME counts as unset. Without HOME as well, the path starts at the current
// folder.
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
    // `from_chars` stops at the first character it cannot use, so `rest == end` turns down "12x",
    // and a number too large for its type comes back as an error. The sign is looked for in the
    // text because "-0" would pass a comparison with 0.
    const bool isGood = error == std::errc{} && rest == end && !text.starts_with('-') && std::isfinite(number);
    return isGood ? "" : "expected a number from 0 up, found \"" + text + '"';
}

/// An empty folder would put the files at the root of the file system.
std::string CheckFolder(const std::string& text) {
    return text.empty() ? "expected the name of a folder" : "";
}

constexpr const char* kInputHelp =
    "Replay the keys, sticks and fingers that a JSON file lists (below), in frames of 1/60 s; the run ends a second "
    "after the last entry";
constexpr const char* kWatchHelp =
    "Print OBJECT's position, or OBJECT:Component.Value, as CSV, a row a frame; one value each, so repeat --watch "
    "for more";
constexpr const char* kScreenshotHelp = "Save the last frame as PNG; with --headless it needs no display";
constexpr const char* kDataFolderHelp = "Where saves and preferences go; without it, a replay's go to a new folder";

constexpr const char* kReplayFormat =
    R"(A file for --input is a JSON list of entries, each due "at" a time in seconds of the run:

  [{"at": 0, "control": "<Keyboard>/w", "value": 1},
   {"at": 1.5, "control": "<Keyboard>/w", "value": 0},
   {"at": 2, "control": "<Gamepad>/leftStick", "value": [0, 1]},
   {"at": 3, "finger": 0, "phase": "began", "position": [90, 200]},
   {"at": 3.2, "finger": 0, "phase": "ended"}]

A control keeps its value until an entry changes it: 1 holds a key down and 0 lets it go. A finger's phase is
"began", "moved", "ended" or "canceled", at a position in pixels from the screen's bottom left; without one it stays
where it was.)";

}  // namespace

std::optional<ExitStatus> ParseOptions(int argc, char** argv, Options& options) {
    // Comes before the option is added, as `capture_default_str` copies the field's value into the
    // help text at that moment.
    options.DataFolder = UserDataFolder();

    CLI::App parser("Dreadmire, a third-person action game.", "dreadmire");
    parser.footer(kReplayFormat);
    parser.add_option("SCENE", options.Scene, "A scene's name in content/scenes, or a file")->capture_default_str();
    parser.add_flag("--headless", options.Headless, "No window or sound; frames of 1/60 s, as fast as they go");
    parser.add_option("--seconds", options.Seconds, "Stop after this many seconds of the run's clock")
        ->type_name("S")
        ->check(CheckNumber<double>);
    parser.add_option("--input", options.InputFile, kInputHelp)->type_name("FILE");
    // A vector option would otherwise go on taking words: in `--watch Door town`, the scene's name
    // would become a second value to watch.
    parser.add_option("--watch", options.Watches, kWatchHelp)->option_text("VALUE")->allow_extra_args(false);
    parser.add_option("--screenshot", options.ScreenshotFile, kScreenshotHelp)->type_name("FILE");
    // The delimiter splits "2400x1080" into 2400 and 1080, and the range holds for each of them,
    // so "2400x32" is turned down.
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
    CLI::Option* const dataFolder = parser.add_option("--data-dir", options.DataFolder, kDataFolderHelp);
    dataFolder->type_name("DIR")->check(CheckFolder)->capture_default_str();
    parser.add_option("--content-dir", options.ContentFolder, "Another folder of scenes, templates and settings")
        ->type_name("DIR")
        ->check(CheckFolder);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help too, with an exit code of 0. `exit` prints the help or the error
        // and returns the code; the parser's various error codes all become `kBadInput`.
        return parser.exit(error) == 0 ? kSuccess : kBadInput;
    }
    // Counts the uses of the option instead of comparing folders, so naming the default folder is
    // a choice too. A replay then writes there and not in a new folder.
    options.DataFolderIsChosen = dataFolder->count() > 0;
    return std::nullopt;
}

}  // namespace app
