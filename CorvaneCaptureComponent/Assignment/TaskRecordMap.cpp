/*
 * Renders a record entry as its ready-made piece of the state file, and builds, compares and
 * writes the sorted vector of shared entries. fromEntries sets up the order by id that the binary
 * searches in the header depend on; operator== also relies on it when it compares slot by slot.
 * Rendered text is kept in the entry, so maps that share an entry share its text too.
 */
#include "CorvaneCaptureComponent/Assignment/TaskRecordMap.h"

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "platform/JsonWriter.h"

namespace corvane {

namespace {
constexpr std::size_t kRecordIndent = 4; // a record's value sits two levels deep in the state file
} // namespace

const std::string& TaskRecordEntry::stateFileText() const
{
    // An exception from writeJson leaves the flag unset, so the next call tries again.
    std::call_once(m_textOnce, [this] {
        const JsonWriteOptions options = stateFileWriteOptions();
        std::string flat;
        {
            JsonWriter w(flat, options);
            m_record.writeJson(w);
        }
        std::string text;
        text.reserve(flat.size() + flat.size() / 8 + m_id.size() + 16);
        text.append(",\n    ");
        appendJsonString(text, m_id, options.escapeSlashes);
        text.append(" : ");
        for (char c : flat) {
            text.push_back(c);
            if (c == '\n')
                text.append(kRecordIndent, ' ');
        }
        m_text = std::move(text);
    });
    return m_text;
}

TaskRecordMap TaskRecordMap::fromEntries(std::vector<std::shared_ptr<const TaskRecordEntry>> entries)
{
    const auto byId = [](const auto& a, const auto& b) { return a->id() < b->id(); };
    // Stable, so equal ids keep their input order and the loop below keeps the last: b1, a, b2
    // becomes a, b2.
    if (!std::is_sorted(entries.begin(), entries.end(), byId))
        std::stable_sort(entries.begin(), entries.end(), byId);
    TaskRecordMap map;
    map.m_slots.reserve(entries.size());
    for (auto& entry : entries) {
        if (!map.m_slots.empty() && map.m_slots.back()->id() == entry->id())
            map.m_slots.back() = std::move(entry); // the later of two equal keys
        else
            map.m_slots.push_back(std::move(entry));
    }
    return map;
}

bool TaskRecordMap::operator==(const TaskRecordMap& other) const
{
    if (m_slots.size() != other.m_slots.size())
        return false;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const auto& a = m_slots[i];
        const auto& b = other.m_slots[i];
        // Shared entries skip the field-by-field comparison.
        if (a != b && (a->id() != b->id() || !(a->record() == b->record())))
            return false;
    }
    return true;
}

void writeValue(JsonWriter& w, const TaskRecordMap& records)
{
    w.beginObject();
    for (const auto& [id, record] : records) {
        w.key(id);
        record.writeJson(w);
    }
    w.endObject();
}

} // namespace corvane
