#pragma once

#include "game/Module.h"
#include "support/ActorsTest.h"

namespace game {

/// The fixture of the game's tests, but for those that need a car. Beside the floor it has an object "Host" with
/// variables, a list and three children A, B and C, for which scripts are played.
class GameTest : public support::ActorsTest {
protected:
    /// Runs instructions, written as in content, and forgets what was said before.
    Task<> Play(std::initializer_list<std::string> instructions) {
        std::erase_if(LogEntries, [](const LogEntry& entry) { return entry.Level == LogLevel::Info; });
        return Read<InstructionList>(List(instructions)).Run(*host);
    }
    /// What the instructions say before their first wait.
    std::string Said(std::initializer_list<std::string> instructions) {
        Play(instructions);
        return Heard();
    }
    static std::string SayValue(const std::string& getter) {
        return R"({"type": "InstructionLog", "m_Text": )" + getter + "}";
    }
    static std::vector<Ref<SceneObject>> RootsNamed(std::string_view name) {
        std::vector<Ref<SceneObject>> roots = Scene::Roots();
        std::erase_if(roots, [&](const Ref<SceneObject>& root) { return root->Name() != name; });
        return roots;
    }
    ListVariables& HostList() { return *host->GetComponent<LocalListVariables>(); }

    const std::string kSayTarget = SayValue(R"({"type": "GetSceneObjectTarget"})");

    Ref<SceneObject> host = Spawn(R"({"name": "Host", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "components": [{"type": "LocalListVariables"},
                       {"type": "LocalNameVariables", "m_Variables": {"n": 0, "found": {"game-object": null}}}]})");
    Ref<SceneObject> a = host->Find("A"), b = host->Find("B"), c = host->Find("C");
};

}  // namespace game
