/*
 * Runs instructions behind a guard; true says that the conditions held and the run was awaited,
 * not that its instructions achieved anything.
 */
#include "platform/scripting/Branch.h"

namespace platform {

void Branch::Describe(TypeBuilder<Branch>& type) {
    type.Title("Branch")
        .Field("m_Description", &Branch::m_Description)
        .Field("m_Conditions", &Branch::m_Conditions)
        .Field("m_Instructions", &Branch::m_Instructions);
}

Task<bool> Branch::Evaluate(Args args) const {
    if (!m_IsEnabled || !m_Conditions.Check(args)) co_return false;
    co_await m_Instructions.Run(args);
    co_return true;
}

}  // namespace platform
