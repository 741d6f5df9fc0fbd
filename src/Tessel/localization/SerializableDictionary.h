#pragma once

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tessel
{

/// A hash map that keeps the order of its entries, and that an asset stores as two parallel arrays.
template <class TKey, class TValue>
class SerializableDictionary
{
public:
    using Entry = std::pair<TKey, TValue>;

    /// These exist only while the asset is being written or read.
    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValue>> m_values;

    const std::vector<Entry>& Entries() const { return _entries; }

    const TValue* Find(const TKey& key) const
    {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }

    /// A key that is already there keeps its place.
    void Set(const TKey& key, TValue value)
    {
        const auto [position, isNew] = _positions.try_emplace(key, _entries.size());
        if (isNew)
            _entries.emplace_back(key, std::move(value));
        else
            _entries[position->second].second = std::move(value);
    }

    void Clear()
    {
        _entries.clear();
        _positions.clear();
    }

    void CopyFrom(std::vector<Entry> entries)
    {
        Clear();
        for (auto& [key, value] : entries)
            Set(key, std::move(value));
    }

    void OnBeforeSerialize()
    {
        m_keys.emplace();
        m_values.emplace();
        for (const auto& [key, value] : _entries)
        {
            m_keys->push_back(key);
            m_values->push_back(value);
        }
    }

    /// Arrays that do not match change nothing.
    void OnAfterDeserialize()
    {
        if (!m_keys || !m_values || m_keys->size() != m_values->size())
            return;
        Clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i)
            Set((*m_keys)[i], (*m_values)[i]);
        m_keys.reset();
        m_values.reset();
    }

private:
    std::vector<Entry> _entries;
    std::unordered_map<TKey, std::size_t> _positions;

    BOOST_DESCRIBE_CLASS(SerializableDictionary, (), (m_keys, m_values), (), ())
};

using StringStringDictionary = SerializableDictionary<std::string, std::string>;

} // namespace Tessel
