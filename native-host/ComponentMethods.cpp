/*
 * Connects the host bridge and the capture component in both directions. Going in, an adapter
 * implements the HostComponent interface by forwarding to the component's parts, while a table of
 * named methods reaches the same component through served() for requests outside that interface.
 * Coming out, the component's callbacks are translated into the bridge's events and requests,
 * guarded by a lifetime token so that they fall silent when the adapter goes. Handlers answer
 * through the reply handle, either directly or from a completion, and report bad input by throwing
 * hostFailure.
 */
#include "native-host/ComponentMethods.h"

#include "native-host/Host.h"

#include "CorvaneCaptureComponent/Component/ComponentAssignmentText.h"
#include "CorvaneCaptureComponent/Component/ComponentCaptureFlow.h"
#include "CorvaneCaptureComponent/Component/ComponentEditor.h"
#include "CorvaneCaptureComponent/Component/ComponentHostAttachments.h"
#include "CorvaneCaptureComponent/Component/ComponentHostCatalog.h"
#include "CorvaneCaptureComponent/Component/ComponentHostText.h"
#include "CorvaneCaptureComponent/Component/ComponentRecognition.h"
#include "CorvaneCaptureComponent/Component/ComponentResultPanel.h"
#include "CorvaneCaptureComponent/Component/HostParameters.h"

#include "platform/Error.h"
#include "platform/JsonReader.h"
#include "platform/JsonValues.h"
#include "platform/Lifetime.h"
#include "platform/Posix.h"

#include <QFile>
#include <QImageReader>
#include <QJsonDocument>

#include <sys/stat.h>

#include <set>
#include <stdexcept>

namespace corvane {

namespace {

// A host request the bridge has not taken on fails at once with its text.
void refuse(const HostAnswer& answer, const char* text)
{
    // The answer may be unset, in which case there is nobody to tell.
    if (answer)
        answer(std::nullopt, std::string(text));
}

HostComponent::CaptureResult captureResultOf(const CorvaneComponent::CaptureResult& result)
{
    // Three outcomes have to stay apart: an error, a success without a region, and a success with
    // one. The value may only be read once the error is ruled out.
    if (!result)
        return result.error();
    // An empty value stays a success, so the caller can tell a capture that yielded no region from
    // one that failed.
    if (!result.value())
        return HostComponent::CaptureResult(std::nullopt);
    const CapturedRegion& region = *result.value();
    return HostComponent::CaptureResult(HostComponent::CapturedRegion{region.outputURL, region.rect, region.releasePoint});
}

AttachmentImportOutcome importOutcomeOf(CorvaneComponent::AttachmentImportOutcome outcome)
{
    // The members are filled by position, so this order has to follow the order in which the
    // target type takes them. The outcome is passed by value, which lets its contents be moved
    // out.
    return {std::move(outcome.operationID), std::move(outcome.anchorCaptureID), std::move(outcome.failures),
            std::move(outcome.failedPaths), std::move(outcome.importedAttachmentIDs)};
}

// Owns the component and presents it to the bridge. The callbacks given to the component hold a
// lifetime token and the bridge's handlers, not a pointer to this adapter, so they can be built
// before the adapter is complete and can still be called while it is being destroyed.
class ComponentAdapter final : public HostComponent {
public:
    // The callbacks are made while m_component does not exist yet, which is why callbacks() is
    // static and receives the token. The factory is called once, here, and is not kept.
    ComponentAdapter(HostComponentEvents events, const ComponentFactory& make)
        : m_component(make(callbacks(std::move(events), m_lifetime.token())))
    {
    }
    // The body runs before any member is destroyed, so the token has expired by the time the
    // component is torn down. Member order alone would not do this, as m_lifetime is destroyed
    // after m_component.
    ~ComponentAdapter() override
    {
        // The component's last reports and requests, made while it is torn
        // down, go nowhere.
        m_lifetime.end();
    }

    // What the component's own host methods call.
    CorvaneComponent& parts() { return *m_component; }

