/*
 * Implements what all kinds of node share: resetting and ending statuses, reaching into subgraphs,
 * naming, loading and copying. The methods that act on a run are const, as its progress is written
 * through the processor passed in and not into the node.
 */
#include "behavior/graph/TNode.h"

#include "behavior/graph/Graph.h"

namespace behavior {

void TNode::Describe(TypeBuilder<TNode>& type) {
    type.Field("m_Id", &TNode::m_Id).Field("m_Position", &TNode::m_Position).Field("m_Ports", &TNode::m_Ports);
}

// Null has two causes: the output has no edges, or its first edge leads to no node.
const TNode* TNode::FirstTarget(std::size_t output) const {
    const auto targets = Targets(output);
    return targets.empty() ? nullptr : targets.front();
}

std::string TNode::ToString() const {
    return Labelled(TypeId().ToString());
}

// Resets this node and all that its edges lead to. Visited nodes are not remembered, so it must be
// called only where the edges form no circle.
void TNode::ClearNodes(Processor& processor) const {
    ClearWithSubgraph(processor);
    for (const auto& output : m_Ports.Outputs()) {
        for (const TNode* target : output->Targets()) {
            if (target) target->ClearNodes(processor);
        }
    }
}

void TNode::ClearWithSubgraph(Processor& processor) const {
    SetStatus(processor, Status::Ready);
    if (!Subgraph()) return;
    // By its list and not along its edges, which in a state machine run in circles.
    for (const auto& node : Subgraph()->Nodes()) {
        if (node) node->ClearWithSubgraph(processor);
    }
}

void TNode::OnBeforeSerialize() {
    if (m_Id.empty()) m_Id = UniqueID();
    RunBeforeSerialize();
}

void TNode::EndRunningAs(Processor& processor, Status outcome) const {
    // A node that has already finished, or was never started, keeps its status.
    if (GetStatus(processor) == Status::Running) SetStatus(processor, outcome);
}

void TNode::AbortSubgraph(Processor& processor) const {
    if (const Graph* subgraph = Subgraph()) subgraph->Abort(processor);
}

std::string TNode::Labelled(std::string_view label) const {
    return Format("{0}:{1}", label, m_Id);
}

void TNode::StartDetached(Processor& processor, const RunInstructionsList& list, std::string_view runName) const {
    list.Run(processor.GetArgs(), {.Name = RunName(runName)});
}

std::string TNode::RunName(std::string_view pattern) const {
    return Format(pattern, m_Id);
}

}  // namespace behavior

namespace platform {

using NodeCodec = Codec<std::shared_ptr<behavior::TNode>>;

void NodeCodec::Read(Node& node, const Json& json, Reader& reader) {
    const auto read = [&] {
        node = std::static_pointer_cast<behavior::TNode>(reader.ReadPolymorphic(node, json, TypeOf<behavior::TNode>()));
    };
    if (!json["m_Id"].IsText()) return read();
    // The step has to be a named local, so that it lasts until the node has been read.
    const Reader::Step step = reader.Enter(json["m_Id"].Dump());
    read();
}

void NodeCodec::Copy(Node& to, const Node& from, Copier& copier) {
    // An empty entry in the node list stays empty in the copy.
    to = from ? std::static_pointer_cast<behavior::TNode>(copier.Clone(*from)) : nullptr;
}

}  // namespace platform
