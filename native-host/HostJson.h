#pragma once
// Encoding of protocol lines: every line the process writes is one JSON object
// with sorted keys, "/" written as "\/", compact, UTF-8.
//
// Any thread.

#include <QJsonObject>
#include <QJsonValue>

#include <optional>
#include <string>

namespace corvane {

class JsonWriter;

// Writes a Qt JSON value through our writer. Integral numbers that fit a signed
// 64-bit value are written without a fraction. Returns false for a value JSON
// cannot carry (a number that is not finite); the writer is then unusable.
bool writeJsonValue(JsonWriter& writer, const QJsonValue& value);

// One protocol line without its terminator, or nothing when the object holds a
// value JSON cannot carry.
std::optional<std::string> encodeProtocolLine(const QJsonObject& object);

// True for the standard 8-4-4-4-12 hexadecimal UUID text (either case).
bool isUuidText(const QString& text);

} // namespace corvane
