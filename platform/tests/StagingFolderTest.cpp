// The private staging folder and its file steps, on real folders: where the
// folder goes, what existing folder it accepts, exclusive creation, moves that
// never replace (within a file system and across to /dev/shm), and a write the
// file size limit cuts short.

#include "platform/StagingFolder.h"
#include "platform/Uuid.h"
#include "platform/tests/TempFolderTest.h"

#include "tests/support/ScopedEnvironment.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace corvane {
namespace {

using test_support::ScopedEnvironment;
namespace fs = std::filesystem;

// Adds permission helpers to the temporary folder, since the cases turn on exact mode bits as much
// as on names.
class StagingFolderTest : public testing::TempFolderTest {
protected:
    QString qpath(const std::string& name) const { return QString::fromStdString(path(name)); }

    // Uses lstat so that a link reports its own mode and not its target's. The mask drops the file
    // type and keeps the permission, set-id and sticky bits. If lstat fails, the zeroed struct
    // gives 0.
    static mode_t modeOf(const std::string& p)
    {
        struct stat st {};
        EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
        return st.st_mode & 07777;
    }

    // mkdir's mode is reduced by the umask: with 0077, a requested 0755 would come out as 0700 and
    // the "open to others" rows would test a private folder. The chmod sets the exact bits.
    void makeFolder(const std::string& name, mode_t mode) const
    {
        ASSERT_EQ(::mkdir(path(name).c_str(), mode), 0) << name;
        ASSERT_EQ(::chmod(path(name).c_str(), mode), 0) << name;
    }
};

TEST_F(StagingFolderTest, DefaultPlacesInOrder)
{
    const std::string uid = std::to_string(::getuid());
    // The rows walk the fallback chain: a fixed name in the runtime folder, then a name with the
    // user id in the temporary folder, then a random name there. A place is passed over when its
    // parent is unset, missing or relative, or when its name is held by something unacceptable.
    struct Row {
        const char* name;
        std::optional<std::string> runtime; // in the test folder, except "relative"
        bool runtimeNameHeld;               // by a folder open to others
        bool tmpNameHeld;                   // by a file
        std::string expected;               // "": a fresh mkdtemp folder in tmp
    } rows[] = {
        {"runtime folder", "run", false, false, "run/corvane-capture"},
        {"no runtime folder", std::nullopt, false, false, "tmp/corvane-capture-" + uid},
        {"runtime folder missing", "missing", false, false, "tmp/corvane-capture-" + uid},
        {"relative runtime folder", "relative", false, false, "tmp/corvane-capture-" + uid},
        {"runtime name held by another's folder", "run", true, false, "tmp/corvane-capture-" + uid},
        {"both names held", "run", true, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Folders made by the previous row would otherwise be found and accepted, hiding which
        // place this row picks.
        fs::remove_all(path("run"));
        fs::remove_all(path("tmp"));
        makeFolder("run", 0700);
        makeFolder("tmp", 0700);
        // This folder belongs to the test's own user; its 0755 mode alone makes it unacceptable.
        if (row.runtimeNameHeld)
            makeFolder("run/corvane-capture", 0755);
        if (row.tmpNameHeld)
            writeText("tmp/corvane-capture-" + uid, "a file");
        // "relative" is passed on as it is, to show that a path which is not absolute is ignored.
        // Other names become full paths in the test folder, and nullopt stays unset.
        std::optional<std::string> runtime = row.runtime;
        if (runtime && *runtime != "relative")
            runtime = path(*runtime);
        ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtime);
        ScopedEnvironment tmpDir("TMPDIR", path("tmp"));

        StagingFolder folder(QStringLiteral("corvane-capture"));
        EXPECT_TRUE(folder.path().isEmpty());
        const Result<QString> made = folder.ensure();
        ASSERT_TRUE(made.ok()) << made.error().text();
        EXPECT_EQ(*made, folder.path());
        // A random suffix cannot be predicted, so the prefix is checked, and then that the result
        // is not the user id name, which a file holds.
        if (row.expected.empty()) {
            EXPECT_TRUE(made->startsWith(qpath("tmp/corvane-capture-"))) << made->toStdString();
            EXPECT_NE(*made, qpath("tmp/corvane-capture-" + uid));
        } else {
            EXPECT_EQ(*made, qpath(row.expected));
        }
        EXPECT_EQ(modeOf(made->toStdString()), 0700u);
    }
}

TEST_F(StagingFolderTest, ANamedFolderIsTheOnlyPlaceTried)
{
    makeFolder("private", 0700);
    makeFolder("open", 0755);
    // The link's target would pass by itself, so what is refused is reaching it through a link.
    ASSERT_EQ(::symlink(path("private").c_str(), path("link").c_str()), 0);
    writeText("file", "x");
    // An unacceptable entry at the name gives EEXIST and is neither repaired nor replaced: "open"
    // is refused, not tightened to 0700. A missing parent is not created either, so ENOENT comes
    // back.
    struct Row {
        const char* name;
        const char* folder;
        int error; // 0: accepted
    } rows[] = {
        {"new folder", "new", 0},
        {"existing private folder", "private", 0},
        {"folder open to others", "open", EEXIST},
        {"link to a private folder", "link", EEXIST},
        {"a file", "file", EEXIST},
        {"parent missing", "none/staging", ENOENT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StagingFolder folder(QStringLiteral("corvane-capture"), qpath(row.folder));
        const Result<QString> made = folder.ensure();
        if (row.error == 0) {
            ASSERT_TRUE(made.ok()) << made.error().text();
            EXPECT_EQ(*made, qpath(row.folder));
            EXPECT_EQ(modeOf(path(row.folder)), 0700u);
            continue;
        }
        ASSERT_FALSE(made.ok());
        EXPECT_EQ(made.error().domain(), "POSIX");
        EXPECT_EQ(made.error().code(), row.error);
        EXPECT_EQ(made.error().text(), errnoMessage("create private folder", path(row.folder), row.error));
        // A failed ensure leaves no path behind that a caller could go on to use.
        EXPECT_TRUE(folder.path().isEmpty());
    }
}

TEST_F(StagingFolderTest, EnsureChecksTheFolderAgainEachTime)
{
    StagingFolder folder(QStringLiteral("corvane-capture"), qpath("staging"));
    ASSERT_TRUE(folder.ensure().ok());
    // Removed meanwhile: made again.
    fs::remove_all(path("staging"));
    ASSERT_TRUE(folder.ensure().ok());
    EXPECT_EQ(modeOf(path("staging")), 0700u);
    // Opened to others meanwhile: refused from then on.
    ASSERT_EQ(::chmod(path("staging").c_str(), 0755), 0);
    // The folder was accepted twice, but mode 0755 now fails the same test as an unknown folder.
    // Callers therefore need to call ensure before each use and check its result.
    const Result<QString> again = folder.ensure();
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error().code(), EEXIST);
}

TEST_F(StagingFolderTest, NewFilePathsAreFreshNamesInTheFolder)
{
    StagingFolder folder(QStringLiteral("corvane-capture"), qpath("staging"));
    // Without a successful ensure there is no folder to build on, so the path is empty.
    EXPECT_TRUE(folder.newFilePath(QStringLiteral("CorvaneCapture-"), QStringLiteral(".png")).isEmpty());
    ASSERT_TRUE(folder.ensure().ok());
    const QString first = folder.newFilePath(QStringLiteral("CorvaneCapture-"), QStringLiteral(".png"));
    const QString second = folder.newFilePath(QStringLiteral("CorvaneCapture-"), QStringLiteral(".png"));
    EXPECT_NE(first, second);
    const QString prefix = qpath("staging/CorvaneCapture-");
    ASSERT_TRUE(first.startsWith(prefix)) << first.toStdString();
    ASSERT_TRUE(first.endsWith(QStringLiteral(".png")));
    // Cuts out what stands between the prefix and the four characters of ".png"; that must be a
    // whole UUID, in upper case.
    const QString uuid = first.mid(prefix.size(), first.size() - prefix.size() - 4);
    EXPECT_TRUE(isUuid(uuid.toStdString())) << uuid.toStdString();
    EXPECT_EQ(uuid, uuid.toUpper());
    // Only a name is made here. The file appears when it is written, and exclusive creation then
    // guards against the name being taken meanwhile.
    EXPECT_FALSE(QFile::exists(first));
}

TEST_F(StagingFolderTest, NewPrivateFilesNeverReplaceOrFollowALink)
{
    ASSERT_TRUE(writeNewPrivateFile(qpath("new.png"), "pixels").ok());
    EXPECT_EQ(readText("new.png"), "pixels");
    EXPECT_EQ(modeOf(path("new.png")), 0600u);

    writeText("taken.png", "earlier");
    // The link's target does not exist. A create that followed the link would succeed and make
    // elsewhere.png, which the last check would find.
    ASSERT_EQ(::symlink(path("elsewhere.png").c_str(), path("link.png").c_str()), 0);
    for (const char* name : {"taken.png", "link.png"}) {
        SCOPED_TRACE(name);
        const Result<void> written = writeNewPrivateFile(qpath(name), "pixels");
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().code(), EEXIST);
        EXPECT_EQ(written.error().text(), errnoMessage("create", path(name), EEXIST));
    }
    EXPECT_EQ(readText("taken.png"), "earlier");
    EXPECT_FALSE(fs::exists(path("elsewhere.png")));
}

