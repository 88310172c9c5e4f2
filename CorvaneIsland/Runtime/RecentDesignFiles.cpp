/*
 * Finds recently opened design files in the desktop's recently-used list and keeps a short list of
 * them for the shelf. A query, a timer tick or a file change leads to scheduleRead(), whose timer
 * calls readResults(); that posts the file work to a serial queue, and publish() takes the result
 * back on the main thread. m_generation marks the current query and m_resolvingGeneration the one
 * read in flight, so an outdated result is recognised and replaced by a new read. Members are
 * touched on the main thread only; the queue job works on copies.
 */
#include "CorvaneIsland/Runtime/RecentDesignFiles.h"

#include "island-core/FileReference.h"
#include "island-core/FileShelfStore.h"
#include "island-core/RecommendationScope.h"
#include "platform/Time.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonObject>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

using std::chrono::milliseconds;

namespace {

// kNotStarted is used when the list exists but cannot be read, kNoScope when folders were given
// but none could be verified, and kEmpty when the read worked but left no file, which includes a
// missing list.
const char* const kInitial = "推荐近 30 天打开的本地设计文件；Figma 云文件可手动添加链接。";
const char* const kSearching = "正在查找最近打开的设计文件…";
const char* const kNotStarted = "Spotlight 暂时不可用，可先手动拖入文件。";
const char* const kNoScope = "没有可查询的本地文件夹，可手动拖入文件。";
const char* const kEmpty = "暂无可用的最近打开记录，可手动拖入；Figma 云文件请添加链接。";
const char* const kListed = "近 30 天打开 · Spotlight 记录；Figma 云文件请添加链接。";

constexpr double kWindowSeconds = 2592000; // 30 days
constexpr double kFutureSlackSeconds = 60;
constexpr milliseconds kDebounce{250};
constexpr milliseconds kRefreshInterval{30000};
constexpr milliseconds kRequeryAfter{60000};

// Entries must be lower case and without a dot, because designExtension() compares them with the
// lower-cased suffix.
const char* const kExtensions[] = {"psd", "psb", "ai", "ait", "fig", "jam", "sketch", "xd", "afdesign", "afphoto",
                                   "afpub", "blend", "c4d", "indd", "idml", "aep", "aepx", "prproj", "svg", "eps"};

IslandDate islandDate(const QDateTime& time)
{
    return static_cast<double>(time.toMSecsSinceEpoch()) / 1000.0 - kReferenceDateOffsetSeconds;
}

std::optional<IslandDate> parseListDate(const QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // The format with milliseconds is tried first and the plain ISO format second; text that fits
    // neither counts as no date.
    QDateTime time = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text.toString(), Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return islandDate(time);
}

std::int64_t nanoseconds(const struct timespec& time)
{
    // The seconds are widened before the multiplication so that it is done in 64 bits: 2 s and 5
    // ns give 2000000005.
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// A local, fully present, readable regular file's version; none otherwise.
std::optional<RecentFileVersion> localRegularFileVersion(const QUrl& url)
{
    try {
        const FileResourceValues values = FileReference::validateLocalFile(url);
        const std::optional<std::string> identity = FileReference::identity(values);
        if (!identity || values.isUbiquitousItem)
            return std::nullopt;
        const std::string path = localPath(url);
        struct stat status {};
        // lstat() looks at the path itself, so a symbolic link fails the regular-file test instead
        // of being replaced by its target.
        if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || ::access(path.c_str(), R_OK) != 0)
            return std::nullopt;
        // The status-change time also reveals an edit that kept the size and had its modification
        // time set back.
        return RecentFileVersion{*identity, static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim),
                                 nanoseconds(status.st_ctim)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

bool RecentDesignFile::operator==(const RecentDesignFile& other) const
{
    // The reference counts only through its identity. Comparing its id as well would make a
    // freshly built entry differ from the held one, and each read would then look like a change.
    return url == other.url && lastUsed == other.lastUsed && reference.identity == other.reference.identity &&
           version == other.version;
}

namespace RecentlyUsedList {

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/recently-used.xbel");
}

std::optional<std::vector<RecentlyUsedEntry>> read(const QString& path)
{
    QFile file(path);
    // A missing list is an ordinary empty result, while one that exists but fails to open gives
    // none; publish() reports the two differently.
    if (!file.exists())
        return std::vector<RecentlyUsedEntry>{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<RecentlyUsedEntry> entries;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("bookmark"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QUrl url(attributes.value(QLatin1String("href")).toString(), QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile() || url.toLocalFile().isEmpty())
            continue;
        const auto visited = parseListDate(attributes.value(QLatin1String("visited")));
        const auto modified = parseListDate(attributes.value(QLatin1String("modified")));
        if (!visited && !modified)
            continue;
        // When one time is missing, both arguments of max() fall back to the other, so the 0 is
        // never used: visited 500 without modified gives 500, and visited 500 with modified 800
        // gives 800.
        entries.push_back({url.toLocalFile(), std::max(visited.value_or(modified.value_or(0)),
                                                       modified.value_or(visited.value_or(0)))});
    }
    // A parse error discards the entries already collected, so a half-written list is never taken
    // for a complete one.
    if (xml.hasError())
        return std::nullopt;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RecentlyUsedEntry& a, const RecentlyUsedEntry& b) { return a.lastUsed > b.lastUsed; });
    return entries;
}

} // namespace RecentlyUsedList

RecentDesignFiles::RecentDesignFiles(RecentDesignFilesOptions options, std::optional<std::vector<QUrl>> scopes,
                                     std::vector<QUrl> excludedRoots)
    : m_options(std::move(options)),
      m_status(QString::fromUtf8(kInitial)),
      m_scopes(std::move(scopes)),
      m_excludedRoots(std::move(excludedRoots))
{
    // Empty paths are resolved once here, so later code can use both without a check. Nothing is
    // read or watched until start().
    if (m_options.listPath.isEmpty())
        m_options.listPath = RecentlyUsedList::defaultPath();
    if (m_options.home.isEmpty())
        m_options.home = QDir::homePath();
}

RecentDesignFiles::~RecentDesignFiles()
{
    // The lifetime ends first: timers, watcher signals and posted results hold a token and do
    // nothing once it has expired. The scheduler is used here, so it must outlive this object.
    m_lifetime.end();
    m_options.scheduler->cancel(m_updateTimer);
    m_options.scheduler->cancel(m_refreshTimer);
}

IslandDate RecentDesignFiles::nowDate() const
{
    return islandDate(m_options.now ? m_options.now() : QDateTime::currentDateTimeUtc());
}

bool RecentDesignFiles::designExtension(const QString& path)
{
    // Only the part after the last dot counts, in any case: logo.v2.PSD is accepted as psd, and a
    // name without a dot matches nothing.
    const QString extension = QFileInfo(path).suffix().toLower();
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [&](const char* known) { return extension == QLatin1String(known); });
}

