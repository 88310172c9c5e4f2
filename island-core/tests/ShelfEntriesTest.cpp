/*
 * Checks how shelf entries are normalized, identified, merged, named and stored as JSON. A Figma
 * link is first brought to a canonical URL or refused with one of two messages; keys derived from
 * an entry then decide which entries are the same, and merging relies on that to drop repeats. The
 * remaining tests cover the rules for managed paths, the round trip through the JSON writer and
 * reader, and the titles given to new link entries.
 */
#include "island-core/FileShelfStore.h"
#include "island-core/IslandError.h"
#include "platform/JsonReader.h"
#include "platform/JsonWriter.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

const std::string kMessageA = "仅支持本地普通文件或 https://www.figma.com 的设计文档链接。";
const std::string kMessageB = "请粘贴 Figma 的 file、design、proto 或 board 文档链接。";

// Returns either the canonical URL or the refusal text, so one table column can hold both
// outcomes. Only IslandError is turned into text; another exception type would fail the test.
std::string canonicalOrMessage(const char* text)
{
    try {
        return FileShelfStore::canonicalFigmaURL(QUrl(QString::fromUtf8(text))).toString().toStdString();
    } catch (const IslandError& error) {
        return error.what();
    }
}

TEST(CanonicalFigmaUrlTest, Table)
{
    struct Case {
        const char* input;
        std::string expected;
    };
    const Case cases[] = {
        {"HTTPS://Figma.COM/design/KEY/My-Board/?node-id=1#frag", "https://www.figma.com/design/KEY/My-Board"},
        {"https://www.figma.com:443/file/KEY", "https://www.figma.com/file/KEY"},
        {"https://www.figma.com//proto//KEY//x/", "https://www.figma.com/proto/KEY/x"},
        {"https://www.figma.com/design/设计稿/名", "https://www.figma.com/design/设计稿/名"},
        {"http://www.figma.com/design/KEY", kMessageA},
        {"https://example.com/design/KEY", kMessageA},
        {"https://www.figma.com:8443/design/KEY", kMessageA},
        {"https://user@www.figma.com/design/KEY", kMessageA},
        {"https://:pw@www.figma.com/design/KEY", kMessageA},
        {"https://@www.figma.com/design/KEY", kMessageA},
        {"www.figma.com/design/KEY", kMessageA},
        {"https://www.figma.com/design", kMessageB},
        {"https://www.figma.com/files/KEY", kMessageB},
        {"https://www.figma.com/Design/KEY", kMessageB},
        {"https://www.figma.com/design/KE-Y", kMessageB},
        {"https://www.figma.com/design/KEY/../x", kMessageB},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canonicalOrMessage(c.input), c.expected) << c.input;
}

TEST(CanonicalFigmaUrlTest, IsIdempotent)
{
    // The escaped space matters: a second pass that encoded again would turn %20 into %2520 and
    // break the equality.
    const QUrl once = FileShelfStore::canonicalFigmaURL(QUrl("https://figma.com/design/KEY/A%20b-c/?x=1"));
    EXPECT_EQ(FileShelfStore::canonicalFigmaURL(once), once);
}

// Builds an entry from a URL alone. The id is the same for each call, so tests using it tell
// entries apart by URL or title, not by id.
ShelfItem link(const char* url)
{
    ShelfItem item;
    item.id = "00000000-0000-0000-0000-000000000001";
    item.url = QUrl(url);
    return item;
}

