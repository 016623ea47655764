/*
 * Holds the list of all known data types, with the lookups and casts that rest on it, and the
 * stored form of `AnyValue`. A type joins the list when `DataTypeOf` is first asked for it.
 * Reading a value finds its type by name in this list and lets that type decode the rest.
 */
#include "statemachine/model/types/DataType.h"

#include <algorithm>
#include <deque>

#include "platform/core/Format.h"

namespace statemachine {
namespace {

// A deque, because adding at its end leaves references to earlier elements valid. `DataTypeOf`
// hands out such references, and types are compared by address.
std::deque<DataType>& KnownTypes() {
    static std::deque<DataType> types;
    return types;
}

template <class Matches>
const DataType* FindKnown(Matches matches) {
    const auto match = std::ranges::find_if(KnownTypes(), matches);
    return match == KnownTypes().end() ? nullptr : &*match;
}

}  // namespace

const DataType& detail::KeepDataType(DataType type) {
    return KnownTypes().emplace_back(std::move(type));
}

const DataType& ObjectType() {
    return DataTypeOf<AnyValue>();
}

const DataType* DataType::Find(std::string_view name) {
    return FindKnown([name](const DataType& type) { return type.Name == name; });
}

const DataType* DataType::Find(const std::type_info& cppType) {
    return FindKnown([&](const DataType& type) { return type.CppType == cppType; });
}

bool DataType::IsAssignableFrom(const DataType& other) const {
    // Only references have a `Target`, so apart from them a type accepts just itself, unless it is
    // the `Any` kind. A float does not accept an int here.
    return this == &other || Is == Kind::Any || (Target && other.Target && other.Target().IsA(Target()));
}

void DataType::Write(void* field, const AnyValue& value) const {
    if (!TryWrite(field, value)) value.ThrowInvalidCast(*this);
}

std::string AnyValue::ToString() const {
    // Text comes back bare, without the quotes that encoding to JSON would put around it.
    if (const std::optional<std::string> text = TryAs<std::string>()) return *text;
    if (!m_Type) return "";
    return m_Type->Encode ? m_Type->Encode(*this).Dump() : m_Type->Name;
}

void AnyValue::ThrowInvalidCast(const DataType& wanted) const {
    throw InvalidCast(Format("cannot use {0} as {1}", m_Type ? m_Type->Name : "none", wanted));
}

}  // namespace statemachine

namespace platform {

using statemachine::AnyValue;
using statemachine::DataType;

void Codec<AnyValue>::Read(AnyValue& value, const Json& json, Reader& reader) {
    value = {};
    if (json.IsNull()) return;
    reader.ExpectKeys(json, {"type", "value"});
    const DataType* type = DataType::Find(json["type"].AsText());
    if (!type || !type->Decode) reader.FailExpecting("the name of a type that can be stored", json["type"]);
    const Reader::Step step = reader.Enter("value");
    value = type->Decode(json["value"], reader);
}

Json Codec<AnyValue>::Write(const AnyValue& value) {
    const DataType* type = value.Type();
    // None and values of types without `Encode` become null, which `Read` turns back into none.
    return type && type->Encode ? Json::Object({{"type", type->Name}, {"value", type->Encode(value)}}) : Json();
}

}  // namespace platform
