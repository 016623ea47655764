#pragma once

#include <bit>
#include <cmath>

#include "platform/core/Codec.h"

namespace platform {
namespace detail {

template <class T>
bool IsEmptyValue(const T& value) {
    if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>) {
        return !value;
    } else {
        return false;
    }
}

template <class T>
bool IsFiniteValue(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(value);
    } else if constexpr (requires { value.IsFinite(); }) {
        return value.IsFinite();
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value() || IsFiniteValue(*value);
    } else {
        return true;
    }
}

template <class T>
inline constexpr ValueType kValueType{
    [](void* value, const Json& json, Reader& reader) { reader.Read(*static_cast<T*>(value), json); },
    [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
    [](void* to, const void* from, Copier& copier) { copier.Copy(*static_cast<T*>(to), *static_cast<const T*>(from)); },
    [](const void* value) { return IsEmptyValue(*static_cast<const T*>(value)); },
    [](const void* value) { return IsFiniteValue(*static_cast<const T*>(value)); },
};

/// The part of `TypeBuilder` that does not depend on the class.
class TypeBuilderBase {
protected:
    explicit TypeBuilderBase(TypeInfo& type) : m_Type(type), m_Notes(&type.Notes) {}

    FieldInfo& AddField(std::string_view name, const std::type_info& cppType, const ValueType* storage);
    OperationInfo& AddOperation(std::string_view name);
    ValueInfo& AddValue(std::string_view name);

    TypeInfo& m_Type;
    Annotations* m_Notes;  // of whatever was listed last

private:
    template <class Member>
    Member& AddMember(std::vector<Member>& members, std::string_view name);
};

/// The class whose `Describe` a class sees: its own, or else the nearest inherited one.
template <class Owner>
Owner* DescribeOwner(void (*)(TypeBuilder<Owner>&));

template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);

}  // namespace detail

/// The pen with which a class fills in its `TypeInfo`, in `static void Describe(TypeBuilder<T>& type)`.
///
/// The root of a family (`SceneComponent`, `DataAsset`, `Instruction`...) declares `using Family = Root;` and so is the
/// base of its descendants by default. A class that has a `Describe` and lies deeper says so with `Base<>()`.
/// Public methods `OnBeforeSerialize()`, `OnAfterDeserialize()` and `CheckContent()` are found by name; the latter two
/// refuse bad content by throwing. `CheckContent` runs only on what is read, not on copies, so that a rule for content
/// leaves what code builds, and its copies, to behave as it did.
template <class T>
class TypeBuilder : detail::TypeBuilderBase {
public:
    explicit TypeBuilder(TypeInfo& type) : TypeBuilderBase(type) {}

    template <class Parent>
    TypeBuilder& Base() {
        m_Type.Base = &TypeOf<Parent>();
        m_Type.ToBase = [](void* instance) -> void* { return static_cast<Parent*>(static_cast<T*>(instance)); };
        return *this;
    }

    /// The name in content, where it is not the class's own.
    TypeBuilder& Name(std::string_view name) { return Set(m_Type.Name, name); }
    /// What qualifies the name, where it is not the C++ namespace.
    TypeBuilder& Namespace(std::string_view name) { return Set(m_Type.Namespace, name); }
    TypeBuilder& Title(std::string_view text) { return Set(m_Type.Title, text); }
    TypeBuilder& Category(std::string_view text) { return Set(m_Type.Category, text); }
    TypeBuilder& Description(std::string_view text) { return Set(m_Type.Description, text); }

    /// A field that is loaded, saved and copied.
    template <class Value, class Class>
    TypeBuilder& Field(std::string_view name, Value Class::*member) {
        return List<Value>(name, member, &detail::kValueType<Value>);
    }
    /// A field that is listed for its metadata only.
    template <class Value, class Class>
    TypeBuilder& Transient(std::string_view name, Value Class::*member) {
        return List<Value>(name, member, nullptr);
    }
    /// Content is refused when it leaves the last field (a reference, a text, a list) empty.
    TypeBuilder& Required() {
        m_Type.Fields.back().IsRequired = true;
        return *this;
    }
    /// Content is refused when the last field (a number, a vector) holds infinity or NaN.
    TypeBuilder& Finite() {
        m_Type.Fields.back().MustBeFinite = true;
        return *this;
    }
    /// An earlier name of the last field, which is still read.
    TypeBuilder& Formerly(std::string_view name) {
        m_Type.Fields.back().FormerNames.emplace_back(name);
        return *this;
    }
    /// Attaches any value to the member that was listed last; before the first member, to the class.
    TypeBuilder& Annotate(std::any annotation) {
        m_Notes->Add(std::move(annotation));
        return *this;
    }

