/*
 * Walks a JSON value recursively and returns a cleaned copy of the same shape: containers are
 * rebuilt, strings are rewritten, and numbers, booleans and nulls pass through. The short overload
 * works out the home folder once and hands it down the recursion.
 */
#include "CorvaneCaptureComponent/Capture/DiagnosisSanitizer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace corvane {

QJsonValue OCRDiagnostics::sanitized(const QJsonValue& value, const QString& originalName, const QString& key,
                                     const QString& home)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QJsonObject cleaned;
        // Object keys are copied as they are; only the values are cleaned.
        for (auto it = object.begin(); it != object.end(); ++it)
            cleaned.insert(it.key(), sanitized(it.value(), originalName, it.key(), home));
        return cleaned;
    }
    if (value.isArray()) {
        QJsonArray cleaned;
        for (const QJsonValue& element : value.toArray())
            cleaned.append(sanitized(element, originalName, QString(), home));
        return cleaned;
    }
    if (!value.isString())
        return value;
    // Tested before the path check, so "/tmp/a.png" under "image" becomes originalName rather than
    // the omitted-path placeholder.
    if (key == QLatin1String("image") || key == QLatin1String("image_path"))
        return originalName;
    QString text = value.toString();
    if (text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1String("~/")) ||
        text.startsWith(QLatin1String("file:/")))
        return QString::fromUtf8(kOmittedPath);
    // A home of "/" would turn every slash into the placeholder.
    if (!home.isEmpty() && home != QLatin1String("/"))
        text.replace(home, QString::fromUtf8(kHomePlaceholder));
    return text;
}

QJsonValue OCRDiagnostics::sanitized(const QJsonValue& value, const QString& originalName, const QString& key)
{
    QString home = QDir::homePath();
    // Without the trailing slash, "in /home/ann/x" keeps its "/x" after the placeholder. A bare
    // "/" survives the loop and is skipped later.
    while (home.size() > 1 && home.endsWith(QLatin1Char('/')))
        home.chop(1);
    return sanitized(value, originalName, key, home);
}

} // namespace corvane