    QJsonObject snapshot() override
    {
        // The text needs a name of its own: fromRawData below does not copy the bytes, so they
        // must stay alive until the parse is over.
        const std::string text = m_component->hostSnapshot();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(
            QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), &error);
        // Valid JSON that is not an object, such as an array, is refused as well, since callers
        // are promised a QJsonObject.
        if (error.error != QJsonParseError::NoError || !document.isObject())
            throw std::runtime_error(error.errorString().toStdString());
        return document.object();
    }
    std::optional<std::string> snapshotText(const std::vector<std::string>& markers) override
    {
        return m_component->hostSnapshot(host_snapshot::Encoding{.sortedKeys = true, .markers = markers});
    }
    std::optional<SnapshotJob> snapshotTextJob(const std::vector<std::string>& markers) override
    {
        // The snapshot is prepared during this call, while the encoding to text waits until the
        // returned job is run. The job captures nothing but the prepared snapshot, which it owns.
        host_snapshot::Prepared prepared =
            m_component->prepareHostSnapshot(host_snapshot::Encoding{.sortedKeys = true, .markers = markers});
        return SnapshotJob([prepared = std::move(prepared)] { return prepared.text(); });
    }
    void close(std::function<void(bool)> completion) override { m_component->close(std::move(completion)); }
    void prepareForCapture(std::function<void(Result<void>)> completion) override
    {
        m_component->capture().prepare(std::move(completion));
    }
    void cancelCapture() override
    {
        // A selection already made is finished, not thrown away.
        CaptureController& capture = m_component->capture().controller();
        if (capture.isSelecting())
            capture.cancel();
    }
    // Acts only while the controller reports waiting, as cancelCapture does only for selecting. In
    // any other state both calls do nothing.
    void cancelCaptureWait() override
    {
        CaptureController& capture = m_component->capture().controller();
        if (capture.isWaiting())
            capture.cancel();
    }
    void captureScreenshot(const QUrl& output, Timing timing, std::function<void(const CaptureResult&)> completion) override
    {
        CaptureController::DiagnosticTiming stages;
        // Without a timing handler, stages stays empty and is passed on like that. With one, the
        // stage is turned into its name, so the bridge does not depend on the component's
        // enumeration.
        if (timing) {
            stages = [timing](CaptureDiagnosticStage stage, double milliseconds, std::optional<int> displays) {
                timing(std::string(captureDiagnosticStageName(stage)), milliseconds, displays);
            };
        }
        m_component->capture().capture(
            output, std::move(stages),
            [completion = std::move(completion)](const CorvaneComponent::CaptureResult& result) {
                // The converted result is a temporary that ends with this statement, so a
                // completion that needs it later has to copy it.
                completion(captureResultOf(result));
            });
    }
    std::string importScreenshot(const QUrl& image, double capturedAt) override
    {
        return m_component->capture().importScreenshot(image, capturedAt);
    }
    void animateScreenshot(const QImage& image, const QRectF& from, const std::optional<QPointF>& releasePoint,
                           const QPointF& to, std::function<void()> completion) override
    {
        m_component->capture().animate(image, from, releasePoint, to, std::move(completion));
    }
    void showNotification(const std::string& captureID, const QRectF& anchor) override
    {
        m_component->results().showNotification(captureID, anchor);
    }
    void resumeAfterCapture() override { m_component->capture().resume(); }
    void recognize(const std::string& captureID) override { m_component->recognition().recognize(captureID); }

