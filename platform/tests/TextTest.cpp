/*
 * Checks the UTF-8 text helpers against tables: validation, escaping for messages, length in
 * UTF-16 units and in user-visible characters, ordering by scalar value, and trimming. Each test
 * loops over its rows and streams the row's name, so a failure says which input broke. The shared
 * constants spell their sequences as bytes, which keeps invisible joiners and combining marks from
 * being lost in an editor. Where a QString form exists, it is checked against the same expected
 * numbers as the std::string form.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

const std::string kFlagCN = "\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3";
const std::string kFlagUS = "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8";
// Three emoji joined by two zero width joiners: 2+1+2+1+2 = 8 UTF-16 units, yet one character.
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
const std::string kThumbsMedium = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
const std::string kECombining = "e\xCC\x81";
const std::string kGrinning = "\xF0\x9F\x98\x80"; // U+1F600
const std::string kHalfwidthStop = "\xEF\xBD\xA1"; // U+FF61

TEST(TextTest, ValidatesUtf8)
{
    struct Row {
        const char* name;
        std::string text;
        bool valid;
    };
    // The limits come in pairs: F4 8F BF BF is U+10FFFF, the last scalar, and F4 90 80 80 would be
    // the one after it. The NUL row passes its length, because a plain literal would end at the
    // first zero byte.
    const Row rows[] = {
        {"empty", "", true},
        {"ascii", "abc", true},
        {"two bytes", "\xC3\xA9", true},
        {"three bytes", "\xE4\xB8\xAD", true},
        {"four bytes", kGrinning, true},
        {"max scalar", "\xF4\x8F\xBF\xBF", true},
        {"nul", std::string("a\0b", 3), true},
        {"lone continuation", "\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above max", "\xF4\x90\x80\x80", false},
        {"truncated", "\xE4\xB8", false},
        {"ff byte", "\xFF", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(isValidUtf8(row.text), row.valid) << row.name;
}

TEST(TextTest, EscapesForMessages)
{
    struct Row {
        const char* name;
        std::string text;
        std::string escaped;
    };
    const Row rows[] = {
        {"plain", "snapshot", "snapshot"},
        {"chinese and emoji kept", "截图" + kGrinning, "截图" + kGrinning},
        {"nul in the middle", std::string("snapshot\0x", 10), "snapshot\\u0000x"},
        {"nul at the end", std::string("a\0", 2), "a\\u0000"},
        {"controls", "a\nb\tc\x1F\x7F", "a\\u000Ab\\u0009c\\u001F\\u007F"},
        {"backslash doubled", "a\\u0000", "a\\\\u0000"},
        {"bytes that are not UTF-8", "/tmp/\xFF\xFE" "Data", "/tmp/\\xFF\\xFEData"},
        {"truncated sequence", "\xE4\xB8", "\\xE4\\xB8"},
    };
    for (const Row& row : rows) {
        const std::string escaped = escapedForMessage(row.text);
        EXPECT_EQ(escaped, row.escaped) << row.name;
        // Holds for the broken inputs too: a bad byte such as E4 leaves as the four ASCII
        // characters \xE4.
        EXPECT_TRUE(isValidUtf8(escaped)) << row.name;
    }
}

TEST(TextTest, MeasuresLengths)
{
    struct Row {
        const char* name;
        std::string text;
        std::size_t utf16;
        std::size_t characters;
    };
    // Regional indicators pair up from the left, so three of them make one flag and one leftover:
    // 6 units, 2 characters. The mixed row adds up as 1+8+1+2 = 12 units and 1+1+1+1 = 4
    // characters.
    const Row rows[] = {
        {"empty", "", 0, 0},
        {"ascii", "abc", 3, 3},
        {"crlf is one character", "a\r\nb", 4, 3},
        {"combining mark", kECombining, 2, 1},
        {"cjk", "\xE4\xB8\xAD\xE6\x96\x87", 2, 2},
        {"emoji", kGrinning, 2, 1},
        {"flag", kFlagCN, 4, 1},
        {"two flags", kFlagCN + kFlagUS, 8, 2},
        {"three regional indicators", kFlagCN + "\xF0\x9F\x87\xBA", 6, 2},
        {"zwj family", kFamily, 8, 1},
        {"skin tone", kThumbsMedium, 4, 1},
        {"keycap", "1\xEF\xB8\x8F\xE2\x83\xA3", 3, 1},
        {"hangul jamo", "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", 3, 1},
        {"mixed", "a" + kFamily + "b" + kECombining, 12, 4},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(utf16Length(row.text), row.utf16) << row.name;
        // QString::size() counts UTF-16 units, so this ties the helper to Qt's own conversion and
        // not just to the table.
        EXPECT_EQ(utf16Length(row.text), static_cast<std::size_t>(toQString(row.text).size())) << row.name;
        EXPECT_EQ(characterCount(row.text), row.characters) << row.name;
    }
}

TEST(TextTest, ComparesByScalarValue)
{
    struct Row {
        const char* name;
        std::string a;
        std::string b;
        // Compared exactly, so the result must be -1, 0 or 1; another negative or positive number
        // fails.
        int expected;
    };
    const Row rows[] = {
        {"equal", "abc", "abc", 0},
        {"prefix first", "ab", "abc", -1},
        {"case sensitive", "B", "a", -1},
        {"ascii before latin", "z", "\xC3\xA9", -1},
        // UTF-16 units would order U+1F600 (0xD83D...) before U+FF61.
        {"bmp above surrogates before astral", kHalfwidthStop, kGrinning, -1},
        {"astral after private use", kGrinning, "\xEE\x80\x80", 1},
        {"empty", "", "a", -1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(compareScalars(row.a, row.b), row.expected) << row.name;
        EXPECT_EQ(compareScalars(row.b, row.a), -row.expected) << row.name << " reversed";
        EXPECT_EQ(compareScalars(toQString(row.a), toQString(row.b)), row.expected) << row.name << " QString";
        EXPECT_EQ(compareScalars(toQString(row.b), toQString(row.a)), -row.expected) << row.name << " QString reversed";
    }
    // Shows that the rows can tell the two orders apart: 0xD83D is below 0xFF61, so an overload
    // that merely forwarded to QString::compare would fail the table.
    EXPECT_LT(QString::compare(toQString(kGrinning), toQString(kHalfwidthStop)), 0) << "UTF-16 order differs";
}

TEST(TextTest, TrimsUnicodeWhitespace)
{
    struct Row {
        const char* name;
        std::string text;
        std::string expected;
    };
    // U+200B and U+FEFF are invisible but do not have Unicode's White_Space property, so they
    // count as content. An invalid byte is content as well: it stops the trimming and is kept.
    const Row rows[] = {
        {"ascii", " \t\n\r\v\fx y \n", "x y"},
        {"ideographic and nbsp", "\xE3\x80\x80\xC2\xA0x\xC2\xA0\xE3\x80\x80", "x"},
        {"line and paragraph separators", "\xE2\x80\xA8x\xE2\x80\xA9", "x"},
        {"next line", "\xC2\x85x\xC2\x85", "x"},
        {"en quad and narrow nbsp", "\xE2\x80\x80x\xE2\x80\xAF", "x"},
        {"zero width space kept", "\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},
        {"bom kept", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
        {"all whitespace", " \xE3\x80\x80 ", ""},
        {"empty", "", ""},
        {"inner kept", "a \xE3\x80\x80 b", "a \xE3\x80\x80 b"},
        {"trailing multibyte content", " \xE4\xB8\xAD ", "\xE4\xB8\xAD"},
        {"invalid bytes kept", " \xFF ", "\xFF"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(trimWhitespaceAndNewlines(row.text), row.expected) << row.name;
    EXPECT_TRUE(isWhitespaceOrNewline(0x2028));
    EXPECT_FALSE(isWhitespaceOrNewline(0x200B));
    EXPECT_FALSE(isWhitespaceOrNewline(U'x'));
}

} // namespace
} // namespace corvane
