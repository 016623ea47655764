#pragma once

#include "platform/core/Format.h"
#include "platform/scripting/Args.h"
#include "platform/scripting/support/ComponentCache.h"
#include "platform/scripting/values/Location.h"
#include "platform/scripting/values/Role.h"
#include "platform/scripting/values/Value.h"

namespace platform {

/// A source of values that designers choose for a field. Write one by deriving from `ValueGetter`.
class Getter : public Object {
public:
    using Family = Getter;

    /// The display text; by default the title of the type.
    virtual std::string String() const;
    virtual const std::type_info& Kind() const = 0;
    virtual Value GetBoxed(const Args& args) const = 0;
};

template <class T>
class ValueGetter : public Getter {
public:
    virtual T Get(const Args& args) const = 0;
    /// The same value, written over `value`. A getter that puts its value together overrides it to build in the room
    /// that `value` already has.
    virtual void GetInto(const Args& args, T& value) const { value = Get(args); }

    const std::type_info& Kind() const final { return typeid(T); }
    Value GetBoxed(const Args& args) const final { return Value::Of(Get(args)); }
};

/// A new getter of a registered type, such as a row of a table: `NewGetter("GetDecimalParameter")`.
std::shared_ptr<Getter> NewGetter(std::string_view typeName);
std::shared_ptr<Getter> NewGetter(Role role);

namespace detail {

/// The getter that `json` stands for, checked against the `kind` of its field; null when `json` is a constant.
std::shared_ptr<Getter> ReadGetter(const Json& json, const std::type_info& kind, Reader& reader);

/// How a field makes sense of a value from a getter of another kind.
template <class T>
T Convert(const Value& value) {
    return value.As<T>();
}
template <>
std::string Convert(const Value& value);
template <>
Vector3 Convert(const Value& value);
template <>
Quaternion Convert(const Value& value);
template <>
Location Convert(const Value& value);

}  // namespace detail

/// A field that holds a constant or a getter. In content:
///
///     0.5   "text"   "./Door"                    a constant, in the form of its kind
///     "@self" "@target" "@player" "@camera"      an object by its `Role`
///     {"variable": "ammo"}                       a variable of Self; add "of": OBJECT, or "in": GLOBAL ASSET
///     {"type": "GetDecimalRandom", "m_Max": 2}   any getter of that kind; just its name when it needs no fields
///
/// A position, rotation or location field also takes an object, for its pose. A text field takes a getter of any kind.
template <class T>
class GetterField {
public:
    GetterField() = default;
    template <std::convertible_to<T> Constant>
    requires(!std::is_convertible_v<Constant, std::shared_ptr<Getter>>) GetterField(Constant&& constant)
        : m_Constant(std::forward<Constant>(constant)) {}
    template <std::derived_from<Getter> Source>
    GetterField(std::shared_ptr<Source> getter) {
        Hold(std::move(getter));
    }
    GetterField(Role role) : GetterField(NewGetter(role)) {}

    T Get(const Args& args) const {
        if (!m_Getter) return m_Constant;
        if (m_IsOfKind) return static_cast<const ValueGetter<T>&>(*m_Getter).Get(args);
        return detail::Convert<T>(m_Getter->GetBoxed(args));
    }
    /// The same as `Get`, written over `value`: a text that is kept and read again allocates only when it outgrows
    /// the room that it has.
    void GetInto(const Args& args, T& value) const {
        if (!m_Getter) {
            value = m_Constant;
        } else if (m_IsOfKind) {
            static_cast<const ValueGetter<T>&>(*m_Getter).GetInto(args, value);
        } else {
            value = detail::Convert<T>(m_Getter->GetBoxed(args));
        }
    }
    /// The component of that kind on the object that the field yields, or none.
    template <class Component>
    requires std::is_same_v<T, Ref<SceneObject>> Ref<Component> Get(const Args& args)
    const { return ComponentCache::Get<Component>(Get(args)); }

