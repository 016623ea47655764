/*
 * Moves objects between JSON and memory, and from one instance to another, by walking the fields
 * that their type information describes. Reading goes key by key through ReadFields, then
 * FinishFields checks the result and runs the type's hooks; nested values are handed the same
 * Reader, whose place grows and shrinks with them. Writing and copying first let the source tidy
 * itself, then visit its stored fields from the base down. A Copier also remembers which twin
 * stands for which original.
 */
#include "platform/core/Serialization.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
namespace {

/// Calls `visit(field, address)` for every stored field, those of the bases first.
template <class Visit>
void ForEachStoredField(const TypeInfo& type, void* instance, const Visit& visit) {
    // The instance pointer is shifted at each level because a base may not start at the derived
    // object's address.
    if (type.Base) ForEachStoredField(*type.Base, type.ToBase(instance), visit);
    for (const FieldInfo& field : type.Fields) {
        if (field.Storage) visit(field, field.AddressIn(instance));
    }
}

void* AddressOf(const FieldInfo& field, const TypeInfo& type, const void* instance) {
    // A field found through a derived type may be declared by a base, so the instance is first
    // moved to that base.
    return field.AddressIn(type.Upcast(const_cast<void*>(instance), *field.DeclaringType));
}

std::vector<std::string> StoredFieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo* field : type.AllFields()) {
        if (field->Storage) names.push_back(field->Name);
    }
    return names;
}

std::string UnknownField(std::string_view key, const std::vector<std::string>& known) {
    return Format("unknown field \"{0}\"{1}", key, DidYouMean(key, known));
}

std::string Excerpt(const Json& json) {
    constexpr std::size_t kLongest = 40;
    // Escaping to plain ASCII first means that the cut after 40 characters cannot split a
    // multi-byte one.
    const std::string text = json.Dump({.AsciiOnly = true});
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

/// Tidying up before storing is the one change that a type may make to an instance that is only read.
void PrepareForStoring(const TypeInfo& type, const void* instance) {
    if (type.BeforeSerialize) type.BeforeSerialize(const_cast<void*>(instance));
}

void AppendFields(Json& json, const TypeInfo& type, const void* instance) {
    PrepareForStoring(type, instance);
    ForEachStoredField(type, const_cast<void*>(instance), [&](const FieldInfo& field, const void* address) {
        json.Set(field.Name, field.Storage->Write(address));
    });
}

/// The key that names an object's class. A class with a field of that name is told by "$type" instead.
std::string_view TypeKeyOf(const TypeInfo& type) {
    const FieldInfo* field = type.FindField("type");
    return field && field->Storage ? "$type" : "type";
}

}  // namespace

Reader::Reader(std::string file, ReferenceResolver* resolver, std::string place)
    : m_File(std::move(file)), m_Place(std::move(place)), m_Resolver(resolver) {}

Reader::Step Reader::Enter(std::string_view key) {
    // The dot is left out at the root: entering "a", then 2, then "b" gives a[2].b.
    return Step(m_Place, (m_Place.empty() ? "" : ".") + std::string(key));
}

Reader::Step Reader::Enter(std::size_t index) {
    return Step(m_Place, '[' + std::to_string(index) + ']');
}

void Reader::Fail(std::string_view message) const {
    throw ContentError(m_Place.empty() ? Format("{0}: {1}", m_File, message)
                                       : Format("{0}: {1}: {2}", m_File, m_Place, message));
}

void Reader::FailExpecting(std::string_view expected, const Json& found) const {
    Fail(Format("expected {0}, found {1}", expected, Excerpt(found)));
}

void Reader::ExpectKeys(const Json& json, std::initializer_list<std::string_view> keys) const {
    if (!json.IsObject()) FailExpecting("an object", json);
    for (const std::string& key : json.Keys()) {
        if (std::ranges::find(keys, key) == keys.end()) Fail(UnknownField(key, {keys.begin(), keys.end()}));
    }
}

void Reader::ReadFields(const TypeInfo& type, void* instance, const Json& json) {
    if (!json.IsObject()) FailExpecting(Format("the fields of a {0}", type.Name), json);
    // Goes by the document's keys, so a field that it leaves out keeps its present value. Fields
    // read before an unknown key is met stay overwritten.
    for (std::size_t i = 0; i < json.Size(); ++i) {
        const std::string& key = json.Keys()[i];
        if (key == TypeKeyOf(type)) continue;
        const FieldInfo* field = type.FindField(key);
        if (!field || !field->Storage) Fail(UnknownField(key, StoredFieldNames(type)));
        // Needs a name: an unnamed step would end at once, and the place would lose the key before
        // the read.
        const Step step = Enter(key);
        field->Storage->Read(AddressOf(*field, type, instance), json.Items()[i], *this);
    }
}

void Reader::FinishFields(const TypeInfo& type, void* instance) {
    // Looks also at fields that the document did not name, so a required one left empty by its
    // default is refused.
    ForEachStoredField(type, instance, [&](const FieldInfo& field, const void* address) {
        if (field.IsRequired && field.Storage->IsEmpty(address)) {
            Fail(Format("{0} needs its field \"{1}\" to be set", type.Name, field.Name));
        }
        if (field.MustBeFinite && !field.Storage->IsFinite(address)) {
            Fail(Format("{0} needs its field \"{1}\" to be finite", type.Name, field.Name));
        }
    });
    // The hooks come after the field checks and may count on them; a standard exception from one
    // gains the file and place.
    try {
        if (type.AfterDeserialize) type.AfterDeserialize(instance);
        if (type.CheckContent) type.CheckContent(instance);
    } catch (const std::exception& objection) {
        Fail(objection.what());
    }
}

