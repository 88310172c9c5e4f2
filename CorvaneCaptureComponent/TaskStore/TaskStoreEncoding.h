#pragma once
// Lets a commit write the state file without serialising the whole state and
// without joining it into one buffer. The file is the pretty, sorted-key
// encoding of the whole state, whose bulk is the records; each record keeps its
// own text (TaskRecordEntry::stateFileText), made once, so a commit encodes only
// the records that changed and the small rest of the state (the "stub": the
// state without its records) and hands the kernel the pieces in order.
// The pieces joined are exactly encodeStateFile()'s bytes.
// Any thread; encodeStub lends the state's records out for the duration of the
// call and gives them back.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The state-file encoding of a state without its records, and where in it the
// records' (empty) object stands.
struct StateStub {
    std::string text;
    std::size_t recordsAt = 0; // offset of the "{}" standing for the records

    bool operator==(const StateStub& other) const { return text == other.text; }
};

StateStub encodeStub(AssignmentState& state);

// The whole file as pieces, in order: views into stub and into the records'
// texts (made here for records that have none yet), so both must outlive them.
std::vector<std::string_view> statePieces(const AssignmentState& state, const StateStub& stub);

std::string joinPieces(std::span<const std::string_view> pieces);

} // namespace corvane
