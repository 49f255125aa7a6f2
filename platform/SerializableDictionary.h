#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Serialization.h"

namespace Vop {

// Marks the family of stored dictionaries.
class ISerializableDictionary {
public:
    virtual ~ISerializableDictionary() = default;
};

// A dictionary that layouts store as two parallel arrays ("keys" and
// "values") and a list of indices to drop ("deletes"); in memory an
// ordinary hash table. The arrays exist only around a store or a load:
// OnBeforeSerialize fills them from the table, OnAfterDeserialize rebuilds
// the table from them (a repeated key keeps its later value, a missing
// value is the empty one) and then forgets them.
template <class TKey, class TValue>
class SerializableDictionary : public ISerializableDictionary {
public:
    using Table = std::unordered_map<TKey, TValue>;
    // One entry, as enumeration yields it and the pair operations take it.
    using KeyValuePair = typename Table::value_type;

    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValue>> m_values;
    std::optional<std::vector<int>> m_deletes;

    TValue& operator[](const TKey& key) { return m_table[key]; }
    // The keys and the values, each in enumeration order (entry i of one
    // belongs to entry i of the other).
    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        keys.reserve(m_table.size());
        for (const auto& entry : m_table) keys.push_back(entry.first);
        return keys;
    }
    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        values.reserve(m_table.size());
        for (const auto& entry : m_table) values.push_back(entry.second);
        return values;
    }
    bool ContainsKey(const TKey& key) const { return m_table.count(key) != 0; }
    // Adds the entry when the key is new; an existing key keeps its value.
    void Add(const TKey& key, const TValue& value) { m_table.emplace(key, value); }
    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }
    bool Remove(const TKey& key) { return m_table.erase(key) != 0; }
    // Removes the entry only when the key holds exactly that value.
    bool Remove(const KeyValuePair& pair)
    {
        auto it = m_table.find(pair.first);
        if (it == m_table.end() || !(it->second == pair.second)) return false;
        m_table.erase(it);
        return true;
    }
    bool TryGetValue(const TKey& key, TValue& value) const
    {
        auto it = m_table.find(key);
        if (it == m_table.end()) return false;
        value = it->second;
        return true;
    }
    // The key is present with exactly that value.
    bool Contains(const KeyValuePair& pair) const
    {
        auto it = m_table.find(pair.first);
        return it != m_table.end() && it->second == pair.second;
    }
    // Copies every entry, in enumeration order, into `array` from
    // `arrayIndex` on; raises std::out_of_range when the index is negative or
    // the entries do not fit behind it (nothing is copied then).
    void CopyTo(std::span<std::pair<TKey, TValue>> array, int arrayIndex) const
    {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
            array.size() - static_cast<std::size_t>(arrayIndex) < m_table.size())
            throw std::out_of_range("SerializableDictionary::CopyTo: the entries do not fit in the array");
        std::size_t i = static_cast<std::size_t>(arrayIndex);
        for (const auto& entry : m_table) array[i++] = {entry.first, entry.second};
    }
    int Count() const { return static_cast<int>(m_table.size()); }
    bool IsReadOnly() const { return false; }
    void Clear() { m_table.clear(); }
    const Table& Items() const { return m_table; }
    // Enumeration over the entries (range-for); the order is the table's own.
    typename Table::iterator begin() { return m_table.begin(); }
    typename Table::iterator end() { return m_table.end(); }
    typename Table::const_iterator begin() const { return m_table.begin(); }
    typename Table::const_iterator end() const { return m_table.end(); }

    void OnBeforeSerialize()
    {
        if (m_table.empty()) {
            m_keys.reset();
            m_values.reset();
            return;
        }
        m_keys.emplace();
        m_values.emplace();
        m_deletes.emplace();
        for (const auto& [k, v] : m_table) {
            m_keys->push_back(k);
            m_values->push_back(v);
        }
    }

    void OnAfterDeserialize()
    {
        if (m_keys && m_values) {
            m_table.clear();
            m_table.reserve(m_keys->size());
            for (std::size_t i = 0; i < m_keys->size(); ++i)
                m_table[(*m_keys)[i]] = i < m_values->size() ? (*m_values)[i] : TValue{};
            if (m_deletes)
                for (int d : *m_deletes)
                    if (d >= 0 && static_cast<std::size_t>(d) < m_keys->size()) m_table.erase((*m_keys)[static_cast<std::size_t>(d)]);
        }
        m_keys.reset();
        m_values.reset();
        m_deletes.reset();
    }

    void Serialize(platform::Archive& ar)
    {
        ar.Field("keys", m_keys);
        ar.Field("values", m_values);
        ar.Field("deletes", m_deletes);
    }

private:
    Table m_table;
};

// Shown read-only by the layout editor; the same at run time.
template <class TKey, class TValue>
class ReadOnlyInspectorSerializableDictionary : public SerializableDictionary<TKey, TValue> {};

}  // namespace Vop
