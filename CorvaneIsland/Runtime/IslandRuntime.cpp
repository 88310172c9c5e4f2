/*
 * Takes the host's snapshots and turns them into the state of the island, the recommendation
 * source and the receipts, and builds and tears down the parts the runtime owns. A snapshot is
 * checked first, then flows through the task store, the pending sync notices and the work links,
 * and last into the configuration that switches the island on or off. The session, the busy count
 * and the pending commands are shared with the command and drop code. A disconnect can be followed
 * by new snapshots, while shutdown is final.
 */
#include "CorvaneIsland/Runtime/IslandRuntime.h"

#include "CorvaneIsland/Kit/Alert.h"
#include "CorvaneIsland/Runtime/IslandDiagnostic.h"
#include "CorvaneIsland/Runtime/IslandMainThread.h"
#include "island-core/FileShelfStore.h"
#include "island-core/IslandError.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>
#include <QThread>

namespace corvane {

namespace {

const char* const kContractNotReady = "主体任务协议尚未就绪";
const char* const kSessionChanged = "主体任务会话已变化，请重新连接";

} // namespace

// Compares the calling thread with the one the application object lives in and aborts through
// qFatal when they differ. With no application object there is nothing to compare, so the call
// passes.
void requireIslandMainThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        qFatal("The island runtime was called off the main thread");
}

IslandRuntime::IslandRuntime(const QUrl& root, IslandEmit emitEvent, IslandRuntimeParts parts)
    : m_emit(std::move(emitEvent))
{
    // The shelf first: when it cannot be opened nothing else is made.
    m_fileShelf = std::make_unique<FileShelfStore>(root);

    // Recommendations, alerts and screens are all in place before the island factory runs, because
    // the factory receives this half-built runtime and may reach them. island() must not be used
    // from inside the factory, as m_island is still null then.
    m_recommendations = parts.recommendations ? std::move(parts.recommendations)
                                              : std::make_unique<NoRecommendations>();
    // The shelf's own folder is excluded from the start, before any snapshot has brought a list of
    // excluded roots.
    m_recommendations->configure(std::vector<QUrl>{}, {m_fileShelf->root()});

    if (parts.alerts) {
        // m_alerts and m_screens are plain pointers used everywhere else. A part passed in must
        // outlive the runtime, while a default is kept alive by m_ownAlerts or m_ownScreens.
        m_alerts = parts.alerts;
    } else {
        m_ownAlerts = std::make_unique<ModalAlertPresenter>();
        m_alerts = m_ownAlerts.get();
    }
    if (parts.screens) {
        m_screens = parts.screens;
    } else {
        m_ownScreens = std::make_unique<QtScreenSource>();
        m_screens = m_ownScreens.get();
    }

    m_island = parts.makeIsland ? parts.makeIsland(*this) : nullptr;
    if (!m_island)
        m_island = std::make_unique<InertIslandPresentation>();
    // Matches m_configuration until a snapshot enables the island.
    m_island->setEnabled(false);

    Lifetime::Token alive = m_lifetime.token();
    // Hooked up only once m_island exists, because the callback uses it. The token turns a call
    // that arrives after the runtime's end into a no-op.
    m_recommendations->onChange = [this, alive] {
        if (!alive.expired())
            m_island->refreshShelfIfSafe();
    };
    observeScreens();
}

IslandRuntime::~IslandRuntime()
{
    // These connections name no receiver object, so Qt would not drop them along with the runtime.
    // Callbacks are cut off first, then the lifetime ends, so that a copy of a callback still held
    // elsewhere sees its token expired.
    removeObservers();
    m_recommendations->onChange = nullptr;
    m_lifetime.end();
}

// Lays the island out again whenever a screen appears, disappears, changes its geometry or becomes
// primary. Without a QGuiApplication, as in a console test, nothing is watched.
void IslandRuntime::observeScreens()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    Lifetime::Token alive = m_lifetime.token();
    auto changed = [this, alive] {
        if (alive.expired())
            return;
        m_island->reposition(OpeningMotion::none);
        // Repositioning happens even while the island is disabled, but only an active one is
        // brought to the front.
        if (active())
            m_island->orderFront();
    };
    auto watch = [this, changed](QScreen* screen) {
        m_observers.push_back(QObject::connect(screen, &QScreen::geometryChanged, changed));
        m_observers.push_back(QObject::connect(screen, &QScreen::availableGeometryChanged, changed));
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    // A screen plugged in later needs its own geometry connections, since the loop above only
    // covers those present at construction.
    m_observers.push_back(QObject::connect(app, &QGuiApplication::screenAdded, [alive, watch, changed](QScreen* s) {
        if (alive.expired())
            return;
        watch(s);
        changed();
    }));
    m_observers.push_back(QObject::connect(app, &QGuiApplication::screenRemoved, changed));
    m_observers.push_back(QObject::connect(app, &QGuiApplication::primaryScreenChanged, changed));
}

