#pragma once

#include <unordered_set>

#include "platform/scripting/variables/Variables.h"
#include "statemachine/model/BaseNode.h"
#include "statemachine/model/Layout.h"
#include "statemachine/model/data/ExposedParameter.h"
#include "statemachine/variables/INameVariable.h"

namespace statemachine {

/// What qualifies the registered names of graphs and of the properties that read their variables.
inline constexpr std::string_view kRuntimeNamespace = "OrreryGames.StateMachine.Runtime";

/// One change to a graph: exactly one member is set, and it is good for the length of the notification.
struct GraphChanges {
    SerializableEdge* removedEdge = nullptr;
    SerializableEdge* addedEdge = nullptr;
    BaseNode* removedNode = nullptr;
    BaseNode* addedNode = nullptr;
    BaseNode* nodeChanged = nullptr;
    Group* addedGroups = nullptr;
    Group* removedGroups = nullptr;
    BaseStackNode* addedStackNode = nullptr;
    BaseStackNode* removedStackNode = nullptr;
    StickyNote* addedStickyNotes = nullptr;
    StickyNote* removedStickyNotes = nullptr;
};

enum class ComputeOrderType { DepthFirst, BreadthFirst };

/// A state-machine graph: nodes, the edges between their ports, and game-wide variables. Any number of objects may run
/// it at once, each through its `StateMachineRunner`.
///
/// Every node has a GUID of its own, which in hand-written content may be any short name. While the asset is enabled,
/// its nodes have ports and the edges are attached to them.
class StateMachineAsset : public GlobalVariablesAsset, public INameVariable {
public:
    static constexpr int maxComputeOrderDepth = 1000;
    static constexpr int loopComputeOrder = -2;     // of a node in a cycle, or downstream of one
    static constexpr int invalidComputeOrder = -1;  // of a node that cannot be processed

    NameList m_NameList;
    Nodes nodes;
    Edges edges;
    std::vector<std::shared_ptr<ExposedParameter>> exposedParameters;
    std::vector<std::string> networkNodes;  // the GUIDs of the actions nodes that ask for network sync

    // For editing tools.
    std::vector<std::shared_ptr<Group>> groups;
    std::vector<std::shared_ptr<BaseStackNode>> stackNodes;
    std::vector<std::shared_ptr<PinnedElement>> pinnedElements;
    std::vector<std::shared_ptr<StickyNote>> stickyNotes;
    Ref<Object> nodeInspectorReference;
    Vector3 position;
    Vector3 scale = Vector3::One;

    std::unordered_map<std::string, Ref<BaseNode>> nodesPerGUID;
    std::unordered_map<std::string, Ref<SerializableEdge>> edgesPerGUID;  // as of the last enable step

    Signal<> onEnabled;
    Signal<const GraphChanges&> onGraphChanges;
    Signal<const std::string&> onSceneLinked;

    static void Describe(TypeBuilder<StateMachineAsset>& type);
    /// The asset that is open for editing.
    static Ref<StateMachineAsset>& Active();

    /// Makes the ports and attaches the edges; an edge that leads nowhere is dropped. Throws for two nodes of one GUID.
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeSerialize() override;
    virtual void OnAssetDeleted() {}
    void CleanupMissingReferences() {}
    /// Makes the ports and attaches the edges anew, without changing `isEnabled`.
    void Deserialize();
    bool isEnabled() const { return m_IsEnabled; }

    /// Both give none when there is no such element.
    Ref<BaseNode> FindNode(const std::string& guid) const;
    Ref<ExposedParameter> FindExposedParameter(std::string_view guid) const;

    // Editing. Each operation raises `onGraphChanges`.
    /// Throws when the node's GUID is taken.
    template <std::derived_from<BaseNode> Node>
    std::shared_ptr<Node> AddNode(std::shared_ptr<Node> node) {
        Add(node);
        return node;
    }
    /// The node's edges stay until they are disconnected, or until the next enable step.
    void RemoveNode(BaseNode& node);
    void NotifyNodeChanged(BaseNode& node) const { onGraphChanges.Raise({.nodeChanged = &node}); }

