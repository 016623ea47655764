#include "platform/core/TypeBuilder.h"

namespace platform::detail {

template <class Member>
Member& TypeBuilderBase::AddMember(std::vector<Member>& members, std::string_view name) {
    Member& member = members.emplace_back();
    member.Name = name;
    member.DeclaringType = &m_Type;
    m_Notes = &member.Notes;
    return member;
}

FieldInfo& TypeBuilderBase::AddField(std::string_view name, const std::type_info& cppType, const ValueType* storage) {
    FieldInfo& field = AddMember(m_Type.Fields, name);
    field.CppType = &cppType;
    field.Storage = storage;
    return field;
}

OperationInfo& TypeBuilderBase::AddOperation(std::string_view name) {
    return AddMember(m_Type.Operations, name);
}

ValueInfo& TypeBuilderBase::AddValue(std::string_view name) {
    return AddMember(m_Type.Values, name);
}

}  // namespace platform::detail