TEST_F(StagingFolderTest, AWriteCutShortRemovesTheFile)
{
    // The process's file size limit makes the write fail part way.
    struct sigaction ignore {}, previous {};
    // By default SIGXFSZ ends the process. With the signal ignored, a write beyond the limit
    // returns EFBIG instead.
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    struct rlimit small = limit;
    // Only the soft limit is lowered, so it can be raised again without privileges. Of the 4096
    // bytes written below, at most 16 fit.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and signal handler are put back right after this call and before any assertion,
    // because a failed ASSERT leaves the function and the limit would then apply to the rest of
    // the process.
    const Result<void> written = writeNewPrivateFile(qpath("big.png"), std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::sigaction(SIGXFSZ, &previous, nullptr);

    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code(), EFBIG);
    EXPECT_EQ(written.error().text(), errnoMessage("write", path("big.png"), EFBIG));
    // The part that was written must not stay behind as a truncated image.
    EXPECT_FALSE(fs::exists(path("big.png")));
}

TEST_F(StagingFolderTest, MovesNeverReplace)
{
    // /dev/shm is a memory file system: a move from there to the test folder
    // crosses file systems and copies.
    std::string shm = "/dev/shm/corvane-staging-test-XXXXXX";
    // mkdtemp writes the final name into the string itself. If it fails, only the rows that cross
    // file systems report it, and the others still run.
    const bool haveShm = ::mkdtemp(shm.data()) != nullptr;
    // The operation shows which step refused: "move" for the rename within one file system,
    // "create" for the copy, which must create its target exclusively.
    struct Row {
        const char* name;
        bool acrossFileSystems;
        bool targetExists;
        bool sourceExists;
        std::string operation; // of the failure; "" for a move that succeeds
    } rows[] = {
        {"same file system", false, false, true, ""},
        {"same file system, target taken", false, true, true, "move"},
        {"source missing", false, false, false, "move"},
        {"across file systems", true, false, true, ""},
        {"across file systems, target taken", true, true, true, "create"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.acrossFileSystems && !haveShm) {
            ADD_FAILURE() << "no /dev/shm";
            continue;
        }
        const std::string source = (row.acrossFileSystems ? shm : m_dir) + "/source.png";
        const std::string target = path("out/target.png");
        fs::remove(source);
        fs::remove_all(path("out"));
        fs::create_directory(path("out"));
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the move.
        if (row.sourceExists)
            std::ofstream(source, std::ios::binary) << "pixels";
        if (row.targetExists)
            writeText("out/target.png", "earlier");

        const Result<void> moved = moveFileNoReplace(QString::fromStdString(source), QString::fromStdString(target));
        std::string bytes;
        if (row.operation.empty()) {
            ASSERT_TRUE(moved.ok()) << moved.error().text();
            EXPECT_FALSE(fs::exists(source));
            EXPECT_EQ(readFile(target, bytes), 0);
            EXPECT_EQ(bytes, "pixels");
            if (row.acrossFileSystems) {
                // The copy is a new file and gets private permissions whatever the source had, so
                // the mode is checked for this case alone.
                EXPECT_EQ(modeOf(target), 0600u);
            }
            continue;
        }
        ASSERT_FALSE(moved.ok());
        // For example, "source missing" gives ENOENT, and both "target taken" rows give EEXIST.
        // The message names the target in each case, even when the source is what is missing.
        const int error = row.sourceExists ? EEXIST : ENOENT;
        EXPECT_EQ(moved.error().code(), error);
        EXPECT_EQ(moved.error().text(), errnoMessage(row.operation, target, error));
        // A refused move must leave the source where it was, so the copying path may delete it
        // only after the target is complete.
        EXPECT_EQ(fs::exists(source), row.sourceExists);
        if (row.targetExists) {
            EXPECT_EQ(readFile(target, bytes), 0);
            EXPECT_EQ(bytes, "earlier");
        }
    }
    if (haveShm)
        fs::remove_all(shm);
}

TEST_F(StagingFolderTest, RemovingQuietly)
{
    writeText("left.png", "x");
    removeFileQuietly(qpath("left.png"));
    EXPECT_FALSE(fs::exists(path("left.png")));
    // There is no result to check: a missing file and an empty path must both pass without effect.
    removeFileQuietly(qpath("left.png")); // gone already
    removeFileQuietly(QString());         // never named
    EXPECT_TRUE(entries().empty());
}

} // namespace
} // namespace corvane
