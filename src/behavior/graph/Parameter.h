#pragma once

#include "behavior/graph/NameKey.h"
#include "platform/scripting/variables/Variable.h"

namespace behavior {

/// A named value on a graph's blackboard: {"m_Name": "hunger", "m_Value": 0.5}.
class Parameter final : public VariableEntry {
public:
    static void Describe(TypeBuilder<Parameter>& type);

    Parameter() = default;
    /// With the neutral value of that kind.
    explicit Parameter(const IdString& typeId) { m_Value = VariableValue::OfKind(typeId); }
    Parameter(NameKey name, VariableValue value) : m_Name(name) { m_Value = std::move(value); }

    NameKey Name() const { return m_Name; }
    std::string Title() const override;
    std::shared_ptr<Parameter> Copy() const;

private:
    NameKey m_Name;
};

using Parameters = PolymorphicList<Parameter>;

}  // namespace behavior
