#pragma once
// Lets a commit serialise the state once, and mostly not at all: the state
// file is the pretty, sorted-key encoding of the whole state, whose bulk is the
// records. The encoding of the committed state is kept with the place of each
// record's text in it, so a commit encodes only the records that changed and
// the small rest of the state (the "stub": the state without its records),
// and compares with the committed encoding piece by piece. The bytes are
// exactly encodeStateFile()'s.
// Any thread; the functions lend the state's records to the stub for the
// duration of a call and give them back.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// A state's file bytes with, for each record (in the records map's order), the
// offset and length of its value text in them, and the stub's own encoding.
struct StateEncoding {
    std::shared_ptr<const std::string> bytes;
    std::vector<std::pair<std::size_t, std::size_t>> records;
    std::string stub;

    std::string_view recordText(std::size_t index) const
    {
        return std::string_view(*bytes).substr(records[index].first, records[index].second);
    }
};

// The value texts of a state's records, reused from a committed encoding where
// the record is unchanged, encoded anew otherwise.
struct RecordTexts {
    std::vector<std::string_view> texts; // in the records map's order
    std::deque<std::string> owned;       // the texts encoded anew
    std::vector<bool> reused;            // the record equals its committed counterpart
    bool sameAsCommitted = false;        // same ids, every text equal
};

// committed and committedEncoding describe the same state; committedEncoding may
// be null. known, when given, says per record of next (in order) that it is
// already known to equal its committed counterpart, sparing the comparison.
RecordTexts prepareRecordTexts(const AssignmentState& next, const AssignmentState& committed,
                               const StateEncoding* committedEncoding, const std::vector<bool>* known = nullptr);

// The state-file encoding of state without its records.
std::string encodeStub(AssignmentState& state);

// The whole file: stub with the records' texts in place. spare lends its
// capacity to the new bytes (a large buffer is not mapped and faulted in anew).
StateEncoding assembleEncoding(const AssignmentState& state, std::string stub, const RecordTexts& texts,
                               std::string spare = {});

// encodeStateFile(state) with its record places.
StateEncoding encodeWithPlaces(AssignmentState& state);

// The bytes of an encoding nobody else holds any more, for reuse as spare.
std::string takeBytes(StateEncoding&& encoding);

} // namespace corvane
