/*
 * Loads a graph's nodes and edges, indexes them and refuses layouts that cannot run. ReadDocument
 * turns a handwritten edge table into connections between ports. OnAfterDeserialize maps ids to
 * nodes, numbers the nodes and resolves each connection to the node at its end, and OnEnable
 * rejects a graph that contains itself. The maps and targets hold plain pointers to nodes that
 * m_Nodes owns, so they must be rebuilt whenever that list is replaced.
 */
#include "behavior/graph/Graph.h"

#include <unordered_set>

namespace behavior {
namespace {

constexpr std::string_view kEdges = "edges";

Json Without(const Json& object, std::string_view key) {
    Json rest = Json::Object();
    for (std::size_t i = 0; i < object.Size(); ++i) {
        if (object.Keys()[i] != key) rest.Set(object.Keys()[i], object.Items()[i]);
    }
    return rest;
}

template <class Key>
const TNode* NodeUnder(const std::unordered_map<Key, const TNode*>& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : entry->second;
}

/// Whether the node runs `graph`, directly or at any depth.
bool Runs(const TNode& node, const Graph& graph, std::unordered_set<const Graph*>& visited) {
    const Graph* subgraph = node.Subgraph();
    if (subgraph == &graph) return true;
    // A subgraph seen before has been searched already, or is being searched further up. Skipping
    // it also ends the recursion where subgraphs form a circle that does not include `graph`.
    if (!subgraph || !visited.insert(subgraph).second) return false;
    return std::ranges::any_of(subgraph->Nodes(),
                               [&](const auto& inner) { return inner && Runs(*inner, graph, visited); });
}

}  // namespace

void Graph::Describe(TypeBuilder<Graph>& type) {
    type.Field("m_Nodes", &Graph::m_Nodes).Field("m_Data", &Graph::m_Data);
}

const TNode* Graph::GetFromNodeId(const IdString& id) const {
    return NodeUnder(m_NodeMap, id);
}

const TNode* Graph::GetFromPortId(const Connection& id) const {
    return NodeUnder(m_PortMap, id);
}

void Graph::Reset() {
    m_Nodes = Seed();
    // Seeded nodes need the same maps, slots and resolved targets as loaded ones.
    OnAfterDeserialize();
}

void Graph::OnAfterDeserialize() {
    // The maps must be complete before the first edge is resolved, since an edge may lead to a
    // node further down the list.
    BuildMaps();
    for (std::uint32_t index = 0; const auto& node : m_Nodes) {
        if (!node) continue;
        // Empty entries take no number: a node, an empty entry and another node give the indices 0
        // and 1. The index is therefore not always the position in m_Nodes.
        node->m_Slot = {InstanceId(), index++};
        ResolveEdges(*node);
    }
    // Comes last, so that a kind of graph can check resolved targets and not just ids.
    Validate();
}

void Graph::OnEnable() {
    // One set serves all nodes: a subgraph searched for one node without a hit need not be
    // searched for the next.
    std::unordered_set<const Graph*> visited;
    for (const auto& node : m_Nodes) {
        if (node && Runs(*node, *this, visited)) {
            throw std::invalid_argument(Format("node \"{0}\" makes the graph contain itself", node->Id()));
        }
    }
}

void Graph::BuildMaps() {
    m_NodeMap.clear();
    m_PortMap.clear();
    for (const auto& node : m_Nodes) {
        if (!node) continue;
        if (node->m_Id.empty()) node->m_Id = UniqueID();
        m_NodeMap[node->Id()] = node.get();
        for (const auto& input : node->GetPorts().Inputs()) m_PortMap[input->Id()] = node.get();
        for (const auto& output : node->GetPorts().Outputs()) m_PortMap[output->Id()] = node.get();
    }
}

void Graph::ResolveEdges(const TNode& source) {
    // In BuildMaps the later of two nodes with equal ids replaces the earlier, so the lookup for
    // the earlier one returns a different node.
    if (GetFromNodeId(source.Id()) != &source) throw ContentError(Format("two nodes have the id \"{0}\"", source.Id()));

    for (const auto& output : source.GetPorts().Outputs()) {
        output->m_Targets.clear();
        for (const Connection& edge : output->Connections()) {
            // The null for an unknown port is stored too, which keeps m_Targets in step with
            // Connections(): target 2 belongs to connection 2.
            if (output->m_Targets.emplace_back(GetFromPortId(edge))) continue;
            const std::string problem =
                Format("node \"{0}\" has an edge to the port \"{1}\", which no node has", source.Id(), edge);
            if (DependsOnEveryEdge(source)) throw ContentError(problem);
            Log::ErrorAt(this, "{0}", problem);
        }
    }
}

void Graph::ReadDocument(const Json& json, Reader& reader) {
    const Json* edges = json.Find(kEdges);
    if (!edges) return reader.ReadObject(*this, json);

    void* instance = dynamic_cast<void*>(this);
    // The fields come first, because the edges name nodes that must exist by then. FinishFields
    // waits until the edges are in.
    reader.ReadFields(GetType(), instance, Without(json, kEdges));
    ReadEdges(*edges, reader);
    reader.FinishFields(GetType(), instance);
}

void Graph::ReadEdges(const Json& edges, Reader& reader) {
    const Reader::Step inEdges = reader.Enter(kEdges);
    if (!edges.IsObject()) reader.FailExpecting("node ids, each with the list of ids that it leads to", edges);

    // NodeNamed searches m_NodeMap, which does not yet know the nodes that were just read.
    BuildMaps();
    for (const std::string& sourceId : edges.Keys()) {
        const TNode& source = NodeNamed(sourceId, reader);
        const Reader::Step atSource = reader.Enter(sourceId);
        std::vector<std::string> targetIds;
        reader.Read(targetIds, edges[sourceId]);
        for (const std::string& targetId : targetIds) {
            if (Connect(source, NodeNamed(targetId, reader))) continue;
            reader.Fail(Format("no free output of \"{0}\" fits a free input of \"{1}\"", sourceId, targetId));
        }
    }
}

const TNode& Graph::NodeNamed(const std::string& id, const Reader& reader) const {
    if (const TNode* node = GetFromNodeId(id)) return *node;

    std::vector<std::string> known;
    for (const auto& node : m_Nodes) {
        if (node) known.push_back(node->Id().ToString());
    }
    reader.Fail(Format("there is no node \"{0}\"{1}", id, DidYouMean(id, known)));
}

// Joins the first pair that fits, trying outputs in port order. If a source has two Single outputs
// that fit both of its targets, the first target listed takes the first output and the second
// target takes the other.
bool Graph::Connect(const TNode& source, const TNode& target) {
    for (const auto& output : source.GetPorts().Outputs()) {
        if (output->Allowance() == PortAllowance::Single && !output->Connections().empty()) continue;
        for (const auto& input : target.GetPorts().Inputs()) {
            if (!input->CanConnectFrom(output.get()) || !HasRoom(*input)) continue;
            output->m_Connections.push_back(input->Id());
            return true;
        }
    }
    return false;
}

bool Graph::HasRoom(const TInputPort& input) const {
    // An input does not record what feeds it, so for a Single input the outputs of all nodes are
    // scanned for its id.
    const auto feedsInput = [&](const auto& output) { return std::ranges::count(output->Connections(), input.Id()); };
    return input.Allowance() == PortAllowance::Multiple || std::ranges::none_of(m_Nodes, [&](const auto& node) {
               return node && std::ranges::any_of(node->GetPorts().Outputs(), feedsInput);
           });
}

std::string NameOrNone(const Graph* graph) {
    return graph ? graph->Name() : "(none)";
}

}  // namespace behavior