    void addHostAttachments(const HostAttachmentRequest& request,
                            std::function<void(Result<AttachmentImportOutcome>)> completion) override
    {
        // The component takes plain paths. A URL that is not a local file turns into an empty
        // string and keeps its place in the list.
        std::vector<std::string> paths;
        for (const QUrl& file : request.files)
            paths.push_back(file.toLocalFile().toStdString());
        m_component->attachments().add(
            {.captureID = request.captureID,
             .files = std::move(paths),
             .operationID = request.operationID,
             .automaticScreenshot = request.automaticScreenshot,
             .targetVersionID = request.targetVersionID,
             .originals = host_parameters::fileIdentities(request.originals)},
            [completion = std::move(completion)](Result<CorvaneComponent::AttachmentImportOutcome> outcome) {
                // An error is passed on unchanged and ends the call, so the outcome is only
                // dereferenced when there is one. It arrives by value and can be moved from.
                if (!outcome)
                    return completion(outcome.error());
                completion(importOutcomeOf(std::move(*outcome)));
            });
    }

private:
    // The component's callbacks in the bridge's terms while this adapter
    // lasts; an unset request (or one after) fails at once with its text.
    static CorvaneComponent::Callbacks callbacks(HostComponentEvents events, Lifetime::Token alive)
    {
        // Each handler is moved into its own lambda along with a copy of the token. The lambdas
        // test the token before they call a handler, so a handler is never reached after the
        // adapter's lifetime has ended, even if the component still reports something.
        CorvaneComponent::Callbacks callbacks;
        // The list of tasks is dropped on purpose of the interface: onChange takes no arguments
        // and only says that something changed.
        callbacks.onChange = [alive, onChange = std::move(events.onChange)](
                                 const std::vector<CorvaneComponent::TaskSnapshot>&) {
            if (!alive.expired() && onChange)
                onChange();
        };
        callbacks.onError = [alive, onError = std::move(events.onError)](const Error& error) {
            if (!alive.expired() && onError)
                onError(error.text());
        };
        callbacks.onEditorVisibility = [alive, onVisibility = std::move(events.onEditorVisibility)](
                                           bool visible, std::optional<std::string> captureID) {
            if (!alive.expired() && onVisibility)
                onVisibility(visible, std::move(captureID));
        };
        callbacks.onTrashRequest = [alive, onTrash = std::move(events.onTrashRequest)](const std::string& captureID) {
            if (!alive.expired() && onTrash)
                onTrash(captureID);
        };
        // This is a reference, so the moves below take the handlers out of events itself, which
        // this function holds by value.
        HostComponentRequests& host = events.requests;
        callbacks.host.projectDelete = [alive, request = std::move(host.projectDelete)](
                                            const std::string& projectID, const std::string& operationID,
                                            std::optional<std::int64_t> expectedRevision, HostAnswer answer) {
            // The answer goes to exactly one side: refuse uses it up here, or the handler below
            // takes it over together with the duty to answer. The next three requests follow the
            // same pattern with their own texts.
            if (alive.expired() || !request)
                return refuse(answer, host_text::kProjectDeleteUnavailable);
            request(projectID, operationID, expectedRevision, std::move(answer));
        };
        callbacks.host.noteEdit = [alive, request = std::move(host.noteEdit)](
                                       const std::string& captureID, const std::string& note,
                                       const std::string& baseline, HostAnswer answer) {
            if (alive.expired() || !request)
                return refuse(answer, host_text::kNoteUnavailable);
            request(captureID, note, baseline, std::move(answer));
        };
        callbacks.host.statusEdit = [alive, request = std::move(host.statusEdit)](const QJsonObject& payload,
                                                                                   HostAnswer answer) {
            if (alive.expired() || !request)
                return refuse(answer, host_text::kStatusUnavailable);
            request(payload, std::move(answer));
        };
        callbacks.host.fieldsEdit = [alive, request = std::move(host.fieldsEdit)](const QJsonObject& payload,
                                                                                   HostAnswer answer) {
            if (alive.expired() || !request)
                return refuse(answer, host_text::kFieldsUnavailable);
            request(payload, std::move(answer));
        };
        // The result panel's host requests; without the bridge's side a set-up
        // goes on with no activity and a merge cannot be agreed.
        callbacks.host.projectActivity = [alive, request = std::move(host.projectActivity)](HostAnswer answer) {
            // A missing handler counts as a success with an empty object here, unlike the edits
            // above, which answer with an error text.
            if (!alive.expired() && request)
                request(std::move(answer));
            else
                answer(QJsonObject(), std::nullopt);
        };
        callbacks.host.notificationMerge = [alive, request = std::move(host.notificationMerge)](
                                                const QJsonObject& payload, HostAnswer answer) {
            if (!alive.expired() && request)
                request(payload, std::move(answer));
            else
                answer(std::nullopt, std::string(assignment_text::kMergeNotAgreed));
        };
        return callbacks;
    }

