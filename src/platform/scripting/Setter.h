#pragma once

#include "platform/scripting/Getter.h"

namespace platform {

/// A place to put values that designers choose for a field. Write one by deriving from `ValueSetter`.
class Setter : public Object {
public:
    using Family = Setter;

    /// The display text; by default the title of the type.
    virtual std::string String() const;
    virtual const std::type_info& Kind() const = 0;
    virtual void SetBoxed(const Value& value, const Args& args) const = 0;
    virtual Value GetBoxed(const Args& args) const = 0;
};

template <class T>
class ValueSetter : public Setter {
public:
    virtual void Set(T value, const Args& args) const = 0;
    /// What the place holds now.
    virtual T Get(const Args& args) const = 0;

    const std::type_info& Kind() const final { return typeid(T); }
    void SetBoxed(const Value& value, const Args& args) const final { Set(detail::Convert<T>(value), args); }
    Value GetBoxed(const Args& args) const final { return Value::Of(Get(args)); }
};

namespace detail {

/// The part of `SetterField` that does not depend on the kind.
class SetterSlot {
public:
    /// Null when values are discarded.
    const std::shared_ptr<Setter>& Destination() const { return m_Setter; }
    std::string ToString() const { return m_Setter ? m_Setter->String() : "(none)"; }

    void Read(const Json& json, const std::type_info& kind, Reader& reader);

protected:
    std::shared_ptr<Setter> m_Setter;
};

}  // namespace detail

/// A field that holds a setter, or by default discards what it is given. In content: null, {"variable": "ammo"} (with
/// "of" or "in", as for a getter), or {"type": ...} for any setter of that kind.
template <class T>
class SetterField : public detail::SetterSlot {
public:
    SetterField() = default;
    template <std::derived_from<Setter> Destination>
    SetterField(std::shared_ptr<Destination> setter) {
        m_Setter = std::move(setter);
    }

    void Set(const T& value, const Args& args) const {
        if (m_Setter) m_Setter->SetBoxed(Value::Of(value), args);
    }
    T Get(const Args& args) const { return m_Setter ? detail::Convert<T>(m_Setter->GetBoxed(args)) : Neutral<T>(); }

private:
    friend struct Codec<SetterField>;
};

template <class T>
struct Codec<SetterField<T>> {
    static void Read(SetterField<T>& field, const Json& json, Reader& reader) { field.Read(json, typeid(T), reader); }
    static Json Write(const SetterField<T>& field) { return ToJson(field.m_Setter); }
    static void Copy(SetterField<T>& to, const SetterField<T>& from, Copier& copier) {
        copier.Copy(to.m_Setter, from.m_Setter);
    }
};

using BoolSetter = ValueSetter<bool>;
using NumberSetter = ValueSetter<double>;
using TextSetter = ValueSetter<std::string>;
using ColorSetter = ValueSetter<Color>;
using VectorSetter = ValueSetter<Vector3>;
using SceneObjectSetter = ValueSetter<Ref<SceneObject>>;

using BoolSetterField = SetterField<bool>;
using NumberSetterField = SetterField<double>;
using TextSetterField = SetterField<std::string>;
using SceneObjectSetterField = SetterField<Ref<SceneObject>>;
/// Takes a setter of any kind.
using AnySetterField = SetterField<Value>;

}  // namespace platform
