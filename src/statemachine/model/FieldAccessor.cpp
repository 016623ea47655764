/*
 * Binds a reflected field to the data type that reads and writes it, and fails at construction
 * when either is missing, so later reads and writes need no check.
 */
#include "statemachine/model/FieldAccessor.h"

#include "platform/core/Format.h"

namespace statemachine {
namespace {

const FieldInfo& FieldOf(const TypeInfo& owner, std::string_view name) {
    const FieldInfo* field = owner.FindField(name);
    if (!field) throw std::invalid_argument(Format("{0} has no field \"{1}\"", owner.Name, name));
    return *field;
}

}  // namespace

FieldAccessor::FieldAccessor(const FieldInfo& field) : m_Field(&field), m_Type(DataType::Find(*field.CppType)) {
    if (m_Type) return;
    throw std::logic_error(
        Format("the type of {0}.{1} is missing from RegisterDataTypes", field.DeclaringType->Name, field.Name));
}

FieldAccessor::FieldAccessor(const TypeInfo& owner, std::string_view fieldName)
    : FieldAccessor(FieldOf(owner, fieldName)) {}

std::pair<int, int> FieldAccessor::DeclarationOrder() const {
    int level = 0;
    for (const TypeInfo* type = m_Field->DeclaringType; type; type = type->Base) ++level;
    // The subtraction gives an index only while m_Field points into the declaring type's own
    // Fields array, so an accessor must not be built from a copied FieldInfo.
    return {level, static_cast<int>(m_Field - m_Field->DeclaringType->Fields.data())};
}

}  // namespace statemachine
