// The engine's result file, read back into an answer.

#include "CorvaneCaptureComponent/Capture/OCRService.h"

#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"
#include "platform/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

#include <sys/wait.h>

namespace corvane {

namespace {

constexpr const char* kUnavailableText =
    "OCR 运行环境缺失，请重新安装完整的 Corvane；截图已保留，可手工编辑。";
// The 90 seconds is written out to match the default of Options::timeout; a service given another
// timeout still shows this text.
constexpr const char* kTimedOutText = "OCR 识别超过 90 秒，截图已保留。可以重试或手动填写。";
constexpr const char* kInvalidResultText = "OCR 返回结果不完整，截图已保留，请重试。";
constexpr const char* kProcessFailedText = "OCR 进程未能完成，截图已保留，请重新运行启动器或重试。";

// Only the bridge kind uses bridgeText; the other kinds have a fixed text and drop whatever is
// passed.
std::string descriptionFor(OCRServiceError::Kind kind, std::string bridgeText)
{
    switch (kind) {
    case OCRServiceError::Kind::bridge:
        return bridgeText;
    case OCRServiceError::Kind::unavailable:
        return kUnavailableText;
    case OCRServiceError::Kind::timedOut:
        return kTimedOutText;
    case OCRServiceError::Kind::invalidResult:
        return kInvalidResultText;
    case OCRServiceError::Kind::processFailed:
        return kProcessFailedText;
    }
    return {};
}

// Walks the value depth first, calling itself for array elements and object members. Key order is
// left to the writer's options, so the caller decides whether keys come out sorted.
void writeJsonValue(JsonWriter& writer, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        writer.null();
        break;
    case QJsonValue::Bool:
        writer.value(value.toBool());
        break;
    case QJsonValue::Double:
        // Integers keep every digit; other numbers go through double.
        if (value.toVariant().typeId() == QMetaType::LongLong)
            writer.value(static_cast<std::int64_t>(value.toInteger()));
        else
            writer.value(value.toDouble());
        break;
    case QJsonValue::String:
        writer.value(value.toString());
        break;
    case QJsonValue::Array:
        writer.beginArray();
        for (const QJsonValue& element : value.toArray())
            writeJsonValue(writer, element);
        writer.endArray();
        break;
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        writer.beginObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            writer.key(it.key().toStdString());
            writeJsonValue(writer, it.value());
        }
        writer.endObject();
        break;
    }
    }
}

// A missing key reads as Undefined, which is not a string, so it counts as blank just like null, a
// number or " \n".
bool isBlank(const QJsonValue& value)
{
    return !value.isString() || trimWhitespaceAndNewlines(value.toString().toStdString()).empty();
}

// "sender_results": an array of objects; anything else counts as empty.
QJsonArray senderResults(const QJsonObject& prediction)
{
    const QJsonValue value = prediction.value(QStringLiteral("sender_results"));
    if (!value.isArray())
        return {};
    const QJsonArray array = value.toArray();
    // One element that is not an object discards the whole list: [{"title": "A"}, 5] gives an
    // empty array, not one entry. Callers can therefore use toObject() on each element unchecked.
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            return {};
    }
    return array;
}

bool hasUsableSenderResult(const QJsonObject& prediction)
{
    for (const QJsonValue& entry : senderResults(prediction)) {
        const QJsonObject object = entry.toObject();
        if (!isBlank(object.value(QStringLiteral("title"))) || !isBlank(object.value(QStringLiteral("detail"))))
            return true;
    }
    return false;
}

bool isSchemaVersionOne(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("schema_version"));
    // A value that jsonToInt rejects counts as a wrong version, so the exception does not leave
    // the decoder and the caller gets an error Result.
    try {
        return jsonToInt(value, "schema_version") == 1;
    } catch (const JsonDecodeError&) {
        return false;
    }
}

// Handles a result that claims success. The checks run from process to shape to content, so a
// reading with no request in it is reported as such only once the engine's exit and the fields'
// types have passed.
Result<OCRTaskResult> decodeReading(const QJsonObject& object, int waitStatus)
{
    // The exit must agree with the file: "ok": true from an engine that exited with 1 or died by a
    // signal is refused. The -1 of a failed reap does not count as a normal exit either.
    if (!WIFEXITED(waitStatus) || WEXITSTATUS(waitStatus) != 0)
        return OCRServiceError::invalidResult();
    // All five must be present as strings, though each may be empty; text() below relies on this,
    // since toString() would turn another type into an empty string.
    static const char* const kTextKeys[] = {"title", "requester", "brief", "size", "raw_text"};
    for (const char* key : kTextKeys) {
        if (!object.value(QLatin1String(key)).isString())
            return OCRServiceError::invalidResult();
    }
    const QJsonValue predictionValue = object.value(QStringLiteral("prediction"));
    if (!predictionValue.isObject())
        return OCRServiceError::invalidResult();
    const QJsonObject prediction = predictionValue.toObject();

    auto text = [&](const char* key) { return object.value(QLatin1String(key)).toString().toStdString(); };
    // Size and raw text do not count here: a reading with only raw_text "abc" and size "M" still
    // ends in the no-request answer. One sender result with a title or detail is enough to pass.
    if (!hasUsableSenderResult(prediction) && isBlank(object.value(QStringLiteral("requester"))) &&
        isBlank(object.value(QStringLiteral("title"))) && isBlank(object.value(QStringLiteral("brief"))))
        return OCRServiceError::bridge(std::string(kOCRNoRequestText));

    std::string resultJSON;
    JsonWriter writer(resultJSON, JsonWriteOptions{.sortedKeys = true});
    writeJsonValue(writer, prediction);
    return OCRTaskResult{text("title"), text("requester"), text("brief"), text("size"), text("raw_text"),
                         std::move(resultJSON)};
}

} // namespace

// The kind's position in the enum becomes the error code, which kind() and isKind() turn back or
// compare, so reordering the enum changes the codes.
OCRServiceError::OCRServiceError(Kind kind, std::string bridgeText)
    : Error(std::string(kDomain), static_cast<int>(kind), descriptionFor(kind, std::move(bridgeText)))
{
}

// Bytes that are not a JSON object of schema version 1 give processFailed; a readable object with
// the wrong content gives invalidResult or a bridge text. The wait status matters only when "ok"
// is true, so an engine that exits with an error can still have its own message shown.
Result<OCRTaskResult> decodeOCRResult(std::string_view bytes, int waitStatus)
{
    QJsonParseError parseError{};
    // fromRawData wraps the caller's bytes without copying them, so they must stay valid while
    // they are parsed.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return OCRServiceError::processFailed();
    const QJsonObject object = document.object();
    if (!isSchemaVersionOne(object))
        return OCRServiceError::processFailed();

    // Only a JSON true counts; 1 or "true" falls through to the error branch.
    const QJsonValue ok = object.value(QStringLiteral("ok"));
    if (ok.isBool() && ok.toBool())
        return decodeReading(object, waitStatus);

    const QJsonValue error = object.value(QStringLiteral("error"));
    const QJsonValue message = error.isObject() ? error.toObject().value(QStringLiteral("message")) : QJsonValue();
    if (message.isString())
        return OCRServiceError::bridge(message.toString().toStdString());
    return OCRServiceError::invalidResult();
}

} // namespace corvane
