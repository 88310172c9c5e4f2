#pragma once
// Table-driven checks of the strict JSON rules, shared by the record tests: from a
// sample with every field set, each key is dropped, nulled, given another type
// and (for integers) 1.5, and an unknown key is added; the outcome must follow
// the key's presence rule. Every failure names the record and the row.

#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace corvane::testing {

inline QJsonObject toObject(const std::string& json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

inline std::string toText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// A value of another JSON type than v.
inline QJsonValue otherType(const QJsonValue& v)
{
    if (v.isString())
        return 7;
    if (v.isDouble())
        return QStringLiteral("7");
    if (v.isBool())
        return QStringLiteral("true");
    if (v.isArray())
        return QJsonObject();
    return QJsonArray();
}

inline bool isIntegral(const QJsonValue& v)
{
    return v.isDouble() && std::floor(v.toDouble()) == v.toDouble();
}

template <json::Record T>
void expectRoundTrip(const T& sample, const std::string& name)
{
    SCOPED_TRACE(name);
    const std::string text = json::encode(sample);
    const T back = json::decode<T>(text);
    EXPECT_TRUE(back == sample) << text;
    EXPECT_EQ(json::encode(back), text);
}

// sample must have every optional field present; fieldCount is the record's
// number of fields, so a forgotten key in the encoder shows up.
template <json::Record T>
void expectStrictDecoding(const T& sample, const std::set<std::string>& required, int fieldCount,
                          const std::string& name)
{
    SCOPED_TRACE(name);
    expectRoundTrip(sample, name);
    const QJsonObject full = toObject(json::encode(sample));
    EXPECT_EQ(full.size(), fieldCount) << "sample must set every field: " << toText(full);
    for (const auto& key : required)
        EXPECT_TRUE(full.contains(QString::fromStdString(key))) << "required key not written: " << key;

    // Every row goes through both readers (streamed and Qt document, where the
    // record has both): same outcome, same value, same error text.
    auto decodes = [](const QJsonObject& object) {
        const std::string text = toText(object);
        std::optional<T> streamed;
        std::string streamedError;
        try {
            streamed = json::decode<T>(text);
        } catch (const JsonDecodeError& e) {
            streamedError = e.what();
        }
        std::optional<T> document;
        std::string documentError;
        try {
            document = json::decodeDocument<T>(text);
        } catch (const JsonDecodeError& e) {
            documentError = e.what();
        }
        EXPECT_EQ(streamed.has_value(), document.has_value()) << text;
        EXPECT_EQ(streamedError, documentError) << text;
        if (streamed && document) {
            EXPECT_TRUE(*streamed == *document) << text;
        }
        return streamed.has_value();
    };

    for (auto it = full.begin(); it != full.end(); ++it) {
        const std::string key = it.key().toStdString();
        const bool isRequired = required.count(key) > 0;

        QJsonObject missing = full;
        missing.remove(it.key());
        EXPECT_EQ(decodes(missing), !isRequired) << "missing " << key;
        if (!isRequired) {
            const T decoded = json::decode<T>(toText(missing));
            EXPECT_FALSE(toObject(json::encode(decoded)).contains(it.key())) << "absent " << key << " written";
        }

        QJsonObject nulled = full;
        nulled.insert(it.key(), QJsonValue::Null);
        EXPECT_EQ(decodes(nulled), !isRequired) << "null " << key;
        if (!isRequired) {
            EXPECT_TRUE(json::decode<T>(toText(nulled)) == json::decode<T>(toText(missing))) << "null " << key;
        }

        QJsonObject wrong = full;
        wrong.insert(it.key(), otherType(it.value()));
        EXPECT_FALSE(decodes(wrong)) << "wrong type " << key;

        if (isIntegral(it.value())) {
            QJsonObject fraction = full;
            fraction.insert(it.key(), 1.5);
            EXPECT_FALSE(decodes(fraction)) << "1.5 in " << key;
        }
    }

    QJsonObject extra = full;
    extra.insert(QStringLiteral("zzUnknownKey"), QStringLiteral("x"));
    EXPECT_TRUE(decodes(extra)) << "unknown key";
    if (decodes(extra)) {
        const T decoded = json::decode<T>(toText(extra));
        EXPECT_TRUE(decoded == sample);
        EXPECT_FALSE(toObject(json::encode(decoded)).contains(QStringLiteral("zzUnknownKey")));
    }
}

} // namespace corvane::testing
