// The method that brings a screen region chosen by the user into the store:
// "capture". ("import", an image file, is a row the component serves.)
//
// A capture runs in steps: the component prepares (saving and hiding the
// editor), the user selects, the screenshot is imported and recognised, and it
// flies toward the island before its result panel shows. `m_busy` covers the
// whole run; the clean-up after every outcome clears it, resumes the editor and
// removes the bridge's screenshot file.
#include "native-host/Host.h"

#include "native-host/CaptureAnchor.h"

#include "platform/Posix.h"
#include "platform/Uuid.h"

#include <QDateTime>
#include <QImage>

#include <filesystem>

namespace corvane {

namespace {

constexpr const char* kNotPrepared = "编辑内容尚未保存，请完成保存后再截图";
constexpr const char* kNotPreparedCode = "EDITOR_UNSAVED";

} // namespace

double captureTimeNow() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

void Host::handleCapture(const HostRequest& request, const ReplyHandle& reply)
{
    // While busy the dispatch's gate has already answered.
    HostComponent& component = requireComponent();
    m_busy = true;
    m_latestIntent = QUuid::createUuid();
    const QUuid intent = m_latestIntent;
    const Lifetime::Token alive = m_lifetime.token();
    component.prepareForCapture([this, alive, request, reply, intent](const Result<void>& prepared) {
        if (alive.expired())
            return;
        if (!prepared) {
            // One refusal for the host, whatever the reason: the component has
            // already named its own (closing, the material manager open) in an
            // "error" event.
            m_busy = false;
            reply->reject(hostFailure(kNotPrepared), kNotPreparedCode);
            return;
        }
        startCapture(request, reply, intent);
    });
}

void Host::startCapture(const HostRequest& request, const ReplyHandle& reply, const QUuid& intent)
{
    const std::string file = m_root + "/capture-" + newUuid() + ".png";
    const QUrl output = QUrl::fromLocalFile(QString::fromStdString(file));
    const Lifetime::Token alive = m_lifetime.token();
    HostComponent::Timing timing;
    if (request.diagnosticTiming) {
        timing = [this, alive, id = request.id](const std::string& stage, double milliseconds, std::optional<int> displays) {
            if (alive.expired())
                return;
            QJsonObject event{{"event", "diagnostic-stage"}, {"requestID", id},
                              {"stage", QString::fromStdString(stage)},
                              {"durationMs", milliseconds}};
            if (displays)
                event["displayCount"] = *displays;
            writeLine(event);
        };
    }
    auto cleanUp = [this, alive, file] {
        if (alive.expired())
            return;
        m_busy = false;
        if (m_component)
            m_component->resumeAfterCapture();
        std::error_code ignored; // the file may never have been written
        std::filesystem::remove(file, ignored);
    };
    const std::optional<QJsonObject> anchor = usableCaptureAnchor(request.params.value("anchor"));
    try {
        m_component->captureScreenshot(
            output, std::move(timing),
            [this, alive, reply, intent, anchor, cleanUp](const HostComponent::CaptureResult& result) {
                if (alive.expired())
                    return;
                if (!result) {
                    reply->reject(result.error());
                } else if (!result.value()) {
                    reply->reply(QJsonObject{{"cancelled", true}});
                } else {
                    try {
                        captureSaved(*result.value(), anchor.value_or(QJsonObject()), reply, intent);
                    } catch (const std::exception& error) {
                        reply->reject(error);
                    }
                }
                cleanUp();
            });
    } catch (const std::exception& error) {
        m_busy = false;
        m_component->resumeAfterCapture();
        reply->reject(error);
    }
}

void Host::captureSaved(const HostComponent::CapturedRegion& region, const QJsonObject& anchorObject,
                        const ReplyHandle& reply, const QUuid& intent)
{
    HostComponent& component = *m_component;
    const std::string id = component.importScreenshot(region.fileURL, captureTimeNow());
    component.recognize(id);
    const QRectF anchor = captureAnchorRect(anchorObject.isEmpty() ? std::nullopt : std::optional(anchorObject),
                                            firstDisplayFrames());
    const QImage image(region.fileURL.toLocalFile());
    if (image.isNull()) {
        component.showNotification(id, anchor);
    } else {
        const Lifetime::Token alive = m_lifetime.token();
        component.animateScreenshot(image, region.rect, region.releasePoint, anchor.center(), [this, alive, id, anchor, intent] {
            // A newer capture has taken over the panel: this one lands silently.
            if (alive.expired() || !m_component || m_latestIntent != intent)
                return;
            try {
                m_component->showNotification(id, anchor);
            } catch (const std::exception& error) {
                sendError(error.what());
            }
        });
    }
    reply->reply(QJsonObject{{"captureID", QString::fromStdString(id)}});
}

} // namespace corvane