bool RecentDesignFiles::excluded(const QString& standardizedPath, const std::vector<QString>& excludedRoots)
{
    // Every component is tested, the file name and the folders above a scope included, so
    // .draft.psd is refused and so is anything below a hidden folder, even when that folder is
    // itself a scope. The names are case-sensitive.
    for (const QString& component : standardizedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (component.startsWith(QLatin1Char('.')) || component == QLatin1String("Library") ||
            component == QLatin1String("System") || component == QLatin1String("Applications") ||
            component == QLatin1String("node_modules"))
            return true;
    }
    for (const QString& root : excludedRoots) {
        if (standardizedPath == root)
            return true;
        // The added slash keeps the match on a folder boundary: the root /a/Work covers
        // /a/Work/x.psd but not /a/Workshop/x.psd.
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if (standardizedPath.startsWith(prefix))
            return true;
    }
    return false;
}

QJsonObject RecentDesignFiles::scopeDiagnostics() const
{
    QJsonObject object;
    object.insert(QStringLiteral("mode"), m_scopes ? QStringLiteral("explicit") : QStringLiteral("home"));
    object.insert(QStringLiteral("requestedCount"), m_scopes ? static_cast<int>(m_scopes->size()) : 0);
    // The verified count comes from the last query, so it stays 0 before the first one and in home
    // mode, and after configure() it changes only when the next query runs.
    object.insert(QStringLiteral("verifiedCount"), m_effectiveScopes ? static_cast<int>(m_effectiveScopes->size()) : 0);
    return object;
}

