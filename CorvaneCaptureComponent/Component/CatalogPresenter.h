#pragma once
// The catalog as the pages and the host read it, built from what a
// transaction reads: the committed state, the rule scripts and the host's
// in-memory mirrors. The store keeps the records; this turns them into the
// dictionaries the material manager, the pickers and the host are sent.
//
// Threads: the thread that may run the rule scripts (the main thread), with
// the transaction open for the whole call. The presentations never fail: a
// list the rule scripts cannot derive is presented empty.

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <QJsonObject>

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace corvane {

// What the catalog is presented from; every reference must stay valid for
// the call.
struct CatalogPresentationSource {
    const AssignmentState& state;
    const RulesSource& rules;
    // Captures the host keeps out of the relations the rule scripts derive.
    const std::set<std::string>& excludedHostCaptureIDs;
    const std::map<std::string, std::int64_t>& hostProjectActivity;
    const std::map<std::string, std::map<std::string, std::int64_t>>& hostCatalogUsage;
};

// {"catalog", "revision", "projectDisplayActivity", "catalogUsage",
// "hostCatalogUsage"}.
QJsonObject nativeCatalogPresentation(const CatalogPresentationSource& source);
QJsonObject nativeCatalogPresentation(const TaskStore::LockedView& transaction);

// {"catalog": the presentation's catalog, "candidates": the deliverables the
// rule scripts propose for the capture (none for an unknown one)}.
QJsonObject selectorPayload(const TaskStore::LockedView& transaction, const std::string& captureID);

// The host's activity context as the windows receive it, read into what the
// store keeps for the presentation: "mutationSession" when a text,
// "hostRevision" when a whole number (else 0), and the maps
// "hostProjectActivity" and "hostCatalogUsage" (kind -> map). A map keeps its
// positive whole values up to 2^53 - 1; a map with any value that is no
// number is taken as empty, and so is the whole usage when one of its kinds
// is. Any thread; never fails.
TaskStore::HostActivity hostActivityOf(const QJsonObject& context);

} // namespace corvane
