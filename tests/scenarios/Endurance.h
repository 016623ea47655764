#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/core/Json.h"
#include "support/Paths.h"

namespace scenarios {

/// The names of the JSON files at or below a folder of the content, as `Assets` knows them.
inline std::vector<std::string> ContentNames(const std::string& folder = "") {
    const std::filesystem::path content = support::ProjectPath("content");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
        if (entry.path().extension() != ".json") continue;
        names.push_back(entry.path().lexically_relative(content).replace_extension());
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline std::vector<std::string> SceneNames() {
    std::vector<std::string> names = ContentNames("scenes");
    for (std::string& name : names) name.erase(0, name.find('/') + 1);
    return names;
}

/// How long an endurance test runs: briefly, unless the environment asks for more.
inline int Effort(const char* variable, int brief) {
    const char* asked = std::getenv(variable);
    return asked ? std::atoi(asked) : brief;
}

/// A test's own chance, which leaves the game's alone.
class Dice {
public:
    explicit Dice(unsigned seed) : m_Engine(seed) {}

    std::size_t Below(std::size_t limit) { return m_Engine() % limit; }
    bool OneIn(std::size_t odds) { return Below(odds) == 0; }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Below(10'001)) / 10'000; }

    template <class List>
    auto Pick(const List& list) {
        return *(std::begin(list) + Below(std::size(list)));
    }

private:
    std::mt19937 m_Engine;
};

}  // namespace scenarios
