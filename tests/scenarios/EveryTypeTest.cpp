// Content may use any registered type with its fields left out, and in any state. That may be refused, or log errors,
// but it must never crash.

#include "platform/scene/ObjectTemplate.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Trigger.h"
#include "support/EngineTest.h"

namespace scenarios {
namespace {

using namespace platform;

/// Calls `use` with a fresh engine for each type of a `Kind` that content can name.
template <class Kind>
void ForEachType(const std::function<void(support::Sandbox&, const TypeInfo&, const Json& bare)>& use) {
    support::Sandbox sandbox;
    const TypeRegistry& types = TypeRegistry::Get();
    for (const TypeInfo* type : types.DerivedFrom(TypeOf<Kind>())) {
        if (type->IsAbstract()) continue;
        // A crash leaves no report of its own, so the last line printed has to name it.
        std::fprintf(stderr, "%s\n", type->Name.c_str());
        sandbox.Restart();
        const Json bare = Json::Object({{type->FindField("type") ? "$type" : "type", types.StoredName(*type)}});
        support::RefusalOf([&] { use(sandbox, *type, bare); });
    }
}

void UseMembers(Object& object) {
    for (const TypeInfo* type = &object.GetType(); type; type = type->Base) {
        for (const ValueInfo& value : type->Values) Guarded(&object, [&] { value.Read(type->View(object)); });
        for (const OperationInfo& operation : type->Operations) {
            const std::shared_ptr<void> argument = operation.Parameter ? operation.MakeArgument() : nullptr;
            Guarded(&object, [&] { operation.Call(type->View(object), argument.get()); });
        }
    }
}

TEST(EveryTypeTest, ComponentsOnTheirOwn) {
    ForEachType<SceneComponent>([](support::Sandbox& sandbox, const TypeInfo& type, const Json& bare) {
        const auto object = Scene::Spawn(Json::Object({{"active", false}, {"components", Json::Array({bare})}}));
        const Ref<SceneComponent> component = object->GetComponent(type);
        UseMembers(*component);
        object->SetActive(true);
        sandbox.RunFrames(2);
        if (component) UseMembers(*component);
        if (object) Instantiate(object);
        sandbox.RunFrames(2);
    });
}

TEST(EveryTypeTest, EventsOnABareObject) {
    ForEachType<Event>([](support::Sandbox& sandbox, const TypeInfo&, const Json& bare) {
        Instantiate(sandbox.Spawn(R"({"components": [{"type": "Trigger", "m_TriggerEvent": )" + bare.Dump() + "}]}"));
        sandbox.RunFrames(2);
    });
}

template <class Node>
void RunEach(const std::function<void(Node&, const Args&)>& run) {
    ForEachType<Node>([&](support::Sandbox& sandbox, const TypeInfo&, const Json& bare) {
        std::shared_ptr<Node> node;
        FromJson(node, bare);
        node = Clone(*node);
        for (const Args& args : {Args(), Args(SceneObject::Create("Bare"))})
            Guarded(nullptr, [&] { run(*node, args); });
        sandbox.RunFrames(2);
    });
}

TEST(EveryTypeTest, NodesWithNothingToWorkOn) {
    RunEach<Instruction>([](Instruction& node, const Args& args) { node.Run(args); });
    RunEach<Condition>([](Condition& node, const Args& args) { node.Check(args); });
    RunEach<Getter>([](Getter& node, const Args& args) { node.GetBoxed(args); });
}

}  // namespace
}  // namespace scenarios
