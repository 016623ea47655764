/*
 * Keeps a connection in two forms: GUIDs and names that can be stored, and live references to the
 * nodes and ports. CreateNewEdge fills both from two ports, Deserialize finds the references again
 * from the stored form, and OnBeforeSerialize copies the node GUIDs back. None of them attaches
 * the edge to its ports or lists it in the graph, which StateMachineAsset does.
 */
#include "statemachine/model/SerializableEdge.h"

#include "platform/core/Format.h"
#include "statemachine/model/StateMachineAsset.h"

namespace statemachine {

SerializableEdge::SerializableEdge() : GUID(UniqueID::Generate()) {}

void SerializableEdge::Describe(TypeBuilder<SerializableEdge>& type) {
    type.Field("GUID", &SerializableEdge::GUID)
        .Field("outputNodeGUID", &SerializableEdge::m_OutputNodeGUID)
        .Field("outputFieldName", &SerializableEdge::outputFieldName)
        .Field("outputPortIdentifier", &SerializableEdge::outputPortIdentifier)
        .Field("inputNodeGUID", &SerializableEdge::m_InputNodeGUID)
        .Field("inputFieldName", &SerializableEdge::inputFieldName)
        .Field("inputPortIdentifier", &SerializableEdge::inputPortIdentifier);
}

std::shared_ptr<SerializableEdge> SerializableEdge::CreateNewEdge(StateMachineAsset& graph, NodePort& inputPort,
                                                                  NodePort& outputPort) {
    auto edge = New<SerializableEdge>();
    edge->m_Owner = graph;

    edge->inputNode = inputPort.owner;
    edge->inputPort = inputPort;
    edge->m_InputNodeGUID = inputPort.owner->GUID;
    edge->inputFieldName = inputPort.fieldName;
    edge->inputPortIdentifier = inputPort.portData.identifier;

    edge->outputNode = outputPort.owner;
    edge->outputPort = outputPort;
    edge->m_OutputNodeGUID = outputPort.owner->GUID;
    edge->outputFieldName = outputPort.fieldName;
    edge->outputPortIdentifier = outputPort.portData.identifier;
    return edge;
}

bool SerializableEdge::Deserialize(Ref<StateMachineAsset> graph) {
    // An owner that is already set wins over the argument.
    if (!m_Owner) m_Owner = graph;
    // Old references are cleared first, so a failed lookup leaves no end pointing at a former node
    // or port.
    inputNode = outputNode = nullptr;
    inputPort = outputPort = nullptr;
    if (!m_Owner || !m_Owner->FindNode(m_InputNodeGUID) || !m_Owner->FindNode(m_OutputNodeGUID)) return false;

    inputNode = m_Owner->FindNode(m_InputNodeGUID);
    outputNode = m_Owner->FindNode(m_OutputNodeGUID);
    inputPort = inputNode->GetPort(inputFieldName, inputPortIdentifier);
    outputPort = outputNode->GetPort(outputFieldName, outputPortIdentifier);
    // True vouches for the nodes alone. A port may still be null here, so callers that need the
    // ports must test them.
    return true;
}

void SerializableEdge::OnBeforeSerialize() {
    // If either end is unresolved, both stored GUIDs stay as they were, and the edge can still be
    // resolved later.
    if (!inputNode || !outputNode) return;
    m_InputNodeGUID = inputNode->GUID;
    m_OutputNodeGUID = outputNode->GUID;
}

std::string SerializableEdge::ToString() const {
    const auto nameOf = [](Ref<BaseNode> node) { return node ? node->name() : "(none)"; };
    // An edge from the field total of a node named Sum to the field value of a lost node reads
    // "Sum:total -> (none):value".
    return Format("{0}:{1} -> {2}:{3}", nameOf(outputNode), outputFieldName, nameOf(inputNode), inputFieldName);
}

}  // namespace statemachine
