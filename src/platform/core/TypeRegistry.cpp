/*
 * Keeps one process-wide list of the types that data may name. A module fills it once; a
 * registered type goes both into a list in order of arrival and into an index by short name, where
 * searches by name start. Hooks are kept beside them and run for one step at a time, in the order
 * they were added.
 */
#include "platform/core/TypeRegistry.h"

#include <algorithm>

namespace platform {

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Include(Module registerTypes) {
    if (std::ranges::count(m_Modules, registerTypes) > 0) return;
    // Noted before it runs, so that two modules which include each other do not recurse without
    // end.
    m_Modules.push_back(registerTypes);
    registerTypes(*this);
}

void TypeRegistry::AtStartup(StartupStep step, Hook hook) {
    m_Hooks.emplace_back(step, hook);
}

void TypeRegistry::RunStartupHooks(StartupStep step) const {
    for (const auto& [moment, hook] : m_Hooks) {
        if (moment == step) hook();
    }
}

std::vector<const TypeInfo*> TypeRegistry::FindAll(std::string_view name, const TypeInfo& kind) const {
    // Without a dot, `rfind` gives npos and adding 1 wraps to 0, so the whole name stays; "A.B"
    // gives "B".
    const std::string shortName(name.substr(name.rfind('.') + 1));
    const auto named = m_ByShortName.find(shortName);
    if (named == m_ByShortName.end()) return {};

    std::vector<const TypeInfo*> matches;
    for (const TypeInfo* type : named->second) {
        if (type->IsA(kind) && (name == shortName || name == type->QualifiedName())) matches.push_back(type);
    }
    return matches;
}

const TypeInfo* TypeRegistry::Find(std::string_view name, const TypeInfo& kind) const {
    const std::vector<const TypeInfo*> matches = FindAll(name, kind);
    return matches.size() == 1 ? matches.front() : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(const TypeInfo& kind) const {
    std::vector<const TypeInfo*> derived;
    std::ranges::copy_if(m_Types, std::back_inserter(derived), [&](const TypeInfo* type) { return type->IsA(kind); });
    return derived;
}

std::string TypeRegistry::StoredName(const TypeInfo& type) const {
    const auto named = m_ByShortName.find(type.Name);
    const bool isShared = named != m_ByShortName.end() && named->second.size() > 1;
    return isShared ? type.QualifiedName() : type.Name;
}

void TypeRegistry::Register(const TypeInfo& type) {
    std::vector<const TypeInfo*>& namesakes = m_ByShortName[type.Name];
    if (std::ranges::count(namesakes, &type) > 0) return;
    namesakes.push_back(&type);
    m_Types.push_back(&type);
}

TypeInfo& TypeRegistry::NewRow(std::string_view name, const TypeInfo& base) {
    // Rows are held by pointer, so that their registered addresses survive the growth of `m_Rows`.
    TypeInfo& row = *m_Rows.emplace_back(std::make_unique<TypeInfo>(name, base));
    Register(row);
    return row;
}

}  // namespace platform