void RecentDesignFiles::configure(const std::optional<std::vector<QUrl>>& scopes,
                                  const std::vector<QUrl>& excludedRoots)
{
    // Equal settings return early, so a repeated configuration neither empties the list nor
    // restarts a running search.
    if (scopes == m_scopes && excludedRoots == m_excludedRoots)
        return;
    const bool wasStarted = m_started;
    // stop() moves the generation on, so a read made under the old scopes cannot be published
    // under the new ones. It also clears m_started, which is why that flag is saved first.
    stop();
    m_files.clear();
    m_scopes = scopes;
    m_excludedRoots = excludedRoots;
    if (wasStarted)
        start();
}

void RecentDesignFiles::start()
{
    if (m_started)
        return;
    m_started = true;
    Lifetime::Token alive = m_lifetime.token();
    m_watcher = std::make_unique<QFileSystemWatcher>();
    // The list is replaced by a rename when it changes: watch its folder too.
    m_watcher->addPath(QFileInfo(m_options.listPath).absolutePath());
    if (QFileInfo::exists(m_options.listPath))
        m_watcher->addPath(m_options.listPath);
    auto changed = [this, alive] {
        if (alive.expired())
            return;
        // The watcher stops following a file that is removed or renamed away, so the new file at
        // the same path has to be added again; otherwise only folder events would still arrive.
        if (QFileInfo::exists(m_options.listPath) && !m_watcher->files().contains(m_options.listPath))
            m_watcher->addPath(m_options.listPath);
        scheduleRead();
    };
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, changed);
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, changed);
    beginQuery();
    // The function holds only a weak pointer to itself, since a shared one would form a cycle and
    // never be freed. m_periodic keeps it alive until stop() resets it, after which lock() fails
    // and the timer is not renewed.
    auto periodic = std::make_shared<std::function<void()>>();
    *periodic = [this, alive, weakPeriodic = std::weak_ptr<std::function<void()>>(periodic)] {
        if (alive.expired() || !m_started)
            return;
        auto again = weakPeriodic.lock();
        // The next tick is armed before the refresh because refresh() can run onChange; a stop()
        // called from there then cancels this new timer.
        if (again)
            m_refreshTimer = m_options.scheduler->schedule(kRefreshInterval, *again);
        refresh(false);
    };
    m_periodic = periodic;
    m_refreshTimer = m_options.scheduler->schedule(kRefreshInterval, *periodic);
}

void RecentDesignFiles::stop()
{
    m_started = false;
    ++m_generation;
    // A read already handed to the queue cannot be recalled. m_resolvingGeneration therefore stays
    // set, and m_needsRead records that another read is due if start() is called before the old
    // one returns.
    m_needsRead = m_resolvingGeneration.has_value();
    m_options.scheduler->cancel(m_updateTimer);
    m_updateTimer = 0;
    m_options.scheduler->cancel(m_refreshTimer);
    m_refreshTimer = 0;
    m_periodic.reset();
    m_queryRunning = false;
    m_watcher.reset();
    m_isSearching = false;
}

void RecentDesignFiles::refresh(bool force)
{
    // On a stopped object, refresh() acts as start(), which already begins a query.
    if (!m_started) {
        start();
        return;
    }
    // m_queryRunning is false here after a query that found no usable scope, so each tick tries
    // again and picks up a folder that has appeared since.
    if (force || !m_queryRunning) {
        beginQuery();
        return;
    }
    // With ticks every 30 s, the one 30 s after a query only reads the list again, and the one at
    // 60 s begins a new query, which also verifies the scopes afresh.
    if (!m_lastRefresh || m_options.scheduler->now() - *m_lastRefresh >= kRequeryAfter)
        beginQuery();
    else
        scheduleRead();
}

