// Catalog edits: one operation for the thirteen kinds. Each run checks its
// inputs against the current state, builds the whole next state, keeps a
// receipt under its operation identifier and commits once; the same
// identifier with the same content answers from the receipt without running
// again. Name comparisons go through the rule scripts' normalisation.

#include "CorvaneCaptureComponent/Assignment/AssignmentRules.h"
#include "CorvaneCaptureComponent/TaskStore/CatalogMessages.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStoreCatalog.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Uuid.h"

#include <algorithm>
#include <map>
#include <variant>

namespace corvane {

namespace {

using Values = std::map<std::string, std::string>;
using SentText = TaskStoreCatalog::SentText;

constexpr std::size_t kMaxCharacters = 200;

// Throws, so code after a failed check may rely on what was checked, such as a pointer just tested
// for null. The edits work on configure's copy of the state, so a refusal at any point leaves the
// committed state as it was.
[[noreturn]] void refuse(std::string text)
{
    throw TaskStoreError::invalidRecord(std::move(text));
}

// The trimmed value of a key that must be present, at most 200 characters as
// the user counts them.
std::string required(const SentText& raw, const char* key)
{
    // An absent value becomes an empty string, so a key that was not sent and one holding only
    // blanks meet the same refusal.
    std::string value = trimWhitespaceAndNewlines(raw ? *raw : std::string());
    if (value.empty())
        refuse(catalog_text::kRequiredPrefix + std::string(key));
    // Measured after trimming: 200 characters pass, 201 are refused.
    if (characterCount(value) > kMaxCharacters)
        refuse(catalog_text::kTooLong);
    return value;
}

// "甲，乙, 丙 ,," -> 甲, 乙, 丙: split at full-width then ASCII commas, trimmed,
// empty parts dropped, order and duplicates kept.
std::vector<std::string> aliasesOf(const SentText& raw)
{
    std::vector<std::string> out;
    if (!raw)
        return out;
    static const std::string kWideComma = "\xEF\xBC\x8C"; // U+FF0C
    // First pass: cut at full-width commas only. "甲，乙, 丙" gives the pieces "甲" and "乙, 丙"; the
    // second pass cuts the latter at its ASCII comma. Text without a full-width comma is one
    // piece.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = raw->find(kWideComma, start);
        pieces.push_back(raw->substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            break;
        // The separator is three bytes long in UTF-8; stepping on by one would leave two stray
        // bytes at the head of the next piece.
        start = at + kWideComma.size();
    }
    for (const std::string& piece : pieces) {
        std::size_t from = 0;
        while (true) {
            const std::size_t at = piece.find(',', from);
            std::string part = trimWhitespaceAndNewlines(
                std::string_view(piece).substr(from, at == std::string::npos ? std::string::npos : at - from));
            // Tested after trimming, so ",," and ", ," both add nothing.
            if (!part.empty())
                out.push_back(std::move(part));
            if (at == std::string::npos)
                break;
            from = at + 1;
        }
    }
    return out;
}

// Compares the id exactly as sent, without trimming. An absent id finds nothing, so callers refuse
// it like an unknown one. The pointer goes into the list and is valid only until the list grows or
// shrinks.
template <typename T>
T* findByID(std::vector<T>& list, const SentText& id)
{
    if (!id)
        return nullptr;
    auto it = std::find_if(list.begin(), list.end(), [&](const T& item) { return item.id == *id; });
    return it == list.end() ? nullptr : &*it;
}

// Both names go through the rule script on each call, so a loop over the catalog normalises the
// typed name again for every entry.
bool normalizedEqual(const RulesSource& rules, const std::string& a, const std::string& b)
{
    return AssignmentRules::normalized(rules, a) == AssignmentRules::normalized(rules, b);
}

// Hands the rules pointers to the records rather than copies, so state must stay unchanged until
// the call returns. addMaterial passes the working state, so a project added earlier in the same
// run is already in the catalog used here.
std::vector<VeskRelation> derivedRelations(const RulesSource& rules, const AssignmentState& state)
{
    std::vector<const TaskRecord*> records;
    records.reserve(state.records.size());
    for (const auto& [id, record] : state.records)
        records.push_back(&record);
    return AssignmentRules::relations(rules, records, state.catalog);
}

// The kinds as pages and the host name them, each with its edit's values.
struct Sent {
    // Keeps a key sent with an empty value apart from one not sent: the first gives an empty
    // string, the second nullopt. The map is only borrowed, but the decoded edit owns copies of
    // its texts and may outlive it.
    const Values& values;
    SentText operator()(const char* key) const
    {
        const auto it = values.find(key);
        return it == values.end() ? std::nullopt : SentText(it->second);
    }
};
using DecodedEdit = decltype(TaskStoreCatalog::CatalogChange::edit);
using Decoder = DecodedEdit (*)(const Sent& sent);
using C = TaskStoreCatalog;
// The transparent std::less<> lets decode look up a string_view without building a std::string. A
// new kind needs an entry here, an alternative in CatalogChange's variant and an overload in
// ApplyEdit.
const std::map<std::string, Decoder, std::less<>> kDecoders = {
    {"project", [](const Sent& s) -> DecodedEdit { return C::AddProject{s("name"), s("aliases")}; }},
    {"material",
     [](const Sent& s) -> DecodedEdit {
         return C::AddMaterial{s("projectID"), s("projectName"), s("name"), s("requesterID"), s("aliases")};
     }},
    {"requester", [](const Sent& s) -> DecodedEdit { return C::AddRequester{s("name"), s("source")}; }},
    {"relation", [](const Sent& s) -> DecodedEdit { return C::AddRelation{s("requesterID"), s("materialID")}; }},
    {"unlinkRelation",
     [](const Sent& s) -> DecodedEdit { return C::UnlinkRelation{s("requesterID"), s("materialID")}; }},
    {"renameProject", [](const Sent& s) -> DecodedEdit { return C::RenameProject{s("id"), s("name")}; }},
    {"renameMaterial", [](const Sent& s) -> DecodedEdit { return C::RenameMaterial{s("id"), s("name")}; }},
    {"updateRequester",
     [](const Sent& s) -> DecodedEdit { return C::UpdateRequester{s("id"), s("name"), s("source")}; }},
    {"toggleProject", [](const Sent& s) -> DecodedEdit { return C::ToggleProject{s("id")}; }},
    {"toggleMaterial", [](const Sent& s) -> DecodedEdit { return C::ToggleMaterial{s("id")}; }},
    {"completeMaterial", [](const Sent& s) -> DecodedEdit { return C::CompleteMaterial{s("id")}; }},
    {"deleteMaterial", [](const Sent& s) -> DecodedEdit { return C::DeleteMaterial{s("id")}; }},
    {"deleteRequester", [](const Sent& s) -> DecodedEdit { return C::DeleteRequester{s("id")}; }},
};

// The fields every edit of one run shares.
struct Edit {
    const RulesSource& rules;
    // The pending copy that configure commits once the edit succeeds. Edits change this and never
    // the committed state.
    AssignmentState& next;
    // The run's time in milliseconds, used to date relations and cuts; createdAt is the same
    // moment as text.
    std::int64_t ms;
    std::string createdAt;
    const std::optional<std::string>& operationID;
    bool reuseExisting;
};

// Only builds the value; the caller checks the name for duplicates first and appends the result to
// the catalog.
VeskProject newProject(std::string name, std::vector<std::string> aliases, const Edit& e)
{
    VeskProject p;
    p.id = newUuid();
    p.name = std::move(name);
    p.aliases = std::move(aliases);
    p.available = true;
    p.createdAt = e.createdAt;
    return p;
}

std::string addProject(Edit& e, const C::AddProject& edit)
{
    std::vector<std::string> aliases = aliasesOf(edit.aliases);
    std::string name = required(edit.name, "name");
    // Disabled projects are compared too, so the name of a project switched off cannot be taken by
    // a second one.
    for (const VeskProject& p : e.next.catalog.projects)
        if (normalizedEqual(e.rules, p.name, name))
            refuse(catalog_text::kDuplicateProject);
    e.next.catalog.projects.push_back(newProject(std::move(name), std::move(aliases), e));
    return e.next.catalog.projects.back().id;
}

// Answers the id of the project a new deliverable goes into. A sent id wins over a sent name and
// is returned unchecked, because addMaterial looks it up afterwards. A name picks the project that
// matches after normalisation, or else adds a new one.
std::string projectForMaterial(Edit& e, const C::AddMaterial& edit)
{
    if (edit.projectID && !edit.projectID->empty())
        return *edit.projectID;
    std::string name = required(edit.projectName, "projectName");
    for (const VeskProject& p : e.next.catalog.projects) {
        if (!normalizedEqual(e.rules, p.name, name))
            continue;
        // Refusing here, instead of passing over the match, keeps a second project of the same
        // name from being created beside the disabled one.
        if (!p.available)
            refuse(catalog_text::kProjectDisabled);
        return p.id;
    }
    e.next.catalog.projects.push_back(newProject(std::move(name), {}, e));
    return e.next.catalog.projects.back().id;
}

std::string addMaterial(Edit& e, const C::AddMaterial& edit)
{
    std::vector<std::string> aliases = aliasesOf(edit.aliases);
    const std::string projectID = projectForMaterial(e, edit);
    // Covers an id sent by the caller, which may be unknown or name a disabled project. A project
    // found or made by name has passed this already.
    const VeskProject* project = e.next.catalog.project(projectID);
    if (!project || !project->available)
        refuse(catalog_text::kChooseProject);
    std::string name = required(edit.name, "name");
    std::optional<std::string> requesterID;
    if (edit.requesterID && !edit.requesterID->empty()) {
        if (!e.next.catalog.requester(*edit.requesterID))
            refuse(catalog_text::kChooseRequester);
        requesterID = *edit.requesterID;
    }
    // The rules choose between three outcomes: answer with an existing deliverable, create a new
    // one, or refuse with a reason. Reuse is open to them only as far as the caller's
    // reuseExisting flag allows.
    const CreationDecision decision = AssignmentRules::creationResolution(
        e.rules, projectID, name, requesterID, e.reuseExisting, e.next.catalog, derivedRelations(e.rules, e.next));
    // Returns before anything is built, so a reused deliverable receives neither the sent aliases
    // nor a new link to the requester.
    if (decision.reusesExisting())
        return *decision.materialID;
    if (!decision.creates())
        refuse(decision.refusalReason());

    VeskMaterial m;
    m.id = newUuid();
    m.projectID = projectID;
    m.name = std::move(name);
    m.aliases = std::move(aliases);
    m.createdAt = e.createdAt;
    // Copied, not moved, because m.id is still needed for the relation and the answer.
    e.next.catalog.materials.push_back(m);
    if (requesterID) {
        VeskRelation r;
        r.requesterID = *requesterID;
        r.projectID = projectID;
        r.materialID = m.id;
        // Ties the link to the edit that made it: operation X gives "create-X", and an edit
        // without an operation identifier gets a fresh UUID in its place.
        r.sourceEventID = "create-" + (e.operationID ? *e.operationID : newUuid());
        r.effectiveAt = e.ms;
        r.seq = e.next.sequence;
        e.next.catalog.relations.push_back(std::move(r));
    }
    return m.id;
}

// Names are not compared with those of existing requesters, so several may share one;
// requesterForTypedName refuses such a name as ambiguous.
std::string addRequester(Edit& e, const C::AddRequester& edit)
{
    VeskRequester r;
    r.id = newUuid();
    r.displayName = required(edit.name, "name");
    r.source = required(edit.source, "source");
    r.createdAt = e.createdAt;
    e.next.catalog.requesters.push_back(r);
    return r.id;
}

std::string addRelation(Edit& e, const C::AddRelation& edit)
{
    const std::string requesterID = required(edit.requesterID, "requesterID");
    const std::string materialID = required(edit.materialID, "materialID");
    const VeskMaterial* material = e.next.catalog.material(materialID);
    if (!e.next.catalog.requester(requesterID) || !material
        || !AssignmentRules::valid(e.rules, *material, e.next.catalog))
        refuse(catalog_text::kChooseRelation);
    // -1 stands for no cut: the sum below is then 0, and the link takes the run's own time unless
    // that is negative. With a cut at 5000 and a run at 5000 or 4000, the link is dated 5001. A
    // cut at INT64_MAX is used as it is, since adding 1 would overflow.
    std::int64_t suppressed = -1;
    if (const auto& map = e.next.catalog.suppressedRelations)
        if (auto it = map->find(AssignmentCatalog::suppressionKey(requesterID, materialID)); it != map->end())
            suppressed = it->second;
    VeskRelation r;
    r.requesterID = requesterID;
    r.projectID = material->projectID;
    r.materialID = materialID;
    r.sourceEventID = newUuid();
    // A link made again after an unlink must date after the cut.
    r.effectiveAt = std::max(e.ms, suppressed == INT64_MAX ? suppressed : suppressed + 1);
    r.seq = e.next.sequence;
    e.next.catalog.relations.push_back(std::move(r));
    return {};
}

// Leaves the relations in the list and records a cut time for the pair instead. A second unlink
// replaces the first time with its own, and addRelation dates a later link after it.
std::string unlinkRelation(Edit& e, const C::UnlinkRelation& edit)
{
    const std::string requesterID = required(edit.requesterID, "requesterID");
    const std::string materialID = required(edit.materialID, "materialID");
    auto& map = e.next.catalog.suppressedRelations;
    if (!map)
        map.emplace();
    map->insert_or_assign(AssignmentCatalog::suppressionKey(requesterID, materialID), e.ms);
    return {};
}

std::string renameProject(Edit& e, const C::RenameProject& edit)
{
    VeskProject* project = findByID(e.next.catalog.projects, edit.id);
    if (!project)
        refuse(catalog_text::kNoProject);
    std::string name = required(edit.name, "name");
    // Skipping the project itself allows a rename that only changes how its own name is written,
    // where both forms normalise alike.
    for (const VeskProject& other : e.next.catalog.projects)
        if (other.id != *edit.id && normalizedEqual(e.rules, other.name, name))
            refuse(catalog_text::kDuplicateProject);
    project->name = std::move(name);
    return {};
}

std::string renameMaterial(Edit& e, const C::RenameMaterial& edit)
{
    VeskMaterial* material = findByID(e.next.catalog.materials, edit.id);
    if (!material)
        refuse(catalog_text::kNoDeliverable);
    std::string name = required(edit.name, "name");
    // Names must be unique within one project only; deliverables of different projects may share a
    // name.
    for (const VeskMaterial& other : e.next.catalog.materials)
        if (other.projectID == material->projectID && other.id != *edit.id
            && normalizedEqual(e.rules, other.name, name))
            refuse(catalog_text::kDuplicateMaterial);
    material->name = std::move(name);
    return {};
}

std::string updateRequester(Edit& e, const C::UpdateRequester& edit)
{
    VeskRequester* requester = findByID(e.next.catalog.requesters, edit.id);
    if (!requester)
        refuse(catalog_text::kNoRequester);
    requester->displayName = required(edit.name, "name");
    // A refusal here comes after the name was already replaced, but only in the working copy,
    // which is dropped with the exception.
    requester->source = required(edit.source, "source");
    return {};
}

std::string toggleProject(Edit& e, const C::ToggleProject& edit)
{
    VeskProject* project = findByID(e.next.catalog.projects, edit.id);
    if (!project)
        refuse(catalog_text::kNoProject);
    // Flips the flag instead of setting a sent value, so running the edit twice restores the old
    // state. Only an operation identifier protects a resent toggle, since configure then answers
    // from the receipt.
    project->available = !project->available;
    return {};
}

// Serves both toggleMaterial and completeMaterial: the member pointer selects whether available or
// completed is flipped. A repeat undoes the change, as with toggleProject.
std::string flipMaterial(Edit& e, const SentText& id, bool VeskMaterial::*flag)
{
    VeskMaterial* material = findByID(e.next.catalog.materials, id);
    if (!material)
        refuse(catalog_text::kNoMaterial);
    material->*flag = !(material->*flag);
    return {};
}

std::string deleteMaterial(Edit& e, const C::DeleteMaterial& edit)
{
    std::string id = required(edit.id, "id");
    // Checked here because the shared step removes whatever it is given and reports nothing about
    // an unknown id.
    if (!e.next.catalog.material(id))
        refuse(catalog_text::kNoDeliverable);
    catalog_steps::deleteMaterial(id, e.next);
    return id;
}

std::string deleteRequester(Edit& e, const C::DeleteRequester& edit)
{
    // No lookup is needed first: the shared step itself throws when there is no such requester.
    std::string id = required(edit.id, "id");
    catalog_steps::deleteRequester(id, e.next);
    return id;
}

// What an edit answers, and whether it counts as the user's activity on the
// projects' display order.
struct Applied {
    // Empty for relation edits, renames, requester updates and toggles; creations and deletions
    // answer the id concerned. configure also stores it in the receipt, so a repeat gives the same
    // answer.
    std::string id;
    bool activity = false;
};

// std::visit picks the overload for the edit held by the variant, so an alternative without one
// fails to compile. Creating or renaming a project or deliverable, and deleting a deliverable,
// count as activity; the others leave it false.
struct ApplyEdit {
    Edit& e;
    Applied operator()(const C::AddProject& edit) const { return {addProject(e, edit), true}; }
    Applied operator()(const C::AddMaterial& edit) const { return {addMaterial(e, edit), true}; }
    Applied operator()(const C::AddRequester& edit) const { return {addRequester(e, edit)}; }
    Applied operator()(const C::AddRelation& edit) const { return {addRelation(e, edit)}; }
    Applied operator()(const C::UnlinkRelation& edit) const { return {unlinkRelation(e, edit)}; }
    Applied operator()(const C::RenameProject& edit) const { return {renameProject(e, edit), true}; }
    Applied operator()(const C::RenameMaterial& edit) const { return {renameMaterial(e, edit), true}; }
    Applied operator()(const C::UpdateRequester& edit) const { return {updateRequester(e, edit)}; }
    Applied operator()(const C::ToggleProject& edit) const { return {toggleProject(e, edit)}; }
    Applied operator()(const C::ToggleMaterial& edit) const
    {
        return {flipMaterial(e, edit.id, &VeskMaterial::available)};
    }
    Applied operator()(const C::CompleteMaterial& edit) const
    {
        return {flipMaterial(e, edit.id, &VeskMaterial::completed)};
    }
    Applied operator()(const C::DeleteMaterial& edit) const { return {deleteMaterial(e, edit), true}; }
    Applied operator()(const C::DeleteRequester& edit) const { return {deleteRequester(e, edit)}; }
};

} // namespace

// Looks at the kind only; missing or overlong values are found later, when the edit runs. The
// fingerprint covers the values as sent, before trimming, so the same edit with an extra blank
// counts as different content.
TaskStoreCatalog::CatalogChange TaskStoreCatalog::CatalogChange::decode(std::string_view kind, const Values& values)
{
    const auto decoder = kDecoders.find(kind);
    if (decoder == kDecoders.end())
        refuse(catalog_text::kUnknownKind);
    return {decoder->second(Sent{values}), CatalogMutationReceipt::fingerprintFor(kind, values)};
}

std::string TaskStore::configure(const std::string& kind, const std::map<std::string, std::string>& values,
                                 double now)
{
    // Runs without an operation identifier or expected revision: no receipt is kept, and a second
    // identical call is a second edit.
    return configure({.change = TaskStoreCatalog::CatalogChange::decode(kind, values), .now = now});
}

std::string TaskStore::configure(const TaskStoreCatalog::CatalogEdit& edit)
{
    const double now = edit.now;
    const std::optional<std::string>& operationID = edit.operationID;
    const std::optional<std::int64_t>& expectedRevision = edit.expectedRevision;
    // requesterForTypedName gets here with the lock already held by its caller, so m_lock has to
    // let the same thread take it again.
    std::lock_guard guard(m_lock);
    const std::string& fingerprint = edit.change.fingerprint;
    // Receipts are consulted before the revision. A client that missed the first answer can
    // therefore resend the same edit and get its id, even if the revision has moved on since.
    if (operationID) {
        if (!isUuid(*operationID))
            refuse(catalog_text::kOperationIDInvalid);
        if (m_state.catalogMutationReceipts) {
            if (auto it = m_state.catalogMutationReceipts->find(*operationID);
                it != m_state.catalogMutationReceipts->end()) {
                // The same identifier with other content is an error, never a second edit:
                // answering the old id would hide that the new values were not applied.
                if (it->second.fingerprint == fingerprint)
                    return it->second.id;
                refuse(catalog_text::kOperationIDReused);
            }
        }
    }
    if (expectedRevision && m_state.snapshotRevision != expectedRevision)
        refuse(catalog_text::kRevisionStale);

    AssignmentState next = m_state;
    // Must come before the edit runs, because addMaterial and addRelation stamp next.sequence on
    // the links they make.
    if (!next.takeNextSequence())
        refuse(kCounterExhausted);
    // Borrows next and operationID, so it must not be used once next has been moved into the
    // commit.
    Edit e{rules(), next, millisecondsFromSeconds(now), iso8601FromSeconds(now), operationID,
           edit.reuseExistingMaterial};
    const Applied applied = std::visit(ApplyEdit{e}, edit.change.edit);

    // The receipt goes into the same state as the change, so one commit stores both. Kept
    // separately, a failure in between could leave an applied edit that a resend would run again.
    if (operationID) {
        if (!next.catalogMutationReceipts)
            next.catalogMutationReceipts.emplace();
        next.catalogMutationReceipts->insert_or_assign(*operationID, CatalogMutationReceipt{applied.id, fingerprint});
    }
    // Passes the time only for edits that count as activity; the rest commit with no activity
    // time.
    commitState(std::move(next), applied.activity ? std::optional<double>(now) : std::nullopt);
    return applied.id;
}

// Collects every match before deciding: one is answered, several are refused, none leads to a new
// requester. That last case commits at once through configure, so a caller must copy the state for
// its own changes after this call, or its commit would drop the new requester.
std::string TaskStoreCatalog::requesterForTypedName(const std::string& name)
{
    std::vector<std::string> matches;
    for (const VeskRequester& r : m_store.m_state.catalog.requesters)
        if (normalizedEqual(m_store.rules(), r.displayName, name))
            matches.push_back(r.id);
    if (matches.size() > 1)
        refuse(catalog_text::kAmbiguousRequester);
    if (matches.size() == 1)
        return matches.front();
    // The name is trimmed and held to the 200-character limit there, so a blank or overlong one is
    // refused.
    return m_store.configure("requester", {{"name", name}, {"source", catalog_text::kTypedRequesterSource}},
                             m_store.m_clock->nowSeconds());
}

void catalog_steps::retainMaterialRelation(const TaskRecord& record, AssignmentCatalog& catalog)
{
    if (!record.assignment)
        return;
    const CaptureAssignment& a = *record.assignment;
    // A link is kept only when it is complete, dated and its deliverable is still in the catalog;
    // otherwise nothing is added.
    if (!a.requesterID || !a.projectID || !a.materialID || !a.relationAt || !catalog.material(*a.materialID))
        return;
    // All fields have to agree, including the historical mark. An ordinary relation with the same
    // values does not count, while a second call for an unchanged record finds its own entry and
    // adds nothing.
    const bool kept = std::any_of(catalog.relations.begin(), catalog.relations.end(), [&](const VeskRelation& r) {
        return r.requesterID == *a.requesterID && r.projectID == *a.projectID && r.materialID == a.materialID
            && r.sourceEventID == record.id && r.effectiveAt == *a.relationAt && r.seq == a.relationSeq
            && r.historical == std::optional<bool>(true);
    });
    if (kept)
        return;
    VeskRelation r;
    r.requesterID = *a.requesterID;
    r.projectID = *a.projectID;
    r.materialID = a.materialID;
    r.sourceEventID = record.id;
    // Time and sequence come from the assignment, not from the present, so the entry keeps the old
    // link's place in order.
    r.effectiveAt = *a.relationAt;
    r.seq = a.relationSeq;
    r.historical = true;
    catalog.relations.push_back(std::move(r));
}

} // namespace corvane
