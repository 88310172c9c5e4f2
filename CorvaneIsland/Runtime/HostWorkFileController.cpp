/*
 * Answers a request about a work file by choosing, opening or revealing it, and reports through a
 * completion that receives either a JSON result or an error sentence. A request with a reference
 * is decoded into a link, refreshed, and then handed to the workspace; one without goes to the
 * file chooser, whose pick becomes a new link. Both paths describe links in the same JSON form, so
 * what a choice returns can come back later as a reference. While a choice is pending, further
 * requests are refused.
 */
#include "CorvaneIsland/Runtime/HostWorkFileController.h"

#include "island-core/FileReference.h"
#include "island-core/IslandError.h"
#include "platform/Digest.h"
#include "platform/Workspace.h"

#include <QFileDialog>

#include <exception>

namespace corvane {

namespace {

const char* const kChoiceInProgress = "请先完成当前文件选择。";
const char* const kReferenceInvalid = "工作文件引用无效，请重新选择。";

QJsonObject workFileJson(const WorkLink& link)
{
    QJsonObject object;
    // The bookmark is raw bytes, which a JSON string cannot carry, so it travels as base64 and
    // perform() decodes it again.
    object.insert(QStringLiteral("bookmark"), QString::fromStdString(base64Encode(link.bookmark.toStdString())));
    object.insert(QStringLiteral("name"), QString::fromStdString(link.name));
    // A missing identity leaves the key out; perform() reads an absent key back as no identity.
    if (link.identity)
        object.insert(QStringLiteral("identity"), QString::fromStdString(*link.identity));
    return object;
}

HostWorkFileOutcome failure(const std::string& text)
{
    return {std::nullopt, text};
}

HostWorkFileOutcome success(QJsonObject result)
{
    return {std::move(result), std::nullopt};
}

} // namespace

void DialogFileChooser::choose(const QString& title, const QString& prompt,
                               std::function<void(std::optional<QUrl>)> completion)
{
    auto* dialog = new QFileDialog();
    // The dialog has no parent, so closing it is what frees it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setLabelText(QFileDialog::Accept, prompt);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    auto done = std::make_shared<std::function<void(std::optional<QUrl>)>>(std::move(completion));
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done](int code) {
        // The shared function doubles as a once-only flag: it is moved out and emptied before the
        // call, so a second finished signal finds nothing to run.
        if (!*done)
            return;
        auto call = std::move(*done);
        *done = nullptr;
        const QList<QUrl> urls = dialog->selectedUrls();
        // A dismissed dialog may still have a selection, so the result code must be checked too.
        if (code == QDialog::Accepted && !urls.isEmpty())
            call(urls.front());
        else
            call(std::nullopt);
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

HostWorkFileController::HostWorkFileController(Workspace& workspace, FileChooser& chooser)
    : m_workspace(workspace), m_chooser(chooser)
{
}

HostWorkFileController::~HostWorkFileController()
{
    // Expires the tokens held by pending chooser callbacks, which then leave the members alone.
    m_lifetime.end();
}

void HostWorkFileController::perform(const std::string& action, const std::optional<QJsonObject>& reference,
                                     std::function<void(HostWorkFileOutcome)> completion)
{
    if (m_choosing) {
        completion(failure(kChoiceInProgress));
        return;
    }
    // Without a reference any action leads to the chooser, even "open" or an unknown one.
    if (action == "choose" || !reference) {
        choose(std::move(completion));
        return;
    }
    const QJsonValue bookmarkValue = reference->value(QLatin1String("bookmark"));
    const QJsonValue nameValue = reference->value(QLatin1String("name"));
    const std::optional<std::string> bookmark =
        bookmarkValue.isString() ? base64Decode(bookmarkValue.toString().toStdString()) : std::nullopt;
    // An unknown action that came with a reference is rejected here, along with a bookmark that is
    // not a string or does not decode.
    if ((action != "open" && action != "reveal") || !bookmark || !nameValue.isString()) {
        completion(failure(kReferenceInvalid));
        return;
    }
    const QJsonValue identityValue = reference->value(QLatin1String("identity"));
    const WorkLink given(QByteArray::fromStdString(*bookmark), nameValue.toString().toStdString(),
                         identityValue.isString() ? std::optional<std::string>(identityValue.toString().toStdString())
                                                  : std::nullopt);
    QUrl url;
    WorkLink current;
    try {
        std::tie(url, current) = FileReference::refreshedWorkLink(given);
    } catch (const std::exception& error) {
        completion(failure(describeFailure(error)));
        return;
    }
    QJsonObject reply;
    reply.insert(QStringLiteral("opened"), true);
    // Only a link changed by the refresh is sent back. The old bookmark goes with it exactly as
    // received, so the caller can match the entry to replace.
    if (!(current == given)) {
        reply.insert(QStringLiteral("workFile"), workFileJson(current));
        reply.insert(QStringLiteral("previousBookmark"), bookmarkValue.toString());
    }
    if (action == "reveal") {
        if (auto error = m_workspace.reveal(url)) {
            completion(failure(*error));
            return;
        }
        completion(success(reply));
        return;
    }
    // The reply is copied and the completion moved into the callback, so neither depends on this
    // call's locals.
    m_workspace.open(url, [completion = std::move(completion), reply](Result<void> opened) {
        if (!opened)
            completion(failure(opened.error().text()));
        else
            completion(success(reply));
    });
}

void HostWorkFileController::choose(std::function<void(HostWorkFileOutcome)> completion)
{
    // Set before the chooser runs: a chooser that answered at once would otherwise have its reset
    // overwritten, and later requests would be refused.
    m_choosing = true;
    Lifetime::Token alive = m_lifetime.token();
    m_chooser.choose(QStringLiteral("关联工作文件"), QStringLiteral("关联文件"),
                     [this, alive, completion = std::move(completion)](std::optional<QUrl> chosen) {
                         // The flag is cleared before the completion runs, so the completion may
                         // start another request. If the controller is gone, only this write is
                         // skipped; the caller still gets an answer.
                         if (!alive.expired())
                             m_choosing = false;
                         // Cancelling counts as a success carrying "cancelled", not as an error.
                         if (!chosen) {
                             QJsonObject cancelled;
                             cancelled.insert(QStringLiteral("cancelled"), true);
                             completion(success(cancelled));
                             return;
                         }
                         try {
                             const WorkLink link = FileReference::makeWorkLink(*chosen);
                             QJsonObject reply;
                             reply.insert(QStringLiteral("workFile"), workFileJson(link));
                             completion(success(reply));
                         } catch (const std::exception& error) {
                             completion(failure(describeFailure(error)));
                         }
                     });
}

} // namespace corvane