void RecentDesignFiles::beginQuery()
{
    ++m_generation;
    // A read in flight belongs to the previous generation and will be dropped, so another must
    // follow it. The pending timer is cancelled so that the new query gets its own full delay.
    m_needsRead = m_resolvingGeneration.has_value();
    m_options.scheduler->cancel(m_updateTimer);
    m_updateTimer = 0;
    m_queryRunning = false;
    // Unset scopes mean the home folder, whereas an empty verified list means that folders were
    // asked for and none is usable. The two must stay apart, or a failed selection would widen the
    // search to the whole home folder.
    if (m_scopes)
        m_effectiveScopes = RecommendationScope::verifiedDirectories(*m_scopes);
    else
        m_effectiveScopes.reset();
    if (m_effectiveScopes && m_effectiveScopes->empty()) {
        m_files.clear();
        m_isSearching = false;
        m_unavailable = true;
        m_status = QString::fromUtf8(kNoScope);
        if (onChange)
            onChange();
        return;
    }
    m_lastRefresh = m_options.scheduler->now();
    m_isSearching = true;
    m_unavailable = false;
    m_status = QString::fromUtf8(kSearching);
    // Files from an earlier query stay in place during the search, and listeners are told of it
    // only when there is nothing to show.
    if (m_files.empty() && onChange)
        onChange();
    // Reading the list is the whole gathering: it ends with the first read.
    m_queryRunning = true;
    scheduleRead();
}

void RecentDesignFiles::scheduleRead()
{
    // A pending timer is not restarted, so a burst of changes gives one read 250 ms after the
    // first of them, and a steady stream cannot postpone it for ever.
    if (!m_started || m_updateTimer)
        return;
    Lifetime::Token alive = m_lifetime.token();
    m_updateTimer = m_options.scheduler->schedule(kDebounce, [this, alive] {
        if (alive.expired())
            return;
        // The id is cleared before reading, so that a change arriving from now on can schedule the
        // next read.
        m_updateTimer = 0;
        readResults();
    });
}

