// The store's lock at its edge, checked by the compiler: compiled with the
// editor's tests (which may see the host snapshot, the payload presenters and
// the editor's snapshot), never run. Every function outside the store that
// reads it under its lock takes a locked view: handed the store itself it does
// not compile, so none can reach the store's lock-expecting reads without a
// transaction held for the whole call. Each concept is checked both ways: the
// store (const or not) is refused, and every kind of locked view is answered,
// so no refusal comes from a misspelt name or a wrong argument.

#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"
#include "CorvaneCaptureComponent/Component/HostSnapshot.h"
#include "CorvaneCaptureComponent/Component/HostSnapshotRules.h"
#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"
#include "CorvaneCaptureComponent/Editor/EditorTaskSnapshot.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <QJsonObject>

#include <string>
#include <vector>

namespace corvane {
namespace {

using host_snapshot::Inputs;
using host_snapshot::ReadVersions;
using host_snapshot::RuleAnswers;

template <typename Held>
concept PreparesSnapshot = requires(Held& held, const Inputs& inputs, RuleAnswers& answers) {
    host_snapshot::prepare(held, inputs, answers);
};
template <typename Held>
concept WritesSnapshot = requires(Held& held, JsonWriter& w, const Inputs& inputs, RuleAnswers& answers) {
    host_snapshot::write(w, held, inputs, answers);
    host_snapshot::write(w, held, inputs);
};
template <typename Held>
concept EncodesSnapshot = requires(Held& held, const Inputs& inputs, RuleAnswers& answers) {
    host_snapshot::encode(held, inputs, answers);
    host_snapshot::encode(held, inputs);
};
template <typename Held>
concept ProjectsAttachments = requires(Held& held, const std::string& id,
                                       const std::vector<QJsonObject>& versions, const ReadVersions& read) {
    host_snapshot::attachmentPresentation(held, id, versions);
    host_snapshot::projectedAttachments(held, id, read);
};
template <typename Held>
concept CountsTaskRounds = requires(Held& held, const TaskRecord& record) {
    host_snapshot::taskRoundCount(held, record);
};
template <typename Held>
concept AsksRuleAnswers = requires(Held& held, RuleAnswers& answers, const TaskRecord& record,
                                   const std::vector<const TaskRecord*>& ordered,
                                   const host_snapshot::VersionSource& versions) {
    answers.evaluate(held, ordered);
    answers.versionSource(held);
    answers.presentation(held, record, versions);
};
template <typename Held>
concept ListsVersions = requires(Held& held, const host_snapshot::VersionSource& versions,
                                 const TaskRecord& record) { versions(held, record); };
template <typename Held>
concept PresentsPayloads = requires(Held& held, const std::string& id) {
    task_payload::assignmentPayload(held, id);
    selectorPayload(held, id);
    nativeCatalogPresentation(held);
};
template <typename Held>
concept BuildsEditorSnapshot = requires(Held& held, const EditorSnapshotInput& input) {
    buildEditorSnapshot(held, input);
};

template <typename Held>
constexpr bool kReadsUnderTheLock = PreparesSnapshot<Held> && WritesSnapshot<Held> && EncodesSnapshot<Held>
    && ProjectsAttachments<Held> && CountsTaskRounds<Held> && AsksRuleAnswers<Held> && ListsVersions<Held>
    && PresentsPayloads<Held> && BuildsEditorSnapshot<Held>;

static_assert(!PreparesSnapshot<TaskStore>, "the host snapshot is prepared without a locked view");
static_assert(!WritesSnapshot<TaskStore>, "the host snapshot is written without a locked view");
static_assert(!EncodesSnapshot<TaskStore>, "the host snapshot is encoded without a locked view");
static_assert(!ProjectsAttachments<TaskStore>, "attachments are projected without a locked view");
static_assert(!CountsTaskRounds<TaskStore>, "task rounds are counted without a locked view");
static_assert(!AsksRuleAnswers<TaskStore>, "the kept rule answers read the store without a locked view");
static_assert(!ListsVersions<TaskStore>, "a version source reads the store without a locked view");
static_assert(!PresentsPayloads<TaskStore>, "a task payload is built without a locked view");
static_assert(!BuildsEditorSnapshot<TaskStore>, "the editor's snapshot is built without a locked view");

static_assert(kReadsUnderTheLock<TaskStore::LockedView>);
static_assert(kReadsUnderTheLock<TaskStore::ReadTransaction>);
static_assert(kReadsUnderTheLock<TaskStore::Transaction>);

} // namespace
} // namespace corvane
