#pragma once
// The catalog part of the store: the host's activity report kept in the
// mirror, a requester for a typed name, and the steps of a host catalog push
// on a working state, all expecting the store's lock held; none commits but
// the typed requester's. The pure steps on a catalog or state value are in
// catalog_steps below.
//
// A transaction hands it out (catalog()), so holding one means holding the
// lock; a LockedView gives only its const members. Owned by the store; the
// reference lives as long as the transaction that gave it. Failures are those
// of TaskStore.h.
//
// The group's parameter and result types are declared here too; TaskStore.h
// includes this header (never the other way round), so a caller of the part
// includes TaskStore.h as well.

#include "CorvaneCaptureComponent/Assignment/AssignmentState.h"
#include "CorvaneCaptureComponent/Assignment/HostCatalogInput.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace corvane {

class TaskStore;

class TaskStoreCatalog {
public:
    TaskStoreCatalog(const TaskStoreCatalog&) = delete;
    TaskStoreCatalog& operator=(const TaskStoreCatalog&) = delete;

    // ---- what the group's operations take and answer ----
    // The host's activity and usage maps as it sent them, with the mutation
    // session and revision they belong to (hostRevision 0 when it sent none).
    struct HostActivity {
        std::optional<std::string> mutationSession{};
        std::int64_t hostRevision = 0;
        std::map<std::string, std::int64_t> projectActivity{};
        std::map<std::string, std::map<std::string, std::int64_t>> catalogUsage{};
    };
    // The thirteen catalog edits, each with the values it reads as they were
    // sent: untrimmed, and absent when not sent (each edit checks its own).
    using SentText = std::optional<std::string>;
    struct AddProject {
        SentText name, aliases;
    };
    struct AddMaterial {
        SentText projectID, projectName, name, requesterID, aliases;
    };
    struct AddRequester {
        SentText name, source;
    };
    struct AddRelation {
        SentText requesterID, materialID;
    };
    struct UnlinkRelation {
        SentText requesterID, materialID;
    };
    struct RenameProject {
        SentText id, name;
    };
    struct RenameMaterial {
        SentText id, name;
    };
    struct UpdateRequester {
        SentText id, name, source;
    };
    struct ToggleProject {
        SentText id;
    };
    struct ToggleMaterial {
        SentText id;
    };
    struct CompleteMaterial {
        SentText id;
    };
    struct DeleteMaterial {
        SentText id;
    };
    struct DeleteRequester {
        SentText id;
    };
    // One catalog edit decoded from the kind and values a page or the host
    // sends, with the fingerprint its receipt keeps (of the kind and every
    // value sent).
    struct CatalogChange {
        std::variant<AddProject, AddMaterial, AddRequester, AddRelation, UnlinkRelation, RenameProject,
                     RenameMaterial, UpdateRequester, ToggleProject, ToggleMaterial, CompleteMaterial,
                     DeleteMaterial, DeleteRequester>
            edit;
        std::string fingerprint;

        // Throws invalidRecord ("未知测试数据操作") for a kind of none of the thirteen.
        static CatalogChange decode(std::string_view kind, const std::map<std::string, std::string>& values);
    };
    // One catalog edit; now is seconds since 1970. reuseExistingMaterial: a
    // deliverable creation may answer with an existing deliverable of that
    // name. Repeat-safe by operationID and checked against expectedRevision
    // when given.
    struct CatalogEdit {
        CatalogChange change;
        double now = 0;
        bool reuseExistingMaterial = false;
        std::optional<std::string> operationID{};
        std::optional<std::int64_t> expectedRevision{};
    };

    // ---- members, each expecting the lock held ----
    // Keeps the host's activity and usage maps in the mirror, guarded by its
    // mutation session and revision. Never fails.
    void setHostProjectActivity(const HostActivity& activity);
    // The requester a typed name stands for; a new one ("手工输入") when no
    // requester has that name.
    std::string requesterForTypedName(const std::string& name);
    // Three-way merge of a name the host sends for an existing entry; may add a
    // receipt to next. Reads versions and receipts of the committed state.
    std::string synchronizedName(const std::string& key, const std::string& current, const std::string& incoming,
                                 const std::optional<CatalogNameBase>& base, AssignmentState& next) const;
    // Binds one host material to a local deliverable in next; one deleted
    // here (deletedIDs) is never brought back.
    void reconcileHostMaterial(const HostCatalogInput::Material& material, AssignmentState& next,
                               const std::set<std::string>& deletedIDs) const;

private:
    friend class TaskStore;
    explicit TaskStoreCatalog(TaskStore& store) : m_store(store) {}

    // A host material's reconciliation stages.
    class HostMaterialReconciliation;

    // The committed state (defined in TaskStore.h).
    inline const AssignmentState& committed() const;

    TaskStore& m_store;
};

// Steps on a catalog or state value: pure, no lock, no part; any thread.
namespace catalog_steps {
// Keeps the record's previous requester-to-deliverable link as a historical
// relation of catalog (once). Never fails.
void retainMaterialRelation(const TaskRecord& record, AssignmentCatalog& catalog);
// An RFC 3339 date-time, with or without a fraction of a second.
bool validCreationTimestamp(std::string_view text);
// Removes deliverable id from state with its relations, mirrors and task
// references. Never fails.
void deleteMaterial(const std::string& id, AssignmentState& state);
// Removes requester id from state with its relations and suppressions,
// detaches its tasks and records the host's names of it; throws invalidRecord
// when there is no such requester.
void deleteRequester(const std::string& id, AssignmentState& state);
} // namespace catalog_steps

} // namespace corvane
