#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>

namespace core {

// Values made once for each key and kept; past `capacity` keys, all are forgotten and made
// again as they are asked for. make() may itself ask the memo for other keys.
template <typename Key, typename Value, typename Hash>
class BoundedMemo
{
public:
    explicit BoundedMemo(std::size_t capacity)
        : m_capacity(capacity)
    {
    }

    template <typename Make>
    Value get(Key key, Make &&make)
    {
        if (const auto it = m_values.find(key); it != m_values.end())
            return it->second;
        Value value = std::forward<Make>(make)();
        if (m_values.size() >= m_capacity)
            m_values.clear();
        m_values.emplace(std::move(key), value);
        return value;
    }

private:
    std::size_t m_capacity;
    std::unordered_map<Key, Value, Hash> m_values;
};

} // namespace core
