#pragma once

#include "platform/core/InvalidCast.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "statemachine/Module.h"

namespace statemachine {

class AnyValue;

/// The run-time face of a C++ type whose values ports and parameters carry. There is one for each type, so they are
/// compared by address.
struct DataType {
    enum class Kind { Any, Primitive, Text, Reference, Record };

    /// Both look among the types that `DataTypeOf` has been asked for, and give null for any other.
    static const DataType* Find(std::string_view name);
    static const DataType* Find(const std::type_info& cppType);

    /// Whether every value of `other` is a value of this type too.
    bool IsAssignableFrom(const DataType& other) const;
    /// Stores a value in a field of this type; none resets the field. Throws `InvalidCast`.
    void Write(void* field, const AnyValue& value) const;
    const std::string& ToString() const { return Name; }

    std::string Name;
    const std::type_info& CppType;
    Kind Is = Kind::Record;

    AnyValue (*Default)() = nullptr;
    AnyValue (*Read)(const void* field) = nullptr;
    bool (*TryWrite)(void* field, const AnyValue& value) = nullptr;
    const TypeInfo& (*Target)() = nullptr;  // references only

    // Numbers only.
    double (*ToNumber)(const AnyValue& value) = nullptr;
    AnyValue (*FromNumber)(double number) = nullptr;

    // Null for a type that cannot be stored.
    Json (*Encode)(const AnyValue& value) = nullptr;
    AnyValue (*Decode)(const Json& json, Reader& reader) = nullptr;
};

template <class T>
const DataType& DataTypeOf();

/// Makes types known by name and fit for port fields.
template <class... Types>
void RegisterDataTypes() {
    (DataTypeOf<Types>(), ...);
}

/// The type of `AnyValue`, which holds every other.
const DataType& ObjectType();

namespace detail {

template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<Ref<T>> = true;

template <class T>
inline constexpr bool kIsStorable = PlainValue<T> || WholeNumber<T> || kIsReference<T> || requires {
    &T::Describe;
};

}  // namespace detail

/// A value of any `DataType`, or none.
class AnyValue {
public:
    /// An empty reference gives none.
    template <class T>
    static AnyValue Of(T value) {
        if constexpr (std::is_same_v<T, AnyValue>) {
            return value;
        } else {
            AnyValue boxed;
            if constexpr (detail::kIsReference<T>) {
                if (!value) return boxed;
                boxed.m_Data = Ref<Object>(value);
            } else {
                boxed.m_Data = std::move(value);
            }
            boxed.m_Type = &DataTypeOf<T>();
            return boxed;
        }
    }

    bool HasValue() const { return m_Type; }
    /// Null for none.
    const DataType* Type() const { return m_Type; }
    std::string ToString() const;

    /// Nothing unless the value is a `T`. A reference is judged by what it points at.
    template <class T>
    std::optional<T> TryAs() const {
        if constexpr (std::is_same_v<T, AnyValue>) {
            return *this;
        } else if constexpr (detail::kIsReference<T>) {
            const Ref<Object>* target = std::any_cast<Ref<Object>>(&m_Data);
            if (!target) return std::nullopt;
            const T typed = dynamic_cast<decltype(T().Get())>(target->Get());
            return typed || !*target ? std::optional<T>(typed) : std::nullopt;
        } else {
            const T* value = std::any_cast<T>(&m_Data);
            return value ? std::optional<T>(*value) : std::nullopt;
        }
    }
    /// Throws `InvalidCast` unless the value is a `T`.
    template <class T>
    T As() const {
        std::optional<T> value = TryAs<T>();
        if (!value) ThrowInvalidCast(DataTypeOf<T>());
        return std::move(*value);
    }
    [[noreturn]] void ThrowInvalidCast(const DataType& wanted) const;

private:
    const DataType* m_Type = nullptr;
    std::any m_Data;
};

namespace detail {

/// Lists the type, which lives as long as the program.
const DataType& KeepDataType(DataType type);

template <class T>
DataType MakeDataType() {
    using Kind = DataType::Kind;
    DataType type{ShortTypeName(typeid(T)), typeid(T)};
    type.Default = [] { return AnyValue::Of(T{}); };
    type.Read = [](const void* field) { return AnyValue::Of(*static_cast<const T*>(field)); };
    type.TryWrite = [](void* field, const AnyValue& value) {
        std::optional<T> typed = value.HasValue() ? value.TryAs<T>() : T{};
        if (typed) *static_cast<T*>(field) = std::move(*typed);
        return typed.has_value();
    };

    if constexpr (std::is_same_v<T, AnyValue>) {
        type.Name = "object";
        type.Is = Kind::Any;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.Name = "string";
        type.Is = Kind::Text;
    } else if constexpr (std::is_arithmetic_v<T>) {
        type.Is = Kind::Primitive;
    } else if constexpr (kIsReference<T>) {
        using Target = std::remove_pointer_t<decltype(T().Get())>;
        type.Name = ShortTypeName(typeid(Target));
        type.Is = Kind::Reference;
        type.Target = &TypeOf<Target>;
    }

    if constexpr (WholeNumber<T> || std::is_floating_point_v<T>) {
        type.ToNumber = [](const AnyValue& value) { return static_cast<double>(value.As<T>()); };
        type.FromNumber = [](double number) {
            if constexpr (WholeNumber<T>) return AnyValue::Of(ToInt<T>(number));
            return AnyValue::Of(static_cast<T>(number));
        };
    }
    if constexpr (kIsStorable<T>) {
        type.Encode = [](const AnyValue& value) { return ToJson(value.As<T>()); };
        type.Decode = [](const Json& json, Reader& reader) {
            T value{};
            reader.Read(value, json);
            return AnyValue::Of(std::move(value));
        };
    }
    return type;
}

}  // namespace detail

template <class T>
const DataType& DataTypeOf() {
    static const DataType& type = detail::KeepDataType(detail::MakeDataType<T>());
    return type;
}

}  // namespace statemachine

/// {"type": "float", "value": 1.5}, or null. A value that cannot be stored is written as null.
template <>
struct platform::Codec<statemachine::AnyValue> {
    static void Read(statemachine::AnyValue& value, const Json& json, Reader& reader);
    static Json Write(const statemachine::AnyValue& value);
};
