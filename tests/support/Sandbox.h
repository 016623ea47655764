#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneComponent.h"
#include "support/Paths.h"

namespace support {

/// A fresh engine on the project's content, with an empty data folder and a log that can be read.
class Sandbox {
public:
    static constexpr double kFrame = 1.0 / 60;

    Sandbox();
    ~Sandbox();

    /// Ends the engine and starts another with `Options`, on the same data folder: the program is started again.
    void Restart();
    void StopEngine();

    void RunFrames(int count = 1, double frameSeconds = kFrame);
    /// Of real time.
    void RunSeconds(double seconds, double frameSeconds = kFrame);
    /// Tells whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds);

    /// Adds an object, described as in a scene file.
    platform::Ref<platform::SceneObject> Spawn(std::string_view description);
    /// Adds an object with one new component.
    template <class T>
    platform::Ref<T> SpawnWith() {
        return platform::SceneObject::Create(platform::TypeOf<T>().Name)->template AddComponent<T>();
    }
    /// Stands in for a content file, from now on and after a restart (so that start-up sees it too).
    void Provide(std::string name, std::string_view json);

    /// Tells whether a line with that text was logged, and takes all such lines off the log.
    bool TakeLog(std::string_view text);
    /// The errors that are still on the log, one a line.
    std::string Errors() const;

    platform::EngineOptions Options;
    std::vector<platform::LogEntry> LogEntries;

private:
    TemporaryFolder m_DataFolder;
    std::vector<std::pair<std::string, platform::Json>> m_Provided;
    std::unique_ptr<platform::Engine> m_Engine;
};

}  // namespace support