void Reader::ReadObject(Object& object, const Json& json) {
    // Casting to void gives the start of the most derived object, which the field addresses of
    // GetType count from, even when Object is not its first base.
    void* instance = dynamic_cast<void*>(&object);
    ReadFields(object.GetType(), instance, json);
    FinishFields(object.GetType(), instance);
}

const TypeInfo& Reader::ResolveType(const Json& name, const TypeInfo& kind) const {
    if (!name.IsText()) FailExpecting("the name of a type", name);
    const TypeRegistry& registry = TypeRegistry::Get();
    const std::vector<const TypeInfo*> matches = registry.FindAll(name.AsText(), kind);
    if (matches.size() > 1) {
        Fail(Format("type \"{0}\" is ambiguous (write \"{1}\" or \"{2}\")", name.AsText(), matches[0]->QualifiedName(),
                    matches[1]->QualifiedName()));
    }
    if (matches.size() == 1 && !matches[0]->IsAbstract()) return *matches[0];

    std::vector<std::string> known;
    for (const TypeInfo* type : registry.DerivedFrom(kind)) {
        if (!type->IsAbstract()) known.push_back(type->Name);
    }
    Fail(Format("unknown type \"{0}\" for a {1}{2}", name.AsText(), kind.Name, DidYouMean(name.AsText(), known)));
}

const TypeInfo& Reader::TypeNamedIn(const Json& json, const TypeInfo& kind) const {
    if (!json.IsObject()) FailExpecting(Format("a {0}", kind.Name), json);
    if (const Json* name = json.Find(json.Find("$type") ? "$type" : TypeKeyOf(kind))) {
        // The kind's own name skips the registry, so another type that shares it causes no
        // ambiguity here.
        return name->AsText() == kind.Name && !kind.IsAbstract() ? kind : ResolveType(*name, kind);
    }
    if (kind.IsAbstract()) Fail(Format("a {0} needs a \"type\"", kind.Name));
    return kind;
}

std::shared_ptr<Object> Reader::ReadPolymorphic(std::shared_ptr<Object> current, const Json& json,
                                                const TypeInfo& kind) {
    if (json.IsNull()) return nullptr;
    if (json.IsText()) {
        current = ResolveType(json, kind).Create();
        // An empty object sets no field but still runs the checks and hooks, so a bare name fails
        // if a required field is empty by default.
        ReadObject(*current, Json::Object());
        return current;
    }
    // A named type, even the one that the current object already has, starts from a new instance.
    // Without a name, the existing object is updated in place and its unmentioned fields survive.
    if (!current || json.Find("$type") || json.Find(TypeKeyOf(kind))) current = TypeNamedIn(json, kind).Create();
    ReadObject(*current, json);
    return current;
}

Object* Reader::ReadReference(const Json& json, const ReferenceKind& kind) {
    if (json.IsNull()) return nullptr;
    if (!m_Resolver) Fail("a reference cannot be resolved here");
    return &m_Resolver->Resolve(json, kind, *this);
}

Json WriteFields(const TypeInfo& type, const void* instance) {
    Json json = Json::Object();
    AppendFields(json, type, instance);
    return json;
}

Json WritePolymorphic(const Object* object) {
    if (!object) return {};
    const TypeInfo& type = object->GetType();
    Json json = Json::Object({{TypeKeyOf(type), TypeRegistry::Get().StoredName(type)}});
    AppendFields(json, type, dynamic_cast<const void*>(object));
    return json;
}

void Copier::CopyFields(const TypeInfo& type, void* to, const void* from) {
    PrepareForStoring(type, from);
    // Walks the target and finds the matching source address field by field. Unlike reading, a
    // copy runs AfterDeserialize without the required, finite or content checks.
    ForEachStoredField(type, to, [&](const FieldInfo& field, void* address) {
        field.Storage->Copy(address, AddressOf(field, type, from), *this);
    });
    if (type.AfterDeserialize) type.AfterDeserialize(to);
}

void Copier::CopyObject(Object& to, const Object& from) {
    CopyFields(from.GetType(), dynamic_cast<void*>(&to), dynamic_cast<const void*>(&from));
}

std::shared_ptr<Object> Copier::Clone(const Object& original) {
    std::shared_ptr<Object> twin = original.GetType().Create();
    // Paired before its fields are copied, so that a field which leads back to the original can
    // already find the twin.
    Pair(original, *twin);
    CopyObject(*twin, original);
    return twin;
}

void Copier::Pair(const Object& original, Object& twin) {
    // Holds a bare pointer and no ownership: a twin must outlive the lookups made through this
    // copier.
    m_Twins[original.InstanceId()] = &twin;
}

Object* Copier::TwinOf(std::int32_t instanceId) const {
    const auto twin = m_Twins.find(instanceId);
    return twin == m_Twins.end() ? nullptr : twin->second;
}

}  // namespace platform
