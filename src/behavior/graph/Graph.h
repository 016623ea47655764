#pragma once

#include "behavior/graph/Parameter.h"
#include "behavior/graph/TNode.h"
#include "platform/scene/DataAsset.h"

namespace behavior {

/// Annotates a kind of graph with the name under which the editor offers a new asset.
struct NewAssetName {
    std::string_view Text;
};

/// Nodes and a blackboard of parameters. The asset is never written during play, so any number of processors share it.
///
/// Edges are stored on the nodes' ports. A file that is written by hand leaves the ports out and lists its edges by
/// node id instead; each takes the first pair of ports that fit:
///
///     { "type": "BehaviorTree",
///       "m_Nodes": [ { "type": "behavior-tree:entry", "m_Id": "entry" }, ... ],
///       "edges": { "entry": ["choose"], "choose": ["flee", "fight"] } }
class Graph : public DataAsset {
public:
    static void Describe(TypeBuilder<Graph>& type);

    /// Node 0 is where a run starts. A slot may be empty.
    const NodeList& Nodes() const { return m_Nodes; }
    const Parameters& Data() const { return m_Data; }
    const TNode* GetFromNodeId(const IdString& id) const;
    /// The node that owns an input or an output.
    const TNode* GetFromPortId(const Connection& id) const;

    /// One iteration.
    virtual Status Run(Processor& processor) const = 0;
    /// Cancels whatever is running. Statuses are not reset: a graph that has finished stays finished.
    virtual void Abort(Processor& processor) const = 0;

    /// Replaces the nodes by those of a new asset of this kind.
    void Reset();

    void OnAfterDeserialize() final;
    void OnEnable() final;

protected:
    virtual NodeList Seed() const = 0;
    /// Throws a `ContentError` for a layout that this kind cannot run.
    virtual void Validate() const {}
    /// Where this says no, an edge that leads nowhere is only reported, and passed over in play.
    virtual bool DependsOnEveryEdge(const TNode& /*source*/) const { return false; }

    template <class Node>
    static std::shared_ptr<TNode> NodeAt(Vector2 position) {
        const auto node = New<Node>();
        node->SetPosition(position);
        return node;
    }
    /// Refuses a graph that has nodes, but not a `Node` at that index.
    template <class Node>
    void ExpectAt(std::size_t index) const {
        if (m_Nodes.empty() || (index < m_Nodes.size() && dynamic_cast<const Node*>(m_Nodes[index].get()))) return;
        throw ContentError(Format("m_Nodes[{0}] must be a \"{1}\" node", index, Node::kTypeText));
    }

private:
    void ReadDocument(const Json& json, Reader& reader) final;
    void ReadEdges(const Json& edges, Reader& reader);
    const TNode& NodeNamed(const std::string& id, const Reader& reader) const;
    bool Connect(const TNode& source, const TNode& target);
    bool HasRoom(const TInputPort& input) const;

    void BuildMaps();
    void ResolveEdges(const TNode& source);

    NodeList m_Nodes;
    Parameters m_Data;
    std::unordered_map<IdString, const TNode*> m_NodeMap;
    std::unordered_map<Connection, const TNode*> m_PortMap;
};

/// The asset's name for a display text, or "(none)".
std::string NameOrNone(const Graph* graph);

}  // namespace behavior