    /// A method with at most one parameter (or a function of `T&`) that scenes may bind to a button or an event.
    template <class Method>
    TypeBuilder& Operation(std::string_view name, Method method) {
        OperationInfo& operation = AddOperation(name);
        if constexpr (std::is_invocable_v<Method, T&>) {
            operation.Call = [method](void* instance, void*) { std::invoke(method, *static_cast<T*>(instance)); };
        } else {
            using Parameter = decltype(detail::ParameterOf(method));
            operation.Parameter = &detail::kValueType<Parameter>;
            operation.MakeArgument = []() -> std::shared_ptr<void> { return std::make_shared<Parameter>(); };
            operation.Call = [method](void* instance, void* argument) {
                (static_cast<T*>(instance)->*method)(*static_cast<Parameter*>(argument));
            };
        }
        return *this;
    }
    /// A member, a getter or a function of `T&` that may be read by name, as `--watch` does.
    template <class Getter>
    TypeBuilder& Value(std::string_view name, Getter getter) {
        AddValue(name).Read = [getter](void* instance) {
            return ToJson(std::invoke(getter, *static_cast<T*>(instance)));
        };
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    static void Build(TypeInfo& type) {
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            type.Construct = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
        }
        if constexpr (requires(T & instance) { instance.OnBeforeSerialize(); }) {
            type.BeforeSerialize = [](void* instance) { static_cast<T*>(instance)->OnBeforeSerialize(); };
        }
        if constexpr (requires(T & instance) { instance.OnAfterDeserialize(); }) {
            type.AfterDeserialize = [](void* instance) { static_cast<T*>(instance)->OnAfterDeserialize(); };
        }
        if constexpr (requires(const T& instance) { instance.CheckContent(); }) {
            type.CheckContent = [](const void* instance) { static_cast<const T*>(instance)->CheckContent(); };
        }
        TypeBuilder builder(type);
        builder.ChooseDefaultBase();
        if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    }

    void ChooseDefaultBase() {
        if constexpr (std::is_base_of_v<Object, T>) BaseUnlessSelf<Object>();
        if constexpr (requires { typename T::Family; }) BaseUnlessSelf<typename T::Family>();
        if constexpr (requires { detail::DescribeOwner(&T::Describe); }) {
            using Owner = std::remove_pointer_t<decltype(detail::DescribeOwner(&T::Describe))>;
            if (!std::is_same_v<Owner, T> && !(m_Type.Base && m_Type.Base->IsA(TypeOf<Owner>()))) {
                BaseUnlessSelf<Owner>();
            }
        }
    }

    template <class Parent>
    void BaseUnlessSelf() {
        if constexpr (!std::is_same_v<Parent, T>) Base<Parent>();
    }

    template <class Value>
    TypeBuilder& List(std::string_view name, Value T::*member, const ValueType* storage) {
        FieldInfo& field = AddField(name, typeid(Value), storage);
        field.MemberPointer = std::bit_cast<std::ptrdiff_t>(member);
        field.Locate = [](void* instance, std::ptrdiff_t pointer) -> void* {
            return &(static_cast<T*>(instance)->*std::bit_cast<Value T::*>(pointer));
        };
        return *this;
    }

    TypeBuilder& Set(std::string& target, std::string_view text) {
        target = text;
        return *this;
    }
};

template <class T>
const TypeInfo& TypeOf() {
    // Not const: registration may still give the type its name and editor texts.
    static TypeInfo type(typeid(T), &TypeBuilder<T>::Build);
    return type;
}

}  // namespace platform
