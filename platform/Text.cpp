/*
 * Validates, escapes, measures, compares and trims text, mostly through one strict UTF-8 decoder.
 * decodeAt() steps forward by one scalar or one bad byte, so loops built on it always advance, and
 * decodeBefore() reuses it to step back from an end. Grapheme counting goes through Qt instead,
 * and the comparisons work directly on bytes or UTF-16 units.
 */
#include "platform/Text.h"

#include <QTextBoundaryFinder>

#include <cstring>

namespace corvane {

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes one scalar at s[i], advancing i; kInvalid (advancing one byte) when
// the bytes are not well-formed UTF-8.
char32_t decodeAt(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t length;
    char32_t c;
    char32_t minimum;
    // C0 and C1 could only start overlong forms, and F5 and up would exceed U+10FFFF, so neither
    // is accepted as a lead byte. A continuation byte in lead position also falls through to the
    // last branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, c = b0 & 0x1F, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, c = b0 & 0x0F, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, c = b0 & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kInvalid;
    }
    // Checked before the loop reads s[i + k], so a sequence cut off by the end of the text is
    // never read past it.
    if (i + length > s.size()) {
        ++i;
        return kInvalid;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        // Skipping only the lead byte keeps what follows: E2 41 gives one invalid byte and then
        // "A".
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kInvalid;
        }
        // Each continuation byte adds six bits. For E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC,
        // the euro sign.
        c = c << 6 | (b & 0x3F);
    }
    // The minimum catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below
    // 0x800. ED A0 80 gives 0xD800, a surrogate, which UTF-8 may not encode.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kInvalid;
    }
    i += length;
    return c;
}

// Decodes the scalar that ends just before s[end]; returns its start in start.
char32_t decodeBefore(std::string_view s, std::size_t end, std::size_t& start)
{
    // Needs end > 0. The loop backs over continuation bytes and looks at no more than four bytes,
    // the longest sequence.
    std::size_t begin = end - 1;
    while (begin > 0 && end - begin < 4 && (static_cast<unsigned char>(s[begin]) & 0xC0) == 0x80)
        --begin;
    std::size_t i = begin;
    const char32_t c = decodeAt(s, i);
    // The decoded scalar must end exactly at end. With "A" followed by a stray 80, the walk back
    // reaches "A", whose decoding stops one byte short, so the stray byte is reported as invalid.
    if (c == kInvalid || i != end) {
        start = end - 1;
        return kInvalid;
    }
    start = begin;
    return c;
}

} // namespace

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        if (decodeAt(text, i) == kInvalid)
            return false;
    }
    return true;
}

std::string escapedForMessage(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const char32_t c = decodeAt(text, i);
        const auto byte = static_cast<unsigned char>(text[start]);
        if (c == kInvalid) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c == '\\') {
            // Doubling the backslash keeps a literal \x41 in the input distinct from an escape
            // written here.
            out += "\\\\";
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

std::size_t utf16Length(std::string_view utf8)
{
    // Counted as QString::fromUtf8 would convert: one unit per invalid byte.
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = decodeAt(utf8, i);
        // Scalars from U+10000 up take a surrogate pair. kInvalid is numerically above that limit
        // too, so it has to be excluded first.
        units += c != kInvalid && c >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::size_t characterCount(std::string_view utf8)
{
    bool ascii = true;
    for (char c : utf8) {
        // A carriage return leaves the fast path because CR LF is a single grapheme cluster, so
        // the byte count would be one too high.
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\r') {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return utf8.size();
    const QString text = toQString(utf8);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    std::size_t count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

int compareScalars(std::string_view a, std::string_view b)
{
    // Byte order of UTF-8 is the order of the scalars it encodes.
    const std::size_t n = std::min(a.size(), b.size());
    // An empty view may hold a null pointer, which memcmp must not be given even for zero bytes.
    const int r = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    if (r != 0)
        return r < 0 ? -1 : 1;
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compareScalars(const QString& a, const QString& b)
{
    // UTF-16 units order surrogates (U+D800..) below U+E000..U+FFFF; moving
    // surrogates above them gives scalar order.
    auto fix = [](char16_t u) -> std::uint32_t {
        // Surrogates D800..DFFF map to F800..FFFF, and E000..FFFF moves down to D800..F7FF. So
        // U+10000, whose first unit is D800, compares as F800 and sorts after U+FFFF, which
        // becomes F7FF.
        if (u >= 0xD800 && u <= 0xDFFF)
            return u + 0x2000u;
        if (u >= 0xE000)
            return u - 0x800u;
        return u;
    };
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ua = pa[i].unicode();
        const char16_t ub = pb[i].unicode();
        if (ua != ub)
            return fix(ua) < fix(ub) ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool isWhitespaceOrNewline(char32_t c)
{
    switch (c) {
    case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D:
    case 0x0020: case 0x0085: case 0x00A0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

std::string trimWhitespaceAndNewlines(std::string_view utf8)
{
    std::size_t begin = 0;
    while (begin < utf8.size()) {
        std::size_t next = begin;
        const char32_t c = decodeAt(utf8, next);
        // An invalid byte is not whitespace, so trimming stops there and keeps it.
        if (c == kInvalid || !isWhitespaceOrNewline(c))
            break;
        begin = next;
    }
    std::size_t end = utf8.size();
    while (end > begin) {
        std::size_t start = 0;
        const char32_t c = decodeBefore(utf8, end, start);
        if (c == kInvalid || !isWhitespaceOrNewline(c) || start < begin)
            break;
        end = start;
    }
    return std::string(utf8.substr(begin, end - begin));
}

} // namespace corvane
