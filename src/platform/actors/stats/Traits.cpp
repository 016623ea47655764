/*
 * Looks up stats and attributes by id and changes attributes within their range. Health and Hurt
 * are shortcuts to the attribute kHealth, and damage goes through SetValue like other changes.
 */
#include "platform/actors/stats/Traits.h"

namespace platform {
namespace {

template <class Trait>
Trait* FindById(std::vector<Trait>& traits, const IdString& id) {
    // A linear search; of two traits with the same id the first is found.
    for (Trait& trait : traits) {
        if (trait.ID == id) return &trait;
    }
    return nullptr;
}

}  // namespace

void RuntimeAttribute::Describe(TypeBuilder<RuntimeAttribute>& type) {
    type.Field("ID", &RuntimeAttribute::ID)
        .Required()
        .Field("MinValue", &RuntimeAttribute::MinValue)
        .Field("MaxValue", &RuntimeAttribute::MaxValue)
        .Field("Value", &RuntimeAttribute::m_Value);
}

void RuntimeAttribute::SetValue(double value) {
    // A NaN is unequal to everything, so it must be stopped before the comparison below.
    if (std::isnan(value)) return;
    // Taken through Value() because m_Value may lie outside the range. At the initial infinity
    // with a MaxValue of 50 it is 50, so setting 60 raises nothing.
    const double before = Value();
    m_Value = Clamp(value, MinValue, MaxValue);
    if (m_Value != before) EventChange.Raise(m_Value);
}

void Traits::Describe(TypeBuilder<Traits>& type) {
    type.Field("Stats", &Traits::Stats).Field("Attributes", &Traits::Attributes).Value("Health", &Traits::Health);
}

RuntimeStat* Traits::FindStat(const IdString& id) {
    return FindById(Stats, id);
}

RuntimeAttribute* Traits::FindAttribute(const IdString& id) {
    return FindById(Attributes, id);
}

double Traits::Health() {
    const RuntimeAttribute* health = FindAttribute(kHealth);
    return health ? health->Value() : 0;
}

void Traits::Hurt(double damage) {
    // Damage of 70 at 50 health gives -20, which is clamped to a MinValue of 0; a further hit
    // raises no event. Negative damage heals.
    if (RuntimeAttribute* health = FindAttribute(kHealth)) health->SetValue(health->Value() - damage);
}

}  // namespace platform
