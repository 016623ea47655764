/*
 * Holds the registry of value kinds and the variables that are bound to them. A variable points to
 * its kind and sends each new value through `Set`, which keeps the two in agreement. Reading and
 * writing JSON go through the kind's own functions, so a kind must be registered before content
 * names it.
 */
#include "platform/scripting/variables/Variable.h"

#include <algorithm>
#include <deque>

namespace platform {
namespace {

/// Like the type registry, it serves every engine of the process.
std::deque<ValueKind>& Kinds() {
    // Variables keep pointers to these elements. A deque leaves them in place when it grows at the
    // end, where a vector would move them.
    static std::deque<ValueKind> kinds;
    return kinds;
}

const ValueKind& KindNamed(const std::string& id, const Reader& reader) {
    if (const ValueKind* kind = ValueKind::Find(id)) return *kind;
    std::vector<std::string> known;
    for (const ValueKind& kind : Kinds()) known.push_back(kind.ID.ToString());
    reader.Fail(Format("unknown kind of value \"{0}\"{1}", id, DidYouMean(id, known)));
}

/// Whether the value's own JSON is enough to tell its kind.
bool IsSelfEvident(const Value& value) {
    // Colours, references and non-finite numbers are missing here, so `Write` wraps them with
    // their kind's id.
    return value.Is<bool>() || value.Is<std::string>() || value.Is<Vector3>() ||
           (value.Is<double>() && std::isfinite(value.As<double>()));
}

}  // namespace

const ValueKind* ValueKind::Find(const IdString& id) {
    const auto match = std::ranges::find(Kinds(), id, &ValueKind::ID);
    return match == Kinds().end() ? nullptr : &*match;
}

const ValueKind& ValueKind::Add(ValueKind kind) {
    const ValueKind* known = Find(kind.ID);
    // The first registration wins, so a kind already in use is never replaced.
    return known ? *known : Kinds().emplace_back(std::move(kind));
}

VariableValue::VariableValue(const Value& value) {
    // Registration order decides when several kinds accept a value. If none does, the variable
    // stays of kind "null".
    const auto match = std::ranges::find_if(Kinds(), [&](const ValueKind& kind) { return kind.Accepts(value); });
    if (match != Kinds().end()) *this = VariableValue(*match, value);
}

VariableValue VariableValue::OfKind(const IdString& typeId) {
    const ValueKind* kind = ValueKind::Find(typeId);
    return kind ? VariableValue(*kind) : VariableValue();
}

void VariableValue::Set(const Value& value) {
    // Without a kind the call has no effect. With one, an empty value is normally refused and
    // becomes the neutral value: a "number" set to none holds 0.
    if (m_Kind) m_Value = m_Kind->Accepts(value) ? value : m_Kind->MakeNeutral();
}

void Codec<VariableValue>::Read(VariableValue& value, const Json& json, Reader& reader) {
    if (!json.IsObject()) {
        Value plain;
        reader.Read(plain, json);
        value = VariableValue(plain);
        return;
    }
    if (json.Size() != 1)
        reader.FailExpecting("a value, or one kind with its value such as {\"game-object\": null}", json);
    const ValueKind& kind = KindNamed(json.Keys()[0], reader);
    const Reader::Step step = reader.Enter(json.Keys()[0]);
    // A reference in saved data is not even parsed. The empty `Value` passed instead goes through
    // `Set` and becomes neutral, while the kind is kept.
    const bool isReadable = kind.CanSave || reader.ResolvesReferences();
    value = VariableValue(kind, isReadable ? kind.Read(json.Items()[0], reader) : Value());
}

Json Codec<VariableValue>::Write(const VariableValue& value) {
    if (!value.m_Kind) return {};
    const Json plain = value.m_Kind->Write(value.m_Value);
    // An empty reference becomes {"game-object": null}; a bare null would lose the kind when read
    // back.
    return IsSelfEvident(value.m_Value) ? plain : Json::Object({{value.m_Kind->ID.ToString(), plain}});
}

void Codec<VariableValue>::Copy(VariableValue& to, const VariableValue& from, Copier& copier) {
    to.m_Kind = from.m_Kind;
    copier.Copy(to.m_Value, from.m_Value);
}

void VariableEntry::Describe(TypeBuilder<VariableEntry>& type) {
    type.Base<PolymorphicItem>().Field("m_Value", &VariableEntry::m_Value);
}

void NameVariable::Describe(TypeBuilder<NameVariable>& type) {
    type.Field("m_Name", &NameVariable::m_Name).Field("m_Value", &NameVariable::m_Value);
}

EditorIcon NameVariable::Icon() const {
    return {m_Value.Type().name(), ColorTheme::Type::Purple};
}

std::vector<std::string> NameList::Names() const {
    std::vector<std::string> names;
    for (const NameVariable& variable : *this) names.push_back(variable.m_Name);
    return names;
}

const NameVariable* NameList::Find(std::string_view name) const {
    const auto match = std::ranges::find(*this, name, &NameVariable::m_Name);
    return match == end() ? nullptr : &*match;
}

void Codec<NameList>::Read(NameList& list, const Json& json, Reader& reader) {
    // Anything but an object takes the base codec, which reads a list of entries. The object form
    // below replaces what the list held, one variable per key.
    if (!json.IsObject()) return Codec<std::vector<NameVariable>>::Read(list, json, reader);
    list.clear();
    for (const std::string& name : json.Keys())
        reader.ReadMember(list.emplace_back(NameVariable{name}).m_Value, json, name);
}

}  // namespace platform
