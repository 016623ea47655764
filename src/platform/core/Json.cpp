#include "platform/core/Json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Format.h"

namespace platform {
namespace {

using Native = nlohmann::ordered_json;

constexpr int kDeepestNesting = 100;

Json FromNative(const Native& native) {
    if (native.is_boolean()) return native.get<bool>();
    if (native.is_number()) return native.get<double>();
    if (native.is_string()) return native.get<std::string>();

    Json json;
    if (native.is_array()) {
        json = Json::Array();
        for (const Native& item : native) json.Append(FromNative(item));
    } else if (native.is_object()) {
        json = Json::Object();
        for (const auto& [key, value] : native.items()) json.Set(key, FromNative(value));
    }
    return json;
}

Native NumberToNative(double number) {
    constexpr double kLargestExactInteger = 9007199254740992.0;
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == std::trunc(number) && std::abs(number) <= kLargestExactInteger) return static_cast<long long>(number);
    return number;
}

Native ToNative(const Json& json) {
    Native native;
    switch (json.GetKind()) {
        case Json::Kind::Null: break;
        case Json::Kind::Bool: native = json.AsBool(); break;
        case Json::Kind::Number: native = NumberToNative(json.AsNumber()); break;
        case Json::Kind::Text: native = json.AsText(); break;
        case Json::Kind::Array:
            native = Native::array();
            for (const Json& item : json.Items()) native.push_back(ToNative(item));
            break;
        case Json::Kind::Object:
            native = Native::object();
            for (std::size_t i = 0; i < json.Size(); ++i) native[json.Keys()[i]] = ToNative(json.Items()[i]);
            break;
    }
    return native;
}

double ShortestDecimal(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double decimal = value;
    std::from_chars(digits, end, decimal);
    return decimal;
}

}  // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
bool Json::operator==(const Json&) const = default;

Json::Json(bool value) : m_Kind(Kind::Bool), m_Number(value) {}
Json::Json(double value) : m_Kind(Kind::Number), m_Number(value) {}
Json::Json(float value) : Json(ShortestDecimal(value)) {}
Json::Json(std::string value) : m_Kind(Kind::Text), m_Text(std::move(value)) {}

Json Json::Array(std::initializer_list<Json> items) {
    Json json;
    json.m_Kind = Kind::Array;
    json.m_Items = items;
    return json;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json json;
    json.m_Kind = Kind::Object;
    for (const auto& [key, value] : members) json.Set(key, value);
    return json;
}

Json Json::Parse(std::string_view text, std::string_view file) {
    const auto limitNesting = [file](int depth, Native::parse_event_t, Native&) {
        if (depth <= kDeepestNesting) return true;
        throw ContentError(Format("{0}: nested more than {1} levels deep", file, kDeepestNesting));
    };
    try {
        return FromNative(Native::parse(text, limitNesting));
    } catch (const Native::exception& error) {
        const std::string_view message = error.what();
        const std::string_view withoutErrorCode = message.substr(message.find("] ") + 2);
        throw ContentError(Format("{0}: {1}", file, withoutErrorCode));
    }
}

std::string Json::Dump(JsonStyle style) const {
    return ToNative(*this).dump(style.Indent, ' ', style.AsciiOnly, Native::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
    const auto match = std::ranges::find(m_Keys, key);
    return match == m_Keys.end() ? nullptr : &m_Items[match - m_Keys.begin()];
}

const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const Json* value = Find(key);
    return value ? *value : kNull;
}

Json& Json::Append(Json item) {
    if (!IsArray()) *this = Array();
    return m_Items.emplace_back(std::move(item));
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    if (const Json* existing = Find(key)) return m_Items[existing - m_Items.data()] = std::move(value);
    m_Keys.emplace_back(key);
    return m_Items.emplace_back(std::move(value));
}

}  // namespace platform
