#pragma once

#include "platform/scripting/NodeTable.h"
#include "touch/TouchControl.h"

namespace touch {

// The nodes are known by their registered names; each file adds one family.
void RegisterTouchEvents(TypeRegistry& types);
void RegisterTouchConditions(TypeRegistry& types);
void RegisterTouchInstructions(TypeRegistry& types);
void RegisterTouchProperties(TypeRegistry& types);
void RegisterTouchInputValues(TypeRegistry& types);

/// The control itself, its area, its interaction, or its type if that is a `Part`.
template <class Part>
Part* PartOf(TouchControl& control) {
    if constexpr (std::is_same_v<Part, TouchControl>) {
        return &control;
    } else if constexpr (std::is_same_v<Part, TTouchableArea>) {
        return &control.TouchableArea();
    } else if constexpr (std::is_same_v<Part, TouchInteraction>) {
        return &control.TouchableArea().interaction();
    } else {
        return control.ControlTypeAs<Part>();
    }
}

template <class Part>
Part* PartOn(SceneObject& object) {
    const Ref<TouchControl> control = ComponentCache::Get<TouchControl>(object);
    return control ? PartOf<Part>(*control) : nullptr;
}

/// The table for the nodes that do one thing with that part of the control in their `m_TouchControl`.
template <class Part>
NodeTable<Part> NodesOf(TypeRegistry& types) {
    return {types, "m_TouchControl", nullptr, PartOn<Part>};
}

/// The base of a node that names a control, and has more fields than a row of a table can.
template <class Node>
class TouchNode : public Node {
public:
    static void Describe(TypeBuilder<TouchNode>& type) { type.Field("m_TouchControl", &TouchNode::m_TouchControl); }

protected:
    TouchNode() = default;

    /// Null without a control, or with one of another kind.
    template <class Part>
    Part* Find(const Args& args) const {
        const Ref<SceneObject> object = m_TouchControl.Get(args);
        return object ? PartOn<Part>(*object) : nullptr;
    }

    SceneObjectGetterField m_TouchControl;
};

}  // namespace touch
