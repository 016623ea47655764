#pragma once

#include "platform/scripting/Condition.h"
#include "platform/scripting/Instruction.h"

namespace platform {

/// Instructions behind a guard of conditions.
class Branch final : public PolymorphicItem {
public:
    std::string m_Description;
    ConditionList m_Conditions;
    InstructionList m_Instructions;

    static void Describe(TypeBuilder<Branch>& type);

    /// True, once the instructions have run, when the conditions hold; otherwise false at once.
    Task<bool> Evaluate(Args args) const;
};

}  // namespace platform
