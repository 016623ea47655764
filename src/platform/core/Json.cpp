/*
 * Keeps a JSON tree in which an object's keys and values sit in two parallel lists, and leaves the
 * reading and writing of text to the nlohmann library. Parsing runs through Builder, which
 * receives the library's events, puts each container into the tree as soon as it opens and fills
 * it there through a stack of pointers. Dumping goes the other way and copies the tree into the
 * library's own type first. Lookups by key scan the list while an object is small and go through a
 * hash table once it has grown.
 */
#include "platform/core/Json.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Format.h"
#include "platform/core/Serialization.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

using Native = nlohmann::ordered_json;

// Counts the containers open at once while parsing: the hundredth still opens, the next one
// throws. This also bounds the recursion of ToNative over a parsed tree.
constexpr std::size_t kDeepestNesting = 100;
// Up to this many keys, looking through them all is quicker than hashing.
constexpr std::size_t kMostKeysWithoutIndex = 8;

std::size_t HashOf(std::string_view key) {
    return std::hash<std::string_view>()(key);
}

/// Builds a value from the parser's events, which it must call by these names.
class Builder {
public:
    explicit Builder(std::string_view file) : m_File(file) {}

    Json Take() { return std::move(m_Root); }

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    // Integers are stored as doubles too, so beyond 2^53 neighbouring values can become the same
    // number.
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) { return Add(value); }
    bool number_float(double value, const std::string& /*digits*/) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Native::binary_t&) { return false; }

    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool key(std::string& key) {
        // Caught here because Set would quietly replace the first value. One m_Key is enough for
        // all levels: the value follows its key at once, and Place has used the name before a
        // nested object can overwrite it.
        if (m_Open.back()->Find(key)) Fail(Format("the key \"{0}\" appears twice (keep one of them)", key));
        m_Key = std::move(key);
        return true;
    }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Native::exception& error) {
        const std::string_view message = error.what();
        // The library's messages start with an error code in square brackets; what follows it
        // tells the line and column.
        const std::string_view withoutErrorCode = message.substr(message.find("] ") + 2);
        throw ContentError(Format("{0}: {1}", m_File, withoutErrorCode));
    }

private:
    /// Where the innermost open value stands, as "objects[0].components".
    std::string Where() const {
        std::string place;
        // Starts at 1 because the root has no name. An open value is always the last entry of its
        // holder, so the holder's size or last key names it. For a repeated key in {"objects":
        // [{...}]}, the root gives "objects" and the array of size 1 gives "[0]".
        for (std::size_t level = 1; level < m_Open.size(); ++level) {
            const Json& holder = *m_Open[level - 1];
            if (holder.IsArray()) {
                place += Format("[{0}]", holder.Size() - 1);
            } else {
                place += (place.empty() ? "" : ".") + holder.Keys().back();
            }
        }
        return place;
    }
    [[noreturn]] void Fail(std::string_view message) const {
        Reader(std::string(m_File), nullptr, Where()).Fail(message);
    }

    Json& Place(Json value) {
        if (m_Open.empty()) return m_Root = std::move(value);
        Json& holder = *m_Open.back();
        return holder.IsArray() ? holder.Append(std::move(value)) : holder.Set(m_Key, std::move(value));
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json holder) {
        if (m_Open.size() == kDeepestNesting) {
            throw ContentError(Format("{0}: nested more than {1} levels deep", m_File, kDeepestNesting));
        }
        // The container must be in the tree before its address is taken; its children are then
        // added to it directly, and closing it only drops the pointer.
        m_Open.push_back(&Place(std::move(holder)));
        return true;
    }
    bool Close() {
        m_Open.pop_back();
        return true;
    }

    std::string_view m_File;
    Json m_Root;
    std::vector<Json*> m_Open;  // only the last one grows, so the others stay where they are
    std::string m_Key;
};

Native NumberToNative(double number) {
    constexpr double kLargestExactInteger = 9007199254740992.0;
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Whole numbers are written without a fraction, 3 rather than 3.0, but only up to the size
    // where a double still holds each integer exactly.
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
        case Json::Kind::Object: {
            // The keys are known to differ, so each member goes straight to the end instead of being looked up.
            native = Native::object();
            auto& members = native.get_ref<Native::object_t&>();
            members.reserve(json.Size());
            for (std::size_t i = 0; i < json.Size(); ++i)
                members.emplace_back(json.Keys()[i], ToNative(json.Items()[i]));
            break;
        }
    }
    return native;
}

