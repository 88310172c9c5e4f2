// Search over the recognised texts the store holds in memory (never the
// recognition files). Only the copy of ids and texts happens under the lock;
// normalising and matching run after it, so a long search does not hold up
// other store operations.

#include "CorvaneCaptureComponent/TaskStore/OCRTextSearch.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreOrdering.h"

#include <vector>

namespace corvane {

namespace {

// Opening and every commit set both; an answer without them could not be tied
// to a state of the store, so it is refused rather than made up.
constexpr const char* kMissingIdentity = "任务存储缺少标识或修订号";

} // namespace

TaskStore::OCRSearchResult TaskStore::searchOCR(std::string_view searchText) const
{
    if (isOCRSearchTextTooLong(searchText))
        throw TaskStoreError::invalidRecord(std::string(kOCRSearchTooLongText));

    OCRSearchResult result;
    std::vector<OCRSearchEntry> entries;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (!m_state.storeID || !m_state.snapshotRevision)
            throw TaskStoreError::invalidRecord(kMissingIdentity);
        result.storeID = *m_state.storeID;
        result.revision = *m_state.snapshotRevision;
        for (const TaskRecord* record : store_order::taskOrder(m_state)) {
            if (record->originalAttachment())
                entries.push_back({record->id, record->rawText});
        }
    }
    result.captureIDs = matchOCRTexts(searchText, entries);
    return result;
}

} // namespace corvane