    /// Null for a constant.
    const std::shared_ptr<Getter>& Source() const { return m_Getter; }
    /// The constant, or null when a getter gives the value; lets a caller read a constant without copying it.
    const T* Constant() const { return m_Getter ? nullptr : &m_Constant; }
    std::string ToString() const { return m_Getter ? m_Getter->String() : Value::Of(m_Constant).ToString(); }

private:
    friend struct Codec<GetterField>;

    void Hold(std::shared_ptr<Getter> getter) {
        m_IsOfKind = getter && getter->Kind() == typeid(T);
        m_Getter = std::move(getter);
    }

    T m_Constant = Neutral<T>();
    bool m_IsOfKind = false;
    std::shared_ptr<Getter> m_Getter;
};

template <class T>
struct Codec<GetterField<T>> {
    static void Read(GetterField<T>& field, const Json& json, Reader& reader);
    static Json Write(const GetterField<T>& field);
    static void Copy(GetterField<T>& to, const GetterField<T>& from, Copier& copier);
};

template <class T>
void Codec<GetterField<T>>::Read(GetterField<T>& field, const Json& json, Reader& reader) {
    field.Hold(detail::ReadGetter(json, typeid(T), reader));
    if (!field.m_Getter) reader.Read(field.m_Constant, json);
}

template <class T>
Json Codec<GetterField<T>>::Write(const GetterField<T>& field) {
    return field.m_Getter ? ToJson(field.m_Getter) : ToJson(field.m_Constant);
}

template <class T>
void Codec<GetterField<T>>::Copy(GetterField<T>& to, const GetterField<T>& from, Copier& copier) {
    copier.Copy(to.m_Constant, from.m_Constant);
    copier.Copy(to.m_Getter, from.m_Getter);
    to.m_IsOfKind = from.m_IsOfKind;
}

using BoolGetter = ValueGetter<bool>;
using NumberGetter = ValueGetter<double>;
using TextGetter = ValueGetter<std::string>;
using ColorGetter = ValueGetter<Color>;
using PositionGetter = ValueGetter<Vector3>;
using DirectionGetter = ValueGetter<Vector3>;
using ScaleGetter = ValueGetter<Vector3>;
using RotationGetter = ValueGetter<Quaternion>;
using LocationGetter = ValueGetter<Location>;
using SceneObjectGetter = ValueGetter<Ref<SceneObject>>;

using BoolGetterField = GetterField<bool>;
using NumberGetterField = GetterField<double>;
using TextGetterField = GetterField<std::string>;
using ColorGetterField = GetterField<Color>;
using PositionGetterField = GetterField<Vector3>;
using DirectionGetterField = GetterField<Vector3>;
using RotationGetterField = GetterField<Quaternion>;
using LocationGetterField = GetterField<Location>;
using SceneObjectGetterField = GetterField<Ref<SceneObject>>;
/// Takes a getter of any kind.
using AnyGetterField = GetterField<Value>;

/// A number field that is read as a whole number, cut toward zero.
class IntegerGetterField : public NumberGetterField {
public:
    using NumberGetterField::NumberGetterField;

    template <class Integer = int>
    Integer Get(const Args& args) const {
        return ToInt<Integer>(NumberGetterField::Get(args));
    }
};

template <>
struct Codec<IntegerGetterField> : Codec<NumberGetterField> {};

extern template class ValueGetter<bool>;
extern template class ValueGetter<double>;
extern template class ValueGetter<std::string>;
extern template class ValueGetter<Vector3>;
extern template class ValueGetter<Ref<SceneObject>>;
extern template class GetterField<bool>;
extern template class GetterField<double>;
extern template class GetterField<std::string>;
extern template class GetterField<Vector3>;
extern template class GetterField<Ref<SceneObject>>;
extern template struct Codec<BoolGetterField>;
extern template struct Codec<NumberGetterField>;
extern template struct Codec<TextGetterField>;
extern template struct Codec<PositionGetterField>;
extern template struct Codec<SceneObjectGetterField>;

}  // namespace platform
