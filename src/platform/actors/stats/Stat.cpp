/*
 * Describes stats for loading and adds up the modifiers laid on them.
 */
#include "platform/actors/stats/Stat.h"

namespace platform {

void Stat::Describe(TypeBuilder<Stat>& type) {
    type.Field("ID", &Stat::ID).Required();
}

void RuntimeStat::Describe(TypeBuilder<RuntimeStat>& type) {
    type.Field("ID", &RuntimeStat::ID).Required().Field("Base", &RuntimeStat::Base);
}

// Gives 0 without modifiers, so Value() is then the base. Shares add up and do not compound: a
// base of 12, a Constant of 3 and two Percent of 0.1 give (12 + 3) * 1.2 = 18.
double RuntimeStat::Sum(ModifierKind kind) const {
    double sum = 0;
    for (const Modifier& modifier : m_Modifiers) {
        if (modifier.Kind == kind) sum += modifier.Amount;
    }
    return sum;
}

}  // namespace platform
