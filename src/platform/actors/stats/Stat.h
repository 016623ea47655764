#pragma once

#include <vector>

#include "platform/scene/DataAsset.h"
#include "platform/scripting/Getter.h"
#include "platform/scripting/support/IdString.h"

namespace platform {

/// Names a stat, so that scripts can point at it: {"ID": "magazine"}.
class Stat final : public DataAsset {
public:
    IdString ID;

    static void Describe(TypeBuilder<Stat>& type);
};

using StatGetterField = GetterField<Ref<Stat>>;

enum class ModifierKind {
    Constant,  ///< Added to the base.
    Percent,   ///< A share (0.1 is a tenth more) of the base and the constants.
};

/// One character's value of a stat: a base, and the modifiers that have been laid on it.
class RuntimeStat {
public:
    IdString ID;
    double Base = 0;

    static void Describe(TypeBuilder<RuntimeStat>& type);

    double Value() const { return (Base + Sum(ModifierKind::Constant)) * (1 + Sum(ModifierKind::Percent)); }
    void AddModifier(ModifierKind kind, double amount) { m_Modifiers.push_back({kind, amount}); }

private:
    struct Modifier {
        ModifierKind Kind;
        double Amount;
    };

    double Sum(ModifierKind kind) const;

    std::vector<Modifier> m_Modifiers;
};

}  // namespace platform
