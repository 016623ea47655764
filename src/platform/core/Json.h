#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

/// Data that cannot be used. The message names the file, the place and the culprit, and a remedy where there is one.
struct ContentError : std::runtime_error {
    /// Control characters in the message (a NUL inside a name, say) are written as escapes, so that all of it shows.
    explicit ContentError(std::string_view message);
};

struct JsonStyle {
    int Indent = -1;         // spaces a level; negative puts everything on one line
    bool AsciiOnly = false;  // writes other characters as \uXXXX
};

/// A JSON value. Objects keep the order of their keys. Reading a value as another kind gives that kind's empty value.
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };

    Json();
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    Json(bool value);
    Json(double value);
    /// Takes the shortest decimal that reads back as the same float: 0.1, not 0.10000000149.
    Json(float value);
    template <class Integer>
    requires std::is_integral_v<Integer> Json(Integer value) : Json(static_cast<double>(value)) {}
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json Array(std::initializer_list<Json> items = {});
    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

    /// Throws a `ContentError` that names `file`, the line and the column; for a key given twice in one object, `file`,
    /// the object's place and the key.
    static Json Parse(std::string_view text, std::string_view file = "JSON");
    /// Numbers that JSON cannot hold are written as "Infinity", "-Infinity" and "NaN".
    std::string Dump(JsonStyle style = {}) const;

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsNumber() const { return m_Kind == Kind::Number; }
    bool IsText() const { return m_Kind == Kind::Text; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    bool AsBool() const { return IsBool() && m_Number != 0; }
    double AsNumber() const { return IsNumber() ? m_Number : 0; }
    const std::string& AsText() const { return m_Text; }

    /// The elements of an array, or the values of an object.
    std::span<const Json> Items() const { return m_Items; }
    /// The keys of an object, in the order of `Items()`.
    std::span<const std::string> Keys() const { return m_Keys; }
    std::size_t Size() const { return m_Items.size(); }

    const Json* Find(std::string_view key) const;
    /// Null when the key is absent.
    const Json& operator[](std::string_view key) const;

    /// Adds an element to an array.
    Json& Append(Json item);
    /// Adds or replaces a member of an object.
    Json& Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    static constexpr std::size_t kAbsent = -1;

    std::size_t PositionOf(std::string_view key) const;
    void Index(std::size_t position);
    void Occupy(std::size_t position);

    Kind m_Kind = Kind::Null;
    double m_Number = 0;
    std::string m_Text;
    std::vector<std::string> m_Keys;
    std::vector<Json> m_Items;
    // An open-addressed table of the positions of the keys, by their hash, once an object holds too many keys to look
    // through. Each slot holds a position + 1, or 0 when it is free; the size is a power of two. Four bytes a slot are
    // plenty: a text of four billion keys would not fit in memory as values.
    std::vector<std::uint32_t> m_Slots;
};

}  // namespace platform