    // Before the component, so its token is made first and ends last.
    Lifetime m_lifetime;
    // The methods dereference this without a check, so the factory has to return a component.
    std::unique_ptr<CorvaneComponent> m_component;
};


// The component behind the bridge, for the methods it serves alone. One the
// bridge was given otherwise (a test's scripted stand-in) serves none of them.
CorvaneComponent& served(Host& host)
{
    // The cast gives null for any other implementation of HostComponent, and the method then ends
    // with a failure instead of a reply.
    auto* adapter = dynamic_cast<ComponentAdapter*>(&host.requireComponent());
    if (!adapter)
        throw hostFailure("截图组件未接入");
    return adapter->parts();
}

using json_value::exactInteger;
using json_value::textList;
using json_value::textMap;

void searchOCR(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    const std::string query = request.string("query");
    reply->reply(served(host).attachments().searchOCR(query));
}

void nativeCatalog(Host& host, const HostRequest&, const ReplyHandle& reply)
{
    reply->reply(served(host).catalog().presentation());
}

void configureNativeCatalog(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    // Values that do not form a text map stop the method here, before the catalog is touched.
    const std::optional<std::map<std::string, std::string>> values = textMap(request.params.value("values"));
    if (!values)
        throw hostFailure("目录参数无效。");
    const std::string kind = request.string("kind");
    const std::string operationID = request.string("operationID");
    // This may be empty and is passed on as it is, whereas createHostMaterial insists on a
    // revision.
    const std::optional<std::int64_t> expectedRevision = exactInteger(request.params.value("expectedRevision"));
    reply->reply(served(host).catalog().configure(kind, *values, operationID, expectedRevision));
}

void syncCatalog(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    CorvaneComponent& component = served(host);
    // The parameters are read as a whole by HostCatalogInput, which is why the table row names
    // none of them.
    component.catalog().synchronize(HostCatalogInput::readJson(JsonObjectReader(request.params)));
    // The reply is requested only after the synchronisation has returned, and it is a snapshot
    // instead of a plain true.
    host.replySnapshot(reply);
}

void editorHostContext(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    served(host).editing().setHostContext(request.params);
    reply->reply(true);
}

void editor(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    const std::string captureID = request.string("captureID");
    served(host).editing().show(captureID);
    reply->reply(true);
}

void closeEditor(Host& host, const HostRequest&, const ReplyHandle& reply)
{
    // Closing answers later through its callback. The lambda holds its own copy of the reply
    // handle, and the value it is given, false included, becomes the reply.
    served(host).editing().close([reply](bool closed) { reply->reply(closed); });
}

void manager(Host& host, const HostRequest&, const ReplyHandle& reply)
{
    served(host).catalog().showMaterialManager(std::nullopt);
    reply->reply(true);
}

void createHostMaterial(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    // The revision is checked before anything else is read, so without one no creator is shown.
    const std::optional<std::int64_t> revision = exactInteger(request.params.value("expectedRevision"));
    if (!revision)
        throw hostFailure("新建交付项缺少原始归属基线");
    const std::string captureID = request.string("captureID");
    const std::string hostTaskID = request.string("hostTaskID");
    // A missing list counts as empty. The set built from it below drops repeats and order: "b",
    // "a", "b" becomes {a, b}.
    const std::vector<std::string> members =
        textList(request.params.value("captureIDs")).value_or(std::vector<std::string>{});
    const std::string group = request.string("taskGroupID");
    // The reply is sent from the callback, not when this call returns, so the request stays open
    // until the creator calls back.
    served(host).catalog().showHostMaterialCreator(
        {.captureID = captureID,
         .hostID = hostTaskID,
         .members = std::set<std::string>(members.begin(), members.end()),
         .revision = *revision,
         .group = group},
        [reply] { reply->reply(true); });
}

// A file that is no image would become a task whose recognition can only
// fail; refuse it before anything is stored. Whatever is not a regular file is
// left to the store, which refuses it with its own text.
void requireReadableImage(const std::string& path)
{
    // lstat does not follow symbolic links, so a link to an image is not a regular file here and
    // is left to the store, as is a path that does not exist.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    QImageReader reader(QFile::decodeName(QByteArray::fromStdString(path)));
    // The content decides and not the file name, so PNG data in a file named .jpg is still read.
    reader.setDecideFormatFromContent(true);
    // The image is fully decoded and then thrown away; a readable header alone is not enough to
    // pass.
    if (reader.read().isNull())
        throw hostFailure("不是可以读取的图片，未建立任务：" + nameOfPath(path));
}

// The order matters. The image is checked before importScreenshot, because nothing here takes a
// stored task back if a later step fails. Recognition and the editor both need the id that the
// import returns, and the reply comes last, carrying that id.
void import(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    const std::string path = request.path("path");
    CorvaneComponent& component = served(host);
    requireReadableImage(path);
    const std::string id =
        component.capture().importScreenshot(QUrl::fromLocalFile(QString::fromStdString(path)), captureTimeNow());
    component.recognition().recognize(id);
    const QJsonValue showEditor = request.params.value("showEditor");
    // Only a boolean false keeps the editor closed. When the parameter is absent, the value is not
    // a boolean and the editor opens.
    if (!(showEditor.isBool() && !showEditor.toBool()))
        component.editing().show(id);
    reply->reply(QString::fromStdString(id));
}

void remove(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    const std::string captureID = request.string("captureID");
    served(host).capture().remove(captureID);
    reply->reply(true);
}

void recognize(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    const std::string captureID = request.string("captureID");
    served(host).recognition().recognize(captureID);
    // This confirms that recognition was asked for; its outcome is not part of this reply.
    reply->reply(true);
}

void resolveAttachment(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    const std::string captureID = request.string("captureID");
    const std::string attachmentID = request.string("attachmentID");
    reply->reply(QString::fromStdString(served(host).attachments().resolve(captureID, attachmentID)));
}

void openTimelineAttachment(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    // All three ids are plain strings, so mixing up captureID and ownerCaptureID in the call below
    // would still compile.
    const std::string captureID = request.string("captureID");
    const std::string owner = request.string("ownerCaptureID");
    const std::string attachmentID = request.string("attachmentID");
    // An opening error carries its diagnostic code whether it is thrown or answered.
    served(host).attachments().open(captureID, owner, attachmentID, [reply](const Result<void>& opened) {
        if (!opened)
            reply->reject(opened.error());
        else
            reply->reply(QJsonObject{{"opened", true}});
    });
}

void editHostVersion(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    reply->reply(served(host).attachments().editVersion(request.params));
}

void assignHostTask(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    reply->reply(served(host).catalog().assignHostTask(request.params));
}

void hostAssignmentReceipt(Host& host, const HostRequest& request, const ReplyHandle& reply)
{
    reply->reply(served(host).catalog().assignmentReceipt(request.params));
}

} // namespace

