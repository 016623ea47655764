/*
 * Holds the parts of a graph and keeps its lists, its GUID index and the edge lists of the ports
 * in step. OnEnable indexes and initialises the nodes, attaches the edges, which find their ends
 * through that index, and drops broken edges before it raises onEnabled. During editing, Connect
 * and Disconnect change the edge list first and then tell the nodes at both ends. Those nodes and
 * the listeners may change the graph again, so several loops run on copies, and elements are held
 * by shared pointers across such calls.
 */
#include "statemachine/model/StateMachineAsset.h"

#include <algorithm>

#include "statemachine/model/Hold.h"
#include "statemachine/model/types/CustomPortIO.h"
#include "statemachine/runtime/RunnableNodes.h"

namespace statemachine {
namespace {

struct ActiveSlot {
    Ref<StateMachineAsset> Asset;
};

// Nodes of other kinds, and action nodes without networking settings, count as not asking.
bool AsksForNetworkSync(const BaseNode& node) {
    const auto* actions = dynamic_cast<const ActionsNode*>(&node);
    return actions && actions->networkingSettings && actions->networkingSettings->networkSync;
}

void Detach(SerializableEdge& edge) {
    for (const Ref<BaseNode> node : {edge.inputNode, edge.outputNode}) {
        // Hold keeps the node alive during the call, even if the node is taken out of its graph
        // meanwhile. The input end is told before the output end.
        if (node) Hold(*node)->OnEdgeDisconnected(edge);
    }
}

}  // namespace

void StateMachineAsset::Describe(TypeBuilder<StateMachineAsset>& type) {
    type.Namespace(kRuntimeNamespace)
        .Field("m_NameList", &StateMachineAsset::m_NameList)
        .Field("nodes", &StateMachineAsset::nodes)
        .Field("edges", &StateMachineAsset::edges)
        .Field("groups", &StateMachineAsset::groups)
        .Field("stackNodes", &StateMachineAsset::stackNodes)
        .Field("networkNodes", &StateMachineAsset::networkNodes)
        .Field("pinnedElements", &StateMachineAsset::pinnedElements)
        .Field("exposedParameters", &StateMachineAsset::exposedParameters)
        .Field("serializedParameterList", &StateMachineAsset::m_SerializedParameterList)
        .Field("stickyNotes", &StateMachineAsset::stickyNotes)
        .Field("nodeInspectorReference", &StateMachineAsset::nodeInspectorReference)
        .Field("position", &StateMachineAsset::position)
        .Field("scale", &StateMachineAsset::scale);
}

// Returns the slot itself, so callers can assign the active asset as well as read it.
Ref<StateMachineAsset>& StateMachineAsset::Active() {
    return Service<ActiveSlot>().Asset;
}

// The older list once had the key that the live one has now. Its entries name no kind, and they stay in the live list
// too, so that the nodes which stand for them survive until they are migrated.
void StateMachineAsset::ReadDocument(const Json& json, Reader& reader) {
    reader.ReadObject(*this, json);
    // A document that has the newer key needs no migration, even if the list under that key is
    // empty.
    if (json.Find("serializedParameterList")) return;
    for (const auto& parameter : exposedParameters) {
        // The types are compared exactly: a parameter of a derived kind is a live one and is not
        // copied to the older list.
        if (parameter && &parameter->GetType() == &TypeOf<ExposedParameter>()) {
            m_SerializedParameterList.push_back(*parameter);
        }
    }
}

void StateMachineAsset::OnEnable() {
    // Enabling twice first disables the nodes, so they are not initialised on top of a running
    // state.
    if (m_IsEnabled) OnDisable();
    InitializeGraphElements();
    DestroyBrokenGraphElements();
    // The flag is set before the event, so listeners already see an enabled graph.
    m_IsEnabled = true;
    onEnabled.Raise();
}

void StateMachineAsset::OnDisable() {
    m_IsEnabled = false;
    // The copy keeps the nodes alive and the iteration valid if disabling one of them changes the
    // list.
    for (const auto& node : Nodes(nodes)) {
        if (node) node->DisableInternal();
    }
}

void StateMachineAsset::OnBeforeSerialize() {
    std::erase(stackNodes, nullptr);
    std::erase(nodes, nullptr);
}

void StateMachineAsset::Deserialize() {
    const bool wasEnabled = m_IsEnabled;
    StateMachineAsset::OnDisable();
    // OnDisable clears the flag, so it is put back: reloading leaves the graph as enabled or
    // disabled as it was. Unlike OnEnable, this raises no onEnabled.
    m_IsEnabled = wasEnabled;
    InitializeGraphElements();
}

void StateMachineAsset::InitializeGraphElements() {
    // Nulls go first, because the steps below dereference the nodes and edges without a check.
    std::erase(nodes, nullptr);
    std::erase(edges, nullptr);
    std::erase(exposedParameters, nullptr);
    InitializeNodes();
    InitializeEdges();
    // This has to follow InitializeNodes, which fills the index that FindNode searches. Before
    // that, valid GUIDs would be thrown out too.
    std::erase_if(networkNodes, [this](const std::string& guid) { return !FindNode(guid); });
}

void StateMachineAsset::InitializeNodes() {
    // Without this, a second initialisation would find each node's own old entry, and Index would
    // throw for a duplicate GUID.
    nodesPerGUID.clear();
    // The loop runs on a copy, as Initialize may add or remove nodes. Nodes that come in through
    // Add are indexed and initialised there.
    for (const auto& node : Nodes(nodes)) {
        Index(*node);
        node->Initialize(*this);
        // The count keeps a GUID from being listed again each time the graph is initialised.
        if (AsksForNetworkSync(*node) && std::ranges::count(networkNodes, node->GUID) == 0) {
            networkNodes.push_back(node->GUID);
        }
    }
}

void StateMachineAsset::InitializeEdges() {
    edgesPerGUID.clear();
    for (const auto& edge : edges) edgesPerGUID[edge->GUID] = edge;

    // Some ports, such as a relay's unpacked outputs, appear only once other edges have been attached.
    Edges loose = edges;
    // Passes repeat until one attaches nothing more. With three edges, the last of which needs a
    // port that the second brings about, the number left can go 3, 1, 0, 0; with one that never
    // resolves it goes 3, 1, 1. The list never grows, so the loop ends.
    for (std::size_t before = 0; loose.size() != before;) {
        before = loose.size();
        loose = AttachResolvable(loose);
    }
    // What is left has an end without a port. The local list keeps these edges alive while they
    // are taken out of the graph.
    for (const auto& edge : loose) Disconnect(*edge);
}

Edges StateMachineAsset::AttachResolvable(const Edges& candidates) {
    Edges loose;
    for (const auto& edge : candidates) {
        // Attaching an earlier candidate may have disconnected this one, and an edge that has left
        // the graph must not be attached again.
        if (!Holds(*edge)) continue;
        // The result can be ignored, because a failed lookup leaves both ports null and the test
        // below covers that.
        edge->Deserialize(this);
        if (edge->inputPort && edge->outputPort) {
            Attach(*edge);
        } else {
            loose.push_back(edge);
        }
    }
    return loose;
}

void StateMachineAsset::DestroyBrokenGraphElements() {
    // These edges leave the list without an event and without a call to their nodes. An empty
    // field name counts as broken even when both nodes exist.
    std::erase_if(edges, [](const auto& edge) {
        return !edge->inputNode || !edge->outputNode || edge->outputFieldName.empty() || edge->inputFieldName.empty();
    });
    std::erase(nodes, nullptr);
}

Ref<BaseNode> StateMachineAsset::FindNode(const std::string& guid) const {
    const auto match = nodesPerGUID.find(guid);
    return match == nodesPerGUID.end() ? nullptr : match->second;
}

Ref<ExposedParameter> StateMachineAsset::FindExposedParameter(std::string_view guid) const {
    for (const auto& parameter : exposedParameters) {
        if (parameter && parameter->guid == guid) return parameter;
    }
    return {};
}

Ref<BaseNode> StateMachineAsset::GetNode(std::string_view name) const {
    // Custom names need not be unique; the first match in list order wins.
    for (const auto& node : nodes) {
        if (node && node->GetCustomName() == name) return node;
    }
    return {};
}

void StateMachineAsset::Add(std::shared_ptr<BaseNode> node) {
    // Indexing comes first because it throws for a GUID that is already taken, and the node list
    // is then still unchanged.
    Index(*node);
    nodes.push_back(node);
    node->Initialize(*this);
    // Initialize may end with the node out of the graph again, as RemoveNode clears this
    // reference. In that case no addition is announced.
    if (node->graph) onGraphChanges.Raise({.addedNode = node.get()});
}

void StateMachineAsset::Index(BaseNode& node) {
    // A node without a GUID receives one here, before it is used as a key.
    if (node.GUID.empty()) node.GUID = UniqueID::Generate();
    if (FindNode(node.GUID)) throw std::invalid_argument(Format("two nodes have the GUID \"{0}\"", node.GUID));
    nodesPerGUID[node.GUID] = node;
}

void StateMachineAsset::RemoveNode(BaseNode& node) {
    // The list may hold the last owner, so this share keeps the node alive until the event, which
    // carries a bare pointer, has been raised.
    const auto held = Hold(node);
    if (std::ranges::count(nodes, held) == 0) return;
    // The node is disabled and destroyed while it still knows its graph and can be found by GUID.
    // The links are cut after that.
    node.DisableInternal();
    node.DestroyInternal();
    node.graph = nullptr;
    nodesPerGUID.erase(node.GUID);
    std::erase(nodes, held);
    std::erase(networkNodes, node.GUID);
    onGraphChanges.Raise({.removedNode = &node});
}

std::shared_ptr<SerializableEdge> StateMachineAsset::Connect(NodePort& inputPort, NodePort& outputPort,
                                                             bool autoDisconnectInputs) {
    const auto edge = SerializableEdge::CreateNewEdge(*this, inputPort, outputPort);
    // Disconnecting old edges may make a node rebuild its ports, so both ports are held until the
    // new edge is attached.
    const Ports ends{Hold(inputPort), Hold(outputPort)};
    for (const auto& port : ends) {
        // Despite the parameter's name this applies to both ends: an output that takes a single
        // edge also loses its old one.
        if (autoDisconnectInputs && !port->portData.acceptMultipleEdges) DisconnectAll(*port);
    }
    // The edge must be listed before Attach, which checks through Holds that the graph still has
    // it and would otherwise report failure.
    edges.push_back(edge);
    if (Attach(*edge)) onGraphChanges.Raise({.addedEdge = edge.get()});
    // The edge is returned even when a node has turned it down during Attach, so a result that is
    // not null does not prove a connection.
    return edge;
}

bool StateMachineAsset::Attach(SerializableEdge& edge) {
    // The input node goes first. If it drops the edge, the output node is not told of the
    // connection.
    for (const Ref<BaseNode> node : {edge.inputNode, edge.outputNode}) {
        if (node) Hold(*node)->OnEdgeConnected(edge);
        // The node has rebuilt its ports, and may have found that the edge does not fit them.
        if (!Holds(edge)) return false;
    }
    return true;
}

bool StateMachineAsset::Holds(const SerializableEdge& edge) const {
    // Edges are matched by address, so another edge with the same GUID does not count.
    return std::ranges::any_of(edges, [&](const auto& other) { return other.get() == &edge; });
}

// Listeners and nodes may disconnect more, so the list is settled before any of them is told.
Edges StateMachineAsset::TakeEdges(const std::function<bool(const SerializableEdge&)>& matches) {
    Edges taken;
    Edges kept;
    // Both lists keep the original order. The predicate runs while the member list is still
    // complete.
    for (const auto& edge : edges) (matches(*edge) ? taken : kept).push_back(edge);
    edges = std::move(kept);
    return taken;
}

void StateMachineAsset::Disconnect(const std::string& edgeGUID) {
    const Edges removed = TakeEdges([&](const SerializableEdge& edge) { return edge.GUID == edgeGUID; });
    // Listeners hear of the removal before the nodes let go of the edge, so the ports still list
    // it at that moment. The local list keeps it alive through both loops.
    for (const auto& edge : removed) onGraphChanges.Raise({.removedEdge = edge.get()});
    for (const auto& edge : removed) Detach(*edge);
}

void StateMachineAsset::Disconnect(const BaseNode& inputNode, std::string_view inputFieldName,
                                   const BaseNode& outputNode, std::string_view outputFieldName) {
    // The port identifiers are not compared, so this removes the edges between all ports of the
    // two fields.
    const Edges removed = TakeEdges([&](const SerializableEdge& edge) {
        return edge.inputNode == &inputNode && edge.inputFieldName == inputFieldName &&
               edge.outputNode == &outputNode && edge.outputFieldName == outputFieldName;
    });
    for (const auto& edge : removed) {
        // Here the nodes let go of the edge before its event is raised, the reverse of the order
        // used for a GUID.
        Detach(*edge);
        onGraphChanges.Raise({.removedEdge = edge.get()});
    }
}

void StateMachineAsset::DisconnectAll(const NodePort& port) {
    // The copy is needed because each disconnection removes an edge from the very list that the
    // port returns.
    for (const auto& edge : Edges(port.GetEdges())) Disconnect(*edge);
}

bool StateMachineAsset::TypesAreConnectable(const DataType* t1, const DataType* t2) {
    // A pair declared incompatible is refused before the other rules are asked, so it cannot be
    // let in by assignability or an adapter. A missing type connects to nothing.
    if (!t1 || !t2 || TypeAdapter::AreIncompatible(*t1, *t2)) return false;
    // The order of the arguments matters: t1 is the type that gives the value and t2 the one that
    // receives it.
    return CustomPortIO::IsAssignable(*t1, *t2) || IsReallyAssignableFrom(*t2, *t1) ||
           TypeAdapter::AreAssignable(*t1, *t2);
}

void StateMachineAsset::AddGroup(std::shared_ptr<Group> group) {
    groups.push_back(group);
    onGraphChanges.Raise({.addedGroups = group.get()});
}

void StateMachineAsset::RemoveGroup(std::shared_ptr<Group> group) {
    std::erase(groups, group);
    // The event is raised even if the group was not in the list. The parameter is a shared
    // pointer, so the group outlives the call to the listeners.
    onGraphChanges.Raise({.removedGroups = group.get()});
}

void StateMachineAsset::AddStackNode(std::shared_ptr<BaseStackNode> stack) {
    stackNodes.push_back(stack);
    onGraphChanges.Raise({.addedStackNode = stack.get()});
}

void StateMachineAsset::RemoveStackNode(std::shared_ptr<BaseStackNode> stack) {
    std::erase(stackNodes, stack);
    onGraphChanges.Raise({.removedStackNode = stack.get()});
}

void StateMachineAsset::AddStickyNote(std::shared_ptr<StickyNote> note) {
    stickyNotes.push_back(note);
    onGraphChanges.Raise({.addedStickyNotes = note.get()});
}

void StateMachineAsset::RemoveStickyNote(std::shared_ptr<StickyNote> note) {
    std::erase(stickyNotes, note);
    onGraphChanges.Raise({.removedStickyNotes = note.get()});
}

PinnedElement& StateMachineAsset::OpenPinned(const DataType& panelType) {
    PinnedElement* panel = FindPinned(panelType);
    // At most one panel is added per type: a closed one is opened again with the position it had.
    if (!panel) panel = pinnedElements.emplace_back(New<PinnedElement>(panelType)).get();
    panel->opened = true;
    return *panel;
}

void StateMachineAsset::ClosePinned(const DataType& panelType) {
    // Closing keeps the panel in the list, and a type that has no panel is ignored.
    if (PinnedElement* panel = FindPinned(panelType)) panel->opened = false;
}

PinnedElement* StateMachineAsset::FindPinned(const DataType& panelType) const {
    for (const auto& panel : pinnedElements) {
        // Data types are compared by address, so the lookup relies on one DataType object standing
        // for each type.
        if (panel && panel->editorType.type == &panelType) return panel.get();
    }
    return nullptr;
}

void StateMachineAsset::LinkToScene(std::string scene) {
    // The scene is stored before the event, so listeners that ask the asset find the new value.
    m_LinkedScene = scene;
    onSceneLinked.Raise(scene);
}

}  // namespace statemachine
