#pragma once

#include "behavior/IValue.h"
#include "behavior/graph/Parameter.h"
#include "behavior/graph/Status.h"

namespace behavior {

class Graph;

/// A node's id as two numbers that can be looked up without hashing. It does not say through which subgraph node the
/// graph was reached, so under one processor all nodes that run the same asset share that asset's state.
struct NodeSlot {
    std::int32_t GraphId = 0;
    std::uint32_t Index = 0;
};

/// Everything that changes while one processor runs its graph: parameter values, and each node's status and value.
class RuntimeData {
public:
    Signal<> EventChangeParameter;
    Signal<> EventChangeStatus;
    Signal<> EventChangeEntries;

    static void Describe(TypeBuilder<RuntimeData>& type);

    /// Syncs the overrides with the graph, and gives each parameter its first value.
    void OnStartup(const Graph* graph);
    /// Turns the overrides into the full list of the parameters of the graph and its subgraphs. An override counts
    /// only where both its name and its kind of value match.
    void SyncData(const Graph* graph);
    const Parameters& Overrides() const { return m_Overrides; }
    int Length() const { return m_Overrides.Length(); }

    /// Every node reads `Ready` again and every value restarts. Parameters keep their values.
    void Restart();

    /// None for an unknown name.
    Value GetParameter(NameKey name) const;
    /// Does nothing for an unknown name.
    void SetParameter(NameKey name, const Value& value);

    Status GetStatus(NodeSlot node) const {
        const NodeState* state = Find(node);
        return state ? state->LastStatus : Status::Ready;
    }
    void SetStatus(NodeSlot node, Status status) {
        Require(node).LastStatus = status;
        EventChangeStatus.Raise();
    }
    /// Sets the mark of a node that must not be entered again just now, and returns what it was.
    bool ExchangeBusy(NodeSlot node, bool isBusy) { return std::exchange(Require(node).IsBusy, isBusy); }

    /// The node's value if it is a `T`; it stays good until the node is given another.
    template <class T>
    T* GetValue(NodeSlot node) const {
        const NodeState* state = Find(node);
        IValue* value = state ? state->Value.get() : nullptr;
        if constexpr (std::is_final_v<T>) {
            return value && typeid(*value) == typeid(T) ? static_cast<T*>(value) : nullptr;
        } else {
            return dynamic_cast<T*>(value);
        }
    }
    void SetValue(NodeSlot node, std::unique_ptr<IValue> value);
    /// The node's value; a `T(arguments...)` is stored first when it has none of that class.
    template <class T, class... Arguments>
    T& RequireValue(NodeSlot node, const Arguments&... arguments) {
        if (T* value = GetValue<T>(node)) return *value;
        SetValue(node, std::make_unique<T>(arguments...));
        return *GetValue<T>(node);
    }
    /// Lets `change(T&)` work on the node's value, or on a new one, and announces the result.
    template <class T, class Change>
    void ChangeValue(NodeSlot node, Change change) {
        if (!GetValue<T>(node)) Require(node).Value = std::make_unique<T>();
        change(*GetValue<T>(node));
        EventChangeEntries.Raise();
    }

private:
    struct NodeState {
        Status LastStatus = Status::Ready;
        bool IsBusy = false;
        std::unique_ptr<IValue> Value;
    };
    struct GraphState {
        std::int32_t GraphId = 0;
        std::vector<NodeState> Nodes;
    };
    struct GraphView {
        std::int32_t GraphId = 0;
        std::uint32_t Count = 0;
        const NodeState* Nodes = nullptr;
    };
    struct LiveParameter {
        NameKey Name;
        VariableValue Value;
    };

    const NodeState* Find(NodeSlot node) const {
        if (node.GraphId == m_Latest.GraphId && node.Index < m_Latest.Count) [[likely]]
            return &m_Latest.Nodes[node.Index];
        return Search(node);
    }
    NodeState& Require(NodeSlot node) {
        const NodeState* state = Find(node);
        return state ? const_cast<NodeState&>(*state) : Add(node);
    }
    const NodeState* Search(NodeSlot node) const;
    NodeState& Add(NodeSlot node);

    void CollectParameters(const Graph* graph, std::vector<const Graph*>& visited, Parameters& result) const;
    const Parameter& OverrideOf(const Parameter& declared) const;

    Parameters m_Overrides;
    // A processor has a handful of each, so a scan beats a hash table.
    std::vector<LiveParameter> m_Parameters;
    std::vector<GraphState> m_Graphs;
    mutable GraphView m_Latest;  // nearly every lookup is in the same graph as the one before
};

}  // namespace behavior
