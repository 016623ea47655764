/*
 * Evaluates lists of conditions and builds their titles.
 */
#include "platform/scripting/Condition.h"

namespace platform {

void Condition::Describe(TypeBuilder<Condition>& type) {
    type.Base<PolymorphicItem>().Field("m_Not", &Condition::m_Not);
}

std::string Condition::Title() const {
    return (m_Not ? "If not " : "If ") + Summary();
}

bool ConditionList::Check(const Args& args, CheckMode mode) const {
    // The answer that settles the list at once: false for `And`, true for `Or`.
    const bool deciding = mode == CheckMode::Or;
    bool askedAny = false;
    for (const std::shared_ptr<Condition>& condition : m_List) {
        if (!condition->m_IsEnabled) continue;
        if (condition->Check(args) == deciding) return deciding;
        askedAny = true;
    }
    // Nothing decided: `And` passes, while `Or` passes only if every condition was disabled or the
    // list is empty.
    return !deciding || !askedAny;
}

void ConditionAlwaysFalse::Describe(TypeBuilder<ConditionAlwaysFalse>& type) {
    type.Title("Always False").Category("Logic/Always False");
}

}  // namespace platform
