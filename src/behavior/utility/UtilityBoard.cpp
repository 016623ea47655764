/*
 * Scores the board's nodes afresh on each run and hands control to the best one. Run gets a pick,
 * aborts the node that ran before if the pick has changed, and returns the pick's own status. The
 * id of the running node is kept in the processor's runtime data, at the root's slot, so a run
 * leaves the board itself unchanged; Abort finds it there.
 */
#include "behavior/utility/UtilityBoard.h"

#include "behavior/utility/BoardNodes.h"

namespace behavior {

void UtilityBoard::Describe(TypeBuilder<UtilityBoard>& type) {
    type.Base<Graph>()
        .Annotate(NewAssetName{"My Utility Board"})
        .Field("m_Minimum", &UtilityBoard::m_Minimum)
        .Field("m_Maximum", &UtilityBoard::m_Maximum);
}

Status UtilityBoard::Run(Processor& processor) const {
    if (Nodes().empty()) return Status::Success;

    auto& board = processor.GetRuntimeData().RequireValue<ValueUtilityBoardRoot>(Nodes()[INDEX_ROOT]->Slot());
    const TNode* pick = Pick(processor);
    if (!pick) return Status::Success;

    if (board.RunningNodeId != pick->Id()) {
        if (const TNode* previous = GetFromNodeId(board.RunningNodeId)) previous->Abort(processor, *this);
        board.RunningNodeId = pick->Id();
    }
    return pick->Run(processor, *this);
}

const TNodeUtilityBoard* UtilityBoard::Pick(Processor& processor) const {
    const TNodeUtilityBoard* pick = nullptr;
    float best = kLowestScore;
    // The root is no candidate. Run has already returned for an empty list, so the offset of 1
    // never passes its end.
    for (const auto& node : std::span(Nodes()).subspan(INDEX_ROOT + 1)) {
        const auto* candidate = dynamic_cast<const TNodeUtilityBoard*>(node.get());
        if (!candidate) continue;
        const float score = candidate->RecalculateScore(processor, *this);
        // On a tie the earlier node wins: 0.4, 0.7, 0.7 gives the second. A node whose conditions
        // fail does not raise the bar for later ones.
        if (score <= best || !candidate->CheckConditions(processor.GetArgs())) continue;
        pick = candidate;
        best = score;
    }
    return pick;
}

void UtilityBoard::Abort(Processor& processor) const {
    auto* board = Nodes().empty() ? nullptr : Nodes()[INDEX_ROOT]->GetValue<ValueUtilityBoardRoot>(processor);
    if (!board) return;
    // The id is cleared before the node's Abort runs.
    if (const TNode* running = GetFromNodeId(std::exchange(board->RunningNodeId, {}))) running->Abort(processor, *this);
}

NodeList UtilityBoard::Seed() const {
    return {NodeAt<NodeUtilityBoardRoot>({0, 0})};
}

void UtilityBoard::Validate() const {
    ExpectAt<NodeUtilityBoardRoot>(INDEX_ROOT);
}

}  // namespace behavior
