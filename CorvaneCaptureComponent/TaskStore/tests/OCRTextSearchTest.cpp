/*
 * Checks how search text is folded, how its length is limited, and which entry ids a search
 * returns in which order. Folding takes a QString, while the limit and the matching take UTF-8
 * strings.
 */
#include "CorvaneCaptureComponent/TaskStore/OCRTextSearch.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(OCRTextSearchTest, Normalising)
{
    struct Row {
        const char* name;
        const char* text;
        const char* expected;
    };
    // The U+0130 row shows that folding can lengthen a text: one character becomes an i followed
    // by a combining dot.
    const Row rows[] = {
        {"full width letters and digits", "ＡＢＣ１２３", "abc123"},
        {"ideographic and no-break spaces", "a\u3000b\u00a0c", "a b c"},
        {"runs of white space and line breaks", "  Hello \t\n\r World\u2028x\u0085y  ", "hello world x y"},
        {"only white space", " \t\n\u3000", ""},
        {"full lower-case mapping", "\u0130", "i\u0307"},
        {"full-width punctuation folded", "张三：做海报（A４）", "张三:做海报(a4)"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(normalizeOCRSearchText(QString::fromUtf8(row.text)).toStdString(), row.expected) << row.name;
}

TEST(OCRTextSearchTest, LengthLimitCountsUtf16Units)
{
    EXPECT_FALSE(isOCRSearchTextTooLong(std::string(4096, 'a')));
    EXPECT_TRUE(isOCRSearchTextTooLong(std::string(4097, 'a')));
    // A character outside the Basic Multilingual Plane counts as two units.
    std::string text(4094, 'a');
    // 4094 units plus 2 gives 4096, just within the limit, and the next letter makes 4097. A count
    // of bytes would already stand at 4098 here.
    text += "\U0001F600";
    EXPECT_FALSE(isOCRSearchTextTooLong(text));
    text += "a";
    EXPECT_TRUE(isOCRSearchTextTooLong(text));
}

TEST(OCRTextSearchTest, MatchesInEntryOrderEachOnce)
{
    // The id "new" matches "quick brown" in two entries but is returned once, at its first
    // position.
    const std::vector<OCRSearchEntry> entries = {
        {"new", "Quick\nBROWN fox"},
        {"mid", "nothing here"},
        {"old", "xx abc yy"},
        {"new", "quick brown again"},
        {"oldest", "quick  brown"},
    };
    struct Row {
        const char* search;
        std::vector<std::string> expected;
    };
    // A search that folds to nothing matches no entry, not all of them.
    const Row rows[] = {
        {"quick  brown", {"new", "oldest"}},
        {"  quick brown \n", {"new", "oldest"}},
        {"ＡＢＣ", {"old"}},
        {"ABC", {"old"}},
        {"\U0001F600", {}},
        {"", {}},
        {" \t\n", {}},
        {"absent", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(matchOCRTexts(row.search, entries), row.expected) << "search: \"" << row.search << "\"";
}

} // namespace
} // namespace corvane
