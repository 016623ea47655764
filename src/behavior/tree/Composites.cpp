/*
 * Decides in what order a composite node runs its children and how their results combine into one.
 * Selector and sequence share VisitChildren, which supplies the children in the order kept by
 * ValueBehaviorTreeShuffle, while their callbacks run, abort or skip each child. The parallel
 * composite does without an order and counts results instead. The composites work on the node and
 * processor passed in, where statuses and the drawn order are kept.
 */
#include "behavior/tree/Composites.h"

#include <numeric>

#include "platform/core/Random.h"

namespace behavior {

// A list of the right size is shuffled on from its present order; only a change of size starts
// again from 0, 1, 2. Each pass settles position count - 1: for size 4 these are 3, 2 and 1. Sizes
// below 2 draw nothing.
void ValueBehaviorTreeShuffle::Shuffle(int size) {
    if (std::ssize(m_List) != size) {
        m_List.resize(Max(size, 0));
        std::iota(m_List.begin(), m_List.end(), 0);
    }
    for (int count = size; count >= 2; --count) std::swap(m_List[count - 1], m_List[Random::Range(0, count)]);
}

// Before the first shuffle the index comes back unchanged. After it, an index out of range is
// clamped: in a list of 3, index 5 reads the last entry.
int ValueBehaviorTreeShuffle::Get(int index) const {
    return m_List.empty() ? index : m_List[Clamp(index, 0, std::ssize(m_List) - 1)];
}

void TComposite::Describe(TypeBuilder<TComposite>& type) {
    type.Title("Composite");
}

void TCompositeOrdered::Initialize(const TNode& node, Processor& processor) {
    // The plain composites draw an order too, so making one random leaves all later draws where they were.
    processor.GetRuntimeData().ChangeValue<ValueBehaviorTreeShuffle>(
        node.Slot(), [&](auto& shuffle) { shuffle.Shuffle(static_cast<int>(node.Targets().size())); });
}

template <class Visit>
void TCompositeOrdered::VisitChildren(const TNode& node, Processor& processor, Visit visit) const {
    // A new order is drawn only while the node is Ready, so one that is running keeps its order
    // from tick to tick.
    if (node.GetStatus(processor) == Status::Ready) Initialize(node, processor);
    // Fetched after Initialize, so that an order drawn just now is already used in this pass.
    const auto* shuffle = node.GetValue<ValueBehaviorTreeShuffle>(processor);
    const auto children = node.Targets();
    for (int step = 0; step < std::ssize(children); ++step) {
        if (!visit(*children[GetIndex(step, shuffle)])) return;
    }
}

void CompositeSelector::Describe(TypeBuilder<CompositeSelector>& type) {
    type.Title("Selector").Description("Executes the first successful node from its children");
}

Status CompositeSelector::Run(const TNode& node, Processor& processor, const Graph& graph) const {
    // Failure is the starting point, so a node whose children have all failed before, and are
    // skipped below, fails too.
    Status result = node.Targets().empty() ? Status::Success : Status::Failure;
    VisitChildren(node, processor, [&](const TNode& child) {
        // A failed child is neither run again nor aborted. With children that are failed, running
        // and ready, the first is skipped and the second run; if it is still Running, the third is
        // aborted.
        if (child.GetStatus(processor) == Status::Failure) return true;
        if (result == Status::Running || result == Status::Success) {
            child.Abort(processor, graph);
        } else {
            result = child.Run(processor, graph);
        }
        return true;
    });
    return result;
}

void CompositeSequence::Describe(TypeBuilder<CompositeSequence>& type) {
    type.Title("Sequence").Description("Executes its child nodes in sequence as long as they are successful");
}

Status CompositeSequence::Run(const TNode& node, Processor& processor, const Graph& graph) const {
    Status result = Status::Success;
    VisitChildren(node, processor, [&](const TNode& child) {
        // Once a child fails, the visit goes on only to abort the children after it.
        if (result == Status::Failure) {
            child.Abort(processor, graph);
        } else {
            result = child.Run(processor, graph);
        }
        // A running child ends the visit, which leaves later children untouched, neither run nor
        // aborted.
        return result != Status::Running;
    });
    return result;
}

void CompositeRandomSelector::Describe(TypeBuilder<CompositeRandomSelector>& type) {
    type.Base<CompositeSelector>()
        .Title("Random Selector")
        .Description("Executes the children as a Selector in a random order");
}

void CompositeRandomSequence::Describe(TypeBuilder<CompositeRandomSequence>& type) {
    type.Base<CompositeSequence>()
        .Title("Random Sequence")
        .Description("Executes its children as a Sequence but in a random a order");
}

void CompositeParallel::Describe(TypeBuilder<CompositeParallel>& type) {
    type.Title("Parallel")
        .Description("Executes all of its children at the same time")
        .Field("m_SuccessWhen", &CompositeParallel::m_SuccessWhen);
}

// Each child is run on every call, whatever the others returned, and m_SuccessWhen is consulted
// only when all have finished. With two successes and one child running, 2 + 0 < 3 keeps the node
// Running.
Status CompositeParallel::Run(const TNode& node, Processor& processor, const Graph& graph) const {
    const auto children = node.Targets();
    if (children.empty()) return Status::Success;

    std::size_t successes = 0;
    std::size_t failures = 0;
    for (const TNode* child : children) {
        const Status status = child->Run(processor, graph);
        successes += status == Status::Success;
        failures += status == Status::Failure;
    }
    if (successes + failures < children.size()) return Status::Running;
    return Succeeds(successes, failures) ? Status::Success : Status::Failure;
}

// Relies on every child having finished and on there being at least one; only then does "no
// failures" mean that all succeeded. A tie such as 2 to 2 satisfies neither MoreSuccess nor
// MoreFailure.
bool CompositeParallel::Succeeds(std::size_t successes, std::size_t failures) const {
    switch (m_SuccessWhen) {
        case SuccessWhen::AtLeastOneSuccess: return successes > 0;
        case SuccessWhen::AtLeastOneFailure: return failures > 0;
        case SuccessWhen::AllSuccess: return failures == 0;
        case SuccessWhen::AllFailure: return successes == 0;
        case SuccessWhen::MoreSuccess: return successes > failures;
        case SuccessWhen::MoreFailure: return failures > successes;
        case SuccessWhen::AlwaysSuccess: return true;
        case SuccessWhen::AlwaysFailure: return false;
    }
    // Reached only if the field holds a number that matches none of the cases.
    throw std::out_of_range("m_SuccessWhen");
}

}  // namespace behavior
