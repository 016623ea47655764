#pragma once

#include "game/Module.h"
#include "platform/scripting/ScriptTest.h"

namespace game {

/// Runs nodes, written as in content, for an object "Host" that has variables, a list and three children A, B and C.
class NodeTest : public ScriptTest {
protected:
    Task<> Play(std::initializer_list<std::string> instructions) {
        LogEntries.erase(std::remove_if(LogEntries.begin(), LogEntries.end(),
                                        [](const LogEntry& entry) { return entry.Level == LogLevel::Info; }),
                         LogEntries.end());
        return Read<InstructionList>(List(instructions)).Run(*host);
    }
    /// What the instructions say before their first wait.
    std::string Said(std::initializer_list<std::string> instructions) {
        Play(instructions);
        return Heard();
    }
    bool Holds(std::string_view condition) { return Read<ConditionList>(List({std::string(condition)})).Check(*host); }
    ListVariables& HostList() { return *host->GetComponent<LocalListVariables>(); }

    Ref<SceneObject> host = Spawn(R"({"name": "Host", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "components": [{"type": "LocalListVariables"},
                       {"type": "LocalNameVariables", "m_Variables": {"n": 0, "found": {"game-object": null}}}]})");
    Ref<SceneObject> a = host->Find("A"), b = host->Find("B"), c = host->Find("C");
};

}  // namespace game
