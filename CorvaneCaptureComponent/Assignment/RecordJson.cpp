/*
 * Implements the record coders' non-template helpers: overflow-checked addition, Unicode text
 * comparison, the finite-number check and error paths.
 */
#include "CorvaneCaptureComponent/Assignment/RecordJson.h"

#include <QString>

#include <cmath>

namespace corvane {

std::optional<std::int64_t> checkedAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // Detects overflow without performing it, as signed overflow is undefined; INT64_MAX + 1 gives
    // nullopt.
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

namespace {
bool isAscii(std::string_view text)
{
    // The bytes must be unsigned: as a signed char, 0xC3 would be negative and pass for ASCII.
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}
} // namespace

bool canonicallyEqual(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    // ASCII texts have no other canonical form.
    if (isAscii(a) && isAscii(b))
        return false;
    const QString qa = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
    const QString qb = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
    // U+00E9 and "e" plus U+0301 decompose to the same sequence, so they compare equal.
    return qa.normalized(QString::NormalizationForm_D) == qb.normalized(QString::NormalizationForm_D);
}

namespace json {

void writeValue(JsonWriter& w, double v)
{
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(v))
        throw RecordEncodeError("a number that is not finite cannot be written as JSON");
    w.value(v);
}

// "materials[0]" and "name" give "materials[0].name"; an empty parent adds no leading dot.
std::string childPath(const std::string& parent, std::string_view key)
{
    if (parent.empty())
        return std::string(key);
    std::string path;
    path.reserve(parent.size() + 1 + key.size());
    path.append(parent).append(".").append(key);
    return path;
}

void failType(const std::string& path, std::string_view expected)
{
    throw JsonDecodeError((path.empty() ? std::string("document") : path) + ": expected " + std::string(expected));
}

} // namespace json
} // namespace corvane
