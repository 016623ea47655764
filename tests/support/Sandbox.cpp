/*
 * Runs an engine inside the test process, steps it by hand and records its log. Provided files are
 * kept in the sandbox as well as handed to the engine, so a restart can supply them again; the
 * recorded log also carries over a restart.
 */
#include "support/Sandbox.h"

#include "platform/scene/Assets.h"

namespace support {

using namespace platform;

Sandbox::Sandbox() {
    Options = {.ContentFolder = ProjectPath("content"), .DataFolder = m_DataFolder.Path(), .Seed = 1};
    // Set before the engine starts, so that start-up messages are recorded too.
    Log::SetSink([this](const LogEntry& entry) { LogEntries.push_back(entry); });
    Restart();
}

Sandbox::~Sandbox() {
    // The engine goes first, so its last messages still find the sink, which captures this object.
    StopEngine();
    Log::SetSink({});
}

void Sandbox::Restart() {
    // Without this the new engine would be built while the old one still lived.
    StopEngine();
    m_Engine = std::make_unique<Engine>(Options, [this] {
        for (const auto& [name, json] : m_Provided) Assets::Provide(name, {name + ".json", json});
    });
}

void Sandbox::StopEngine() {
    m_Engine.reset();
}

void Sandbox::RunFrames(int count, double frameSeconds) {
    for (int frame = 0; frame < count; ++frame) m_Engine->Step(frameSeconds);
}

void Sandbox::RunSeconds(double seconds, double frameSeconds) {
    RunFrames(RoundToInt(seconds / frameSeconds), frameSeconds);
}

bool Sandbox::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is tested before the first frame and again after the last: one second allows
    // 60 frames and 61 tests.
    for (int framesLeft = RoundToInt(timeoutSeconds / kFrame); !condition(); RunFrames()) {
        if (framesLeft-- <= 0) return false;
    }
    return true;
}

Ref<SceneObject> Sandbox::Spawn(std::string_view description) {
    return Scene::Spawn(Json::Parse(description));
}

void Sandbox::Provide(std::string name, std::string_view json) {
    m_Provided.emplace_back(name, Json::Parse(json, name));
    Assets::Provide(name, {name + ".json", m_Provided.back().second});
}

bool Sandbox::TakeLog(std::string_view text) {
    const auto mentionsText = [text](const LogEntry& entry) {
        return (entry.Source + ": " + entry.Text).find(text) != std::string::npos;
    };
    return std::erase_if(LogEntries, mentionsText) > 0;
}

std::string Sandbox::Errors() const {
    std::string errors;
    for (const LogEntry& entry : LogEntries) {
        if (entry.Level == LogLevel::Error) errors += entry.Source + ": " + entry.Text + "\n";
    }
    return errors;
}

}  // namespace support
