#include "native-host/LineRequestId.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace corvane {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

std::size_t skipSpace(std::string_view line, std::size_t at)
{
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r' || line[at] == '\n'))
        ++at;
    return at;
}

// The position after the string that opens at `at` (a '"'), or kNone.
std::size_t stringEnd(std::string_view line, std::size_t at)
{
    for (std::size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            return i + 1;
    }
    return kNone;
}

// The position after the value that starts at `at`, or kNone. Nested objects
// and arrays are skipped by their brackets alone.
std::size_t valueEnd(std::string_view line, std::size_t at)
{
    if (at >= line.size())
        return kNone;
    if (line[at] == '"')
        return stringEnd(line, at);
    if (line[at] != '{' && line[at] != '[') {
        const std::size_t end = line.find_first_of(",}] \t\r\n", at);
        const std::size_t stop = end == kNone ? line.size() : end;
        return stop > at ? stop : kNone;
    }
    std::size_t depth = 0;
    for (std::size_t i = at; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            i = stringEnd(line, i);
            if (i == kNone)
                return kNone;
            --i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return kNone;
}

// A JSON string token decoded, or none when it is not a valid one.
std::optional<QString> decodedString(std::string_view token)
{
    QByteArray wrapped = "[";
    wrapped.append(token.data(), static_cast<qsizetype>(token.size()));
    wrapped.append(']');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || !document.array().at(0).isString())
        return std::nullopt;
    return document.array().at(0).toString();
}

bool isIdKey(std::string_view token)
{
    if (token == "\"id\"")
        return true;
    // Only a key with an escape can spell "id" another way.
    return token.find('\\') != kNone && decodedString(token) == QStringLiteral("id");
}

} // namespace

std::optional<QString> lineRequestId(std::string_view line)
{
    std::optional<QString> id;
    std::size_t at = skipSpace(line, 0);
    if (at >= line.size() || line[at] != '{')
        return std::nullopt;
    at = skipSpace(line, at + 1);
    while (at < line.size() && line[at] == '"') {
        const std::size_t keyEnd = stringEnd(line, at);
        if (keyEnd == kNone)
            break;
        const std::string_view key = line.substr(at, keyEnd - at);
        at = skipSpace(line, keyEnd);
        if (at >= line.size() || line[at] != ':')
            break;
        const std::size_t valueStart = skipSpace(line, at + 1);
        const std::size_t end = valueEnd(line, valueStart);
        if (end == kNone)
            break;
        // A later "id" wins, as it does when the parser reads the line.
        if (isIdKey(key))
            id = line[valueStart] == '"' ? decodedString(line.substr(valueStart, end - valueStart)) : std::nullopt;
        at = skipSpace(line, end);
        if (at >= line.size() || line[at] != ',')
            break;
        at = skipSpace(line, at + 1);
    }
    return id;
}

} // namespace corvane
