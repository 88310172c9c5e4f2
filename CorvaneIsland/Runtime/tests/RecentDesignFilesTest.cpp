// Recent design files from a real recently-used list in a temporary data
// home, with real files: filters, cap and order, hard links, bad lists and
// entries, scopes, staleness and stable references.

#include "CorvaneIsland/Runtime/RecentDesignFiles.h"

#include "platform/Scheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <unistd.h>

namespace corvane {
namespace {

// The clock is frozen here, so the age of an entry depends on nothing but the offset a test gives
// it.
const QDateTime kNow(QDate(2026, 12, 14), QTime(12, 0), QTimeZone::utc());

struct Entry {
    QString href;
    QDateTime visited;
    QString rawVisited; // used instead of visited when set
};

// Gives each test its own home folder, recently-used list and hand-driven clock. A test creates
// files with touch, names them in writeList, builds the reader with make and starts it, then calls
// read to let one result arrive.
class RecentDesignFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        home = folder.path() + "/home";
        QDir().mkpath(home);
        listPath = folder.path() + "/data/recently-used.xbel";
        QDir().mkpath(folder.path() + "/data");
    }
    // Without scopes the reader covers the home folder; an engaged list, even an empty one, is
    // taken as explicit. The result points to the fixture's scheduler and counter, so it must not
    // outlive the test body.
    std::unique_ptr<RecentDesignFiles> make(std::optional<std::vector<QUrl>> scopes = std::nullopt,
                                            std::vector<QUrl> excluded = {})
    {
        RecentDesignFilesOptions options;
        options.scheduler = &scheduler;
        options.listPath = listPath;
        options.home = home;
        options.now = [] { return kNow; };
        auto made = std::make_unique<RecentDesignFiles>(options, std::move(scopes), std::move(excluded));
        made->onChange = [this] { ++changes; };
        return made;
    }
    QString touch(const QString& relative, const QByteArray& content = "data")
    {
        const QString path = home + "/" + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The file is closed, and its content flushed, when the local QFile goes out of scope on
        // return.
        return path;
    }
    // Replaces the whole list, so a second call removes the entries of the first. The reader
    // notices the new content on its next read.
    void writeList(const std::vector<Entry>& entries)
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\">\n";
        for (const Entry& e : entries) {
            // A null string selects the date; Entry values with an empty brace pair in the last
            // place have one.
            const QString when = e.rawVisited.isNull() ? e.visited.toString(Qt::ISODateWithMs) : e.rawVisited;
            // Both values go into a single arg call, which fills the markers in one pass. With
            // chained calls, a sequence such as %20 inside the encoded href could be mistaken for
            // a marker.
            xml += QStringLiteral("  <bookmark href=\"%1\" added=\"%2\" modified=\"%2\" visited=\"%2\">"
                                  "<info/></bookmark>\n")
                       .arg(e.href.toHtmlEscaped(), when)
                       .toUtf8();
        }
        xml += "</xbel>\n";
        QFile file(listPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
    }
    static QString href(const QString& path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }
    // One full pass: the debounce, the file queue, the answer on the main thread.
    void read(RecentDesignFiles& recent)
    {
        // The order matters: the clock has to fire the 250 ms delay before there is a read to
        // drain, and the drained answer waits as a posted event until it is delivered.
        scheduler.advance(std::chrono::milliseconds(250));
        recent.drain();
        QCoreApplication::sendPostedEvents();
    }
    std::vector<QString> names(const RecentDesignFiles& recent) const
    {
        std::vector<QString> found;
        for (const RecentDesignFile& f : recent.files())
            found.push_back(QFileInfo(f.url.toLocalFile()).fileName());
        return found;
    }

    QTemporaryDir folder;
    QString home;
    QString listPath;
    ManualScheduler scheduler;
    // Counts change notices. Tests set it back to 0 before the stretch they want to measure.
    int changes = 0;
};

