#pragma once
// Reading the host's parameter objects: untrusted JSON whose values are used
// only when they have the expected type and size. Each reader answers none
// for a value that is missing or unfit; the operation decides what a missing
// value means. "Characters" are user-perceived characters (extended grapheme
// clusters). Any thread; pure.

#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvane::host_parameters {

// Limits of the host's identifiers and version parameters, in characters.
inline constexpr std::size_t kMaxOperationID = 256;
inline constexpr std::size_t kMaxVersionParameter = 256;

// A text value (empty allowed).
std::optional<std::string> text(const QJsonObject& params, const char* key);
// A text value that is not empty and has at most maxCharacters characters.
std::optional<std::string> boundedText(const QJsonObject& params, const char* key, std::size_t maxCharacters);
// A list whose every item is a text.
std::optional<std::vector<std::string>> textList(const QJsonObject& params, const char* key);
// The same as a set; none for an empty list when nonEmpty.
std::optional<std::set<std::string>> textSet(const QJsonObject& params, const char* key, bool nonEmpty);
// A number that is exactly a signed 64-bit integer (no fraction, in range).
std::optional<std::int64_t> integer(const QJsonObject& params, const char* key);
// A Boolean value.
std::optional<bool> boolean(const QJsonObject& params, const char* key);

// Optional values the operation would otherwise read as absent: none when
// missing or null, the value when it has its type; another type throws the
// component's error with json_value::wrongTypeText(key), so a mistyped value
// is refused rather than taken as the default.
std::optional<std::string> optionalText(const QJsonObject& params, const char* key);
std::optional<bool> optionalBoolean(const QJsonObject& params, const char* key);

// The outside originals of an import: file path -> identity, each with the
// four texts "path", "device", "inode", "birth". Throws JsonDecodeError naming
// the first entry that is not one.
std::map<std::string, AttachmentFileIdentity> fileIdentities(const QJsonObject& originals);

} // namespace corvane::host_parameters
