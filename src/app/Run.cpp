#include "app/Run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Frontend.h"
#include "app/Module.h"
#include "app/Watch.h"
#include "platform/core/Files.h"
#include "platform/core/TypeRegistry.h"
#include "platform/host/HostError.h"
#include "platform/input/InputReplay.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneComponent.h"

namespace app {
namespace {

void LoadFirstScene(const std::string& nameOrFile) {
    const bool isFile = nameOrFile.ends_with(".json") || nameOrFile.find('/') != std::string::npos;
    if (isFile) {
        const std::optional<std::string> text = ReadFile(nameOrFile);
        if (!text) throw ContentError(Format("{0}: the file cannot be read", nameOrFile));
        Assets::Provide("scenes/" + nameOrFile, {nameOrFile, Json::Parse(*text, nameOrFile)});
    }
    Scene::Load(nameOrFile);
}

bool IsReplay(const Options& options) {
    return !options.InputFile.empty();
}

/// A replay presses keys that save and sign in. Unless it is told where, it keeps what it writes in a new folder of its
/// own, so that the player's saves stay as they were.
bool NeedsFolderOfItsOwn(const Options& options) {
    return IsReplay(options) && !options.DataFolderIsChosen;
}

std::string MakeFolderOfItsOwn() {
    std::string folder = (std::filesystem::temp_directory_path() / "dreadmire-replay-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw HostError(Format("cannot make a folder for the replay's saves in {0}", folder));
    return folder;
}

/// How long the run lasts on its clock, if it ends by itself: as --seconds says, or else a moment after the last
/// entry of the replay, so that the last keys have an effect that can be seen.
std::optional<double> RunLength(const Options& options, const InputReplay& replay) {
    constexpr double kAfterReplay = 1;  // s
    if (options.Seconds || !IsReplay(options)) return options.Seconds;
    return replay.LastEntryTime() + kAfterReplay;
}

bool IsOver(std::optional<double> length) {
    const bool timeIsUp = length && Service<Clock>().RealTime + kClockTolerance >= *length;
    return timeIsUp || Application::WantsToQuit();
}

std::unique_ptr<Frontend> MakeFrontend(const Options& options) {
    if (options.Headless) return MakeHeadlessFrontend();
    return MakeWindowFrontend(IsReplay(options) ? FrameLength::Fixed : FrameLength::Measured);
}

void Play(const Options& options, const std::string& dataFolder) {
    Engine engine({options.ContentFolder, dataFolder, options.Seed, options.Mobile}, [&options] {
        if (options.ScreenSize) Screen::SetSize(options.ScreenSize->first, options.ScreenSize->second);
    });
    InputReplay replay = IsReplay(options) ? InputReplay::Load(options.InputFile) : InputReplay();
    if (NeedsFolderOfItsOwn(options))
        Log::Info("The replay keeps its saves in {0} (--data-dir chooses another folder).", dataFolder);
    const std::optional<double> length = RunLength(options, replay);
    LoadFirstScene(options.Scene);
    const std::unique_ptr<Frontend> frontend = MakeFrontend(options);
    Watch watch(options.Watches);
    while (!IsOver(length)) {
        replay.PlayUntil(Service<Clock>().RealTime);
        engine.Step(frontend->BeginFrame());
        watch.PrintRow(Service<Clock>().RealTime);
    }
    if (!options.ScreenshotFile.empty()) frontend->SaveScreenshot(options.ScreenshotFile);
}

/// A run that fails before it writes anything, such as one with a bad --input file, leaves no empty folder behind.
void PlayInFolderOfItsOwn(const Options& options) {
    const std::string folder = MakeFolderOfItsOwn();
    try {
        Play(options, folder);
    } catch (...) {
        std::error_code isNotEmpty;  // then it holds what the run wrote, and stays
        std::filesystem::remove(folder, isNotEmpty);
        throw;
    }
}

void Play(const Options& options) {
    if (NeedsFolderOfItsOwn(options)) return PlayInFolderOfItsOwn(options);
    Play(options, options.DataFolder);
}

}  // namespace

ExitStatus Run(const Options& options) {
    TypeRegistry::Get().Include(RegisterTypes);
    try {
        Play(options);
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return kBadInput;
    } catch (const HostError& error) {
        Log::Error(error.what());
        return kBadInput;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return kErrorsWereLogged;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) Log::Error("the watched values could not be written");
    return options.Headless && Log::ErrorCount() > 0 ? kErrorsWereLogged : kSuccess;
}

}  // namespace app