// A row holds the method's name and parameters, then its conditions, then the function that serves
// it. The functions read parameters by the names given here, so a renamed parameter has to change
// in both places. The table is built at the first call and lasts until the program ends, which
// keeps the returned reference valid.
const std::vector<HostMethod>& componentMethods()
{
    using T = ParamType;
    using param::coerced;
    using param::refused;
    using param::required;
    // Methods whose params go whole to the component (true) read them there.
    static const std::vector<HostMethod> rows = {
        {{"searchOCR", {required("query")}}, {}, searchOCR},
        {{"getNativeCatalog", {}}, {}, nativeCatalog},
        {{"configureNativeCatalog",
          {required("values", T::textMap), required("kind"), required("operationID"),
           refused("expectedRevision", T::integer)}},
         {},
         configureNativeCatalog},
        {{"syncCatalog", {}, true}, {}, syncCatalog},
        {{"editorHostContext", {}, true}, {}, editorHostContext},
        {{"editor", {required("captureID")}}, {kBusySaving}, editor},
        {{"closeEditor", {}}, {}, closeEditor},
        {{"manager", {}}, {kBusySaving}, manager},
        {{"createHostMaterial",
          {required("expectedRevision", T::integer), required("captureID"), required("hostTaskID"),
           refused("captureIDs", T::textList), required("taskGroupID")}},
         {kBusySaving},
         createHostMaterial},
        {{"import", {required("path"), coerced("showEditor", T::boolean)}}, {kBusySaving}, import},
        {{"remove", {required("captureID")}}, {}, remove},
        {{"recognize", {required("captureID")}}, {}, recognize},
        {{"resolveAttachment", {required("captureID"), required("attachmentID")}}, {}, resolveAttachment},
        {{"openTimelineAttachment", {required("captureID"), required("ownerCaptureID"), required("attachmentID")}},
         {},
         openTimelineAttachment},
        {{"editHostVersion", {}, true}, {kBusySaving}, editHostVersion},
        {{"assignHostTask", {}, true}, {kBusySaving}, assignHostTask},
        {{"hostAssignmentReceipt", {}, true}, {}, hostAssignmentReceipt},
    };
    return rows;
}

std::unique_ptr<HostComponent> adaptComponent(HostComponentEvents events, const ComponentFactory& make)
{
    return std::make_unique<ComponentAdapter>(std::move(events), make);
}

// Copies field by field, so a field added to both structures has to be added here too, or the
// component keeps its default. The configuration comes by value so that its larger members can be
// moved.
CorvaneComponent::Configuration componentConfiguration(HostComponentConfiguration configuration)
{
    CorvaneComponent::Configuration result;
    result.dataDirectory = std::move(configuration.dataDirectory);
    result.pythonExecutable = std::move(configuration.pythonExecutable);
    result.notificationDuration = configuration.notificationDuration;
    result.interactionGrace = configuration.interactionGrace;
    result.screenPermissionCheck = std::move(configuration.screenPermissionCheck);
    result.screenPermissionAppName = std::move(configuration.screenPermissionAppName);
    return result;
}

} // namespace corvane
