#pragma once
// A record's JSON form as a Qt object, for code that hands records to pages.

#include "platform/JsonWriter.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <string>

namespace corvane {

// The record (anything with writeJson(JsonWriter&)) as a JSON object; none on
// any failure or when it is not an object.
template <class Record>
std::optional<QJsonObject> jsonObjectForm(const Record& record)
{
    try {
        std::string bytes;
        {
            JsonWriter writer(bytes);
            record.writeJson(writer);
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return std::nullopt;
        return document.object();
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace corvane
