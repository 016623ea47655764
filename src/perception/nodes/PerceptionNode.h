#pragma once

#include "perception/Perception.h"
#include "perception/world/Evidence.h"
#include "platform/scripting/NodeTable.h"

namespace perception {

/// The object of one particular component.
template <class Component>
struct GetSceneObjectOf final : SceneObjectGetter {
    Ref<Component> m_Component;

    explicit GetSceneObjectOf(Ref<Component> component = {}) : m_Component(component) {}
    static SceneObjectGetterField Create() { return CreateWith(nullptr); }
    static SceneObjectGetterField CreateWith(Ref<Component> component) { return New<GetSceneObjectOf>(component); }

    std::string String() const override { return m_Component ? m_Component->Owner().Name() : "(none)"; }
    Ref<SceneObject> Get(const Args&) const override { return m_Component ? &m_Component->Owner() : nullptr; }
};

using GetSceneObjectPerception = GetSceneObjectOf<Perception>;
using GetSceneObjectEvidence = GetSceneObjectOf<Evidence>;

inline constexpr const char* kDefaultNoiseTag = "my-noise-tag";
inline constexpr const char* kDefaultScentTag = "my-scent-tag";

/// A node of any kind that is about one perceiver.
template <class Kind>
struct PerceiverNode : Kind {
    SceneObjectGetterField m_Perception = GetSceneObjectPerception::Create();

    static void Describe(TypeBuilder<PerceiverNode>& type) { type.Field("m_Perception", &PerceiverNode::m_Perception); }

    Ref<Perception> Perceiver(const Args& args) const { return m_Perception.Get<Perception>(args); }
    /// Null without the perceiver, or without an enabled sensor of that kind.
    template <class Sensor>
    Sensor* Sense(const Args& args) const {
        const Ref<Perception> perceiver = Perceiver(args);
        return perceiver ? perceiver->template GetSensor<Sensor>() : nullptr;
    }
};

/// One that is about a perceiver and a target.
template <class Kind>
struct TargetNode : PerceiverNode<Kind> {
    SceneObjectGetterField m_Target = Role::Player;

    static void Describe(TypeBuilder<TargetNode>& type) {
        type.template Base<PerceiverNode<Kind>>().Field("m_Target", &TargetNode::m_Target);
    }

    /// Null without the perceiver, or when that does not track the target.
    const Tracker* FindTracker(const Args& args) const {
        const Ref<Perception> perceiver = this->Perceiver(args);
        return perceiver ? perceiver->GetTracker(m_Target.Get(args)) : nullptr;
    }
    bool IsInStage(AwareMask stages, const Args& args) const {
        const Tracker* tracker = FindTracker(args);
        return tracker && Contains(stages, tracker->Stage());
    }
};

inline float ReadFloat(const NumberGetterField& field, const Args& args) {
    return static_cast<float>(field.Get(args));
}

/// Files a node in the designers' menu; the last piece of the path is its title.
template <class Node>
TypeBuilder<Node> FileUnder(std::string_view menuPath, TypeBuilder<Node> type) {
    return type.Category(menuPath).Title(menuPath.substr(menuPath.rfind('/') + 1));
}

template <class Node>
TypeBuilder<Node> AddNode(TypeRegistry& types, std::string_view menuPath) {
    return FileUnder(menuPath, types.Add<Node>(ShortTypeName(typeid(Node))));
}

/// For the nodes whose only field is the perceiver, or the evidence.
inline NodeTable<Perception> PerceiverTable(TypeRegistry& types) {
    return {types, "m_Perception", GetSceneObjectPerception::Create};
}
inline NodeTable<Evidence> EvidenceTable(TypeRegistry& types) {
    return {types, "m_Evidence", GetSceneObjectEvidence::Create};
}

void RegisterGetters(TypeRegistry& types);
void RegisterConditions(TypeRegistry& types);
void RegisterEvents(TypeRegistry& types);
void RegisterInstructions(TypeRegistry& types);

}  // namespace perception
