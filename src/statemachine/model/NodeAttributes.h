#pragma once

#include "statemachine/model/PortData.h"

// A node kind declares its ports in its `Describe`, by annotating fields whose types `RegisterDataTypes` has named.
// Annotations that stand for methods go on the class, so they come before the first field:
//
//     type.Annotate(CustomPortBehaviorAttribute("terms", &SumNode::TermPorts))
//         .Transient("terms", &SumNode::terms).Annotate(InputAttribute{"Terms", true})
//         .Transient("total", &SumNode::total).Annotate(OutputAttribute{});

namespace statemachine {

class BaseNode;
class NodePort;
class SerializableEdge;

using Edges = std::vector<std::shared_ptr<SerializableEdge>>;

using CustomPortBehaviorDelegate = std::function<std::vector<PortData>(BaseNode& node, const Edges& edges)>;
using CustomPortTypeBehaviorDelegate = std::function<std::vector<PortData>(
    BaseNode& node, const std::string& fieldName, const std::string& displayName, const AnyValue& value)>;
using CustomPortIODelegate = std::function<void(BaseNode& node, const Edges& edges, NodePort* port)>;

struct InputAttribute {
    std::string name;  // shown in place of the field's name
    bool allowMultiple = false;
};

struct OutputAttribute {
    std::string name;
    bool allowMultiple = true;
};

struct VerticalAttribute {};

struct ShowInInspector {
    bool showInNode = false;
};

struct TooltipAttribute {
    std::string text;
};

/// The method makes the ports of one field from the edges that the field has.
struct CustomPortBehaviorAttribute {
    template <class Node, class Method>
    CustomPortBehaviorAttribute(std::string field, Method Node::*method)
        : fieldName(std::move(field)),
          NodeName(ShortTypeName(typeid(Node))),
          Call([method](BaseNode& node, const Edges& edges) { return (static_cast<Node&>(node).*method)(edges); }) {}

    std::string fieldName;
    std::string NodeName;
    CustomPortBehaviorDelegate Call;
};

/// The method makes the ports of every field of one type, from the field's name, display name and value.
struct CustomPortTypeBehavior {
    template <class Node, class Method>
    CustomPortTypeBehavior(const DataType& fieldType, [[maybe_unused]] Method Node::*method)
        : type(&fieldType), NodeName(ShortTypeName(typeid(Node))) {
        if constexpr (std::is_invocable_r_v<std::vector<PortData>, Method Node::*, Node&, std::string, std::string,
                                            AnyValue>) {
            Call = [method](BaseNode& node, const auto&... field) {
                return (static_cast<Node&>(node).*method)(field...);
            };
        }
    }

    const DataType* type;
    std::string NodeName;
    CustomPortTypeBehaviorDelegate Call;  // empty when the method has another shape
};

/// The method moves the values of one field itself. It takes the port's edges and, if it likes, the port.
struct CustomPortIOAttribute {
    template <class Node, class Method>
    CustomPortIOAttribute(std::string field, const DataType& carried, Method Node::*method, bool cast = true)
        : fieldName(std::move(field)), type(&carried), allowCast(cast) {
        Call = [method](BaseNode& node, const Edges& edges, [[maybe_unused]] NodePort* port) {
            if constexpr (std::is_invocable_v<Method Node::*, Node&, const Edges&, NodePort*>) {
                (static_cast<Node&>(node).*method)(edges, port);
            } else {
                (static_cast<Node&>(node).*method)(edges);
            }
        };
    }

    std::string fieldName;
    const DataType* type;
    bool allowCast;
    CustomPortIODelegate Call;
};

struct CustomPortInputAttribute : CustomPortIOAttribute {
    using CustomPortIOAttribute::CustomPortIOAttribute;
};

struct CustomPortOutputAttribute : CustomPortIOAttribute {
    using CustomPortIOAttribute::CustomPortIOAttribute;
};

/// The class annotations of one kind that a type has or inherits, those of its bases first.
template <class Annotation>
std::vector<const Annotation*> AnnotationsOf(const TypeInfo& type) {
    std::vector<const Annotation*> found;
    if (type.Base) found = AnnotationsOf<Annotation>(*type.Base);
    for (const std::any& note : type.Notes.All()) {
        if (const auto* match = std::any_cast<Annotation>(&note)) found.push_back(match);
    }
    return found;
}

// Only editing tools read the rest.

struct NodeMenuItemAttribute {
    std::string menuTitle;
    const TypeInfo* onlyCompatibleWithGraph = nullptr;
};

struct FieldDrawerAttribute {
    const DataType* fieldType = nullptr;
};

struct CustomStackNodeView {
    const TypeInfo* stackNodeType = nullptr;
};

/// Shows a field only while another has that value.
struct VisibleIf {
    std::string fieldName;
    AnyValue value;
};

struct ShowAsDrawer {};

struct SettingAttribute {
    std::string name;
};

struct IsCompatibleWithGraph {};

}  // namespace statemachine
