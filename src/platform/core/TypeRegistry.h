#pragma once

#include <unordered_map>

#include "platform/core/TypeBuilder.h"

namespace platform {

/// The moments of an engine's start-up, in order.
enum class StartupStep { Registration, BeforeFirstScene };

/// The types that data may name, and the hooks that every new engine runs. Each folder fills it in its
/// `RegisterTypes`; it is built once and serves every engine of the process.
class TypeRegistry {
public:
    using Module = void (*)(TypeRegistry& types);
    using Hook = void (*)();

    static TypeRegistry& Get();

    /// Runs a folder's `RegisterTypes`, unless it has run already.
    void Include(Module registerTypes);

    template <class... Types>
    void Add() {
        (Register(TypeOf<Types>()), ...);
    }

    /// Adds a class under a name of its own, as the instances of a template need.
    template <class T>
    TypeBuilder<T> Add(std::string_view name) {
        TypeInfo& type = const_cast<TypeInfo&>(TypeOf<T>());
        type.Name = name;
        Register(type);
        return TypeBuilder<T>(type);
    }

    /// Adds one row of a table: a type of its own whose objects are `T(arguments...)`, with the fields of `T`.
    template <class T, class... Arguments>
    TypeBuilder<T> AddRow(std::string_view name, Arguments... arguments) {
        TypeInfo& row = NewRow(name, TypeOf<T>());
        row.Construct = [arguments...]() -> std::shared_ptr<Object> { return std::make_shared<T>(arguments...); };
        return TypeBuilder<T>(row);
    }

    void AtStartup(StartupStep step, Hook hook);
    void RunStartupHooks(StartupStep step) const;

    /// The registered types of a `kind` that have that short or qualified name.
    std::vector<const TypeInfo*> FindAll(std::string_view name, const TypeInfo& kind) const;
    /// The one such type; null when there is none, or more than one.
    const TypeInfo* Find(std::string_view name, const TypeInfo& kind = TypeOf<Object>()) const;
    /// The registered types that are a `kind`, itself included, in the order of their registration.
    std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& kind) const;
    /// The short name, or the qualified one where the short one is shared.
    std::string StoredName(const TypeInfo& type) const;

private:
    void Register(const TypeInfo& type);
    TypeInfo& NewRow(std::string_view name, const TypeInfo& base);

    std::vector<Module> m_Modules;
    std::vector<const TypeInfo*> m_Types;
    std::unordered_map<std::string, std::vector<const TypeInfo*>> m_ByShortName;
    std::vector<std::unique_ptr<TypeInfo>> m_Rows;
    std::vector<std::pair<StartupStep, Hook>> m_Hooks;
};

}  // namespace platform
