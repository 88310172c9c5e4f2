/*
 * Turns the page's asynchronous answers into plain return values, and builds the images and the
 * store that editor tests start from. evaluate() spins the event loop until the script has
 * answered, and reading the message log goes through it. The log exists only in documents created
 * after recordPageMessages() ran, so the recorder goes in before the page loads. The image helpers
 * return encoded bytes, which EditorStore writes to disk as a screenshot or an attachment.
 */
#include "CorvaneCaptureComponent/Editor/tests/EditorTestSupport.h"

#include "platform/Uuid.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QPainter>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace corvane::editor_test {

QVariant evaluate(QWebEngineView* view, const QString& script)
{
    bool answered = false;
    QVariant value;
    view->page()->runJavaScript(script, [&](const QVariant& result) {
        value = result;
        answered = true;
    });
    spinUntil([&] { return answered; });
    return value;
}

void recordPageMessages(QWebEngineView* view)
{
    QWebEngineScript recorder;
    recorder.setName(QStringLiteral("test-recorder"));
    recorder.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The main world shares its globals with the page. In an isolated world the page would assign
    // a different window.corvaneReceive and nothing would be recorded.
    recorder.setWorldId(QWebEngineScript::MainWorld);
    recorder.setRunsOnSubFrames(false);
    // The setter keeps the page's own function in real, and the getter hands out a wrapper that
    // logs first and then forwards. A call made before the page has assigned its function is
    // logged and returns undefined.
    recorder.setSourceCode(QStringLiteral(R"JS(
(function () {
  var seen = [];
  var real = null;
  window.__seen = seen;
  Object.defineProperty(window, 'corvaneReceive', {
    configurable: true,
    get: function () {
      return function (base64) {
        try {
          var bytes = Uint8Array.from(atob(base64), function (c) { return c.charCodeAt(0); });
          seen.push(JSON.parse(new TextDecoder().decode(bytes)));
        } catch (e) { seen.push({undecodable: String(e)}); }
        return real ? real(base64) : undefined;
      };
    },
    set: function (f) { real = f; }
  });
})();
)JS"));
    view->page()->scripts().insert(recorder);
}

QJsonArray pageMessages(QWebEngineView* view)
{
    const QVariant text = evaluate(view, QStringLiteral("JSON.stringify(window.__seen || [])"));
    return QJsonDocument::fromJson(text.toString().toUtf8()).array();
}

std::vector<QJsonObject> pageMessages(QWebEngineView* view, const QString& type)
{
    std::vector<QJsonObject> out;
    for (const QJsonValue& value : pageMessages(view))
        if (value.toObject().value(QStringLiteral("type")).toString() == type)
            out.push_back(value.toObject());
    return out;
}

QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray jpegWithOrientation(const QImage& image, int orientation)
{
    const QByteArray jpeg = encode(image, "JPEG");
    // APP1 "Exif": a little-endian TIFF header and one IFD entry, 0x0112
    // (orientation), SHORT, count 1.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    // In order: entry count 1, tag 0x0112 with its low byte first, type 3, count 1, the value
    // padded to four bytes, and a next-directory offset of 0. That makes 18 bytes.
    const char entry[] = {1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, static_cast<char>(orientation), 0, 0, 0, 0, 0, 0, 0};
    tiff.append(entry, sizeof entry);
    QByteArray exif("Exif\0\0", 6);
    exif.append(tiff);
    // A JPEG segment's length counts its own two bytes but not the marker: 6 + 8 + 18 + 2 = 34,
    // written high byte first as 00 22.
    const int length = exif.size() + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(static_cast<char>(length >> 8));
    segment.append(static_cast<char>(length & 0xFF));
    segment.append(exif);
    // The first two bytes are the start-of-image marker, which has to stay in front of the new
    // segment.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QImage twoColours(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, Qt::red);
    // Blue takes the spare column of an odd width: 5 gives 2 red and 3 blue.
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::blue);
    return image;
}

EditorStore::EditorStore()
{
    writeBytes(m_capture.screenshot(), encode(twoColours(320, 200), "PNG").toStdString());
    m_taskID = m_capture.capture().id;
}

std::string EditorStore::addCapture()
{
    return m_capture.capture(store_test::kCaptureTime + 10).id;
}

void EditorStore::addPictureDocumentAndVersion()
{
    const std::string png = dir() / "设计稿.png";
    writeBytes(png, encode(twoColours(600, 400), "PNG").toStdString());
    const std::string doc = dir() / "需求说明.pdf";
    writeBytes(doc, "%PDF-1.4 not really");
    store().addAttachments({.taskID = m_taskID, .paths = {png, doc}, .receivedAt = 1000, .operationID = newUuid()});
    store().createAttachmentVersion(m_taskID);
}

} // namespace corvane::editor_test
