#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Type.h"
#include "playservices/Module.h"

namespace playservices {

/// One saved pair; the value is JSON text.
struct Entry {
    std::string m_Key;
    std::string m_Value;

    static void Describe(TypeBuilder<Entry>& type);
};

/// The record in the snapshot.
struct Block {
    std::vector<Entry> m_Entries;

    static void Describe(TypeBuilder<Block>& type);
    /// Throws a `ContentError` for anything that is not such a record.
    static Block FromText(std::string_view text);
    /// Compact JSON, all of it ASCII.
    std::string ToText() const;
};

/// The pairs as the game sees them. It knows when each key was last changed here, so that a snapshot which arrives late
/// cannot undo what has happened since.
class SnapshotCache {
public:
    /// Counts the changes; 0 is before the first.
    using Revision = std::uint64_t;

    Revision Now() const { return m_Now; }
    const std::string* Find(const std::string& key) const { return m_Pairs.Find(key); }
    Block ToBlock() const;

    /// Until this is called, whatever is set or deleted gives way to the snapshot.
    void StartCountingChanges() { m_IsCounting = true; }
    void Set(const std::string& key, std::string value);
    void Delete(const std::string& key);
    void DeleteAll();

    /// Takes over the block's entries, except those whose keys were set or deleted after `known`.
    void Merge(const Block& block, Revision known);

private:
    Revision CountChange() { return m_IsCounting ? ++m_Now : 0; }

    OrderedMap<std::string, std::string> m_Pairs;
    std::unordered_map<std::string, Revision> m_ChangedAt;
    Revision m_ClearedAt = 0;
    Revision m_Now = 0;
    bool m_IsCounting = false;
};

}  // namespace playservices
