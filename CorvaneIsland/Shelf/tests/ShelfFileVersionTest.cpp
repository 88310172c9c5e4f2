/*
 * Checks how a file is stamped from its lstat status and when two stamps differ. Reading refuses
 * anything but a local regular file by throwing IslandError, and otherwise records an identity
 * made of device and inode, the size, and the modification and change times. The tests use real
 * files in a temporary directory and set modification times themselves, so that the results do not
 * hang on clock resolution.
 */
#include "CorvaneIsland/Shelf/ShelfFileVersion.h"

#include "island-core/IslandError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

class ShelfFileVersionTest : public ::testing::Test {
protected:
    // Truncates an existing file in place, so it keeps its inode. The QFile closes on return,
    // which flushes the bytes before a caller reads the status.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.path() + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    // Turns the outcome into text for the table: the error's message, or "accepted" if nothing was
    // thrown. An exception of another type is not caught and fails the test.
    std::string refusal(const QUrl& url)
    {
        try {
            ShelfFileVersion::read(url);
        } catch (const IslandError& error) {
            return error.message();
        }
        return "accepted";
    }
    QTemporaryDir m_dir;
};

TEST_F(ShelfFileVersionTest, RefusesWhatIsNotALocalRegularFile)
{
    const QString target = write("a.psd", "x");
    // The link points to a regular file that is itself accepted, so its refusal shows that links
    // are not followed.
    ASSERT_EQ(::symlink(target.toLocal8Bit().constData(), (m_dir.path() + "/link.psd").toLocal8Bit().constData()), 0);
    QDir(m_dir.path()).mkdir("folder.app");
    // Opening a pipe for reading can block until a writer comes, so its kind has to be told from
    // the status alone.
    ASSERT_EQ(::mkfifo((m_dir.path() + "/pipe").toLocal8Bit().constData(), 0600), 0);
    struct Row {
        const char* name;
        QUrl url;
        std::string message;
    } rows[] = {
        {"web", QUrl("https://www.figma.com/file/abc"), "仅支持本地普通文件。"},
        {"missing", QUrl::fromLocalFile(m_dir.path() + "/none"), "找不到原文件或无法读取，请确认文件仍存在。"},
        {"link to a file", QUrl::fromLocalFile(m_dir.path() + "/link.psd"), "暂不支持文件夹、应用包或符号链接；请拖入普通文件。"},
        {"folder", QUrl::fromLocalFile(m_dir.path() + "/folder.app"), "暂不支持文件夹、应用包或符号链接；请拖入普通文件。"},
        {"pipe", QUrl::fromLocalFile(m_dir.path() + "/pipe"), "暂不支持文件夹、应用包或符号链接；请拖入普通文件。"},
        {"regular", QUrl::fromLocalFile(target), "accepted"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(refusal(row.url), row.message) << row.name;
}

TEST_F(ShelfFileVersionTest, StampsWhatLstatSays)
{
    const QString path = write("a.fig", "12345");
    struct stat status {};
    ASSERT_EQ(::lstat(path.toLocal8Bit().constData(), &status), 0);
    const ShelfFileVersion version = ShelfFileVersion::read(QUrl::fromLocalFile(path));
    // The device and inode are joined as unsigned decimal numbers with a colon between them.
    EXPECT_EQ(version.identity, std::to_string(static_cast<unsigned long long>(status.st_dev)) + ":"
                                    + std::to_string(static_cast<unsigned long long>(status.st_ino)));
    EXPECT_EQ(version.byteCount, 5);
    EXPECT_EQ(version.modifiedSeconds, status.st_mtim.tv_sec);
    EXPECT_EQ(version.changedNanoseconds, status.st_ctim.tv_nsec);
}

TEST_F(ShelfFileVersionTest, CacheComponentIsAKeyWithoutLeadingZeros)
{
    const QString path = write("a.fig", "abc");
    // The first entry is the access time, the second the modification time: 12 seconds and 5
    // nanoseconds. The key writes that as 12.5 without padding, so the part after the dot is a
    // count of nanoseconds and not a decimal fraction.
    const struct timespec times[2] = {{12, 5}, {12, 5}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0), 0);
    const ShelfFileVersion version = ShelfFileVersion::read(QUrl::fromLocalFile(path));
    const std::string component = version.cacheComponent();
    EXPECT_TRUE(component.starts_with(version.identity + "|3|12.5|")) << component;
    // utimensat cannot choose the change time, so the expected ending is built from the version
    // itself.
    EXPECT_EQ(component, version.identity + "|3|12.5|" + std::to_string(version.changedSeconds) + "."
                  + std::to_string(version.changedNanoseconds));
}

TEST_F(ShelfFileVersionTest, WholeDeviceNumbersStayPositive)
{
    struct stat status {};
    // Read as a signed 32-bit number this would be -2147483647, and the identity would start with
    // a minus sign.
    status.st_dev = static_cast<dev_t>(0x80000001ULL); // above 2^31 - 1
    status.st_ino = 42;
    status.st_mode = S_IFREG;
    EXPECT_EQ(ShelfFileVersion::fromStatus(status).identity, "2147483649:42");
}

TEST_F(ShelfFileVersionTest, ChangesWithContentPermissionsAndReplacement)
{
    const QString path = write("a.fig", "aaaa");
    // A modification time far in the past makes the rewrite below differ for certain, even if both
    // happen within one tick of the clock.
    const struct timespec old[2] = {{100, 1}, {100, 1}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), old, 0), 0);
    const ShelfFileVersion first = ShelfFileVersion::read(QUrl::fromLocalFile(path));

    write("a.fig", "bbbb"); // same size, rewritten in place
    const ShelfFileVersion rewritten = ShelfFileVersion::read(QUrl::fromLocalFile(path));
    EXPECT_NE(rewritten, first);
    // Rewriting in place keeps the inode, so the version changes while the identity stays.
    EXPECT_EQ(rewritten.identity, first.identity);
    // Two separate reads of an unchanged file must hash alike, or a hashed lookup by version would
    // miss.
    EXPECT_EQ(ShelfFileVersionHash()(rewritten), ShelfFileVersionHash()(ShelfFileVersion::read(QUrl::fromLocalFile(path))));

    const struct timespec later[2] = {{200, 0}, {200, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), later, 0), 0);
    const ShelfFileVersion before = ShelfFileVersion::read(QUrl::fromLocalFile(path));
    // A status change without a content change: only the change time moves.
    struct timespec wait {};
    // The two calls end on mode 0600, so the change time is what moves. File systems may stamp in
    // coarse ticks, and a chmod in the same tick leaves the version equal, so this repeats until
    // the stamp advances.
    do {
        ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0640), 0);
        ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0600), 0);
        ::clock_gettime(CLOCK_REALTIME, &wait);
    } while (ShelfFileVersion::read(QUrl::fromLocalFile(path)) == before);
    const ShelfFileVersion chmodded = ShelfFileVersion::read(QUrl::fromLocalFile(path));
    // Still the 200 set above, which shows that the new version comes from the change time alone.
    EXPECT_EQ(chmodded.modifiedSeconds, 200);
    EXPECT_NE(std::make_pair(chmodded.changedSeconds, chmodded.changedNanoseconds),
              std::make_pair(before.changedSeconds, before.changedNanoseconds));

    // Written while the first file still exists, so the two cannot share an inode. Had the first
    // been removed before, the file system could have handed its inode to the new one.
    const QString other = write("b.fig", "bbbb");
    const ShelfFileVersion held = ShelfFileVersion::read(QUrl::fromLocalFile(path));
    // QFile::rename does not overwrite, so the old file has to go first. The path then leads to
    // the inode of b.fig, and the identity changes with it.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(other, path));
    EXPECT_NE(ShelfFileVersion::read(QUrl::fromLocalFile(path)).identity, held.identity);
}

} // namespace
} // namespace corvane
