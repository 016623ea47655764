/*
 * Moves field values between the ports of connected nodes. Adding an edge settles how its values
 * travel: by a transfer prepared in advance and run by PushData, or through the edge's
 * passThroughBuffer when the far port has a custom method. A custom method on the port itself
 * replaces both. The far port is looked up at the moment of adding, so an edge has to be resolved
 * first. The containers find the port that an edge names and run their ports in order.
 */
#include "statemachine/model/NodePort.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "statemachine/model/BaseNode.h"
#include "statemachine/model/Hold.h"
#include "statemachine/model/types/CustomPortIO.h"

namespace statemachine {

NodePort::NodePort(BaseNode& node, const std::string& field, PortData data)
    : NodePort(node, node, field, std::move(data)) {}

NodePort::NodePort(BaseNode& node, Object& holder, const std::string& field, PortData data)
    : fieldName(field),
      owner(node),
      fieldOwner(holder),
      fieldInfo(holder.GetType(), field),
      portData(std::move(data)),
      m_CustomPortIOMethod(CustomPortIO::GetCustomPortMethod(node.GetType(), field)) {
    // PrepareTransfer dereferences displayType without a check, so it must be filled in here.
    if (!portData.displayType) portData.displayType = &fieldInfo.Type();
}

void NodePort::Add(SerializableEdge& edge) {
    const auto held = Hold(edge);
    // Attaching the same edge twice changes nothing, so its value is not sent twice.
    if (std::ranges::count(m_Edges, held) > 0) return;
    m_Edges.push_back(held);

    const Ref<NodePort> remote = edge.inputNode == owner ? edge.outputPort : edge.inputPort;
    if (!remote) return;
    if (remote->m_CustomPortIOMethod) {
        m_EdgeWithRemoteCustomIO.push_back(held);
    } else if (!m_CustomPortIOMethod) {
        // PrepareTransfer throws before anything is stored when the types do not convert. The edge
        // then stays in m_Edges but has no transfer, so PushData passes it by.
        Guarded(owner.Get(),
                [&] { m_PushDataDelegates.emplace_back(&edge, PrepareTransfer(*edge.outputPort, *edge.inputPort)); });
    }
}

void NodePort::Remove(const SerializableEdge& edge) {
    const auto isThatEdge = [gone = &edge](const auto& attached) { return attached.get() == gone; };
    // Transfers are keyed by the edge's bare address, so an entry must go together with its edge,
    // or it could be taken for a later edge at the same address.
    std::erase_if(m_PushDataDelegates, [&](const auto& transfer) { return transfer.first == &edge; });
    std::erase_if(m_EdgeWithRemoteCustomIO, isThatEdge);
    std::erase_if(m_Edges, isThatEdge);
}

// Builds the conversion once, so that a push need not look it up again. With an adapter there are
// two steps: if the output shows type A, the input shows B and the input's field is a C, then
// adapt turns A into B and fit turns B into C. Without one, fit goes straight from the output
// field's type to the input field's type.
NodePort::PushDataDelegate NodePort::PrepareTransfer(const NodePort& output, const NodePort& input) {
    const DataType& outputType = *output.portData.displayType;
    const DataType& inputType = *input.portData.displayType;
    const bool isAdapted = TypeAdapter::AreAssignable(outputType, inputType);
    const Conversion adapt = isAdapted ? TypeAdapter::GetConvertionMethod(outputType, inputType) : nullptr;
    const Conversion fit = PlainConversion(isAdapted ? inputType : output.fieldInfo.Type(), input.fieldInfo.Type());
    if (!fit) throw InvalidCast(Format("no conversion from {0} to {1}", outputType, inputType));

    return [adapt, fit, source = output.fieldOwner, from = output.fieldInfo, target = input.fieldOwner,
            to = input.fieldInfo] {
        // Either object may be gone by the time the transfer runs.
        if (!source || !target) return;
        const AnyValue value = from.GetValue(*source);
        // An empty value skips both conversions and resets the target field.
        to.SetValue(*target, value.HasValue() ? fit(adapt ? adapt(value) : value) : value);
    };
}

void NodePort::PushData() {
    if (m_CustomPortIOMethod) return m_CustomPortIOMethod(*owner, m_Edges, this);
    for (const auto& [edge, transfer] : m_PushDataDelegates) transfer();
    if (m_EdgeWithRemoteCustomIO.empty()) return;

    // The field is read once, and the same value is left on each edge whose far port has a custom
    // method.
    const AnyValue value = fieldInfo.GetValue(*fieldOwner);
    for (const auto& edge : m_EdgeWithRemoteCustomIO) edge->passThroughBuffer = value;
}

void NodePort::PullData() {
    if (m_CustomPortIOMethod) return m_CustomPortIOMethod(*owner, m_Edges, this);
    if (m_EdgeWithRemoteCustomIO.empty()) return;

    // The front edge exists, because Add and Remove keep every edge of m_EdgeWithRemoteCustomIO in
    // m_Edges as well.
    const AnyValue& value = m_Edges.front()->passThroughBuffer;
    const bool isAdapted = value.HasValue() && TypeAdapter::AreAssignable(*value.Type(), fieldInfo.Type());
    // The adapter is chosen by the type of the value that arrived. Without one the value is
    // written as it is, and SetValue throws if it does not fit.
    fieldInfo.SetValue(*fieldOwner, isAdapted ? TypeAdapter::Convert(value, fieldInfo.Type()) : value);
}

void NodePort::ResetToDefault() {
    if (fieldOwner) fieldInfo.SetValue(*fieldOwner, {});
}

std::shared_ptr<NodePort> NodePortContainer::Find(std::string_view fieldName, std::string_view identifier) const {
    for (const auto& port : *this) {
        if (port->fieldName == fieldName && port->portData.identifier == identifier) return port;
    }
    return nullptr;
}

Ports NodePortContainer::OfField(std::string_view fieldName) const {
    Ports ports = *this;
    std::erase_if(ports, [fieldName](const auto& port) { return port->fieldName != fieldName; });
    return ports;
}

Edges NodePortContainer::EdgesOfField(std::string_view fieldName) const {
    Edges edges;
    for (const auto& port : OfField(fieldName)) std::ranges::copy(port->GetEdges(), std::back_inserter(edges));
    return edges;
}

void NodePortContainer::Remove(const SerializableEdge& edge) {
    for (const auto& port : *this) port->Remove(edge);
}

void NodePortContainer::Attach(SerializableEdge& edge, std::string_view fieldName, std::string_view identifier) {
    if (const auto port = Find(fieldName, identifier)) return port->Add(edge);
    Log::ErrorAt(&node, "The edge can't be properly connected because it's ports can't be found");
}

void NodeInputPortContainer::Add(SerializableEdge& edge) {
    Attach(edge, edge.inputFieldName, edge.inputPortIdentifier);
}

void NodeInputPortContainer::PullDatas() {
    // The loop runs over a copy that shares the ports, so a custom method may rebuild the
    // container without breaking the iteration.
    for (const auto& port : Ports(*this)) port->PullData();
}

void NodeOutputPortContainer::Add(SerializableEdge& edge) {
    Attach(edge, edge.outputFieldName, edge.outputPortIdentifier);
}

void NodeOutputPortContainer::PushDatas() {
    // This iterates over a copy for the same reason as PullDatas.
    for (const auto& port : Ports(*this)) port->PushData();
}

}  // namespace statemachine
