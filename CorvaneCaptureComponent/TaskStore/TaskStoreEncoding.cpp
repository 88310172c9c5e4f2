#include "CorvaneCaptureComponent/TaskStore/TaskStoreEncoding.h"

#include "platform/JsonWriter.h"

#include <stdexcept>

namespace corvane {

namespace {

// The top-level member of the stub that stands for the records. Deeper members
// are indented further and texts never hold a raw newline, so the match is the
// top-level member.
constexpr std::string_view kRecordsMarker = "\n  \"records\" : {}";
constexpr std::size_t kRecordIndent = 4; // a record's value sits two levels deep

// A record's pretty text as it appears at its depth in the state file.
std::string recordText(const TaskRecord& record)
{
    std::string flat;
    {
        JsonWriter w(flat, stateFileWriteOptions());
        record.writeJson(w);
    }
    std::string text;
    text.reserve(flat.size() + flat.size() / 8);
    for (char c : flat) {
        text.push_back(c);
        if (c == '\n')
            text.append(kRecordIndent, ' ');
    }
    return text;
}

} // namespace

RecordTexts prepareRecordTexts(const AssignmentState& next, const AssignmentState& committed,
                               const StateEncoding* committedEncoding, const std::vector<bool>* known)
{
    RecordTexts out;
    out.texts.reserve(next.records.size());
    out.reused.reserve(next.records.size());
    bool same = committedEncoding && next.records.size() == committed.records.size();
    auto old = committed.records.begin();
    std::size_t oldIndex = 0;
    std::size_t index = 0;
    for (const auto& [id, record] : next.records) {
        const bool knownEqual = known && (*known)[index++];
        // Both maps are ordered alike: walk them side by side.
        while (committedEncoding && old != committed.records.end() && old->first < id) {
            ++old;
            ++oldIndex;
        }
        const bool counterpart = committedEncoding && old != committed.records.end() && old->first == id;
        if (counterpart && (knownEqual || old->second == record)) {
            out.texts.push_back(committedEncoding->recordText(oldIndex));
            out.reused.push_back(true);
            continue;
        }
        out.owned.push_back(recordText(record));
        out.texts.push_back(out.owned.back());
        out.reused.push_back(false);
        if (!counterpart || committedEncoding->recordText(oldIndex) != out.owned.back())
            same = false;
    }
    out.sameAsCommitted = same;
    return out;
}

std::string encodeStub(AssignmentState& state)
{
    AssignmentState::Map<TaskRecord> records;
    std::swap(records, state.records);
    std::string stub;
    try {
        stub = encodeStateFile(state);
    } catch (...) {
        std::swap(records, state.records);
        throw;
    }
    std::swap(records, state.records);
    return stub;
}

StateEncoding assembleEncoding(const AssignmentState& state, std::string stub, const RecordTexts& texts,
                               std::string spare)
{
    const std::size_t at = stub.find(kRecordsMarker);
    if (at == std::string::npos)
        throw std::logic_error("state encoding without its records member");
    const std::size_t open = at + kRecordsMarker.size() - 2; // at "{}"

    std::size_t total = stub.size();
    for (std::string_view text : texts.texts)
        total += text.size() + 64;
    std::string bytes = std::move(spare);
    bytes.clear();
    bytes.reserve(total);
    bytes.append(stub, 0, open);

    StateEncoding encoding;
    encoding.records.reserve(texts.texts.size());
    if (texts.texts.empty()) {
        bytes.append("{}");
    } else {
        bytes.push_back('{');
        std::size_t i = 0;
        for (const auto& [id, record] : state.records) {
            if (i > 0)
                bytes.push_back(',');
            bytes.append("\n    ");
            appendJsonString(bytes, id, stateFileWriteOptions().escapeSlashes);
            bytes.append(" : ");
            encoding.records.emplace_back(bytes.size(), texts.texts[i].size());
            bytes.append(texts.texts[i]);
            ++i;
        }
        bytes.append("\n  }");
    }
    bytes.append(stub, open + 2, std::string::npos);
    // Made non-const so takeBytes may move the buffer out once it is unshared.
    encoding.bytes = std::make_shared<std::string>(std::move(bytes));
    encoding.stub = std::move(stub);
    return encoding;
}

StateEncoding encodeWithPlaces(AssignmentState& state)
{
    RecordTexts texts = prepareRecordTexts(state, state, nullptr);
    return assembleEncoding(state, encodeStub(state), texts);
}

std::string takeBytes(StateEncoding&& encoding)
{
    std::shared_ptr<const std::string> bytes = std::move(encoding.bytes);
    if (!bytes || bytes.use_count() != 1)
        return {};
    return std::move(*std::const_pointer_cast<std::string>(bytes));
}

} // namespace corvane
