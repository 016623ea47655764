/*
 * Resolves a named list on every call rather than keeping it, so reads and fills follow the owner
 * that the arguments give. A global asset takes precedence over the owner.
 */
#include "platform/scripting/variables/ListFields.h"

#include "platform/scripting/variables/Variables.h"

namespace platform {

void CollectorListVariable::Describe(TypeBuilder<CollectorListVariable>& type) {
    type.Field("of", &CollectorListVariable::m_Owner).Field("in", &CollectorListVariable::m_Asset);
}

ListVariables* CollectorListVariable::Find(const Args& args) const {
    if (m_Asset) return m_Asset.Get();
    return m_Owner.Get<LocalListVariables>(args).Get();
}

std::vector<Value> CollectorListVariable::Get(const Args& args) const {
    const ListVariables* list = Find(args);
    return list ? list->GetAll() : std::vector<Value>();
}

void CollectorListVariable::Fill(const std::vector<Value>& values, const Args& args) const {
    if (ListVariables* list = Find(args)) list->Fill(values);
}

std::string CollectorListVariable::ToString() const {
    return m_Asset ? m_Asset->Name() : m_Owner.ToString();
}

Value TListGetPick::Pick(const ListVariables& list, const Args& args) const {
    // The index is passed on unchecked: `GetPickFirst` gives 0 even for a count of 0.
    return list.Get(IndexAmong(list.Count(), args));
}

}  // namespace platform
