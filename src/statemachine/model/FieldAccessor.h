#pragma once

#include "statemachine/model/types/DataType.h"

namespace statemachine {

/// Reads and writes one field of the objects of a class, whatever the field's type.
class FieldAccessor {
public:
    /// Both throw for a field whose type is no known `DataType`, the second also when there is no such field.
    explicit FieldAccessor(const FieldInfo& field);
    FieldAccessor(const TypeInfo& owner, std::string_view fieldName);

    const std::string& Name() const { return m_Field->Name; }
    const DataType& Type() const { return *m_Type; }
    /// The declaring class's depth in its hierarchy, then the field's position within that class.
    std::pair<int, int> DeclarationOrder() const;

    AnyValue GetValue(Object& owner) const { return m_Type->Read(m_Field->AddressIn(owner)); }
    /// None resets the field. Throws `InvalidCast` for a value that does not fit.
    void SetValue(Object& owner, const AnyValue& value) const { m_Type->Write(m_Field->AddressIn(owner), value); }

private:
    const FieldInfo* m_Field;
    const DataType* m_Type;
};

}  // namespace statemachine