TEST(ShelfKeysTest, KindsOfEntries)
{
    using Keys = std::set<std::string>;
    // file and design links to one key are the same document and share a key; a board with that
    // key stays separate.
    EXPECT_EQ(FileShelfStore::keys(link("https://www.figma.com/file/KEY/x")), (Keys{"figma:design:KEY"}));
    EXPECT_EQ(FileShelfStore::keys(link("https://www.figma.com/design/KEY/y")), (Keys{"figma:design:KEY"}));
    EXPECT_EQ(FileShelfStore::keys(link("https://www.figma.com/board/KEY")), (Keys{"figma:board:KEY"}));
    EXPECT_EQ(FileShelfStore::keys(link("https://example.com/page")), (Keys{"url:https://example.com/page"}));
    ShelfItem file = link("file:///a/./b/../c.txt");
    EXPECT_EQ(FileShelfStore::keys(file), (Keys{"path:/a/c.txt"}));
    file.identity = "5:9";
    // A known identity adds a second key and leaves the path key in place.
    EXPECT_EQ(FileShelfStore::keys(file), (Keys{"path:/a/c.txt", "file:5:9"}));
}

TEST(ShelfMergeTest, ManualWinsAndOrderIsKept)
{
    ShelfItem a = link("https://www.figma.com/design/A");
    ShelfItem b = link("https://www.figma.com/design/B");
    ShelfItem b2 = link("https://www.figma.com/proto/B/other");
    ShelfItem c = link("https://www.figma.com/board/B");
    a.title = "A";
    b.title = "B";
    b2.title = "B2";
    c.title = "C";
    std::vector<std::string> titles;
    for (const ShelfItem& item : FileShelfStore::merge({a, b}, {b2, c}))
        titles.push_back(item.title);
    // b2 is a proto link to the same document B, so the entry from the first list wins and b2 is
    // dropped. c survives because a board is a different kind, even with key B.
    EXPECT_EQ(titles, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(FileShelfStore::merge({}, {}).empty());
    // Repeats inside the first list collapse too, not just those between the two lists.
    EXPECT_EQ(FileShelfStore::merge({b, b2}, {}).size(), 1u);
}

TEST(ShelfNamesTest, SafeFilenamesAndManagedPaths)
{
    for (std::string_view name : {"a.png", ".hidden", "名字 (2).txt"})
        EXPECT_TRUE(FileShelfStore::safeFilename(name)) << name;
    // The explicit length 3 keeps the embedded NUL in the view; built from the bare literal it
    // would end at "a" and pass as a good name. The list type is spelled out because its elements
    // have mixed types.
    for (std::string_view name : std::initializer_list<std::string_view>{"", ".", "..", "a/b", "a:b", std::string_view("a\0b", 3)})
        EXPECT_FALSE(FileShelfStore::safeFilename(name)) << name;

    ShelfItem item;
    item.id = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    struct Case {
        std::optional<std::string> path;
        bool valid;
    };
    // Two shapes pass: a bare file name, or the entry's own id in upper case, one slash and a file
    // name. Another id, a lower-case folder, deeper nesting, a leading or trailing slash and an
    // absent path all fail.
    const Case cases[] = {
        {"a.png", true},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E/a.png", true},
        {"0f8fad5b-d9cb-469f-a165-70867728950e/a.png", false},
        {"7C9E6679-7425-40DE-944B-E07FC1F90AE7/a.png", false},
        {"a.png/", false},
        {"/a.png", false},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E/x/a.png", false},
        {"..", false},
        {"a:b.png", false},
        {"", false},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        // One item is reused for the whole table, so the id stays fixed and the path alone decides
        // each row.
        item.managedRelativePath = c.path;
        EXPECT_EQ(FileShelfStore::validManagedPath(item), c.valid) << c.path.value_or("<absent>");
    }

    // The folder is named after the id's upper-case form, however the id is spelled.
    item.id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    item.managedRelativePath = "0F8FAD5B-D9CB-469F-A165-70867728950E/a.png";
    EXPECT_TRUE(FileShelfStore::validManagedPath(item));
    item.managedRelativePath = "0f8fad5b-d9cb-469f-a165-70867728950e/a.png";
    EXPECT_FALSE(FileShelfStore::validManagedPath(item));
}

TEST(ShelfItemCodingTest, WritesSortedKeysAndReadsBack)
{
    ShelfItem item;
    item.id = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    item.title = "a b.png";
    item.url = QUrl::fromLocalFile("/tmp/a b.png");
    // The length is given explicitly and 0xff is not valid UTF-8, so the bytes survive the round
    // trip only if the writer encodes them.
    item.bookmark = QByteArray("\x01\x02\xff", 3);
    item.identity = "64768:12";
    item.addedAt = 787654321.123456;
    item.managedRelativePath = "a b.png";
    std::string out;
    {
        // The enclosing block ends the writer's lifetime before out is inspected.
        JsonWriter writer(out, JsonWriteOptions{.sortedKeys = true});
        writeShelfItem(writer, item);
    }
    const std::vector<std::string> order = {"addedAt", "bookmark", "id", "identity", "managedRelativePath",
                                            "title", "url"};
    std::size_t last = 0;
    for (const std::string& key : order) {
        // Searching with both quotes keeps "id" from matching the start of "identity".
        const std::size_t at = out.find("\"" + key + "\"");
        ASSERT_NE(at, std::string::npos) << key;
        // Positions must strictly grow. Even the first key sits above 0, because the opening brace
        // comes before it.
        EXPECT_GT(at, last == 0 ? 0 : last) << key;
        last = at;
    }
    // Equality with the original item also checks that the fractional addedAt and the binary
    // bookmark come back unchanged.
    EXPECT_EQ(readShelfItem(JsonObjectReader::parse(out)), item);
}

TEST(ShelfItemCodingTest, ReaderRules)
{
    const std::string base = R"("id":"0f8fad5b-d9cb-469f-a165-70867728950e","title":"t","url":"https://www.figma.com/design/K")";
    // A lower-case id is read into upper case, a null bookmark counts as absent, and the unknown
    // field is ignored.
    const ShelfItem lowerId = readShelfItem(JsonObjectReader::parse("{" + base + R"(,"addedAt":1,"bookmark":null,"extra":5})"));
    EXPECT_EQ(lowerId.id, "0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(lowerId.bookmark, std::nullopt);

    // A missing or mistyped required field is refused, and so is an optional bookmark that is
    // present but malformed. The last row has a valid id and date, so its empty url alone causes
    // the refusal.
    const std::string refused[] = {
        "{" + base + "}",                                                    // no addedAt
        "{" + base + R"(,"addedAt":"1"})",                                   // wrong type
        "{" + base + R"(,"addedAt":1,"bookmark":"%%%"})",                    // bad Base64
        R"({"id":"nope","title":"t","url":"https://x","addedAt":1})",        // bad UUID
        R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","title":"t","url":"","addedAt":1})",
    };
    for (const std::string& text : refused)
        EXPECT_THROW(readShelfItem(JsonObjectReader::parse(text)), JsonDecodeError) << text;
}

TEST(ShelfReferenceTest, FigmaTitles)
{
    struct Case {
        const char* url;
        const char* title;
    };
    // The title comes from the path segment after the key, with hyphens turned into spaces; later
    // segments are ignored. Without such a segment the key itself is used.
    for (const Case& c : {Case{"https://www.figma.com/file/KEY", "Figma · KEY"},
                          Case{"https://www.figma.com/proto/KEY/a-b-c/extra", "a b c"},
                          Case{"https://figma.com/design/KEY/My-Board?x", "My Board"}}) {
        const ShelfItem item = FileShelfStore::reference(QUrl(c.url), 42);
        EXPECT_EQ(item.title, c.title) << c.url;
        EXPECT_EQ(item.addedAt, 42);
        EXPECT_FALSE(item.bookmark);
        EXPECT_FALSE(item.identity);
        EXPECT_FALSE(item.managedRelativePath);
    }
    EXPECT_THROW(FileShelfStore::reference(QUrl("https://example.com/x"), 0), IslandError);
}

} // namespace
} // namespace corvane
