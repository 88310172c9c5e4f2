/*
 * Checks which folders count as recommendation scopes and which files fall inside them, using real
 * files and links in a temp folder. Folders are first verified and resolved to real paths;
 * containment then tests a file URL against such a list, where no list at all and an empty list
 * mean opposite things.
 */
#include "ShelfTestSupport.h"

#include "island-core/FileReference.h"
#include "island-core/RecommendationScope.h"

namespace corvane {
namespace {

class RecommendationScopeTest : public testing::ShelfTest {};

TEST_F(RecommendationScopeTest, VerifiedDirectoriesKeepsRealFoldersOnly)
{
    makeFolder("real/Design");
    makeLink("parentAlias", path("real"));
    makeLink("folderLink", path("real/Design"));
    makeFile("file.txt");
    const std::vector<QUrl> got = RecommendationScope::verifiedDirectories(
        {url("parentAlias/Design"), url("folderLink"), url("file.txt"), url("missing"),
         QUrl("https://example.com/x"), url("real/Design")});
    // Expected values go through realPath because the temp folder may itself lie behind a link.
    // The folder has to exist by now, as the result is dereferenced unchecked.
    const QUrl design = fileUrl(*realPath(path("real/Design")));
    // A link in a parent folder is resolved, but a link as the last component is dropped. Two
    // inputs reach the same folder and both stay, so duplicates are not removed.
    EXPECT_EQ(got, (std::vector<QUrl>{design, design}));
    EXPECT_TRUE(RecommendationScope::verifiedDirectories({}).empty());
}

TEST_F(RecommendationScopeTest, ContainsTable)
{
    makeFile("Design/x.fig");
    makeFile("Designs/x.fig");
    const QUrl design = fileUrl(*realPath(path("Design")));
    const std::vector<QUrl> scopes = {design};
    struct Case {
        const char* name;
        QUrl url;
        std::optional<std::vector<QUrl>> scopes;
        bool contained;
    };
    // An absent list admits a local file but still refuses a web URL, and an empty list admits
    // nothing. Designs must not match Design by bare string prefix, and a missing file is refused
    // although its path lies under the scope.
    const Case cases[] = {
        {"no list", url("Designs/x.fig"), std::nullopt, true},
        {"web URL", QUrl("https://example.com/x"), std::nullopt, false},
        {"empty list", url("Design/x.fig"), std::vector<QUrl>{}, false},
        {"inside", url("Design/x.fig"), scopes, true},
        {"sibling with longer name", url("Designs/x.fig"), scopes, false},
        {"the scope itself", url("Design"), scopes, true},
        {"root scope", url("Designs/x.fig"), std::vector<QUrl>{QUrl::fromLocalFile("/")}, true},
        {"missing file", url("Design/gone.fig"), scopes, false},
        // A scope is compared by its URL's path, whatever its scheme.
        {"web scope", url("Designs/x.fig"), std::vector<QUrl>{QUrl("https://example.com/elsewhere")}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecommendationScope::contains(c.url, c.scopes), c.contained) << c.name;
}

} // namespace
} // namespace corvane
