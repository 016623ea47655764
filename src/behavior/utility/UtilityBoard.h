#pragma once

#include "behavior/graph/Graph.h"

namespace behavior {

class TNodeUtilityBoard;

/// Candidates without edges. Every iteration scores them all and runs the best one whose conditions hold; the board's
/// result is that candidate's.
class UtilityBoard final : public Graph {
public:
    static constexpr std::size_t INDEX_ROOT = 0;

    static void Describe(TypeBuilder<UtilityBoard>& type);

    /// The range of both the inputs and the scores.
    float GetMinimum(const Args& args) const { return static_cast<float>(m_Minimum.Get(args)); }
    float GetMaximum(const Args& args) const { return static_cast<float>(m_Maximum.Get(args)); }

    Status Run(Processor& processor) const override;
    void Abort(Processor& processor) const override;

private:
    NodeList Seed() const override;
    void Validate() const override;

    const TNodeUtilityBoard* Pick(Processor& processor) const;

    NumberGetterField m_Minimum = 0;
    NumberGetterField m_Maximum = 1;
};

}  // namespace behavior
