#pragma once

#include "platform/core/Object.h"
#include "statemachine/Module.h"

namespace statemachine {

/// Counts one `Process` call for as long as it lives. Nodes whose work ends at once call their children from inside
/// that call, so a ring of them would otherwise exhaust the stack.
class ProcessNesting {
public:
    static constexpr std::size_t kDeepest = 256;

    /// Logs an error against `node` when the call would go too deep.
    ProcessNesting(const Object& node, int nodeId);
    ProcessNesting(const ProcessNesting&) = delete;
    ~ProcessNesting();

    bool IsAllowed() const { return m_IsAllowed; }

private:
    bool m_IsAllowed = false;
};

}  // namespace statemachine
