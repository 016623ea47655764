/*
 * Keeps the parameters and node states of a run, so that the graph asset can stay unchanged.
 * OnStartup merges the declared parameters with the overrides and fills the live list that
 * GetParameter and SetParameter work on. Node states are grouped by graph id and created when
 * first written. A successful Search leaves a view of its graph in m_Latest, which lets the next
 * lookup in that graph skip the scan.
 */
#include "behavior/RuntimeData.h"

#include "behavior/graph/Graph.h"

namespace behavior {

void RuntimeData::Describe(TypeBuilder<RuntimeData>& type) {
    type.Field("m_Overrides", &RuntimeData::m_Overrides);
}

void RuntimeData::OnStartup(const Graph* graph) {
    SyncData(graph);
    for (const auto& parameter : m_Overrides) {
        // A graph and its subgraph may declare the same name; the last one wins. With no overrides
        // yet, a speed of 1 in the graph and of 2 in the subgraph leave one live entry, 2.
        std::erase_if(m_Parameters, [&](const LiveParameter& earlier) { return earlier.Name == parameter->Name(); });
        m_Parameters.push_back({parameter->Name(), parameter->m_Value});
    }
}

void RuntimeData::SyncData(const Graph* graph) {
    if (!graph) return;
    // Built apart from m_Overrides, because OverrideOf still reads the old list while the new one
    // grows.
    Parameters result;
    std::vector<const Graph*> visited;
    CollectParameters(graph, visited, result);
    m_Overrides = std::move(result);
}

void RuntimeData::CollectParameters(const Graph* graph, std::vector<const Graph*>& visited, Parameters& result) const {
    // A subgraph that several nodes run adds its parameters only once, and graphs that lead back
    // to each other end here.
    if (!graph || std::ranges::count(visited, graph) > 0) return;
    visited.push_back(graph);
    for (const auto& declared : graph->Data()) result.m_List.push_back(OverrideOf(*declared).Copy());
    for (const auto& node : graph->Nodes()) {
        if (node) CollectParameters(node->Subgraph(), visited, result);
    }
}

const Parameter& RuntimeData::OverrideOf(const Parameter& declared) const {
    const Parameter* choice = &declared;
    for (const auto& candidate : m_Overrides) {
        // After a parameter has changed from a number to a text, its old override no longer
        // matches and the declared value is used. Among several matches the last one counts.
        const bool isSameKind = candidate->m_Value.TypeID() == declared.m_Value.TypeID();
        if (candidate->Name() == declared.Name() && isSameKind) choice = candidate.get();
    }
    return *choice;
}

void RuntimeData::Restart() {
    for (GraphState& graph : m_Graphs) {
        for (NodeState& node : graph.Nodes) {
            node.LastStatus = Status::Ready;
            if (node.Value) node.Value->Restart();
        }
    }
    EventChangeStatus.Raise();
}

Value RuntimeData::GetParameter(NameKey name) const {
    const auto parameter = std::ranges::find(m_Parameters, name, &LiveParameter::Name);
    return parameter == m_Parameters.end() ? Value() : parameter->Value.Get();
}

void RuntimeData::SetParameter(NameKey name, const Value& value) {
    const auto parameter = std::ranges::find(m_Parameters, name, &LiveParameter::Name);
    if (parameter == m_Parameters.end()) return;
    parameter->Value.Set(value);
    EventChangeParameter.Raise();
}

void RuntimeData::SetValue(NodeSlot node, std::unique_ptr<IValue> value) {
    Require(node).Value = std::move(value);
    EventChangeEntries.Raise();
}

const RuntimeData::NodeState* RuntimeData::Search(NodeSlot node) const {
    const auto graph = std::ranges::find(m_Graphs, node.GraphId, &GraphState::GraphId);
    if (graph == m_Graphs.end() || node.Index >= graph->Nodes.size()) return nullptr;
    m_Latest = {node.GraphId, static_cast<std::uint32_t>(graph->Nodes.size()), graph->Nodes.data()};
    return &graph->Nodes[node.Index];
}

RuntimeData::NodeState& RuntimeData::Add(NodeSlot node) {
    m_Latest = {};  // growing moves the states
    const auto known = std::ranges::find(m_Graphs, node.GraphId, &GraphState::GraphId);
    GraphState& graph = known != m_Graphs.end() ? *known : m_Graphs.emplace_back(GraphState{node.GraphId});
    // Add is reached only when the index lies past the end, so this always grows. With 2 states
    // and index 4 it makes 5, and the nodes at 2 and 3 read Ready.
    graph.Nodes.resize(node.Index + 1);
    return graph.Nodes.back();
}

}  // namespace behavior