void IslandRuntime::removeObservers()
{
    for (const QMetaObject::Connection& connection : m_observers)
        QObject::disconnect(connection);
    m_observers.clear();
}

// Both checks come before any state is touched, so a snapshot refused by them leaves the session,
// tasks and configuration as they were. After shutdown the snapshot is ignored without an error.
void IslandRuntime::applySnapshot(const QJsonObject& snapshot)
{
    requireIslandMainThread();
    if (m_stopped)
        return;
    const auto contract = jsonInteger(snapshot.value(QLatin1String("taskMutationContract")));
    const QJsonValue sessionValue = snapshot.value(QLatin1String("mutationSession"));
    // A missing or non-integer contract yields no value, which differs from 1 and is refused as
    // well.
    if (contract != std::optional<std::int64_t>(1) || !sessionValue.isString() || sessionValue.toString().isEmpty())
        throw IslandError(kContractNotReady);
    const std::string session = sessionValue.toString().toStdString();
    // The first accepted snapshot fixes the session, and later ones must repeat it until
    // parentDisconnected() clears it.
    if (m_mutationSession && *m_mutationSession != session)
        throw IslandError(kSessionChanged);
    m_mutationSession = session;

    m_store.apply(snapshot);
    clearSyncNotices(snapshot);
    reconcileWorkLinks();
    islandDiagnostic("snapshot-applied", std::nullopt, std::nullopt, static_cast<std::int64_t>(m_store.tasks().size()));

    // Read before the new configuration is applied, so that setEnabled() is called only on a real
    // change. A snapshot without a configuration object keeps the previous settings.
    const bool wasActive = active();
    const QJsonValue configuration = snapshot.value(QLatin1String("configuration"));
    if (configuration.isObject())
        m_configuration.apply(configuration.toObject());
    configureRecommendations(snapshot);

    if (m_configuration.enabled) {
        if (!wasActive)
            m_island->setEnabled(true);
        // start() and stop() follow every snapshot rather than only changes, so a source has to
        // accept repeated calls.
        m_recommendations->start();
        m_island->refreshIfSafe();
    } else {
        if (wasActive)
            m_island->setEnabled(false);
        m_recommendations->stop();
    }
}

// Removes the waiting-for-sync notice from receipts the host has caught up with. It needs
// syncPending to be exactly false and a revision: a receipt marked with revision 7 keeps its
// notice at snapshot 6 and loses it at 7 or later.
void IslandRuntime::clearSyncNotices(const QJsonObject& snapshot)
{
    const QJsonValue syncPending = snapshot.value(QLatin1String("syncPending"));
    const auto revision = jsonInteger(snapshot.value(QLatin1String("revision")));
    if (!syncPending.isBool() || syncPending.toBool() || !revision)
        return;
    const std::optional<ImportReceipt> shown = m_island->receipt();
    for (auto& [id, receipt] : m_operations) {
        if (!receipt.syncMessage || !receipt.syncRevision || *receipt.syncRevision > *revision)
            continue;
        receipt.syncMessage.reset();
        receipt.syncRevision.reset();
        // The island holds its own copy of the receipt, so the one on show has to be replaced too.
        // Drawing is left to the refresh at the end of applySnapshot().
        if (shown && shown->id == id)
            m_island->replaceReceipt(receipt);
    }
}

// Hands over the links and versions of the current tasks, so it must run after the store took the
// snapshot. A task without a work file still gets a version entry but no link entry.
void IslandRuntime::reconcileWorkLinks()
{
    std::map<std::string, WorkLink> links;
    std::map<std::string, std::string> versions;
    for (const IslandTask& task : m_store.tasks()) {
        if (task.workFile)
            links[task.id] = *task.workFile;
        versions[task.id] = task.workFileVersion;
    }
    m_workLinkRefreshes.reconcile(links, versions);
}

// Passes the host's scopes and exclusions on to the recommendation source. A missing or malformed
// excludedRoots leaves the previous setup untouched, so a bad list cannot widen what is looked at.
void IslandRuntime::configureRecommendations(const QJsonObject& snapshot)
{
    // All or nothing: one element that is not a string voids the whole list, while an empty array
    // is a valid empty list.
    auto stringList = [](const QJsonValue& value) -> std::optional<std::vector<QString>> {
        if (!value.isArray())
            return std::nullopt;
        std::vector<QString> list;
        for (const QJsonValue& element : value.toArray()) {
            if (!element.isString())
                return std::nullopt;
            list.push_back(element.toString());
        }
        return list;
    };
    const auto excluded = stringList(snapshot.value(QLatin1String("excludedRoots")));
    if (!excluded)
        return;
    // No value means the host gave no usable scope list, which is kept distinct from an empty list
    // of scopes.
    std::optional<std::vector<QUrl>> scopes;
    if (const auto paths = stringList(snapshot.value(QLatin1String("recommendationScopes")))) {
        scopes.emplace();
        for (const QString& path : *paths)
            scopes->push_back(QUrl::fromLocalFile(path));
    }
    // configure() gets a full list each time, so the shelf root has to be added again here.
    std::vector<QUrl> excludedRoots{m_fileShelf->root()};
    for (const QString& path : *excluded)
        excludedRoots.push_back(QUrl::fromLocalFile(path));
    m_recommendations->configure(scopes, excludedRoots);
}

