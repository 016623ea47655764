/*
 * Helpers that register behavior types under one shared namespace: AddTypes handles a whole list
 * from left to right, and AddType returns the builder for further description.
 */
#pragma once

#include "behavior/Module.h"
#include "platform/core/TypeRegistry.h"

namespace behavior {

inline constexpr std::string_view kNamespace = "Hearthforge.Runtime.Behavior";

template <class T>
TypeBuilder<T> AddType(TypeRegistry& types) {
    return types.Add<T>(ShortTypeName(typeid(T))).Namespace(kNamespace);
}

template <class... Types>
void AddTypes(TypeRegistry& types) {
    (AddType<Types>(types), ...);
}

void RegisterParameterAccess(TypeRegistry& types);
void RegisterProcessorScripts(TypeRegistry& types);

}  // namespace behavior
