#pragma once

#include "platform/core/Codec.h"
#include "platform/core/Text.h"

namespace platform {

/// A text that serves as an id, hashed once. Two ids are equal only when their texts are. Content writes the text.
class IdString {
public:
    IdString() = default;
    IdString(std::string text) : m_Text(std::move(text)), m_Hash(m_Text.empty() ? 0 : HashText(m_Text)) {}
    IdString(const char* text) : IdString(std::string(text)) {}

    const std::string& ToString() const { return m_Text; }
    /// 0 for the empty id.
    std::int32_t Hash() const { return m_Hash; }
    bool empty() const { return m_Text.empty(); }

    bool operator==(const IdString& other) const { return m_Hash == other.m_Hash && m_Text == other.m_Text; }

private:
    std::string m_Text;
    std::int32_t m_Hash = 0;
};

/// A variable's name, or a path of names such as "boss/health".
using IdPathString = IdString;

/// An id that makes itself up unless content gives one.
struct UniqueID : IdString {
    UniqueID() : IdString(Generate()) {}
    UniqueID(IdString id) : IdString(std::move(id)) {}

    /// A fresh GUID in its 36-character form. It draws nothing from the game's random source.
    static std::string Generate();
};

template <std::derived_from<IdString> Id>
struct Codec<Id> {
    static void Read(IdString& id, const Json& json, Reader& reader) {
        std::string text;
        reader.Read(text, json);
        id = std::move(text);
    }
    static Json Write(const IdString& id) { return id.ToString(); }
};

}  // namespace platform

template <>
struct std::hash<platform::IdString> {
    std::size_t operator()(const platform::IdString& id) const noexcept {
        return static_cast<std::uint32_t>(id.Hash());
    }
};
