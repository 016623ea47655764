#pragma once

#include "statemachine/model/FieldAccessor.h"
#include "statemachine/model/NodeAttributes.h"

namespace statemachine {

/// One port of one node. It stands for a field, whose value it can send along its edges or take from them.
class NodePort final : public Object {
public:
    const std::string fieldName;
    const Ref<BaseNode> owner;
    const Ref<Object> fieldOwner;
    const FieldAccessor fieldInfo;
    PortData portData;

    NodePort(BaseNode& node, const std::string& field, PortData data);
    NodePort(BaseNode& node, Object& holder, const std::string& field, PortData data);

    /// In the order in which they were attached.
    const Edges& GetEdges() const { return m_Edges; }
    void Add(SerializableEdge& edge);
    void Remove(const SerializableEdge& edge);

    /// Copies the field into the inputs that the port feeds.
    void PushData();
    /// Takes the value that a custom output has left on the port's first edge.
    void PullData();
    void ResetToDefault();

private:
    using PushDataDelegate = std::function<void()>;

    /// Throws when the two fields cannot be converted.
    static PushDataDelegate PrepareTransfer(const NodePort& output, const NodePort& input);

    Edges m_Edges;
    std::vector<std::pair<const SerializableEdge*, PushDataDelegate>> m_PushDataDelegates;
    Edges m_EdgeWithRemoteCustomIO;
    CustomPortIODelegate m_CustomPortIOMethod;
};

using Ports = std::vector<std::shared_ptr<NodePort>>;

/// The ports on one side of a node, in order.
class NodePortContainer : public Ports {
public:
    BaseNode& node;

    /// Null when there is no such port.
    std::shared_ptr<NodePort> Find(std::string_view fieldName, std::string_view identifier = {}) const;
    Ports OfField(std::string_view fieldName) const;
    /// The edges of all ports of the field, port by port.
    Edges EdgesOfField(std::string_view fieldName) const;
    void Remove(const SerializableEdge& edge);

protected:
    explicit NodePortContainer(BaseNode& owner) : node(owner) {}

    void Attach(SerializableEdge& edge, std::string_view fieldName, std::string_view identifier);
};

class NodeInputPortContainer final : public NodePortContainer {
public:
    explicit NodeInputPortContainer(BaseNode& owner) : NodePortContainer(owner) {}

    void Add(SerializableEdge& edge);
    void PullDatas();
};

class NodeOutputPortContainer final : public NodePortContainer {
public:
    explicit NodeOutputPortContainer(BaseNode& owner) : NodePortContainer(owner) {}

    void Add(SerializableEdge& edge);
    void PushDatas();
};

}  // namespace statemachine
