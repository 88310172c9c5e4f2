#pragma once
// The task payloads the pages and the host read, built from what a store
// transaction reads: the task with its assignment, rounds and versions, the
// deliverable picker's catalog and candidates, the presented versions, and the
// answers of a guarded version rename. Shared by the result panel, the editor
// and the component's host operations. The store keeps the values; the JSON
// form is made here only.
//
// Threads: any thread that may hold the store's lock; the transaction passed in
// is held for the whole call. Failures: none beyond what the store's reads
// throw (rule-script failures are already absorbed there).

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>
#include <string>
#include <vector>

namespace corvane::task_payload {

// The task as the pages show it: its stored JSON form (split fields removed)
// with its assignment, rounds, versions ("batches"), screenshots and group
// gap. None for a missing task, one without assignment, or a state never
// committed.
std::optional<QJsonObject> assignmentPayload(const TaskStore::LockedView& reading, const std::string& id);

// One listed attachment: its stored JSON form with its owner, name, event time
// and (once laid out) final mark. None when the stored entry has no JSON form.
std::optional<QJsonObject> presentedAttachment(const PresentedAttachment& attachment);
// One version as the pages list it, "canDelete" included.
QJsonObject presentedVersion(const PresentedVersion& version);
QJsonArray presentedVersions(const std::vector<PresentedVersion>& versions);

// {"versionID", "name", "expectedName", "expectedRevision"}: the baseline of a guarded rename.
QJsonObject versionNameIntent(const TaskStore::VersionNameIntent& intent);
// {"versionID", "changed", "currentNameMatches"} of a guarded rename.
QJsonObject versionRename(const TaskStore::VersionRename& rename);

} // namespace corvane::task_payload
