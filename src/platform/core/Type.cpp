#include "platform/core/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Format.h"

namespace platform {
namespace {

std::unordered_map<std::type_index, const TypeInfo*>& DescribedTypes() {
    static std::unordered_map<std::type_index, const TypeInfo*> types;
    return types;
}

struct SplitName {
    std::string Namespace;  // with dots
    std::string Name;
};

SplitName NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string full = demangled ? demangled.get() : type.name();
    const std::size_t lastScope = full.rfind("::", full.find('<'));
    if (lastScope == std::string::npos) return {"", full};

    std::string scope = full.substr(0, lastScope);
    for (std::size_t at; (at = scope.find("::")) != std::string::npos;) scope.replace(at, 2, ".");
    return {scope, full.substr(lastScope + 2)};
}

template <class Member, class Matches>
const Member* FindInHierarchy(const TypeInfo* type, std::vector<Member> TypeInfo::*members, Matches matches) {
    for (; type; type = type->Base) {
        const auto match = std::ranges::find_if(type->*members, matches);
        if (match != (type->*members).end()) return &*match;
    }
    return nullptr;
}

auto Named(std::string_view name) {
    return [name](const MemberInfo& member) { return member.Name == name; };
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    return NameOf(type).Name;
}

void* FieldInfo::AddressIn(Object& object) const {
    return AddressIn(DeclaringType->View(object));
}

TypeInfo::TypeInfo(const std::type_info& cppType, void (*describe)(TypeInfo&))
    : CppType(cppType), Name(NameOf(cppType).Name), Namespace(NameOf(cppType).Namespace) {
    describe(*this);
    DescribedTypes()[cppType] = this;
}

TypeInfo::TypeInfo(std::string_view name, const TypeInfo& base)
    : CppType(base.CppType),
      Name(name),
      Namespace(base.Namespace),
      Base(&base),
      ToBase([](void* instance) { return instance; }),
      BeforeSerialize(base.BeforeSerialize),
      AfterDeserialize(base.AfterDeserialize),
      CheckContent(base.CheckContent) {}

const TypeInfo& TypeInfo::Of(const std::type_info& cppType) {
    const auto known = DescribedTypes().find(cppType);
    if (known != DescribedTypes().end()) return *known->second;
    throw std::logic_error(Format("{0} is not registered and was not made with New", ShortTypeName(cppType)));
}

std::string TypeInfo::QualifiedName() const {
    return Namespace.empty() ? Name : Namespace + "." + Name;
}

bool TypeInfo::IsA(const TypeInfo& base) const {
    return this == &base || (Base && Base->IsA(base));
}

std::shared_ptr<Object> TypeInfo::Create() const {
    if (IsAbstract()) throw std::logic_error(Format("{0} cannot be constructed", Name));
    std::shared_ptr<Object> object = Construct();
    Adopt(*object);
    return object;
}

void TypeInfo::Adopt(Object& object) const {
    object.m_Type = this;
    object.OnConstructed();
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> fields = Base ? Base->AllFields() : std::vector<const FieldInfo*>();
    for (const FieldInfo& field : Fields) fields.push_back(&field);
    return fields;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // A present name wins over another field's earlier one.
    if (const FieldInfo* field = FindInHierarchy(this, &TypeInfo::Fields, Named(name))) return field;
    return FindInHierarchy(this, &TypeInfo::Fields,
                           [name](const FieldInfo& field) { return std::ranges::count(field.FormerNames, name) > 0; });
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    return FindInHierarchy(this, &TypeInfo::Operations, Named(name));
}

const ValueInfo* TypeInfo::FindValue(std::string_view name) const {
    return FindInHierarchy(this, &TypeInfo::Values, Named(name));
}

void* TypeInfo::Upcast(void* instance, const TypeInfo& base) const {
    if (this == &base) return instance;
    if (!Base) throw std::logic_error(Format("{0} is not a described base of the object", base.Name));
    return Base->Upcast(ToBase(instance), base);
}

void* TypeInfo::View(Object& object) const {
    return object.GetType().Upcast(dynamic_cast<void*>(&object), *this);
}

}  // namespace platform
