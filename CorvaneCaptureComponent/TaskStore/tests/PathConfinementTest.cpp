/*
 * Checks that a path is accepted only as a real file or folder strictly below its root. The first
 * test builds a tree with symbolic and hard links in a temporary folder and runs a table of paths
 * through requireSafe, telling results apart by the exception type. The second checks how a path
 * is split into components.
 */
#include "CorvaneCaptureComponent/TaskStore/PathConfinement.h"
#include "CorvaneCaptureComponent/TaskStore/tests/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace corvane {
namespace {

using store_test::TempDir;
using store_test::writeBytes;

// Ok means that nothing was thrown, Unsafe an OCRDiagnosticError, and Missing a PosixError
// carrying ENOENT.
enum class Outcome { Ok, Unsafe, Missing };

TEST(PathConfinement, RequireSafeTable)
{
    TempDir dir;
    const std::string root = dir / "root";
    // The file has to exist before the links are made, because a hard link cannot be created to a
    // missing target.
    writeBytes(root + "/Tasks/t/task.json", "{}");
    writeBytes(dir / "outside.txt", "x");
    ::symlink((dir / "outside.txt").c_str(), (root + "/Tasks/t/link.json").c_str());
    ::symlink((root + "/Tasks/t").c_str(), (root + "/Tasks/alias").c_str());
    ::link((root + "/Tasks/t/task.json").c_str(), (root + "/Tasks/t/hard.json").c_str());
    ::symlink(root.c_str(), (dir / "rootlink").c_str());
    std::filesystem::create_directories(dir / "real/store/sub");
    ::symlink((dir / "real").c_str(), (dir / "alias").c_str());

    using Kind = OCRDiagnostics::PathKind;
    struct Row {
        const char* name;
        std::string item;
        std::string base;
        Kind kind;
        Outcome outcome;
    };
    // Links are refused at the root and below it but accepted above it, so alias/store passes
    // while rootlink does not. The NUL row passes the length 12 explicitly: without it the string
    // would stop at the NUL, and the row would test a plain missing file named x.
    const std::vector<Row> rows = {
        {"a file", root + "/Tasks/t/task.json", root, Kind::file, Outcome::Ok},
        {"a folder", root + "/Tasks/t", root, Kind::directory, Outcome::Ok},
        {"doubled separator", root + "//Tasks/t/task.json", root, Kind::file, Outcome::Ok},
        {"hard-linked file passes", root + "/Tasks/t/hard.json", root, Kind::file, Outcome::Ok},
        {"the root itself", root, root, Kind::directory, Outcome::Unsafe},
        {"root is /", "/etc/hostname", "/", Kind::file, Outcome::Unsafe},
        {"dot-dot inside", root + "/Tasks/../Tasks/t/task.json", root, Kind::file, Outcome::Unsafe},
        {"relative path", "Tasks/t/task.json", root, Kind::file, Outcome::Unsafe},
        {"embedded NUL", root + std::string("/Tasks/t/x\0y", 12), root, Kind::file, Outcome::Unsafe},
        {"outside", dir / "outside.txt", root, Kind::file, Outcome::Unsafe},
        {"last component is a link", root + "/Tasks/t/link.json", root, Kind::file, Outcome::Unsafe},
        {"intermediate link", root + "/Tasks/alias/task.json", root, Kind::file, Outcome::Unsafe},
        {"file wanted, folder found", root + "/Tasks/t", root, Kind::file, Outcome::Unsafe},
        {"folder wanted, file found", root + "/Tasks/t/task.json", root, Kind::directory, Outcome::Unsafe},
        {"root is a link", dir / "rootlink/Tasks/t/task.json", dir / "rootlink", Kind::file, Outcome::Unsafe},
        {"link above the root", dir / "alias/store/sub", dir / "alias/store", Kind::directory, Outcome::Ok},
        {"missing item", root + "/Tasks/t/none.json", root, Kind::file, Outcome::Missing},
        {"missing folder on the way", root + "/Tasks/none/task.json", root, Kind::file, Outcome::Missing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each way out compares its own outcome with the row's, so a path that is refused for the
        // wrong reason fails as well as one that is wrongly accepted.
        try {
            OCRDiagnostics::requireSafe(row.item, row.base, row.kind);
            EXPECT_EQ(row.outcome, Outcome::Ok);
        } catch (const OCRDiagnosticError& e) {
            EXPECT_EQ(row.outcome, Outcome::Unsafe);
            EXPECT_STREQ(e.what(), "诊断文件路径异常，未导出任何内容。");
        } catch (const PosixError& e) {
            EXPECT_EQ(row.outcome, Outcome::Missing);
            // A missing folder on the way must report the same error as a missing last component.
            EXPECT_EQ(e.error(), ENOENT);
        }
    }
}

TEST(PathConfinement, CheckedComponents)
{
    // Doubled and trailing separators leave no empty components, so "/a//b/" gives just a and b. A
    // lone "/" gives an empty list and does not throw, whereas a "." component and an empty path
    // do.
    EXPECT_EQ(OCRDiagnostics::checkedComponents("/a//b/"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(OCRDiagnostics::checkedComponents("/").empty());
    EXPECT_THROW(OCRDiagnostics::checkedComponents("/a/./b"), OCRDiagnosticError);
    EXPECT_THROW(OCRDiagnostics::checkedComponents(""), OCRDiagnosticError);
}

} // namespace
} // namespace corvane
