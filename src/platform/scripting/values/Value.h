#pragma once

#include <any>
#include <optional>
#include <variant>

#include "platform/core/Codec.h"
#include "platform/core/Color.h"
#include "platform/core/Vector.h"

namespace platform {

/// What a getter of `T` gives when it has nothing to give: false, 0, the zero vector or colour, no text, no object.
template <class T>
T Neutral() {
    if constexpr (std::is_same_v<T, Color>) return Color::Clear;
    return T{};
}

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Parameters>
inline constexpr bool kIsInstanceOf<Template<Parameters...>, Template> = true;

template <class T>
T* TargetOf(const Ref<T>&);

}  // namespace detail

/// A value of any kind, or none, as variables hold and hand out. Every number is a double.
class Value {
public:
    Value() = default;
    template <Arithmetic Number>
    Value(Number number)
        : m_Held(static_cast<std::conditional_t<std::is_same_v<Number, bool>, bool, double>>(number)) {}
    Value(std::string text) : m_Held(std::move(text)) {}
    Value(const char* text) : m_Held(std::string(text)) {}
    Value(Vector3 vector) : m_Held(vector) {}
    Value(Color color) : m_Held(color) {}
    /// Refers to a scene object, a component or an asset.
    template <class T>
    Value(Ref<T> object) : m_Held(object.template As<Object>()) {}
    /// Shares in the ownership of the object.
    template <std::derived_from<Object> T>
    Value(std::shared_ptr<T> object) : m_Held(std::shared_ptr<Object>(std::move(object))) {}

    /// Boxes the kinds above and any other; an empty `optional` is none.
    template <class T>
    static Value Of(const T& value) {
        if constexpr (detail::kIsInstanceOf<T, std::optional>) {
            return value ? Of(*value) : Value();
        } else if constexpr (std::is_convertible_v<const T&, Value>) {
            return value;
        } else {
            Value boxed;
            boxed.m_Held.emplace<std::any>(value);
            return boxed;
        }
    }

    /// True for a reference to something that has been destroyed, too.
    bool IsNone() const;

    /// The value if it is of that kind. Nothing is converted; a `Ref` or a `shared_ptr` accepts derived classes.
    template <class T>
    std::optional<T> To() const {
        if constexpr (std::is_same_v<T, Value>) {
            return std::optional<T>(std::in_place, *this);
        } else if constexpr (AnyOf<T, bool, double, std::string, Vector3, Color>) {
            if (const T* held = std::get_if<T>(&m_Held)) return *held;
        } else if constexpr (detail::kIsInstanceOf<T, Ref>) {
            if (const T held = dynamic_cast<decltype(detail::TargetOf(T()))>(HeldObject())) return held;
        } else if constexpr (detail::kIsInstanceOf<T, std::shared_ptr>) {
            if (const T held = std::dynamic_pointer_cast<typename T::element_type>(SharedObject())) return held;
        } else if constexpr (detail::kIsInstanceOf<T, std::optional>) {
            if (const T held = To<typename T::value_type>()) return std::optional<T>(std::in_place, held);
        } else {
            if (const T* held = std::any_cast<T>(std::get_if<std::any>(&m_Held))) return *held;
        }
        return std::nullopt;
    }
    template <class T>
    bool Is() const {
        return To<T>().has_value();
    }
    /// The value if it is of that kind, otherwise the kind's neutral value.
    template <class T>
    T As() const {
        return To<T>().value_or(Neutral<T>());
    }

    /// "True", "0.5", "(0, 1, 0)", an object's name; "(none)".
    std::string ToString() const;
    /// The same, but empty for none.
    std::string Text() const { return IsNone() ? "" : ToString(); }

    /// Objects are compared by identity. Kinds that only `Of` can box are never equal.
    bool operator==(const Value& other) const;

private:
    friend struct Codec<Value>;

    Object* HeldObject() const;
    std::shared_ptr<Object> SharedObject() const;

    std::variant<std::monostate, bool, double, std::string, Vector3, Color, Ref<Object>, std::shared_ptr<Object>,
                 std::any>
        m_Held;
};

/// null, a flag, a number, a text, [x, y, z], [r, g, b, a], or a reference written out: {"object": ...}.
template <>
struct Codec<Value> {
    static void Read(Value& value, const Json& json, Reader& reader);
    static Json Write(const Value& value);
    static void Copy(Value& to, const Value& from, Copier& copier);
};

}  // namespace platform
