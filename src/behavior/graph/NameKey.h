#pragma once

#include "behavior/Module.h"
#include "platform/core/Codec.h"

namespace behavior {

/// A text as a small whole number: equal texts have equal keys, and different texts never do. Making a key costs a
/// lookup, so names become keys as they are loaded. Content writes the text.
class NameKey {
public:
    /// The key of the empty text.
    NameKey() = default;
    NameKey(std::string_view text);
    NameKey(const char* text) : NameKey(std::string_view(text)) {}

    /// Keys are handed out from 0 upward, so that a set of them fits a few words of bits.
    std::size_t Index() const { return m_Index; }
    bool empty() const { return m_Index == 0; }
    const std::string& ToString() const;

    bool operator==(const NameKey&) const = default;

private:
    std::uint32_t m_Index = 0;
};

}  // namespace behavior

template <>
struct platform::Codec<behavior::NameKey> {
    static void Read(behavior::NameKey& key, const Json& json, Reader& reader);
    static Json Write(behavior::NameKey key) { return key.ToString(); }
};
