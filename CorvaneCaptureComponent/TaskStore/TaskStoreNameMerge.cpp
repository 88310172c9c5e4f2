// The three-way merge of a catalog name the host sends for an entry that
// already exists here. The host's name wins only when it was based on the
// name and version this store still holds; a repeat of an accepted rename is
// recognised by its receipt. The versions come from the committed state, so
// two merges of one key in the same push see the same version.

#include "CorvaneCaptureComponent/TaskStore/CatalogMessages.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"

namespace corvane {

std::string TaskStoreCatalog::synchronizedName(const std::string& key, const std::string& current,
                                               const std::string& incoming,
                                               const std::optional<CatalogNameBase>& base,
                                               AssignmentState& next) const
{
    const AssignmentState& committed = m_store.m_state;
    if (!base) {
        if (incoming == current)
            return current;
        throw TaskStoreError::invalidRecord(catalog_text::kNameWithoutBase);
    }

    std::int64_t version = 1;
    if (committed.catalogNameVersions)
        if (auto it = committed.catalogNameVersions->find(key); it != committed.catalogNameVersions->end())
            version = it->second;
    if (base->version < 1 || base->version > version)
        throw TaskStoreError::invalidRecord(catalog_text::kNameVersionInvalid);

    if (incoming == base->name)
        return current;

    if (committed.catalogNameReceipts) {
        if (auto it = committed.catalogNameReceipts->find(key); it != committed.catalogNameReceipts->end()) {
            const CatalogNameReceipt& receipt = it->second;
            if (receipt.base == *base && receipt.name == incoming && receipt.version == version
                && current == incoming)
                return current;
        }
    }

    if (base->version == version && current == base->name) {
        // The commit that follows raises the version by one because the name
        // changed, so it then equals the receipt's version.
        if (!next.catalogNameReceipts)
            next.catalogNameReceipts.emplace();
        next.catalogNameReceipts->insert_or_assign(
            key, CatalogNameReceipt{*base, incoming, incrementCounter(base->version)});
        return incoming;
    }
    throw TaskStoreError::invalidRecord(catalog_text::kNameConcurrentChange);
}

} // namespace corvane
