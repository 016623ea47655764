#pragma once

#include "behavior/graph/TNode.h"

namespace behavior {

/// The order in which a composite visits its children during one pass.
class ValueBehaviorTreeShuffle final : public IValue {
public:
    void Shuffle(int size);
    /// The index itself while no order has been drawn.
    int Get(int index) const;
    void Restart() override { m_List.clear(); }

private:
    std::vector<int> m_List;
};

/// How a composite node runs its children.
class TComposite : public Object {
public:
    using Family = TComposite;
    static void Describe(TypeBuilder<TComposite>& type);

    virtual Status Run(const TNode& node, Processor& processor, const Graph& graph) const = 0;
};

/// Runs children one after the other.
class TCompositeOrdered : public TComposite {
protected:
    /// The position of the child to visit at step `index`.
    virtual int GetIndex(int index, const ValueBehaviorTreeShuffle* /*shuffle*/) const { return index; }
    /// Calls `visit(child)` in this pass's order, for as long as it returns true.
    template <class Visit>
    void VisitChildren(const TNode& node, Processor& processor, Visit visit) const;

private:
    static void Initialize(const TNode& node, Processor& processor);
};

class CompositeSelector : public TCompositeOrdered {
public:
    static void Describe(TypeBuilder<CompositeSelector>& type);

    Status Run(const TNode& node, Processor& processor, const Graph& graph) const final;
};

class CompositeSequence : public TCompositeOrdered {
public:
    static void Describe(TypeBuilder<CompositeSequence>& type);

    Status Run(const TNode& node, Processor& processor, const Graph& graph) const final;
};

template <class Composite>
class InRandomOrder : public Composite {
    int GetIndex(int index, const ValueBehaviorTreeShuffle* shuffle) const final {
        return shuffle ? shuffle->Get(index) : index;
    }
};

struct CompositeRandomSelector final : InRandomOrder<CompositeSelector> {
    static void Describe(TypeBuilder<CompositeRandomSelector>& type);
};

struct CompositeRandomSequence final : InRandomOrder<CompositeSequence> {
    static void Describe(TypeBuilder<CompositeRandomSequence>& type);
};

/// Runs every child in every iteration, and decides only when all have finished.
class CompositeParallel final : public TComposite {
public:
    enum class SuccessWhen {
        AtLeastOneSuccess,
        AtLeastOneFailure,
        AllSuccess,
        AllFailure,
        MoreSuccess,
        MoreFailure,
        AlwaysSuccess,
        AlwaysFailure,
    };

    static void Describe(TypeBuilder<CompositeParallel>& type);

    Status Run(const TNode& node, Processor& processor, const Graph& graph) const override;

private:
    bool Succeeds(std::size_t successes, std::size_t failures) const;

    SuccessWhen m_SuccessWhen = SuccessWhen::AtLeastOneSuccess;
};

}  // namespace behavior
