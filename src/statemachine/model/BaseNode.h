#pragma once

#include <map>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"
#include "statemachine/model/NodePort.h"
#include "statemachine/model/SerializableEdge.h"

namespace platform {
class Args;
class SceneObject;
}  // namespace platform

namespace statemachine {

using Nodes = std::vector<std::shared_ptr<BaseNode>>;

enum class NodeMessageType { None, Info, Warning, Error };

/// What the annotations of a port-bearing field say.
struct NodeFieldInformation {
    std::string name;  // as it is shown
    std::string fieldName;
    FieldAccessor info;
    bool input = false;
    bool isMultiple = false;
    std::string tooltip;
    CustomPortBehaviorDelegate behavior;
    bool vertical = false;
};

/// A node of a state-machine graph. Its ports are not stored: they are made from its annotated fields whenever it joins
/// a graph. One node serves every context (the scene object on whose behalf it runs).
class BaseNode : public Object {
public:
    using Family = BaseNode;

    std::string nodeCustomName;
    std::string GUID;
    int computeOrder = -1;
    Rect position;
    bool expanded = false;
    bool debug = false;
    bool nodeLock = false;
    bool enabledForExecution = true;  // in all contexts at once
    bool createdFromDuplication = false;
    bool createdWithinGroup = false;

    Ref<StateMachineAsset> graph;
    NodeInputPortContainer inputPorts{*this};
    NodeOutputPortContainer outputPorts{*this};

    Ref<SceneObject> context;            // of the latest run
    std::vector<int> IsContextRunning;   // a `NodeId` for each start that has not stopped yet
    std::vector<int> IsContextDisabled;  // the `NodeId`s of the contexts in which the node is switched off

    Signal<> onProcessed;
    Signal<const std::string&, NodeMessageType> onMessageAdded;
    Signal<const std::string&> onMessageRemoved;
    Signal<SerializableEdge&> onAfterEdgeConnected;
    Signal<SerializableEdge&> onAfterEdgeDisconnected;
    Signal<const std::string&> onPortsUpdated;  // with the field's name

    static void Describe(TypeBuilder<BaseNode>& type);
    BaseNode(const BaseNode&) = delete;

    /// A new node with a GUID of its own; null for a type that is no node kind.
    static std::shared_ptr<BaseNode> CreateFromType(const TypeInfo& nodeType, Vector2 at);
    template <class Node>
    static std::shared_ptr<Node> CreateFromType(Vector2 at = {}) {
        return std::static_pointer_cast<Node>(CreateFromType(TypeOf<Node>(), at));
    }

    // How editing tools present the node.
    virtual std::string name() const { return GetType().Name; }
    virtual Color color() const { return Color::Clear; }
    virtual std::string layoutStyle() const { return ""; }
    virtual bool unlockable() const { return true; }
    virtual bool isLocked() const { return nodeLock; }
    virtual bool canProcess() const { return true; }
    virtual bool showControlsOnHover() const { return false; }
    virtual bool hideControls() const { return false; }
    virtual bool deletable() const { return true; }
    virtual bool needsInspector() const { return m_NeedsInspector; }
    virtual bool isRenamable() const { return false; }

    void SetCustomName(std::string text) { nodeCustomName = std::move(text); }
    std::string GetCustomName() const { return nodeCustomName.empty() ? name() : nodeCustomName; }
    std::string DebugName() const override;

    const std::vector<std::string>& Messages() const { return m_Messages; }
    void AddMessage(const std::string& message, NodeMessageType type);
    void RemoveMessage(std::string message);
    void RemoveMessageContains(std::string_view part);
    void ClearMessages();

    // Life in a graph.
    virtual void OnNodeCreated();
    /// Enables the node and makes its ports, unless it leaves the graph on being enabled.
    void Initialize(StateMachineAsset& owner);
    void DisableInternal();
    void DestroyInternal() { Destroy(); }

    // Ports and edges.
    virtual void InitializePorts();
    virtual std::vector<const FieldInfo*> GetNodeFields() const { return GetType().AllFields(); }
    /// The order in which fields get their ports: the one declared last, by the most derived class, comes first.
    virtual std::vector<FieldAccessor> OverrideFieldOrder(std::vector<FieldAccessor> fields) const;
    virtual bool CanResetPort(const NodePort& /*port*/) const { return true; }

    const std::vector<NodeFieldInformation>& nodeFields() const { return m_NodeFields; }
    /// Throws for a field that bears no ports.
    bool IsFieldInput(std::string_view fieldName) const;
    bool HasCustomBehavior(const NodeFieldInformation& info) const;

    void AddPort(bool input, const std::string& fieldName, PortData portData);
    /// Neither form disconnects any edge.
    void RemovePort(bool input, const NodePort& port);
    void RemovePort(bool input, std::string fieldName);
    /// Null when there is no such port.
    std::shared_ptr<NodePort> GetPort(std::string_view fieldName, std::string_view identifier = {}) const;
    /// The inputs, then the outputs.
    Ports GetAllPorts() const;
    Edges GetAllEdges() const;

    /// These rebuild the ports that a behaviour makes, and tell whether any changed. The local forms stay on this node;
    /// the others carry a change on to the nodes that it reaches.
    bool UpdatePortsForField(const std::string& fieldName, bool sendPortUpdatedEvent = true);
    bool UpdatePortsForFieldLocal(const std::string& fieldName, bool sendPortUpdatedEvent = true);
    bool UpdateAllPorts();
    bool UpdateAllPortsLocal();

    void OnEdgeConnected(SerializableEdge& edge);
    void OnEdgeDisconnected(SerializableEdge& edge);

    /// The nodes at the far ends, one for each edge.
    Nodes GetInputNodes() const;
    Nodes GetOutputNodes() const;
    /// The first match among this node and all that feeds it; null when 2000 tests find none.
    std::shared_ptr<BaseNode> FindInDependencies(const std::function<bool(const BaseNode&)>& condition);

    // Running.
    /// Identifies this node in one context, even after that object has been destroyed.
    int NodeId(Ref<SceneObject> object) const;
    bool IsDisabledIn(Ref<SceneObject> object) const;
    bool CanExecute(Ref<SceneObject> object) const;
    /// Processes the node and raises `onProcessed`. A ring of nodes that never waits is cut short with an error.
    void OnProcess(Ref<SceneObject> object, const Args* customArgs = nullptr);
    void InvokeOnProcessed() const { onProcessed.Raise(); }

protected:
    BaseNode() = default;

    void OnConstructed() override { InitializeInOutDatas(); }
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void Destroy() {}
    virtual void Process(Ref<SceneObject> /*object*/, const Args* /*customArgs*/) {}

private:
    void InitializeInOutDatas();
    void CollectField(const FieldInfo& field);
    void InitializeCustomPortTypeMethods();
    const NodeFieldInformation* FindNodeField(std::string_view fieldName) const;
    std::vector<FieldAccessor> OrderedFields() const;
    std::vector<std::string> FieldsWithBehaviorOn(const BaseNode& node) const;

    NodePortContainer& Side(bool input);
    void ClearPorts();
    std::vector<PortData> ProducePorts(const NodeFieldInformation& field);
    void Redescribe(NodePort& port, PortData description);

    std::vector<NodeFieldInformation> m_NodeFields;
    std::map<const DataType*, CustomPortTypeBehaviorDelegate> m_CustomPortTypeBehaviorMap;
    std::vector<std::string> m_Messages;
    bool m_NeedsInspector = false;
};

}  // namespace statemachine
