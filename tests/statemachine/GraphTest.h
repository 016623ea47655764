/*
 * Gives graph tests a fixture whose graph is enabled before the test body begins, plus typed
 * one-in, one-out nodes to fill it with. The constructor registers those node types by name and
 * then enables m_Graph; nodes made by Add and joined by Link go into that graph. Load builds a
 * separate graph from JSON and enables it too, and NamesOf turns ports into text that can be
 * compared.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/scene/References.h"
#include "statemachine/model/StateMachineAsset.h"
#include "statemachine/model/data/RelayNode.h"
#include "statemachine/runtime/RunnableNodes.h"
#include "support/EngineTest.h"

namespace statemachine {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Has one input and one output of a type.
template <class T>
struct ValueNode : BaseNode {
    T in{};
    T out{};
    bool IsProcessable = true;

    static void Describe(TypeBuilder<ValueNode>& type) {
        RegisterDataTypes<T>();
        type.Field("in", &ValueNode::in).Annotate(InputAttribute{});
        type.Field("out", &ValueNode::out).Annotate(OutputAttribute{"Result"});
    }
    bool canProcess() const override { return IsProcessable; }
};

using FloatNode = ValueNode<float>;
using IntNode = ValueNode<int>;
using TextNode = ValueNode<std::string>;

/// An enabled, empty graph to edit.
class GraphTest : public support::EngineTest {
protected:
    // m_Graph is made by its member initializer, which runs before this body, so it can be enabled
    // here.
    GraphTest() {
        TypeRegistry::Get().Add<FloatNode>("FloatNode");
        TypeRegistry::Get().Add<IntNode>("IntNode");
        TypeRegistry::Get().Add<TextNode>("TextNode");
        m_Graph->OnEnable();
    }

    template <class Node>
    std::shared_ptr<Node> Add() {
        return m_Graph->AddNode(BaseNode::CreateFromType<Node>());
    }

    /// From the first output of one node to the first input of another.
    std::shared_ptr<SerializableEdge> Link(const std::shared_ptr<BaseNode>& from, const std::shared_ptr<BaseNode>& to,
                                           bool autoDisconnect = false) {
        // Connect takes the input port first, so the arguments are swapped against Link's own
        // order.
        return m_Graph->Connect(*to->inputPorts.at(0), *from->outputPorts.at(0), autoDisconnect);
    }

    static std::shared_ptr<StateMachineAsset> Load(const Json& stored) {
        std::shared_ptr<StateMachineAsset> graph;
        FromJson(graph, stored, "graph", LiveReferences());
        graph->OnEnable();
        return graph;
    }

    /// "field" for a default port, "field:identifier" for any other.
    static Texts NamesOf(const Ports& ports) {
        Texts names;
        for (const auto& port : ports) {
            const std::string& identifier = port->portData.identifier;
            // A port "output" with the identifier "1" becomes "output:1".
            names.push_back(identifier.empty() ? port->fieldName : port->fieldName + ":" + identifier);
        }
        return names;
    }

    std::shared_ptr<StateMachineAsset> m_Graph = New<StateMachineAsset>();
};

}  // namespace statemachine