    /// Checks no types: ask `TypesAreConnectable` first. A port that takes a single edge loses its old one, unless
    /// `autoDisconnectInputs` is off.
    std::shared_ptr<SerializableEdge> Connect(NodePort& inputPort, NodePort& outputPort,
                                              bool autoDisconnectInputs = true);
    void Disconnect(const std::string& edgeGUID);
    void Disconnect(const SerializableEdge& edge) { Disconnect(edge.GUID); }
    void Disconnect(const BaseNode& inputNode, std::string_view inputFieldName, const BaseNode& outputNode,
                    std::string_view outputFieldName);
    void DisconnectAll(const NodePort& port);
    static bool TypesAreConnectable(const DataType* t1, const DataType* t2);

    void AddGroup(std::shared_ptr<Group> group);
    void RemoveGroup(std::shared_ptr<Group> group);
    void AddStackNode(std::shared_ptr<BaseStackNode> stack);
    void RemoveStackNode(std::shared_ptr<BaseStackNode> stack);
    void AddStickyNote(std::shared_ptr<StickyNote> note);
    void RemoveStickyNote(std::shared_ptr<StickyNote> note);
    PinnedElement& OpenPinned(const DataType& panelType);
    void ClosePinned(const DataType& panelType);

    /// Numbers the nodes so that each comes after those that feed it.
    void UpdateComputeOrder(ComputeOrderType type = ComputeOrderType::DepthFirst);
    /// Whether the node fed no other when the compute order was last updated.
    bool IsGraphOutput(const BaseNode& node) const { return m_GraphOutputs.contains(node.InstanceId()); }

    // Node control, by GUID. An id that the graph lacks is logged, and answers false or does nothing.
    bool CheckNode(const std::string& nodeId) const;
    bool IsNodeRunning(const std::string& nodeId, Ref<SceneObject> context) const;
    bool IsNodeEnabled(const std::string& nodeId, Ref<SceneObject> context) const;
    void RunNode(const std::string& nodeId, Ref<SceneObject> context);
    void StopNode(const std::string& nodeId, Ref<SceneObject> context);
    /// Without a context, these two switch the node for every object.
    void DisableNode(const std::string& nodeId, Ref<SceneObject> context);
    void EnableNode(const std::string& nodeId, Ref<SceneObject> context);

    /// The first node that is shown under that name, or none.
    Ref<BaseNode> GetNode(std::string_view name) const;
    bool ExistsNode(std::string_view name) const { return static_cast<bool>(GetNode(name)); }

    /// A scene is known by its name.
    void LinkToScene(std::string scene);
    bool IsLinkedToScene() const { return !m_LinkedScene.empty(); }
    const std::string& GetLinkedScene() const { return m_LinkedScene; }

    // Variables: those of the context's runner if it has one, otherwise the game-wide ones. An asset has game-wide
    // variables only if the `StateMachineRepository` lists it.
    std::vector<std::string> Names() const { return m_NameList.Names(); }
    bool Exists(const std::string& name, Ref<SceneObject> context = {}) const;
    Value Get(const std::string& name, Ref<SceneObject> context = {}) const;
    void Set(const std::string& name, const Value& value, Ref<SceneObject> context = {});
    std::string Title(const std::string& name) const;
    std::optional<EditorIcon> Icon(const std::string& name) const;

    void Register(const VariableCallback& callback, Ref<SceneObject> context) override;
    void Unregister(const VariableCallback& callback, Ref<SceneObject> context) override;
    void Register(const VariableCallback& callback) override;
    void Unregister(const VariableCallback& callback) override;

private:
    void ReadDocument(const Json& json, Reader& reader) override;
    void InitializeGraphElements();
    void InitializeNodes();
    void InitializeEdges();
    /// Attaches the edges whose ports exist, and gives back the others.
    Edges AttachResolvable(const Edges& candidates);
    void DestroyBrokenGraphElements();

    void Add(std::shared_ptr<BaseNode> node);
    void Index(BaseNode& node);
    /// Tells both nodes of the edge, and whether it is still there afterwards.
    bool Attach(SerializableEdge& edge);
    bool Holds(const SerializableEdge& edge) const;
    Edges TakeEdges(const std::function<bool(const SerializableEdge&)>& matches);
    PinnedElement* FindPinned(const DataType& panelType) const;

    std::vector<ExposedParameter> m_SerializedParameterList;  // an older stored form, which nothing reads
    std::unordered_set<std::int32_t> m_GraphOutputs;
    std::string m_LinkedScene;
    bool m_IsEnabled = false;
};

}  // namespace statemachine
