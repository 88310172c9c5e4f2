#pragma once
// The task records of a state, by id: a flat vector sorted by id (byte order)
// of shared, immutable entries. Copying a map copies pointers, so every
// `next = state; change; commit(next)` costs a few microseconds however many
// records there are, and a record that nobody replaced is the very same entry
// in both states: "unchanged" is a pointer comparison.
//
// The interface is the part of std::map the store uses, read-only apart from
// insert_or_assign and erase: iteration yields (id, record) pairs of const
// references, find/at/count/contains look up by id. A record is changed by
// copying it out, changing the copy and putting it back.
//
// Each entry carries, once asked for, its text as it stands in the state file
// (see stateFileText); entries are immutable, so the text never goes stale.
//
// Threads: a map is a plain value (no internal lock); entries are shared
// between copies and safe to read from any thread, the lazy text included.

#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// One record with its id, never changed once made.
class TaskRecordEntry {
public:
    TaskRecordEntry(std::string id, TaskRecord record) : m_id(std::move(id)), m_record(std::move(record)) {}

    const std::string& id() const { return m_id; }
    const TaskRecord& record() const { return m_record; }

    // The member as the state file holds it: ",\n    \"<id>\" : <record>" with
    // the record pretty-printed, keys sorted and indented two levels deep.
    // Made on first use and kept; throws RecordEncodeError (and stays unmade)
    // for a record that cannot be written.
    const std::string& stateFileText() const;

private:
    std::string m_id;
    TaskRecord m_record;
    mutable std::once_flag m_textOnce;
    mutable std::string m_text;
};

class TaskRecordMap {
    using Slots = std::vector<std::shared_ptr<const TaskRecordEntry>>;

public:
    using key_type = std::string;
    using mapped_type = TaskRecord;
    using value_type = std::pair<const std::string&, const TaskRecord&>;
    using size_type = std::size_t;

    class const_iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::input_iterator_tag; // yields values, not references
        using value_type = TaskRecordMap::value_type;
        using reference = value_type;
        using difference_type = std::ptrdiff_t;

        // What operator-> hands back: the pair itself, kept alive for the expression.
        struct Arrow {
            value_type pair;
            const value_type* operator->() const { return &pair; }
        };

        const_iterator() = default;
        value_type operator*() const { return {(*m_it)->id(), (*m_it)->record()}; }
        Arrow operator->() const { return Arrow{**this}; }
        // The shared entry, for code that compares or reuses entries.
        const std::shared_ptr<const TaskRecordEntry>& entry() const { return *m_it; }

        const_iterator& operator++() { ++m_it; return *this; }
        const_iterator operator++(int) { auto old = *this; ++m_it; return old; }
        const_iterator& operator--() { --m_it; return *this; }
        const_iterator operator--(int) { auto old = *this; --m_it; return old; }
        const_iterator& operator+=(difference_type n) { m_it += n; return *this; }
        const_iterator& operator-=(difference_type n) { m_it -= n; return *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.m_it - b.m_it; }
        value_type operator[](difference_type n) const { return *(*this + n); }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_it == b.m_it; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.m_it <=> b.m_it; }

    private:
        friend class TaskRecordMap;
        explicit const_iterator(Slots::const_iterator it) : m_it(it) {}
        Slots::const_iterator m_it;
    };
    using iterator = const_iterator;

    TaskRecordMap() = default;

    const_iterator begin() const { return const_iterator(m_slots.begin()); }
    const_iterator end() const { return const_iterator(m_slots.end()); }
    size_type size() const { return m_slots.size(); }
    bool empty() const { return m_slots.empty(); }

    const_iterator find(std::string_view id) const
    {
        auto it = lowerBound(id);
        return it != m_slots.end() && (*it)->id() == id ? const_iterator(it) : end();
    }
    const TaskRecord& at(std::string_view id) const
    {
        auto it = find(id);
        if (it == end())
            throw std::out_of_range("no task record with id " + std::string(id));
        return it.entry()->record();
    }
    size_type count(std::string_view id) const { return find(id) == end() ? 0 : 1; }
    bool contains(std::string_view id) const { return find(id) != end(); }

    // Puts record under id, replacing what was there; the entry is new either
    // way. Taken by reference like std::map's, so insert_or_assign(r.id,
    // std::move(r)) reads the id before the record is moved.
    void insert_or_assign(const std::string& id, const TaskRecord& record)
    {
        put(std::make_shared<const TaskRecordEntry>(id, record));
    }
    void insert_or_assign(const std::string& id, TaskRecord&& record)
    {
        std::string key = id;
        put(std::make_shared<const TaskRecordEntry>(std::move(key), std::move(record)));
    }
    // Puts an existing entry (shared with another map) under its id.
    void put(std::shared_ptr<const TaskRecordEntry> entry)
    {
        auto it = lowerBound(entry->id());
        auto at = m_slots.begin() + (it - m_slots.cbegin());
        if (it != m_slots.end() && (*it)->id() == entry->id())
            *at = std::move(entry);
        else
            m_slots.insert(at, std::move(entry));
    }
    size_type erase(std::string_view id)
    {
        auto it = lowerBound(id);
        if (it == m_slots.end() || (*it)->id() != id)
            return 0;
        m_slots.erase(it);
        return 1;
    }
    void clear() { m_slots.clear(); }

    // Builds a map from entries in any order; of two with one id the later wins.
    static TaskRecordMap fromEntries(std::vector<std::shared_ptr<const TaskRecordEntry>> entries);

    // Same ids, and records equal (the same entry, or equal field by field).
    bool operator==(const TaskRecordMap& other) const;

private:
    Slots::const_iterator lowerBound(std::string_view id) const
    {
        return std::lower_bound(m_slots.begin(), m_slots.end(), id,
                                [](const auto& entry, std::string_view key) { return entry->id() < key; });
    }

    Slots m_slots;
};

} // namespace corvane

namespace corvane {

// JSON form: an object from id to record, like any text-keyed map.
void writeValue(JsonWriter& w, const TaskRecordMap& records);

namespace json {
template <>
struct ValueReader<TaskRecordMap> {
    static TaskRecordMap read(const QJsonValue& v, const std::string& path)
    {
        if (!v.isObject())
            failType(path, "an object");
        const QJsonObject object = v.toObject();
        std::vector<std::shared_ptr<const TaskRecordEntry>> entries;
        entries.reserve(static_cast<std::size_t>(object.size()));
        for (auto it = object.begin(); it != object.end(); ++it) {
            std::string id = utf8String(it.key());
            TaskRecord record = readValue<TaskRecord>(it.value(), childPath(path, id));
            entries.push_back(std::make_shared<const TaskRecordEntry>(std::move(id), std::move(record)));
        }
        return TaskRecordMap::fromEntries(std::move(entries));
    }
};
template <>
struct StreamReader<TaskRecordMap> {
    static TaskRecordMap read(JsonCursor& v)
    {
        std::vector<std::shared_ptr<const TaskRecordEntry>> entries;
        json_stream::readObject(v, [&](std::string_view id, JsonCursor& member) {
            TaskRecord record = streamValue<TaskRecord>(member);
            entries.push_back(std::make_shared<const TaskRecordEntry>(std::string(id), std::move(record)));
        });
        return TaskRecordMap::fromEntries(std::move(entries));
    }
};
} // namespace json

} // namespace corvane
