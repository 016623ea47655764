#include "app/Run.h"

#include <cstdio>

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

bool IsOver(const Options& options) {
    const bool timeIsUp = options.Seconds && Service<Clock>().RealTime + kClockTolerance >= *options.Seconds;
    return timeIsUp || Application::WantsToQuit();
}

void Play(const Options& options) {
    Engine engine({options.ContentFolder, options.DataFolder, options.Seed, options.Mobile}, [&options] {
        if (options.ScreenSize) Screen::SetSize(options.ScreenSize->first, options.ScreenSize->second);
    });
    InputReplay replay = options.InputFile.empty() ? InputReplay() : InputReplay::Load(options.InputFile);
    LoadFirstScene(options.Scene);
    const std::unique_ptr<Frontend> frontend = options.Headless ? MakeHeadlessFrontend() : MakeWindowFrontend();
    Watch watch(options.Watches);
    while (!IsOver(options)) {
        replay.PlayUntil(Service<Clock>().RealTime);
        engine.Step(frontend->BeginFrame());
        watch.PrintRow(Service<Clock>().RealTime);
    }
    if (!options.ScreenshotFile.empty()) frontend->SaveScreenshot(options.ScreenshotFile);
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
