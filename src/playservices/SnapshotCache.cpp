/*
 * Converts the cached pairs to and from their JSON record and stamps each change with a revision,
 * so that Merge can tell which entries of a snapshot are out of date.
 */
#include "playservices/SnapshotCache.h"

#include "platform/core/TypeBuilder.h"

namespace playservices {

void Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("m_Key", &Entry::m_Key).Field("m_Value", &Entry::m_Value);
}

void Block::Describe(TypeBuilder<Block>& type) {
    type.Field("m_Entries", &Block::m_Entries);
}

Block Block::FromText(std::string_view text) {
    const Json json = Json::Parse(text, "snapshot");
    Block block;
    // A null document, or a record whose m_Entries is null, gives an empty block instead of an
    // error.
    const bool isAbsent = json.IsNull() || json == Json::Object({{"m_Entries", Json()}});
    if (!isAbsent) FromJson(block, json, "snapshot");
    return block;
}

std::string Block::ToText() const {
    return ToJson(*this).Dump({.AsciiOnly = true});
}

Block SnapshotCache::ToBlock() const {
    Block block;
    for (const auto& [key, value] : m_Pairs) block.m_Entries.push_back({key, value});
    return block;
}

void SnapshotCache::Set(const std::string& key, std::string value) {
    m_Pairs[key] = std::move(value);
    m_ChangedAt[key] = CountChange();
}

void SnapshotCache::Delete(const std::string& key) {
    m_Pairs.Remove(key);
    m_ChangedAt[key] = CountChange();
}

void SnapshotCache::DeleteAll() {
    m_Pairs.Clear();
    m_ClearedAt = CountChange();
}

void SnapshotCache::Merge(const Block& block, Revision known) {
    // After a clear at revision 4, a block known at 3 is ignored whole, even for keys never seen
    // here.
    if (m_ClearedAt > known) return;
    for (const auto& [key, value] : block.m_Entries) {
        // Keys missing from the block stay.
        if (m_ChangedAt[key] <= known) m_Pairs[key] = value;
    }
}

}  // namespace playservices
