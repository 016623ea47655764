#pragma once

#include <initializer_list>
#include <unordered_map>

#include "platform/core/Type.h"

namespace platform {

/// How values of type `T` are read from JSON, written to it and deep-copied. "Codec.h" covers the built-in kinds and
/// every class with a `Describe`; specialise it to give a type a form of its own:
///
///     static void Read(T& value, const Json& json, Reader& reader);
///     static Json Write(const T& value);
///     static void Copy(T& to, const T& from, Copier& copier);   // optional: plain assignment without it
template <class T>
struct Codec;

/// What a `Ref` field may point at.
struct ReferenceKind {
    const std::type_info& CppType;
    const TypeInfo* Type;  // null for an interface
    bool (*Accepts)(const Object& candidate);
};

/// Turns a stored reference into its target, or fails through the reader.
class ReferenceResolver {
public:
    virtual Object& Resolve(const Json& reference, const ReferenceKind& kind, Reader& reader) = 0;

protected:
    ~ReferenceResolver() = default;
};

/// Reads values from one document and knows where in it it is, so that every refusal names its place.
class Reader {
public:
    /// While it lives, the reader stands one key or one index deeper.
    class [[nodiscard]] Step {
    public:
        Step(std::string& place, std::string_view suffix) : m_Place(place), m_Length(place.size()) { place += suffix; }
        Step(const Step&) = delete;
        ~Step() { m_Place.resize(m_Length); }

    private:
        std::string& m_Place;
        std::size_t m_Length;
    };

    explicit Reader(std::string file, ReferenceResolver* resolver = nullptr, std::string place = {});

    const std::string& File() const { return m_File; }
    const std::string& Place() const { return m_Place; }
    Step Enter(std::string_view key);
    Step Enter(std::size_t index);

    /// Throws a `ContentError`: "file: place: message".
    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "expected ..., found ...".
    [[noreturn]] void FailExpecting(std::string_view expected, const Json& found) const;
    /// Fails unless `json` is an object whose keys are all among `keys`.
    void ExpectKeys(const Json& json, std::initializer_list<std::string_view> keys) const;

    template <class T>
    void Read(T& value, const Json& json) {
        Codec<T>::Read(value, json, *this);
    }
    /// Reads one member of an object, and tells whether it was there.
    template <class T>
    bool ReadMember(T& value, const Json& object, std::string_view key) {
        const Json* member = object.Find(key);
        if (!member) return false;
        const Step step = Enter(key);
        Read(value, *member);
        return true;
    }

    /// Overwrites the fields that `json` names; a key "type" is passed over.
    void ReadFields(const TypeInfo& type, void* instance, const Json& json);
    /// Checks the required fields and runs `OnAfterDeserialize`, whose exceptions become refusals.
    void FinishFields(const TypeInfo& type, void* instance);
    /// Both of the above, for an object of any type.
    void ReadObject(Object& object, const Json& json);

    /// The registered, constructible type of that name, which must be a `kind`.
    const TypeInfo& ResolveType(const Json& name, const TypeInfo& kind) const;
    /// The type that the key "type" of `json` names, or `kind` itself when there is no such key.
    const TypeInfo& TypeNamedIn(const Json& json, const TypeInfo& kind) const;
    /// Reads a polymorphic value: null, a type's name, or fields with a "type". Without one, `current` keeps its type.
    std::shared_ptr<Object> ReadPolymorphic(std::shared_ptr<Object> current, const Json& json, const TypeInfo& kind);
    /// Null for a JSON null.
    Object* ReadReference(const Json& json, const ReferenceKind& kind);
    bool ResolvesReferences() const { return m_Resolver; }

private:
    std::string m_File;
    std::string m_Place;
    ReferenceResolver* m_Resolver;
};

/// The stored fields of an instance, after its `OnBeforeSerialize`.
Json WriteFields(const TypeInfo& type, const void* instance);
/// The same with the object's "type" first; null for no object.
Json WritePolymorphic(const Object* object);

/// Makes deep copies. Only stored fields are copied, so a copy starts with fresh run state. A reference to something
/// that is part of the same copy is turned to its twin; any other keeps its target.
class Copier {
public:
    template <class T>
    void Copy(T& to, const T& from) {
        if constexpr (requires { Codec<T>::Copy(to, from, *this); }) {
            Codec<T>::Copy(to, from, *this);
        } else {
            to = from;
        }
    }

    void CopyFields(const TypeInfo& type, void* to, const void* from);
    /// Both must be of one type.
    void CopyObject(Object& to, const Object& from);
    std::shared_ptr<Object> Clone(const Object& original);

    void Pair(const Object& original, Object& twin);
    Object* TwinOf(std::int32_t instanceId) const;

private:
    std::unordered_map<std::int32_t, Object*> m_Twins;
};

/// A deep copy of an object, of its own concrete type.
template <class T>
std::shared_ptr<T> Clone(const T& original) {
    return std::static_pointer_cast<T>(Copier().Clone(original));
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Throws a `ContentError` that names `file`. References need a `resolver`, such as `LiveReferences()`.
template <class T>
void FromJson(T& value, const Json& json, std::string file = "JSON", ReferenceResolver* resolver = nullptr) {
    Reader(std::move(file), resolver).Read(value, json);
}

}  // namespace platform
