#pragma once

#include "behavior/graph/Graph.h"

namespace behavior {

/// States between an enter and an exit node, of which one is current at a time. It is `Running` until the exit has
/// been reached, and never fails.
class StateMachine final : public Graph {
public:
    static constexpr std::size_t INDEX_ENTER = 0;
    static constexpr std::size_t INDEX_EXIT = 1;
    static constexpr Vector2 ENTER_POSITION{-100, 0};
    static constexpr Vector2 EXIT_POSITION{100, 0};

    static void Describe(TypeBuilder<StateMachine>& type);

    Status Run(Processor& processor) const override;
    void Abort(Processor& processor) const override;
    /// Null until a state has been entered.
    const TNode* CurrentNode(const Processor& processor) const;

private:
    NodeList Seed() const override;
    void Validate() const override;
};

}  // namespace behavior
