#pragma once

#include "platform/scripting/Args.h"
#include "platform/scripting/PolymorphicList.h"
#include "platform/scripting/support/EditorIcon.h"
#include "platform/scripting/support/IdString.h"
#include "platform/scripting/values/Value.h"

namespace platform {

/// One kind of value that a variable can be declared to hold.
struct ValueKind {
    /// Makes `T` a kind, from a `RegisterTypes` or a start-up hook. Registering an id again changes nothing.
    /// References cannot be saved.
    template <class T>
    static const ValueKind& Register(IdString id) {
        return Add({
            std::move(id),
            &typeid(T),
            !detail::kIsInstanceOf<T, Ref> && !detail::kIsInstanceOf<T, std::shared_ptr>,
            [](const Value& value) { return value.Is<T>(); },
            [] { return Value::Of(Neutral<T>()); },
            [](const Json& json, Reader& reader) {
                T value = Neutral<T>();
                reader.Read(value, json);
                return Value::Of(value);
            },
            [](const Value& value) { return ToJson(value.As<T>()); },
        });
    }
    /// "number", "boolean", "string", "vector3", "color", "game-object" and so on; null for an unknown id.
    static const ValueKind* Find(const IdString& id);

    IdString ID;
    const std::type_info* Type;
    bool CanSave;
    bool (*Accepts)(const Value& value);
    Value (*MakeNeutral)();
    Value (*Read)(const Json& json, Reader& reader);
    Json (*Write)(const Value& value);

private:
    static const ValueKind& Add(ValueKind kind);
};

/// A value that keeps to its kind. Content writes a flag, a number, a text or [x, y, z] as it is, and any kind as
/// {ID: value}: {"game-object": "./Door"}, {"game-object": null}, {"color": "#ff8800"}.
class VariableValue {
public:
    /// Of the kind "null", which holds nothing.
    VariableValue() = default;
    /// Of the first kind that accepts the value.
    explicit VariableValue(const Value& value);
    explicit VariableValue(const ValueKind& kind, const Value& value = {}) : m_Kind(&kind) { Set(value); }
    /// The neutral value of that kind; of the kind "null" when the id is unknown.
    static VariableValue OfKind(const IdString& typeId);

    IdString TypeID() const { return m_Kind ? m_Kind->ID : "null"; }
    const std::type_info& Type() const { return m_Kind ? *m_Kind->Type : typeid(void); }
    bool CanSave() const { return m_Kind && m_Kind->CanSave; }

    const Value& Get() const { return m_Value; }
    /// A value of another kind leaves the kind's neutral value.
    void Set(const Value& value);
    std::string ToString() const { return m_Value.ToString(); }

private:
    friend struct Codec<VariableValue>;

    const ValueKind* m_Kind = nullptr;
    Value m_Value;
};

/// Where references cannot be resolved, as in saved data, they are read as none.
template <>
struct Codec<VariableValue> {
    static void Read(VariableValue& value, const Json& json, Reader& reader);
    static Json Write(const VariableValue& value);
    static void Copy(VariableValue& to, const VariableValue& from, Copier& copier);
};

/// The base of list entries that hold one value.
class VariableEntry : public PolymorphicItem {
public:
    using Family = VariableEntry;

    VariableValue m_Value;

    static void Describe(TypeBuilder<VariableEntry>& type);
};

struct NameVariable {
    std::string m_Name;
    VariableValue m_Value;

    static void Describe(TypeBuilder<NameVariable>& type);

    /// "ammo: 12"
    std::string Title() const { return Format("{0}: {1}", m_Name, m_Value); }
    /// The picture of the variable's kind.
    EditorIcon Icon() const;
};

/// Declared variables. Content writes {"ammo": 12, "boss": {"game-object": null}}, or a list of `NameVariable`.
struct NameList : std::vector<NameVariable> {
    using vector::vector;

    std::vector<std::string> Names() const;
    /// The first with that name, or null.
    const NameVariable* Find(std::string_view name) const;
    NameVariable* Find(std::string_view name) { return const_cast<NameVariable*>(std::as_const(*this).Find(name)); }
};

template <>
struct Codec<NameList> : Codec<std::vector<NameVariable>> {
    static void Read(NameList& list, const Json& json, Reader& reader);
};

/// A table that is built from declared variables when the game starts.
class VariableRuntime {
public:
    virtual ~VariableRuntime() = default;
    virtual void OnStartup() = 0;
};

/// The part of a getter that says which variable it reads. The type id limits what designers may pick.
class VariableFieldGetter {
public:
    explicit VariableFieldGetter(IdString typeId = {}) : m_TypeID(std::move(typeId)) {}
    virtual ~VariableFieldGetter() = default;

    const IdString& TypeID() const { return m_TypeID; }
    virtual std::string ToString() const = 0;
    /// None when there is no such variable.
    virtual Value Get(const Args& args) const = 0;

private:
    IdString m_TypeID;
};

class VariableFieldSetter : public VariableFieldGetter {
public:
    using VariableFieldGetter::VariableFieldGetter;

    virtual void Set(const Value& value, const Args& args) const = 0;
};

}  // namespace platform
