#pragma once

#include <limits>
#include <optional>

#include "platform/core/Enum.h"
#include "platform/core/Ref.h"
#include "platform/core/Serialization.h"

namespace platform {

struct Bounds;
struct Color;
class Curve;
struct LayerMask;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector3;

/// A class with a `Describe`, held by value: an object of its fields.
template <class T>
struct Codec {
    static_assert(
        requires { &T::Describe; }, "a stored type needs a static Describe or a Codec of its own");

    static void Read(T& value, const Json& json, Reader& reader) {
        reader.ReadFields(TypeOf<T>(), &value, json);
        reader.FinishFields(TypeOf<T>(), &value);
    }
    static Json Write(const T& value) { return WriteFields(TypeOf<T>(), &value); }
    static void Copy(T& to, const T& from, Copier& copier) { copier.CopyFields(TypeOf<T>(), &to, &from); }
};

/// The plain values, whose forms are:
///   float, double   a number, "Infinity" or "-Infinity"
///   Vector2/3       [x, y] and [x, y, z]
///   Quaternion      Euler angles [x, y, z] in degrees, or [x, y, z, w]
///   Color           "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
///   Rect            [x, y, width, height]
///   Bounds          {"Center": [...], "Extents": [...]}
///   LayerMask       [layer, ...] or "all"
///   Curve           points [[time, value], ...] to pass through smoothly, or keys
///                   [[time, value, inTangent, outTangent], ...], each optionally followed by its two weights
///                   (null for a side that is not weighted)
///   Json            anything
template <class T, class... Plain>
concept AnyOf = (std::is_same_v<T, Plain> || ...);

template <class T>
concept PlainValue = AnyOf<T, bool, float, double, std::string, Vector2, Vector3, Quaternion, Color, Rect, Bounds,
                           LayerMask, Curve, Json>;

template <PlainValue T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader);
    static Json Write(const T& value);
};

namespace detail {
long long ReadInteger(const Json& json, double lowest, double highest, const Reader& reader);
long long ReadEnum(const Json& json, std::span<const Enumerator> enumerators, const Reader& reader);
Json WriteEnum(long long value, std::span<const Enumerator> enumerators);
}  // namespace detail

template <class T>
concept WholeNumber = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <WholeNumber T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(
            detail::ReadInteger(json, static_cast<double>(Limits::min()), static_cast<double>(Limits::max()), reader));
    }
    static Json Write(T value) { return value; }
};

/// An enumeration is stored by name, a set of flags as a list of names.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, Reader& reader) {
        value = static_cast<T>(detail::ReadEnum(json, Enumerators<T>(), reader));
    }
    static Json Write(T value) { return detail::WriteEnum(static_cast<long long>(value), Enumerators<T>()); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, Reader& reader) {
        if (!json.IsArray()) reader.FailExpecting("a list", json);
        list.clear();
        list.reserve(json.Size());
        for (const Json& element : json.Items()) {
            const Reader::Step step = reader.Enter(list.size());
            reader.Read(list.emplace_back(), element);
        }
    }
    static Json Write(const std::vector<T>& list) {
        Json json = Json::Array();
        for (const T& element : list) json.Append(ToJson(element));
        return json;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, Copier& copier) {
        to.clear();
        to.reserve(from.size());
        for (const T& element : from) copier.Copy(to.emplace_back(), element);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
        if (json.IsNull()) return value.reset();
        reader.Read(value ? *value : value.emplace(), json);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, Copier& copier) {
        from ? copier.Copy(to.emplace(), *from) : to.reset();
    }
};

/// A polymorphic value that the field owns: {"type": "Name", ...fields}, just "Name", or null.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, Reader& reader) {
        value = std::static_pointer_cast<T>(reader.ReadPolymorphic(value, json, TypeOf<T>()));
    }
    static Json Write(const std::shared_ptr<T>& value) { return WritePolymorphic(value.get()); }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, Copier& copier) {
        to = from ? std::static_pointer_cast<T>(copier.Clone(*from)) : nullptr;
    }
};

/// A reference to an object, a component or an asset; "scene/References.h" lists the forms.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, Reader& reader) {
        const TypeInfo* type = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) type = &TypeOf<T>();
        const auto accepts = [](const Object& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
        value = dynamic_cast<T*>(reader.ReadReference(json, {typeid(T), type, accepts}));
    }
    static Json Write(const Ref<T>& value) { return value ? value.template As<Object>()->ToReference() : Json(); }
    static void Copy(Ref<T>& to, const Ref<T>& from, Copier& copier) {
        Object* twin = copier.TwinOf(from.InstanceId());
        to = twin ? Ref<T>(dynamic_cast<T*>(twin)) : from;
    }
};

}  // namespace platform