// Each entry that should be missing breaks one rule: the suffix, a skipped or hidden folder, the
// excluded Archive root, the time window, or the need for an existing local file.
TEST_F(RecentDesignFilesTest, FiltersEntriesOfTheList)
{
    const QString root = home + "/Archive";
    struct Row {
        const char* relative;
        // A negative value lies in the future: -5 puts the visit 300 s ahead, beyond the 60 s
        // allowed. The stale row is 31 days old and falls outside the 30 days.
        int minutesAgo;
        bool expected;
    };
    // Design.PSD shows that the suffix is matched without regard to case, and design.psd.zip that
    // the last suffix decides.
    const std::vector<Row> rows = {
        {"work/Design.PSD", 10, true},
        {"work/poster.fig", 20, true},
        {"work/icon.svg", 30, true},
        {"work/design.psd.zip", 40, false},
        {"work/notes.txt", 50, false},
        {"node_modules/pkg/logo.svg", 60, false},
        {".hidden/secret.psd", 70, false},
        {"Library/cache.sketch", 80, false},
        {"Archive/old.ai", 90, false},
        {"work/future.psd", -5, false},   // more than 60 s ahead
        {"work/soon.psd", -0, true},
        {"work/stale.psd", 31 * 24 * 60, false},
    };
    std::vector<Entry> entries;
    for (const Row& row : rows) {
        // The files are really created, so a rejected row is rejected by its rule and not because
        // the file is missing.
        const QString path = touch(row.relative);
        entries.push_back({href(path), kNow.addSecs(-60 * row.minutesAgo), {}});
    }
    // A folder may carry a design suffix, so the name alone is not enough to accept an entry.
    QDir().mkpath(home + "/work/folder.psd");
    entries.push_back({href(home + "/work/folder.psd"), kNow.addSecs(-100), {}});
    entries.push_back({href(home + "/work/deleted.psd"), kNow.addSecs(-100), {}});
    entries.push_back({"https://example.com/remote.psd", kNow.addSecs(-100), {}});
    entries.push_back({href(touch("work/baddate.psd")), {}, "yesterday"});
    entries.push_back({"not a url at all", kNow.addSecs(-100), {}});
    writeList(entries);

    auto recent = make(std::nullopt, {QUrl::fromLocalFile(root)});
    recent->start();
    EXPECT_EQ(recent->status(), "正在查找最近打开的设计文件…");
    EXPECT_TRUE(recent->isSearching());
    read(*recent);
    // Newest first: the visits lie 0, 10, 20 and 30 minutes back.
    EXPECT_EQ(names(*recent), (std::vector<QString>{"soon.psd", "Design.PSD", "poster.fig", "icon.svg"}));
    EXPECT_EQ(recent->status(), "近 30 天打开 · Spotlight 记录；Figma 云文件请添加链接。");
    EXPECT_FALSE(recent->isSearching());
    EXPECT_FALSE(recent->unavailable());
    EXPECT_EQ(recent->count(), 4);
    const RecentDesignFile& first = recent->files()[0];
    EXPECT_EQ(first.reference.title, "soon.psd");
    // The reference is dated by the last use of the file, not by the moment of the read.
    EXPECT_EQ(first.reference.addedAt, first.lastUsed);
    EXPECT_TRUE(first.reference.identity.has_value());
    EXPECT_EQ(recent->scopeDiagnostics().value("mode"), "home");
}

TEST_F(RecentDesignFilesTest, TwelveNewestWithEqualDatesByPathAndHardLinksOnce)
{
    std::vector<Entry> entries;
    // File i is used i + 1 minutes ago, so file12, at 13 minutes, is the oldest of the thirteen
    // and falls to the cap of twelve.
    for (int i = 0; i < 13; ++i)
        entries.push_back({href(touch(QString("d/file%1.psd").arg(i, 2, 10, QLatin1Char('0')))),
                           kNow.addSecs(-60 * (i + 1)), {}});
    // Two files used at the same moment: ordered by path.
    entries[0].visited = kNow.addSecs(-30);
    entries[1].visited = kNow.addSecs(-30);
    // Swapped so that the list order contradicts the path order. If the reader kept the list order
    // for equal dates, file01 would come first.
    std::swap(entries[0], entries[1]);
    writeList(entries);
    auto recent = make();
    recent->start();
    read(*recent);
    ASSERT_EQ(recent->files().size(), 12u);
    EXPECT_EQ(names(*recent)[0], "file00.psd");
    EXPECT_EQ(names(*recent)[1], "file01.psd");
    EXPECT_EQ(names(*recent)[11], "file11.psd");

    const QString original = touch("h/master.psd");
    // Two paths now lead to one file. The reader keeps the entry with the later visit: master at
    // 10 s beats alias at 20 s.
    ASSERT_EQ(::link(original.toLocal8Bit().constData(), (home + "/h/alias.psd").toLocal8Bit().constData()), 0);
    writeList({{href(original), kNow.addSecs(-10), {}}, {href(home + "/h/alias.psd"), kNow.addSecs(-20), {}}});
    recent->refresh(true);
    read(*recent);
    EXPECT_EQ(names(*recent), (std::vector<QString>{"master.psd"}));
}