QJsonObject IslandRuntime::state() const
{
    QJsonArray ids;
    QJsonArray taskStates;
    for (const IslandTask& task : m_store.tasks()) {
        ids.append(QString::fromStdString(task.id));
        QJsonArray attachmentIDs;
        for (const IslandAttachment& attachment : task.attachments)
            attachmentIDs.append(QString::fromStdString(attachment.id));
        QJsonObject entry;
        entry.insert(QStringLiteral("id"), QString::fromStdString(task.id));
        // Built from pointer and length, so the status text need not end in a null character.
        entry.insert(QStringLiteral("status"), QString::fromUtf8(workflowRawValue(task.status).data(),
                                                                 static_cast<qsizetype>(workflowRawValue(task.status).size())));
        entry.insert(QStringLiteral("attachmentIDs"), attachmentIDs);
        taskStates.append(entry);
    }
    const auto displayID = m_island->currentDisplayID();
    QJsonObject state;
    state.insert(QStringLiteral("enabled"), active());
    state.insert(QStringLiteral("busy"), m_busy);
    state.insert(QStringLiteral("taskCount"), static_cast<qint64>(m_store.tasks().size()));
    state.insert(QStringLiteral("taskIDs"), ids);
    state.insert(QStringLiteral("snapshotRevision"), m_store.revision());
    state.insert(QStringLiteral("taskStates"), taskStates);
    state.insert(QStringLiteral("recommendationCount"), m_recommendations->count());
    state.insert(QStringLiteral("recommendationScopes"), m_recommendations->scopeDiagnostics());
    state.insert(QStringLiteral("configuration"), m_configuration.json());
    state.insert(QStringLiteral("displayID"),
                 displayID ? QJsonValue(static_cast<qint64>(*displayID)) : QJsonValue(QJsonValue::Null));
    state.insert(QStringLiteral("expanded"), m_island->expanded());
    state.insert(QStringLiteral("screens"), displayList(m_screens->screens()));
    return state;
}

// Needs no runtime instance and always asks Qt, whereas state() reports the screen source given to
// the constructor.
QJsonArray IslandRuntime::screens()
{
    return displayList(QtScreenSource().screens());
}

void IslandRuntime::expand()
{
    m_island->expand(IslandPage::home, ExpandTrigger::direct);
}

// Forgets what belonged to the lost connection and hides the island, but keeps tasks and receipts.
// With the session cleared, the next snapshot may bring a new one and enable the island again.
void IslandRuntime::parentDisconnected()
{
    m_mutationSession.reset();
    const int pending = static_cast<int>(m_pendingCommands.size());
    // Only the share of pending commands is taken off, because running shelf operations also
    // count: busy 3 with 2 commands pending becomes 1. Late answers to those commands no longer
    // find their id and cannot lower it again.
    m_busy = m_busy > pending ? m_busy - pending : 0;
    m_pendingCommands.clear();
    m_workLinkRefreshes = WorkLinkRefreshState();
    m_configuration.enabled = false;
    m_island->setEnabled(false);
    m_recommendations->stop();
}

// Runs once; later calls return at the flag. From here on active() is false and command() sends
// nothing.
void IslandRuntime::shutdown()
{
    if (m_stopped)
        return;
    islandDiagnostic("shutdown");
    m_stopped = true;
    m_recommendations->stop();
    m_island->shutdown();
    removeObservers();
}

std::optional<ImportReceipt> IslandRuntime::receipt(const std::string& id) const
{
    const auto found = m_operations.find(id);
    if (found == m_operations.end())
        return std::nullopt;
    return found->second;
}

void IslandRuntime::showAlert(const std::string& title, const std::string& text)
{
    m_alerts->present(QString::fromStdString(title), QString::fromStdString(text), {QStringLiteral("好")});
}

namespace IslandBackupRestore {

// Works on the folder alone, without a runtime or an island.
std::map<std::string, std::int64_t> verify(const QUrl& folder)
{
    return FileShelfStore::rebindRestoredShelf(folder);
}

} // namespace IslandBackupRestore

} // namespace corvane
