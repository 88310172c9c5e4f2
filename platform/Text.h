#pragma once
// Text measures and comparisons as the formats define them, over UTF-8 text.
// Any thread.

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

bool isValidUtf8(std::string_view text);
// Text as received, made safe to show inside a message: control characters
// (NUL included) become \u00XX, bytes that are not UTF-8 become \xNN and "\"
// becomes "\\", so nothing is cut or lost and the result is valid UTF-8.
std::string escapedForMessage(std::string_view text);
std::size_t utf16Length(std::string_view utf8); // an invalid byte counts as one unit
// Extended grapheme clusters ("characters" as the user sees them).
std::size_t characterCount(std::string_view utf8);

// Orders by Unicode scalar values: the order of UTF-8 bytes, not UTF-16 units.
int compareScalars(std::string_view a, std::string_view b);
int compareScalars(const QString& a, const QString& b);

// Unicode White_Space, line and paragraph separators included.
bool isWhitespaceOrNewline(char32_t c);
std::string trimWhitespaceAndNewlines(std::string_view utf8);

inline QString toQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string toStdString(const QString& s) { return s.toStdString(); }

} // namespace corvane