// A list that does not exist means no records yet and gets a gentle hint, while one that cannot be
// parsed marks the source as unavailable.
TEST_F(RecentDesignFilesTest, MissingAndMalformedLists)
{
    auto recent = make();
    recent->start();
    read(*recent);
    EXPECT_TRUE(recent->files().empty());
    EXPECT_EQ(recent->status(), "暂无可用的最近打开记录，可手动拖入；Figma 云文件请添加链接。");

    QFile file(listPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The closing tag is cut short. The complete bookmark before it does not save the list, which
    // fails as a whole.
    file.write("<xbel><bookmark href=\"file:///x.psd\" visited=\"2026-12-14T10:00:00Z\"></xbel");
    file.close();
    recent->refresh(true);
    read(*recent);
    EXPECT_TRUE(recent->unavailable());
    EXPECT_EQ(recent->status(), "Spotlight 暂时不可用，可先手动拖入文件。");
}

TEST_F(RecentDesignFilesTest, Scopes)
{
    const QString inside = touch("scope/a.psd");
    const QString outside = touch("other/b.psd");
    writeList({{href(inside), kNow.addSecs(-10), {}}, {href(outside), kNow.addSecs(-20), {}}});

    auto scoped = make(std::vector<QUrl>{QUrl::fromLocalFile(home + "/scope")});
    scoped->start();
    read(*scoped);
    EXPECT_EQ(names(*scoped), (std::vector<QString>{"a.psd"}));
    // Requested counts the folders asked for, verified those that turned out to be usable.
    EXPECT_EQ(scoped->scopeDiagnostics(),
              (QJsonObject{{"mode", "explicit"}, {"requestedCount", 1}, {"verifiedCount", 1}}));

    // The first case is an explicit but empty list, which does not fall back to the home folder.
    // The second names a missing folder and a plain file, and neither passes as a scope.
    for (const std::vector<QUrl>& failing :
         {std::vector<QUrl>{}, std::vector<QUrl>{QUrl::fromLocalFile(home + "/missing"), QUrl::fromLocalFile(inside)}}) {
        auto none = make(failing);
        changes = 0;
        none->start();
        EXPECT_EQ(none->status(), "没有可查询的本地文件夹，可手动拖入文件。");
        EXPECT_TRUE(none->unavailable());
        // The failure is reported by start itself, with one notice and before the clock has moved.
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(none->scopeDiagnostics().value("mode"), "explicit");
        EXPECT_EQ(none->scopeDiagnostics().value("verifiedCount"), 0);
        read(*none);
        EXPECT_TRUE(none->files().empty());
    }
}

// The answer to a read counts only while the query that asked for it is current. When the files
// found are the same as before, their references are kept, so ids held elsewhere stay valid.
TEST_F(RecentDesignFilesTest, StaleReadsAreDroppedAndEqualListsKeepTheirReferences)
{
    writeList({{href(touch("a.psd")), kNow.addSecs(-10), {}}});
    auto recent = make();
    recent->start();
    scheduler.advance(std::chrono::milliseconds(250)); // the read is on its way
    // Stopping makes the read under way stale. Its answer is still drained and delivered below,
    // but leaves the list empty.
    recent->stop();
    recent->drain();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(recent->files().empty());

    recent->start();
    read(*recent);
    ASSERT_EQ(recent->files().size(), 1u);
    const std::string id = recent->files()[0].reference.id;
    changes = 0;
    recent->refresh(false); // within a minute: a re-read only
    read(*recent);
    ASSERT_EQ(recent->files().size(), 1u);
    EXPECT_EQ(recent->files()[0].reference.id, id);
    // The same file was found again, so no notice is sent and the id stays.
    EXPECT_EQ(changes, 0);

    // A new query began while a read was resolving: that read is dropped and
    // another follows.
    scheduler.advance(std::chrono::milliseconds(30000 - 250)); // the periodic refresh: re-read
    // Two passes of 250 ms and this advance add up to 30250 ms since the second start: the 30000
    // ms period plus the 250 ms delay. That read is therefore under way when the forced refresh
    // begins a new query.
    recent->refresh(true);
    recent->drain();
    QCoreApplication::sendPostedEvents();
    read(*recent);
    EXPECT_EQ(recent->files().size(), 1u);
    EXPECT_EQ(recent->files()[0].reference.id, id);

    // New scopes restart with an emptied list.
    recent->configure(std::vector<QUrl>{QUrl::fromLocalFile(home)}, {});
    // The list is emptied at once, so files outside the new scopes do not linger until the next
    // read. The reader stays started and needs no further call to start.
    EXPECT_TRUE(recent->files().empty());
    EXPECT_TRUE(recent->started());
    read(*recent);
    EXPECT_EQ(recent->files().size(), 1u);
}

} // namespace
} // namespace corvane
