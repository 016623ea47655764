#pragma once

#include "statemachine/model/types/DataType.h"

namespace statemachine {

class BaseNode;
class NodePort;
class StateMachineAsset;

/// A connection from an output port to an input port. It is stored by name, and resolved whenever its graph is enabled.
class SerializableEdge final : public Object {
public:
    std::string GUID;  // made up when content gives none
    std::string outputFieldName;
    std::string outputPortIdentifier;
    std::string inputFieldName;
    std::string inputPortIdentifier;

    // An edge may outlast either of its ends.
    Ref<BaseNode> outputNode;
    Ref<NodePort> outputPort;
    Ref<BaseNode> inputNode;
    Ref<NodePort> inputPort;

    /// Where a value waits when one of the ports moves its values itself.
    AnyValue passThroughBuffer;

    SerializableEdge();
    static void Describe(TypeBuilder<SerializableEdge>& type);
    static std::shared_ptr<SerializableEdge> CreateNewEdge(StateMachineAsset& graph, NodePort& inputPort,
                                                           NodePort& outputPort);

    /// Finds the nodes and ports, and tells whether both nodes exist. An edge that has no owner yet joins `graph`.
    bool Deserialize(Ref<StateMachineAsset> graph = {});
    void OnBeforeSerialize();
    std::string ToString() const;

private:
    Ref<StateMachineAsset> m_Owner;
    std::string m_OutputNodeGUID;
    std::string m_InputNodeGUID;
};

}  // namespace statemachine
