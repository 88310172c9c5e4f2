#pragma once
// The cleaning that keeps local paths and the user's folder name out of the
// recognition evidence a diagnosis archive carries. Any thread; pure.

#include <QJsonValue>
#include <QString>

namespace corvane::OCRDiagnostics {

// Placeholders of the cleaning.
inline constexpr const char* kOmittedPath = "[本地路径已省略]";
inline constexpr const char* kHomePlaceholder = "[用户目录]";

// The value with every string under "image"/"image_path" replaced by
// originalName, every path-like string ("/", "~/", "file:/") replaced by
// kOmittedPath and the home folder's path inside other strings by
// kHomePlaceholder. key is the value's key in its parent ("" for the top and
// for array elements). A home of "" or "/" is not replaced, since it would
// match every slash.
QJsonValue sanitized(const QJsonValue& value, const QString& originalName, const QString& key,
                     const QString& home);
// The same with the current user's home folder.
QJsonValue sanitized(const QJsonValue& value, const QString& originalName, const QString& key = {});

} // namespace corvane::OCRDiagnostics
