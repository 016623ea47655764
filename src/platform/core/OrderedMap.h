#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

/// A table that is walked in the order of insertion, so that runs repeat. Lookups take constant time; removal is
/// linear. Adding or removing invalidates iterators and pointers: walk a copy where handlers may do either.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto position = m_Positions.find(key);
        return position == m_Positions.end() ? nullptr : &m_Entries[position->second].second;
    }
    bool Contains(const Key& key) const { return m_Positions.contains(key); }

    /// The value under `key`, added last if it is new.
    Value& operator[](const Key& key) {
        const auto [position, isNew] = m_Positions.try_emplace(key, m_Entries.size());
        if (isNew) m_Entries.emplace_back(key, Value());
        return m_Entries[position->second].second;
    }

    /// Tells whether the key was there.
    bool Remove(const Key& key) {
        const auto position = m_Positions.find(key);
        if (position == m_Positions.end()) return false;
        const std::size_t index = position->second;
        m_Positions.erase(position);
        m_Entries.erase(m_Entries.begin() + index);
        for (std::size_t i = index; i < m_Entries.size(); ++i) m_Positions[m_Entries[i].first] = i;
        return true;
    }

    void Clear() {
        m_Positions.clear();
        m_Entries.clear();
    }

    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<Key, std::size_t, Hash> m_Positions;
};

}  // namespace platform
