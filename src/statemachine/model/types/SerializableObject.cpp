/*
 * Turns a value into a type name plus a text, and back. `Serialize` takes the type from the value
 * itself, while `Deserialize` looks it up by the stored name, so the type must already be known to
 * `DataType`. Strings are quoted by hand, references are wrapped in a record, and other types are
 * stored as plain JSON.
 */
#include "statemachine/model/types/SerializableObject.h"

#include "platform/core/Log.h"
#include "platform/scene/References.h"

namespace statemachine {
namespace {

using Kind = DataType::Kind;

/// A reference is stored inside a record, under this key.
constexpr std::string_view kWrapperKey = "value";

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text. `Quoted` replaces a quote with a backslash and
    // a quote, so resuming at the same place would find that quote forever.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Quoted(const std::string& text) {
    return '"' + Replaced(text, "\"", "\\\"") + '"';
}

std::string Unquoted(const std::string& text) {
    // Fewer than two characters cannot hold both outer quotes, so an empty stored text reads as an
    // empty string.
    return text.size() < 2 ? "" : Replaced(text.substr(1, text.size() - 2), "\\\"", "\"");
}

}  // namespace

// The declared type is recorded because `initial` may be none, which has no type and which
// `Serialize` skips.
SerializableObject::SerializableObject(AnyValue initial, const DataType& type, std::string name)
    : serializedType(type.Name), serializedName(std::move(name)), value(std::move(initial)) {}

void SerializableObject::Describe(TypeBuilder<SerializableObject>& type) {
    type.Field("serializedType", &SerializableObject::serializedType)
        .Field("serializedName", &SerializableObject::serializedName)
        .Field("serializedValue", &SerializableObject::serializedValue);
}

void SerializableObject::Serialize() {
    if (!value.HasValue()) return;
    const DataType& type = *value.Type();
    // Set before the checks below, since `ReportFailure` names this type.
    serializedType = type.Name;
    if (type.Is == Kind::Reference && !value.As<Ref<Object>>()) return;
    if (!type.Encode) return ReportFailure();
    serializedValue = Encode(type);
}

void SerializableObject::Deserialize() {
    const DataType* type = DataType::Find(serializedType);
    if (!type) return Log::Error("Can't deserialize the object from null type");
    if (!type->Decode) return ReportFailure();
    try {
        // `value` is assigned only once decoding has succeeded, so a `ContentError` leaves the old
        // one in place.
        value = Decode(*type);
    } catch (const ContentError&) {
        Log::Failure(nullptr);
        ReportFailure();
    }
}

std::string SerializableObject::Encode(const DataType& type) const {
    if (type.Is == Kind::Text) return Quoted(value.As<std::string>());
    const Json json = type.Encode(value);
    return (type.Is == Kind::Reference ? Json::Object({{kWrapperKey, json}}) : json).Dump();
}

AnyValue SerializableObject::Decode(const DataType& type) const {
    if (type.Is == Kind::Text) return AnyValue::Of(Unquoted(serializedValue));
    // Empty text is not valid JSON. A number that was never written gets its default, such as 0,
    // instead of failing.
    if (type.Is == Kind::Primitive && serializedValue.empty()) return type.Default();
    Reader reader(serializedName, LiveReferences());
    const Json json = Json::Parse(serializedValue, serializedName);
    return type.Decode(type.Is == Kind::Reference ? json[kWrapperKey] : json, reader);
}

void SerializableObject::ReportFailure() const {
    Log::Error("Can't serialize type {0}", serializedType);
}

}  // namespace statemachine
