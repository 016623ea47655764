#pragma once

#include "platform/actors/Character.h"
#include "platform/scripting/ScriptTest.h"

namespace support {

/// An engine with a wide floor at height 0, and short ways to put people on it and to run scripts.
class ActorsTest : public platform::ScriptTest {
public:
    template <class T>
    using Ref = platform::Ref<T>;

    Ref<platform::SceneObject> SpawnBlock(platform::Vector3 position, platform::Vector3 size) {
        const auto block = Spawn(R"({"name": "Block", "components": [{"type": "BoxCollider"}]})");
        block->SetPosition(position);
        block->SetLocalScale(size);
        return block;
    }

    Ref<platform::SceneObject> SpawnAt(std::string_view templateName, platform::Vector3 position) {
        using platform::Json;
        return platform::Scene::Spawn(Json::Object({{"template", templateName}, {"position", ToJson(position)}}));
    }

    Ref<platform::Character> SpawnCharacter(float x = 0, float z = 0, std::string_view name = "templates/character") {
        return SpawnAt(name, {x, 0.9f, z})->GetComponent<platform::Character>();
    }

    /// Runs one instruction, written as in content.
    static platform::Task<> Do(std::string_view json, const platform::Args& args = {}) {
        return Read<platform::InstructionList>("[" + std::string(json) + "]").Run(args);
    }
    static bool Ask(std::string_view json, const platform::Args& args = {}) {
        return Read<std::shared_ptr<platform::Condition>>(json)->Check(args);
    }

    Ref<platform::SceneObject> Floor = SpawnBlock({0, -1, 0}, {400, 2, 400});
};

}  // namespace support
