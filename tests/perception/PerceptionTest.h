#pragma once

#include "perception/Perception.h"
#include "platform/scene/References.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Instruction.h"
#include "support/EngineTest.h"

namespace perception {

/// A guard at the origin who looks along z, and a player 2 m ahead.
class PerceptionTest : public support::EngineTest {
public:
    PerceptionTest() { Player = Spawn(R"({"name": "Player", "tag": "Player", "position": [0, 0, 2]})"); }

    /// `components` is the inside of a JSON list.
    Ref<SceneObject> Put(std::string_view name, Vector3 position, std::string_view components = "") {
        return Spawn(Format(R"({{"name": "{0}", "position": {1}, "components": [{2}]}})", name, ToJson(position).Dump(),
                            components));
    }
    /// A thin pane across the z axis.
    Ref<SceneObject> Pane(float z, std::string_view obstruction = "", bool isTrigger = false) {
        std::string components =
            Format(R"({{"type": "BoxCollider", "Size": [4, 4, 0.02], "IsTrigger": {0}}})", Json(isTrigger).Dump());
        if (!obstruction.empty()) components += Format(R"(, {{"type": "Obstruction", {0}}})", obstruction);
        return Put("Pane", {0, 0, z}, components);
    }
    /// It tracks the player. `sensors` is the inside of a JSON list.
    Ref<Perception> Perceiver(std::string_view name, Vector3 position, std::string_view sensors,
                              std::string_view settings = R"("m_CanForget": false)") {
        const Ref<Perception> perceiver =
            Put(name, position, Format(R"({{"type": "Perception", "m_Sensors": [{0}], {1}}})", sensors, settings))
                ->GetComponent<Perception>();
        perceiver->Track(Player);
        return perceiver;
    }
    void PostGuard(std::string_view sensors = "") { Guard = Perceiver("Guard", {}, sensors); }
    float Awareness() const { return Guard->AwarenessOf(Player); }

    /// A script node from its type and its further JSON members.
    template <class Node>
    static std::shared_ptr<Node> Make(std::string_view type, std::string_view fields = "") {
        Json json = Json::Parse(Format("{{{0}}}", fields));
        json.Set("type", type);
        std::shared_ptr<Node> node;
        FromJson(node, json, "node", LiveReferences());
        return node;
    }
    /// These three run as the guard, about the player.
    Task<> Do(std::string_view type, std::string_view fields = "") {
        return InstructionList{Make<Instruction>(type, fields)}.Run(Context());
    }
    bool Holds(std::string_view type, std::string_view fields = "") {
        return Make<Condition>(type, fields)->Check(Context());
    }
    Value Get(std::string_view type, std::string_view fields = "") {
        return Make<Getter>(type, fields)->GetBoxed(Context());
    }
    Args Context() const { return {Guard ? &Guard->Owner() : nullptr, Player}; }

    /// Notes `text` whenever the signal is raised.
    template <class... Arguments>
    void Note(Signal<Arguments...>& signal, const std::string& text) {
        signal.Subscribe([this, text](Arguments...) { m_Notes += (m_Notes.empty() ? "" : " ") + text; });
    }
    std::string Notes() { return std::exchange(m_Notes, {}); }

    Ref<SceneObject> Player;
    Ref<Perception> Guard;

private:
    std::string m_Notes;
};

inline const std::string kOfGuard = R"("m_Perception": "@self")";
inline const std::string kSightInAnyLight = R"({"type": "SensorSee", "m_UseLuminance": false})";

}  // namespace perception
