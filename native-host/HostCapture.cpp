// The methods that bring new material into the store: "capture" (a screen
// region chosen by the user), "import" (an image file) and "addAttachments".
//
// A capture runs in steps: the component prepares (saving and hiding the
// editor), the user selects, the screenshot is imported and recognised, and it
// flies toward the island before its result panel shows. `m_busy` covers the
// whole run; the clean-up after every outcome clears it, resumes the editor and
// removes the bridge's screenshot file.
#include "native-host/Host.h"


#include "platform/Uuid.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <algorithm>
#include <filesystem>

namespace corvane {

namespace {

constexpr double kAnchorSide = 22;
constexpr double kDefaultAnchorSide = 24;
constexpr double kDefaultAnchorRightInset = 40;
const QRectF kFallbackFrame(0, 0, 1440, 900);

double nowSeconds() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

// The first display's full and visible frames in global coordinates (origin
// bottom-left); none without a display.
struct DisplayFrames {
    QRectF full;
    QRectF visible;
};

// Qt measures from the top-left, y down; the capture's coordinates start at
// the bottom-left of the first display, y up.
QRectF fromPrimary(const QRect& primary, const QRect& rect)
{
    return QRectF(rect.x() - primary.x(), primary.y() + primary.height() - (rect.y() + rect.height()), rect.width(),
                  rect.height());
}

std::optional<DisplayFrames> firstDisplay()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return std::nullopt;
    const QRect frame = primary->geometry();
    return DisplayFrames{fromPrimary(frame, frame), fromPrimary(frame, primary->availableGeometry())};
}

double maxX(const QRectF& r) { return std::max(r.left(), r.right()); }
double maxY(const QRectF& r) { return std::max(r.top(), r.bottom()); }

// The host's anchor when it is an object of numbers with "x" and "y".
std::optional<QJsonObject> usableAnchor(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject anchor = value.toObject();
    for (auto it = anchor.begin(); it != anchor.end(); ++it) {
        if (!it.value().isDouble())
            return std::nullopt;
    }
    if (!anchor.contains("x") || !anchor.contains("y"))
        return std::nullopt;
    return anchor;
}

// Where the result panel of a new capture is anchored, in global coordinates.
QRectF anchorRect(const std::optional<QJsonObject>& anchor)
{
    const std::optional<DisplayFrames> display = firstDisplay();
    const QRectF reference = display ? display->visible : kFallbackFrame;
    if (anchor) {
        const double width = anchor->value("width").toDouble(kAnchorSide);
        const double height = anchor->value("height").toDouble(kAnchorSide);
        const double top = maxY(display ? display->full : reference);
        return QRectF(anchor->value("x").toDouble(), top - anchor->value("y").toDouble() - height, width, height);
    }
    return QRectF(maxX(reference) - kDefaultAnchorRightInset, maxY(reference) - kDefaultAnchorSide,
                  kDefaultAnchorSide, kDefaultAnchorSide);
}

} // namespace

void Host::handleImport(const HostRequest& request, const ReplyHandle& reply)
{
    const std::string path = request.string("path");
    HostComponent& component = requireComponent();
    const std::string id = component.importScreenshot(QUrl::fromLocalFile(QString::fromStdString(path)), nowSeconds());
    component.recognize(id);
    const QJsonValue showEditor = request.params.value("showEditor");
    if (!(showEditor.isBool() && !showEditor.toBool()))
        component.showEditor(id);
    reply->reply(QString::fromStdString(id));
}

void Host::handleCapture(const HostRequest& request, const ReplyHandle& reply)
{
    if (m_busy) {
        reply->reject(hostFailure("截图或附件正在保存，请稍后再试"), "NATIVE_BUSY");
        return;
    }
    HostComponent& component = requireComponent();
    m_busy = true;
    m_latestIntent = QUuid::createUuid();
    const QUuid intent = m_latestIntent;
    QPointer<Host> self(this);
    component.prepareForCapture([self, request, reply, intent](bool prepared) {
        if (!self)
            return;
        if (!prepared) {
            self->m_busy = false;
            reply->reject(hostFailure("编辑内容尚未保存，请完成保存后再截图"), "EDITOR_UNSAVED");
            return;
        }
        self->startCapture(request, reply, intent);
    });
}

void Host::startCapture(const HostRequest& request, const ReplyHandle& reply, const QUuid& intent)
{
    const std::string file = m_root + "/capture-" + newUuid() + ".png";
    const QUrl output = QUrl::fromLocalFile(QString::fromStdString(file));
    QPointer<Host> self(this);
    HostComponent::Timing timing;
    if (request.diagnosticTiming) {
        timing = [self, id = request.id](const std::string& stage, double milliseconds, std::optional<int> displays) {
            if (!self)
                return;
            QJsonObject event{{"event", "diagnostic-stage"}, {"requestID", id},
                              {"stage", QString::fromStdString(stage)},
                              {"durationMs", milliseconds}};
            if (displays)
                event["displayCount"] = *displays;
            self->writeLine(event);
        };
    }
    auto cleanUp = [self, file] {
        if (!self)
            return;
        self->m_busy = false;
        if (self->m_component)
            self->m_component->resumeAfterCapture();
        std::error_code ignored; // the file may never have been written
        std::filesystem::remove(file, ignored);
    };
    const std::optional<QJsonObject> anchor = usableAnchor(request.params.value("anchor"));
    try {
        m_component->captureScreenshot(
            output, std::move(timing),
            [self, reply, intent, anchor, cleanUp](const HostComponent::CaptureResult& result) {
                if (!self)
                    return;
                using Kind = HostComponent::CaptureResult::Kind;
                if (result.kind == Kind::cancelled) {
                    reply->reply(QJsonObject{{"cancelled", true}});
                } else if (result.kind == Kind::failed) {
                    reply->reject(hostFailure(result.message.toStdString()));
                } else {
                    try {
                        self->captureSaved(result, anchor.value_or(QJsonObject()), reply, intent);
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

void Host::captureSaved(const HostComponent::CaptureResult& result, const QJsonObject& anchorObject,
                        const ReplyHandle& reply, const QUuid& intent)
{
    HostComponent& component = *m_component;
    const std::string id = component.importScreenshot(result.fileURL, nowSeconds());
    component.recognize(id);
    const QRectF anchor = anchorRect(anchorObject.isEmpty() ? std::nullopt : std::optional(anchorObject));
    const QImage image(result.fileURL.toLocalFile());
    if (image.isNull()) {
        component.showNotification(id, anchor);
    } else {
        QPointer<Host> self(this);
        component.animateScreenshot(image, result.rect, result.releasePoint, anchor.center(), [self, id, anchor, intent] {
            // A newer capture has taken over the panel: this one lands silently.
            if (!self || !self->m_component || self->m_latestIntent != intent)
                return;
            try {
                self->m_component->showNotification(id, anchor);
            } catch (const std::exception& error) {
                self->sendError(error.what());
            }
        });
    }
    reply->reply(QJsonObject{{"captureID", QString::fromStdString(id)}});
}

} // namespace corvane
