#pragma once

#include "platform/actors/stats/Stat.h"
#include "platform/scene/SceneComponent.h"

namespace platform {

/// The id of the attribute that weapons and blasts take from.
inline const IdString kHealth = "hp";

/// An amount that is spent and refilled within a range, such as health. It starts full unless content gives a "Value".
class RuntimeAttribute {
public:
    IdString ID;
    double MinValue = 0;
    double MaxValue = 100;
    /// Raised with the new value, and only when it differs from the old one.
    Signal<double> EventChange;

    static void Describe(TypeBuilder<RuntimeAttribute>& type);

    double Value() const { return Clamp(m_Value, MinValue, MaxValue); }
    /// Clamps to the range. A NaN changes nothing.
    void SetValue(double value);

private:
    double m_Value = kInfinity;
};

/// The stats and attributes of a character, or of anything else that can be hurt.
///
///     {"type": "Traits", "Stats": [{"ID": "magazine", "Base": 12}], "Attributes": [{"ID": "hp", "MaxValue": 50}]}
class Traits final : public SceneComponent {
public:
    std::vector<RuntimeStat> Stats;
    std::vector<RuntimeAttribute> Attributes;

    static void Describe(TypeBuilder<Traits>& type);

    /// Null when there is none of that id.
    RuntimeStat* FindStat(const IdString& id);
    RuntimeAttribute* FindAttribute(const IdString& id);

    /// Both do without the attribute: its value is then 0.
    double Health();
    void Hurt(double damage);
};

}  // namespace platform