// Goes through text because widening 0.1f directly would keep its binary error. The shortest
// digits, "0.1", are read back as the double nearest to 0.1.
double ShortestDecimal(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double decimal = value;
    std::from_chars(digits, end, decimal);
    return decimal;
}

}  // namespace

ContentError::ContentError(std::string_view message) : std::runtime_error(EscapeControlCharacters(message)) {}

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Keys are compared in order, so two objects with the same members in a different order are not
// equal.
bool Json::operator==(const Json& other) const {
    // The table of slots follows from the keys.
    return m_Kind == other.m_Kind && m_Number == other.m_Number && m_Text == other.m_Text && m_Keys == other.m_Keys &&
           m_Items == other.m_Items;
}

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
    // A key listed twice keeps its first position and takes the last value, unlike in Parse, which
    // refuses it.
    for (const auto& [key, value] : members) json.Set(key, value);
    return json;
}

Json Json::Parse(std::string_view text, std::string_view file) {
    Builder builder(file);
    // The result needs no check, since the events that JSON text can raise either return true or
    // throw.
    Native::sax_parse(text, &builder);
    return builder.Take();
}

std::string Json::Dump(JsonStyle style) const {
    // Bytes that are not valid UTF-8 come out as the replacement character; the library's default
    // would throw.
    return ToNative(*this).dump(style.Indent, ' ', style.AsciiOnly, Native::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
    const std::size_t position = PositionOf(key);
    return position == kAbsent ? nullptr : &m_Items[position];
}

const Json& Json::operator[](std::string_view key) const {
    // One lasting null serves every miss, so the reference stays valid and lookups can be chained
    // through absent keys.
    static const Json kNull;
    const Json* value = Find(key);
    return value ? *value : kNull;
}

Json& Json::Append(Json item) {
    // A value of another kind is discarded and becomes an empty array. The returned reference
    // holds only until the array grows again.
    if (!IsArray()) *this = Array();
    return m_Items.emplace_back(std::move(item));
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    if (const std::size_t existing = PositionOf(key); existing != kAbsent) return m_Items[existing] = std::move(value);
    m_Keys.emplace_back(key);
    // The key must already be in the list, as Index counts it and hashes it from there.
    Index(m_Keys.size() - 1);
    return m_Items.emplace_back(std::move(value));
}

std::size_t Json::PositionOf(std::string_view key) const {
    if (m_Slots.empty()) {
        const auto match = std::ranges::find(m_Keys, key);
        return match == m_Keys.end() ? kAbsent : match - m_Keys.begin();
    }
    const std::size_t mask = m_Slots.size() - 1;
    // The mask wraps the search round the end of the table. It stops at the first free slot, which
    // exists because at least half of them are free.
    for (std::size_t slot = HashOf(key) & mask; m_Slots[slot] != 0; slot = (slot + 1) & mask) {
        if (m_Keys[m_Slots[slot] - 1] == key) return m_Slots[slot] - 1;
    }
    return kAbsent;
}

/// Enters the key at `position` into the table of slots, and makes the table anew when it grows too full.
void Json::Index(std::size_t position) {
    // The ninth key makes the first table, with bit_ceil(18) = 32 slots. That lasts through 16
    // keys; the 17th needs 34, so 64 slots are made.
    if (m_Keys.size() <= kMostKeysWithoutIndex) return;
    // At most half full, so that a search meets a free slot soon.
    if (m_Keys.size() * 2 <= m_Slots.size()) return Occupy(position);
    // A quarter to half full when made, so that it is made again only once the keys have about doubled.
    m_Slots.assign(std::bit_ceil(m_Keys.size() * 2), 0);
    // Positions depend on the table's size, so all keys are entered again, the new one included.
    for (std::size_t each = 0; each < m_Keys.size(); ++each) Occupy(each);
}

// Expects a key that is not in the table yet and a table with a free slot, or the search for one
// would not end.
void Json::Occupy(std::size_t position) {
    const std::size_t mask = m_Slots.size() - 1;
    std::size_t slot = HashOf(m_Keys[position]) & mask;
    while (m_Slots[slot] != 0) slot = (slot + 1) & mask;
    m_Slots[slot] = static_cast<std::uint32_t>(position + 1);
}

}  // namespace platform
