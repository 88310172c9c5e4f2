#include "CorvaneCaptureComponent/TaskStore/TaskStoreEncoding.h"

#include <stdexcept>
#include <utility>

namespace corvane {

namespace {

// The top-level member of the stub that stands for the records. Deeper members
// are indented further and texts never hold a raw newline, so the match is the
// top-level member.
constexpr std::string_view kRecordsMarker = "\n  \"records\" : {}";

} // namespace

StateStub encodeStub(AssignmentState& state)
{
    TaskRecordMap records;
    std::swap(records, state.records);
    StateStub stub;
    try {
        stub.text = encodeStateFile(state);
    } catch (...) {
        std::swap(records, state.records);
        throw;
    }
    std::swap(records, state.records);
    const std::size_t at = stub.text.find(kRecordsMarker);
    if (at == std::string::npos)
        throw std::logic_error("state encoding without its records member");
    stub.recordsAt = at + kRecordsMarker.size() - 2;
    return stub;
}

std::vector<std::string_view> statePieces(const AssignmentState& state, const StateStub& stub)
{
    const std::string_view text = stub.text;
    std::vector<std::string_view> pieces;
    if (state.records.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    pieces.reserve(state.records.size() + 4);
    pieces.push_back(text.substr(0, stub.recordsAt));
    pieces.push_back("{");
    bool first = true;
    for (auto it = state.records.begin(); it != state.records.end(); ++it) {
        std::string_view member = it.entry()->stateFileText();
        if (first)
            member.remove_prefix(1); // no comma before the first member
        first = false;
        pieces.push_back(member);
    }
    pieces.push_back("\n  }");
    pieces.push_back(text.substr(stub.recordsAt + 2));
    return pieces;
}

std::string joinPieces(std::span<const std::string_view> pieces)
{
    std::size_t total = 0;
    for (std::string_view piece : pieces)
        total += piece.size();
    std::string bytes;
    bytes.reserve(total);
    for (std::string_view piece : pieces)
        bytes.append(piece);
    return bytes;
}

} // namespace corvane