void RecentDesignFiles::readResults()
{
    if (!m_started || !m_queryRunning)
        return;
    // Only one read may be in flight. A request made meanwhile is just noted, and publish()
    // schedules it when the current read returns.
    if (m_resolvingGeneration) {
        m_needsRead = true;
        return;
    }
    m_resolvingGeneration = m_generation;
    m_needsRead = false;
    const IslandDate now = nowDate();
    const int generation = m_generation;
    // Without scopes the list is searched within the home folder.
    const std::optional<std::vector<QUrl>> scopes =
        m_effectiveScopes ? m_effectiveScopes
                          : std::optional<std::vector<QUrl>>(RecommendationScope::verifiedDirectories(
                                {QUrl::fromLocalFile(m_options.home)}));
    // Excluded roots are put into the same standardized form as the entries, because excluded()
    // compares plain text.
    std::vector<QString> roots;
    for (const QUrl& root : m_excludedRoots)
        if (root.isLocalFile())
            roots.push_back(QString::fromStdString(standardizedPath(localPath(root))));
    Lifetime::Token alive = m_lifetime.token();
    // The job gets copies of all it needs, because members may change on the main thread while it
    // runs; this is used only after returning there and checking the token.
    m_fileQueue.post([this, alive, listPath = m_options.listPath, now, generation, scopes, roots] {
        const auto entries = RecentlyUsedList::read(listPath);
        std::vector<RecentDesignFile> list;
        if (entries) {
            const IslandDate cutoff = now - kWindowSeconds;
            std::set<std::string> seen;
            // The entries are newest first, so the limit drops the oldest: of 1500 only the first
            // 1000 are examined, whether or not they are design files, and the loop ends early
            // once 12 are accepted.
            const std::size_t limit = std::min<std::size_t>(entries->size(), kMaxEntries);
            for (std::size_t i = 0; i < limit && list.size() < static_cast<std::size_t>(kMaxFiles); ++i) {
                const RecentlyUsedEntry& entry = (*entries)[i];
                const QUrl url = QUrl::fromLocalFile(QString::fromStdString(standardizedPath(entry.path.toStdString())));
                // These tests need no version lookup, so they come before
                // localRegularFileVersion(), which touches the disk for each candidate. An entry
                // dated up to 60 s ahead of now still passes; one 90 s ahead does not.
                if (!RecommendationScope::contains(url, scopes) || !designExtension(url.path()) ||
                    excluded(url.path(), roots) || entry.lastUsed < cutoff || entry.lastUsed > now + kFutureSlackSeconds)
                    continue;
                const auto version = localRegularFileVersion(url);
                if (!version)
                    continue;
                // The same file reached through two paths is listed once.
                if (!seen.insert(version->identity).second)
                    continue;
                // A file can vanish or become unusable between the version check and the building
                // of its reference; such a file is skipped and the rest of the list is kept.
                try {
                    list.push_back({url, entry.lastUsed, FileShelfStore::reference(url, entry.lastUsed), *version});
                } catch (const std::exception&) {
                    continue;
                }
            }
            // Equal times are ordered by path, so the same files come out in the same order even
            // if the list file reorders them, and publish() sees no change.
            std::stable_sort(list.begin(), list.end(), [](const RecentDesignFile& a, const RecentDesignFile& b) {
                if (a.lastUsed != b.lastUsed)
                    return a.lastUsed > b.lastUsed;
                return a.url.path() < b.url.path();
            });
        }
        postToMain([this, alive, generation, readable = entries.has_value(), list = std::move(list)]() mutable {
            if (!alive.expired())
                publish(generation, readable, std::move(list));
        });
    });
}

void RecentDesignFiles::publish(int generation, bool readable, std::vector<RecentDesignFile> list)
{
    // Only the result of the read recorded as in flight may release that slot.
    if (!m_resolvingGeneration || *m_resolvingGeneration != generation)
        return;
    m_resolvingGeneration.reset();
    const bool wanted = m_needsRead;
    m_needsRead = false;
    const bool stale = generation != m_generation;
    // After a stop or a newer query the result is dropped. A new read is requested in its place,
    // but scheduleRead() ignores the request while stopped.
    if (!m_started || stale) {
        if (stale || wanted)
            scheduleRead();
        return;
    }
    const QString before = m_status;
    bool changed = false;
    if (!readable) {
        // A list that cannot be read is treated as a search that did not start.
        m_isSearching = false;
        m_unavailable = true;
        m_status = QString::fromUtf8(kNotStarted);
    } else {
        changed = !(list == m_files);
        if (changed) {
            // Unchanged files keep their earlier reference (and its id).
            for (RecentDesignFile& file : list) {
                // If one of two files was edited, the other compares equal and is replaced by its
                // held entry, while the edited one keeps its new reference. This must run before
                // m_files is overwritten.
                const auto kept = std::find(m_files.begin(), m_files.end(), file);
                if (kept != m_files.end())
                    file = *kept;
            }
            m_files = std::move(list);
        }
        m_isSearching = false;
        m_unavailable = false;
        m_status = QString::fromUtf8(m_files.empty() ? kEmpty : kListed);
    }
    // A changed list is always reported, but a new status text only when there are no files. A
    // repeated query that finds the same files therefore stays silent, as does a re-read that is
    // empty again with the same text.
    if (onChange && (changed || (m_files.empty() && m_status != before)))
        onChange();
    // This comes after onChange, so if the listener stopped the search, scheduleRead() does
    // nothing.
    if (wanted)
        scheduleRead();
}

} // namespace corvane
