#include "behavior/graph/NameKey.h"

#include <deque>

namespace behavior {
namespace {

struct NameTable {
    std::deque<std::string> Texts{""};  // a deque, because the views below point into it
    std::unordered_map<std::string_view, std::uint32_t> Indices{{"", 0}};
};

/// Like the type registry it serves the whole process: a key must stay good for as long as anything holds it.
NameTable& Names() {
    static NameTable table;
    return table;
}

}  // namespace

NameKey::NameKey(std::string_view text) {
    NameTable& names = Names();
    if (const auto known = names.Indices.find(text); known != names.Indices.end()) {
        m_Index = known->second;
    } else {
        m_Index = static_cast<std::uint32_t>(names.Texts.size());
        names.Indices.emplace(names.Texts.emplace_back(text), m_Index);
    }
}

const std::string& NameKey::ToString() const {
    return Names().Texts[m_Index];
}

}  // namespace behavior

void platform::Codec<behavior::NameKey>::Read(behavior::NameKey& key, const Json& json, Reader& reader) {
    std::string text;
    reader.Read(text, json);
    key = behavior::NameKey(text);
}
