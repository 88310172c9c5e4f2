#pragma once
// Answers kept under the key of everything they depend on, each marked with
// the last evaluation (generation) that used it, so an evaluation can drop
// whatever it did not use and the cache follows the store's size.
//
// A key that is an address must keep its object alive (a shared_ptr key):
// otherwise a freed address could be reused and hit a stale answer.
//
// Threads: none of its own; the owner serialises every call. Values keep
// their address until they are dropped or replaced, so a pointer or
// reference handed out stays valid while the value is kept. Failures: only
// allocation; a make() that throws keeps nothing.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace corvane::host_snapshot {

template <class Key, class Value, class Hash = std::hash<Key>>
class KeyedCache {
public:
    bool contains(const Key& key) const { return m_slots.contains(key); }

    // The value kept under key, marked used by generation; nullptr when none.
    Value* find(const Key& key, std::uint64_t generation)
    {
        auto found = m_slots.find(key);
        if (found == m_slots.end())
            return nullptr;
        found->second.use(generation);
        return &found->second.value;
    }

    // The value kept under key, made by make() when there is none; marked
    // used by generation either way.
    template <class Make>
    Value& keep(const Key& key, std::uint64_t generation, Make&& make)
    {
        auto found = m_slots.find(key);
        if (found == m_slots.end())
            found = m_slots.emplace(key, Slot{std::forward<Make>(make)(), 0}).first;
        found->second.use(generation);
        return found->second.value;
    }

    // Keeps value under key, replacing what was there; used by no evaluation yet.
    void put(const Key& key, Value value) { m_slots.insert_or_assign(key, Slot{std::move(value), 0}); }

    void forget(const Key& key) { m_slots.erase(key); }

    // Drops every value the given evaluation did not use.
    void keepOnlyUsedBy(std::uint64_t generation)
    {
        std::erase_if(m_slots, [generation](const auto& slot) { return slot.second.used != generation; });
    }

    std::size_t size() const { return m_slots.size(); }

private:
    struct Slot {
        Value value;
        std::uint64_t used = 0;

        // A value can be marked by an evaluation still to come; an earlier
        // one never takes that back.
        void use(std::uint64_t generation) { used = std::max(used, generation); }
    };
    std::unordered_map<Key, Slot, Hash> m_slots;
};

} // namespace corvane::host_snapshot
