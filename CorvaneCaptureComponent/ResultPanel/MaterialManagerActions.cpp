// The material manager page's actions: common checks (own page, main frame,
// visible window, current context), the catalog edits of the full manager,
// the compact dialog's creation with or without a create-and-apply session,
// and the card layout that makes the compact dialog visible.

#include "CorvaneCaptureComponent/ResultPanel/MaterialManagerController.h"

#include "CorvaneCaptureComponent/Component/CatalogPresenter.h"
#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "CorvaneCaptureComponent/ResultPanel/CatalogWindow.h"
#include "CorvaneCaptureComponent/ResultPanel/ResultPanelPayloads.h"
#include "platform/Error.h"
#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"
#include "platform/JsonValues.h"

#include <QJsonArray>
#include <QWebEngineView>

#include <cmath>
#include <map>
#include <mutex>

namespace corvane {

namespace {

// Answers a deleteProject request when no onProjectDelete handler is set; the other two texts go
// out wrapped in TaskStoreError::invalidRecord.
constexpr const char* kNoRecycling = "项目回收服务不可用，请在主窗口操作。";
constexpr const char* kUnsupportedKind = "不支持的目录操作";
constexpr const char* kOriginGone = "来源截图已移除或暂不可打开；交付项的新建来源记录仍保留";

// The kinds configureCatalog may pass on to the store. deleteProject is left out on purpose: it is
// handled before this list is consulted and goes through onProjectDelete instead.
const char* const kAllowedKinds[] = {"project",        "material",       "requester",       "relation",
                                     "renameProject",  "renameMaterial", "updateRequester", "unlinkRelation",
                                     "toggleProject",  "toggleMaterial", "completeMaterial", "deleteMaterial",
                                     "deleteRequester"};

bool allowedKind(const QString& kind)
{
    for (const char* allowed : kAllowedKinds)
        if (kind == QLatin1String(allowed))
            return true;
    return false;
}

// Gives none for a missing key and for a value of another type, so {"requestID": 7} counts as no
// requestID. An empty string still counts as present.
std::optional<QString> text(const QJsonObject& body, const char* key)
{
    const QJsonValue value = body.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

// Runs each page message through its gates in order: a live web view, a request that pageRequest
// accepts for this page and view, then visibility and context. A message that fails a gate is
// dropped without an answer.
void MaterialManagerController::didReceive(const ScriptMessage& message)
{
    if (!m_web)
        return;
    const auto request = CorvaneUI::pageRequest(message, m_page, m_web->view());
    if (!request)
        return;
    // Handled before the visibility and context checks, so a page gets its catalog even while the
    // window is hidden and without having to name a context.
    if (request->action == QLatin1String("ready")) {
        sendCatalog();
        return;
    }
    // A missing contextID is an empty optional, which is unequal to every string, so such a
    // message is refused even if m_contextID is empty.
    if (!isWindowVisible() || text(request->body, "contextID") != QString::fromStdString(m_contextID))
        return;
    dispatch(request->action, request->body);
}

void MaterialManagerController::dispatch(const QString& action, const QJsonObject& body)
{
    // Each entry first checks the presentation it serves (compact dialog or
    // full manager) and what the action must carry.
    using Handler = void (*)(MaterialManagerController&, const QJsonObject&);
    // Built once and shared by all controllers, which is why the handlers capture nothing and
    // receive the controller as an argument. An action that is not in the table is ignored.
    static const std::map<QString, Handler> kActions{
        {"close", [](MaterialManagerController& c, const QJsonObject&) { c.close(); }},
        {"quickLayout", [](MaterialManagerController& c, const QJsonObject& m) {
             if (c.m_materialOnly)
                 c.quickLayout(m);
         }},
        {"openOrigin", [](MaterialManagerController& c, const QJsonObject& m) {
             // Without a requestID there is nothing to address an answer to, so the request is
             // dropped rather than refused with an error.
             if (const std::optional<QString> requestID = text(m, "requestID"); requestID && !c.m_materialOnly)
                 c.openOrigin(*requestID, m);
         }},
        {"getCatalog", [](MaterialManagerController& c, const QJsonObject& m) {
             if (const std::optional<QString> requestID = text(m, "requestID"))
                 c.getCatalog(*requestID);
         }},
        {"configureCatalog", [](MaterialManagerController& c, const QJsonObject& m) {
             if (const std::optional<QString> requestID = text(m, "requestID"); requestID && !c.m_materialOnly)
                 c.configureCatalog(*requestID, m);
         }},
        {"configure", [](MaterialManagerController& c, const QJsonObject& m) {
             if (c.m_materialOnly)
                 c.configure(m);
         }},
        {"retryApplication", [](MaterialManagerController& c, const QJsonObject& m) { c.retryApplication(m); }},
    };
    const auto found = kActions.find(action);
    if (found != kActions.end())
        found->second(*this, body);
}

// Takes the card's rectangle from the page and reveals the compact dialog. Bounds that fail a
// check change nothing, so the previous frame and opacity stay.
void MaterialManagerController::quickLayout(const QJsonObject& body)
{
    const QJsonValue bounds = body.value("bounds");
    if (!bounds.isObject() || bounds.toObject().isEmpty() || !m_surface)
        return;
    const QJsonObject b = bounds.toObject();
    for (auto it = b.begin(); it != b.end(); ++it)
        if (!it.value().isDouble())
            return;
    for (const char* key : {"x", "y", "width", "height"})
        if (!b.contains(QLatin1String(key)))
            return;
    const double x = b.value("x").toDouble(), y = b.value("y").toDouble();
    const double w = b.value("width").toDouble(), h = b.value("height").toDouble();
    // Must come before the range checks: every comparison with NaN is false, so a NaN would pass
    // them all.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h))
        return;
    if (x < 0 || y < 0 || w <= 0 || h <= 0)
        return;
    // Leaves one pixel for fractional page sizes. On a surface 400 wide, x 20 with width 380.6
    // ends at 400.6 and is accepted, while width 381.5 ends at 401.5 and is refused. The surface
    // clips the excess itself in backdrop().
    if (x + w > m_surface->width() + 1 || y + h > m_surface->height() + 1)
        return;
    // The order matters: the frame sets the window's shape, repaint draws the card at once instead
    // of waiting for the event loop, and only then is the window made opaque, so it does not
    // appear before its card is drawn.
    m_surface->setDialogFrame(QRectF(x, y, w, h));
    m_surface->repaint();
    m_window->setWindowOpacity(1);
}

void MaterialManagerController::openOrigin(const QString& requestID, const QJsonObject& body)
{
    const std::optional<QString> captureValue = text(body, "captureID");
    if (!captureValue)
        return;
    const std::string captureID = captureValue->toStdString();
    bool found = false;
    {
        // The transaction ends with this block, so neither the task lookup nor the onOpenOrigin
        // callback below runs while it is held.
        auto transaction = m_store.read();
        for (const VeskMaterial& material : transaction.state().catalog.materials)
            if (material.creationOrigin && material.creationOrigin->captureID == captureID) {
                found = true;
                break;
            }
    }
    // Needs a material that still records this capture as its origin, a task that still exists and
    // a handler to open it. If one is absent, the page gets the kOriginGone error.
    if (found && m_store.task(captureID) && m_events.onOpenOrigin) {
        try {
            m_events.onOpenOrigin(captureID);
        } catch (...) {
            catalogError(requestID, describeFailure(std::current_exception()));
            return;
        }
        catalogResult(requestID, {{"opened", true}});
        return;
    }
    catalogError(requestID, TaskStoreError::invalidRecord(kOriginGone).description());
}

void MaterialManagerController::getCatalog(const QString& requestID)
{
    QJsonObject result;
    {
        // The presenter needs a locked view of the store. The result is declared outside the block
        // so that the answer is sent after the lock is released.
        auto transaction = m_store.read();
        result = nativeCatalogPresentation(transaction);
    }
    // Tells the page whether deleteProject can work at present, since that depends on a handler
    // being set and not on the store.
    result.insert("canRecycleProjects", bool(m_events.onProjectDelete));
    catalogResult(requestID, result);
}

// Applies one catalog edit from the full manager and answers with the whole updated catalog. A
// body without kind, values or operationID is dropped with no answer, while a refused or failed
// edit is answered with catalogError.
void MaterialManagerController::configureCatalog(const QString& requestID, const QJsonObject& body)
{
    const std::optional<QString> kind = text(body, "kind");
    const std::optional<std::map<std::string, std::string>> values = json_value::textMap(body.value("values"));
    const std::optional<QString> operationID = text(body, "operationID");
    if (!kind || !values || !operationID)
        return;
    // An empty result is not refused here; it is passed on as it is to the delete handler or the
    // store.
    const std::optional<std::int64_t> expected = pageInteger(body.value("expectedRevision"));
    if (*kind == QLatin1String("deleteProject")) {
        if (!m_events.onProjectDelete) {
            catalogError(requestID, kNoRecycling);
            return;
        }
        const auto id = values->find("id");
        // The completion may run after this call has returned, so it carries a lifetime token and
        // the context the request was made in.
        const Lifetime::Token alive = m_lifetime.token();
        const std::string context = m_contextID;
        m_events.onProjectDelete(
            id == values->end() ? std::string() : id->second, operationID->toStdString(), expected,
            [this, alive, context, requestID](std::optional<QJsonObject> result,
                                              std::optional<std::string> error) {
                // The token has to be tested first, because the other two conditions already read
                // the controller. The context is compared because catalogResult stamps the current
                // m_contextID, which would label a late answer as belonging to a newer context.
                if (alive.expired() || context != m_contextID || !isWindowVisible())
                    return;
                // An error wins if both are given, and if neither is, the page gets the fallback
                // text.
                if (result && !error) {
                    QJsonObject answer = *result;
                    answer.insert("canRecycleProjects", bool(m_events.onProjectDelete));
                    catalogResult(requestID, answer);
                } else {
                    catalogError(requestID, error.value_or("项目未删除。"));
                }
            });
        return;
    }
    if (!allowedKind(*kind)) {
        catalogError(requestID, TaskStoreError::invalidRecord(kUnsupportedKind).description());
        return;
    }
    std::string id;
    // Decoding is inside the try as well, so unusable values reach the page as catalogError just
    // like a failure in the store.
    try {
        id = m_store.configure({
            .change = TaskStoreCatalog::CatalogChange::decode(kind->toStdString(), *values),
            .now = m_store.clock().nowSeconds(),
            .operationID = operationID->toStdString(),
            .expectedRevision = expected,
        });
    } catch (...) {
        catalogError(requestID, describeFailure(std::current_exception()));
        return;
    }
    // Read in a new transaction after configure has returned, so the answer already contains the
    // edit.
    QJsonObject result;
    {
        auto transaction = m_store.read();
        result = nativeCatalogPresentation(transaction);
    }
    result.insert("id", QString::fromStdString(id));
    result.insert("operationID", *operationID);
    result.insert("canRecycleProjects", bool(m_events.onProjectDelete));
    if (m_events.onChange)
        m_events.onChange();
    catalogResult(requestID, result);
}

// Creates a material from the compact dialog. With a session the material is created and applied
// through it; without one it is only written to the store. In both cases the operationID must be
// the one this dialog was given, otherwise the submission is ignored.
void MaterialManagerController::configure(const QJsonObject& body)
{
    if (text(body, "kind") != QStringLiteral("material"))
        return;
    const std::optional<std::map<std::string, std::string>> values = json_value::textMap(body.value("values"));
    const std::optional<QString> operationID = text(body, "operationID");
    if (!values || !operationID)
        return;
    if (m_session) {
        if (operationID->toStdString() != m_session->operationID)
            return;
        const std::shared_ptr<QuickMaterialSession> session = m_session; // outlives a close below
        handleQuickOutcome(session->createAndUse(*values));
        return;
    }
    if (operationID->toStdString() != m_creationOperationID)
        return;
    try {
        m_store.configure({
            .change = TaskStoreCatalog::CatalogChange::decode("material", *values),
            .now = m_store.clock().nowSeconds(),
            .operationID = m_creationOperationID,
        });
    } catch (...) {
        // The dialog stays open and m_creationOperationID is unchanged, so a corrected submission
        // carries the same ID.
        send({{"type", "error"},
              {"contextID", QString::fromStdString(m_contextID)},
              {"message", QString::fromStdString(describeFailure(std::current_exception()))}});
        return;
    }
    if (m_events.onChange)
        m_events.onChange();
    send({{"type", "saved"}, {"contextID", QString::fromStdString(m_contextID)}});
    close();
}

// Does nothing without a session, which is why the action table needs no presentation check for
// it.
void MaterialManagerController::retryApplication(const QJsonObject& body)
{
    if (!m_session || text(body, "operationID") != QString::fromStdString(m_session->operationID))
        return;
    // The local pointer keeps the session alive through the call and the handling of its outcome,
    // even if m_session is reset meanwhile.
    const std::shared_ptr<QuickMaterialSession> session = m_session;
    handleQuickOutcome(session->retryApplication());
}

// Turns a session outcome into page messages. Only an applied outcome closes the dialog, and its
// messages are sent before close().
void MaterialManagerController::handleQuickOutcome(const QuickMaterialSession::Outcome& outcome)
{
    const QString context = QString::fromStdString(m_contextID);
    switch (outcome.kind) {
    case QuickMaterialSession::Outcome::Kind::applied:
        sendCatalog();
        send({{"type", "saved"}, {"contextID", context}});
        close();
        break;
    // The dialog stays open with a refreshed catalog; the page can then ask for retryApplication,
    // and canRetry tells it whether that is offered.
    case QuickMaterialSession::Outcome::Kind::pending:
        sendCatalog();
        send({{"type", "applicationPending"},
              {"contextID", context},
              {"materialID", QString::fromStdString(outcome.materialID)},
              {"message", QString::fromStdString(outcome.message)},
              {"canRetry", outcome.canRetry}});
        break;
    // No catalog is sent here, unlike in the other two outcomes, and the dialog stays open for
    // another attempt.
    case QuickMaterialSession::Outcome::Kind::failed:
        send({{"type", "error"}, {"contextID", context}, {"message", QString::fromStdString(outcome.message)}});
        break;
    }
}

// Echoes the requestID so that the page can match the answer to its request, which matters for
// deleteProject, whose answer may arrive after later ones.
void MaterialManagerController::catalogResult(const QString& requestID, const QJsonObject& result)
{
    send({{"type", "catalogResult"},
          {"requestID", requestID},
          {"contextID", QString::fromStdString(m_contextID)},
          {"result", result}});
}

void MaterialManagerController::catalogError(const QString& requestID, const std::string& message)
{
    send({{"type", "catalogError"},
          {"requestID", requestID},
          {"contextID", QString::fromStdString(m_contextID)},
          {"message", QString::fromStdString(message)}});
}

} // namespace corvane
