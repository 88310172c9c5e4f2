#pragma once
// The host snapshot: the one complete picture of the store that the host
// application receives ("ready", "changed", "snapshot"). Written straight from
// the store's state into a JsonWriter in the wire key order; absent optionals
// are left out, never null. The bridge adds its contract keys afterwards.
//
// Everything here reads the store through a locked view (a transaction the
// caller holds for the whole build), so the snapshot is one consistent state
// and nothing here takes the store's lock again. Main thread, except where a
// Prepared snapshot's text is written (any thread).

#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <QJsonObject>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

class JsonObjectReader;
class JsonWriter;

namespace host_snapshot {

inline constexpr std::int64_t kProtocolVersion = 2;
inline constexpr const char* kSplitPendingTitle = "截图交付项待确认";
inline constexpr const char* kVersionMissingIdentity = "附件版本投影缺少稳定身份";
inline constexpr const char* kVersionAttachmentGone = "附件版本引用已不存在";

// The builder sets every optional here except batchID; a decoded record
// may lack them.
struct Attachment {
    std::string id;
    std::string name;
    std::string captureID;
    std::string addedAt;
    std::optional<std::string> ownerCaptureID;
    std::optional<bool> isCapture;
    std::optional<bool> isPastedScreenshot;
    std::optional<std::string> batchID;
    std::optional<bool> isFinal;

    bool operator==(const Attachment&) const = default;
    void writeJson(JsonWriter& w) const;
    static Attachment readJson(const JsonObjectReader& r);
};

struct AttachmentBatch {
    std::string id;
    std::string name;
    std::int64_t sequence = 0;
    std::int64_t firstCaptureAt = 0;
    std::int64_t lastCaptureAt = 0;
    std::string anchorCaptureID;
    std::vector<std::string> captureIDs;
    std::vector<Attachment> attachments;

    bool operator==(const AttachmentBatch&) const = default;
    void writeJson(JsonWriter& w) const;
    static AttachmentBatch readJson(const JsonObjectReader& r);
};

struct AttachmentPresentation {
    std::vector<Attachment> attachments;   // every attachment of the record's batches
    std::vector<AttachmentBatch> batches;  // the group's versions that concern the capture
};

// The attachment versions of a capture's task group, as the task payload lists
// them (dictionaries with id, name, sequence, firstCaptureAt, lastCaptureAt,
// anchorCaptureID, captureIDs, attachments).
using VersionSource = std::function<std::vector<QJsonObject>(const TaskStore::LockedView&, const TaskRecord&)>;

// Projects one capture's attachments against its group's versions. Throws
// TaskStoreError::invalidRecord with the id when the store has no such record,
// and with the texts above for a version without its stable fields or one that
// names an attachment the capture no longer has.
AttachmentPresentation attachmentPresentation(const TaskStore::LockedView& view, const std::string& id,
                                              const std::vector<QJsonObject>& versions);

// A group's versions read once, so that each of its captures is projected
// without reading the dictionaries again. Reading never fails: what is
// missing is noted, and the projection of any capture fails there.
struct ReadVersions {
    struct Entry {
        bool isObject = false;
        std::optional<std::string> owner; // ownerCaptureID when a text
        std::optional<std::string> id;    // id when a text
        bool isFinal = false;
    };
    struct Version {
        bool complete = false; // every stable field there, with its type
        AttachmentBatch batch; // without attachments
        std::vector<Entry> entries;
    };
    std::vector<Version> versions;

    static ReadVersions of(const std::vector<QJsonObject>& versions);
};
// The same projection from versions already read.
AttachmentPresentation projectedAttachments(const TaskStore::LockedView& view, const std::string& id,
                                            const ReadVersions& versions);

struct Inputs {
    std::string componentVersion;
    std::vector<std::string> warnings;
    bool ocrReady = false;
    VersionSource versions; // empty: no versions
};

class RuleAnswers;

// How encode() writes the object beyond its own members.
struct Encoding {
    bool sortedKeys = false;          // every object's keys in UTF-8 byte order, as protocol lines have them
    std::vector<std::string> markers; // extra top-level members, each with the value 1
};

// One snapshot taken: everything its text is written from, read through a
// locked view (the committed state, shared; the records in task order with
// their attachments; the rule answers). Nothing in it changes once made and it
// holds no reference into the store or the answers, so the text may be written
// on any thread while the store and the answers move on. Copies share the parts.
class Prepared {
public:
    struct Parts;
    explicit Prepared(std::shared_ptr<const Parts> parts);

    // The whole snapshot object into w; never fails on a well-formed state.
    void write(JsonWriter& w) const;
    // The compact bytes encode() gives for the state this was taken of.
    std::string text() const;

private:
    std::shared_ptr<const Parts> m_parts;
};

// Takes what one snapshot writes, asking the rule scripts only what answers
// does not keep (answers: see HostSnapshotRules.h). Throws what the attachment
// projection and the rule scripts throw, before any byte is written; nothing is
// written to the store. Main thread.
Prepared prepare(const TaskStore::LockedView& view, const Inputs& inputs, RuleAnswers& answers,
                 const Encoding& encoding = {});

// Writes the whole snapshot object: prepare(), then its write().
void write(JsonWriter& w, const TaskStore::LockedView& view, const Inputs& inputs, RuleAnswers& answers,
           const std::vector<std::string>& markers = {});
// The same with nothing kept from an earlier snapshot.
void write(JsonWriter& w, const TaskStore::LockedView& view, const Inputs& inputs);
// The compact bytes of write(), keys in declaration order unless sorted, "/"
// escaped as the platform encoder does.
std::string encode(const TaskStore::LockedView& view, const Inputs& inputs, RuleAnswers& answers,
                   const Encoding& encoding = {});
std::string encode(const TaskStore::LockedView& view, const Inputs& inputs);

// The rounds of the record's deliverable over the records of its task group.
std::int64_t taskRoundCount(const TaskStore::LockedView& view, const TaskRecord& record);

} // namespace host_snapshot

// The host's own titles and requester names of captures, from its context.
struct HostTaskPresentation {
    std::map<std::string, std::string> titles;
    std::map<std::string, std::string> requesters;

    HostTaskPresentation() = default;
    // "titles" and "requesters" when each is a map of texts to texts, else empty.
    explicit HostTaskPresentation(const QVariantMap& context);
    // The pair with the capture's host entries in place of each given value, where present.
    std::pair<std::string, std::string> source(const std::optional<std::string>& captureID, std::string title,
                                               std::string requester) const;
};

} // namespace corvane
