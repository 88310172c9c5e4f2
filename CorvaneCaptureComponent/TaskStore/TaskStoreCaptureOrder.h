#pragma once
// Capture order, shared by the recognition decisions and demand revival:
// records by their assignment's captureSeq, greatest first (0 without an
// assignment), ties kept in the records' own (ascending id) order.

#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include <cstdint>

namespace corvane {

inline std::int64_t captureOrderSeq(const TaskRecord& record)
{
    return record.assignment ? record.assignment->captureSeq : 0;
}

// The first record in capture order among those keep accepts; null when none.
// The pointer is valid until records changes.
template <typename Records, typename Keep>
const TaskRecord* latestCapture(const Records& records, Keep&& keep)
{
    const TaskRecord* best = nullptr;
    for (const auto& [id, record] : records) {
        if (!keep(record))
            continue;
        if (!best || captureOrderSeq(record) > captureOrderSeq(*best))
            best = &record;
    }
    return best;
}

} // namespace corvane
