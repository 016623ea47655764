#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace platform {

class Copier;
class Reader;

/// The class's own name, without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// The `Codec` of one C++ type, with the type erased.
struct ValueType {
    void (*Read)(void* value, const Json& json, Reader& reader);
    Json (*Write)(const void* value);
    void (*Copy)(void* to, const void* from, Copier& copier);
    bool (*IsEmpty)(const void* value);
    bool (*IsFinite)(const void* value);  // true for a value that holds no numbers
};

/// Free-form facts about a class or a member, in the order of their declaration.
class Annotations {
public:
    void Add(std::any annotation) { m_All.push_back(std::move(annotation)); }
    const std::vector<std::any>& All() const { return m_All; }

    template <class A>
    const A* Find() const {
        for (const std::any& annotation : m_All) {
            if (const A* match = std::any_cast<A>(&annotation)) return match;
        }
        return nullptr;
    }

private:
    std::vector<std::any> m_All;
};

struct MemberInfo {
    std::string Name;
    const TypeInfo* DeclaringType = nullptr;
    Annotations Notes;
};

struct FieldInfo : MemberInfo {
    /// Where the field lies in an object of the declaring class or of one derived from it.
    void* AddressIn(Object& object) const;
    /// The same, given an instance of exactly the declaring class.
    void* AddressIn(void* instance) const { return Locate(instance, MemberPointer); }

    const std::type_info* CppType = nullptr;
    const ValueType* Storage = nullptr;  // null for a field that is listed but not stored
    std::vector<std::string> FormerNames;
    bool IsRequired = false;
    bool MustBeFinite = false;

    std::ptrdiff_t MemberPointer = 0;
    void* (*Locate)(void* instance, std::ptrdiff_t memberPointer) = nullptr;
};

/// A method that scenes may call by name, with no argument or with one.
struct OperationInfo : MemberInfo {
    const ValueType* Parameter = nullptr;
    std::shared_ptr<void> (*MakeArgument)() = nullptr;
    std::function<void(void* instance, void* argument)> Call;
};

/// A run-time value that may be read by name.
struct ValueInfo : MemberInfo {
    std::function<Json(void* instance)> Read;
};

/// What a class has said about itself in its `Describe`. The lists hold its own members; lookups include its bases.
class TypeInfo {
public:
    TypeInfo(const std::type_info& cppType, void (*describe)(TypeInfo&));
    /// A further type made of the same C++ class as `base`.
    TypeInfo(std::string_view name, const TypeInfo& base);
    TypeInfo(const TypeInfo&) = delete;

    /// The description of a class whose `TypeOf` has been asked for; throws for any other.
    static const TypeInfo& Of(const std::type_info& cppType);

    std::string QualifiedName() const;
    bool IsA(const TypeInfo& base) const;
    bool IsAbstract() const { return !Construct; }

    /// A new object with its defaults, after both construction phases. Throws for an abstract type.
    std::shared_ptr<Object> Create() const;
    /// Marks a new object as being of this type and runs its second construction phase.
    void Adopt(Object& object) const;

    /// The fields of the bases, then the class's own, each in declaration order.
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    const ValueInfo* FindValue(std::string_view name) const;

    /// Views an instance of this type as one of its bases.
    void* Upcast(void* instance, const TypeInfo& base) const;
    /// Views an object as this type, which must be its own or one of its bases.
    void* View(Object& object) const;

    const std::type_info& CppType;
    std::string Name;
    std::string Namespace;
    std::string Title;
    std::string Category;
    std::string Description;
    Annotations Notes;

    const TypeInfo* Base = nullptr;
    std::vector<FieldInfo> Fields;
    std::vector<OperationInfo> Operations;
    std::vector<ValueInfo> Values;

    void* (*ToBase)(void* instance) = nullptr;
    std::function<std::shared_ptr<Object>()> Construct;
    void (*BeforeSerialize)(void* instance) = nullptr;
    void (*AfterDeserialize)(void* instance) = nullptr;
    void (*CheckContent)(const void* instance) = nullptr;  // only on reading, not on copies
};

template <class T>
class TypeBuilder;

/// The description of `T`, built on first use. Defined in "TypeBuilder.h".
template <class T>
const TypeInfo& TypeOf();

/// Makes an object in code, with both construction phases.
template <class T, class... Arguments>
std::shared_ptr<T> New(Arguments&&... arguments) {
    auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    TypeOf<T>().Adopt(*object);
    return object;
}

}  // namespace platform
