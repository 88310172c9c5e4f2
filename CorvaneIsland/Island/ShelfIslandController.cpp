// The shelf plugged into the island panel: the island side the shelf talks
// to, the page slots the panel calls and the target picker over the runtime.

#include "CorvaneIsland/Island/ShelfIslandController.h"

#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandAuxiliaryWindow.h"
#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Runtime/IslandDiagnostic.h"
#include "CorvaneIsland/Runtime/IslandRuntime.h"
#include "CorvaneIsland/Runtime/IslandScreens.h"
#include "CorvaneIsland/Runtime/RecentDesignFiles.h"
#include "CorvaneIsland/Shelf/ShelfImagePayload.h"
#include "CorvaneIsland/Shelf/ShelfToolsController.h"
#include "island-core/FileShelfStore.h"
#include "island-core/IslandError.h"
#include "platform/Trash.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

namespace corvane {

namespace {

// The island panel stays above ordinary windows: the shelf's add-files panel
// has to come up above it.
constexpr int kIslandPanelLevel = ShelfFilePicker::kMinimumCallerLevel;

// The runtime's recent design files as the shelf reads them.
class RecentDesignFilesShelf final : public ShelfRecommendations {
public:
    // Stored by reference, so the source has to outlive this view of it.
    explicit RecentDesignFilesShelf(RecentDesignFiles& files) : files(files) {}

    std::vector<ShelfItem> references() const override
    {
        // Built anew at each call, in the source's own order: the caller holds a snapshot that a
        // later refresh() does not change.
        std::vector<ShelfItem> items;
        for (const RecentDesignFile& file : files.files())
            items.push_back(file.reference);
        return items;
    }
    bool isSearching() const override { return files.isSearching(); }
    bool unavailable() const override { return files.unavailable(); }
    QString status() const override { return files.status(); }
    void refresh(bool force) override { files.refresh(force); }

    RecentDesignFiles& files;
};

// The shelf's view of the runtime's recommendation source; null when it has
// none for the shelf. Kept in own when it has to be made.
ShelfRecommendations* recommendationsFor(RecommendationSource& source, std::unique_ptr<ShelfRecommendations>& own)
{
    // Tested first because RecentDesignFiles needs the wrapper to be read as shelf items. The
    // returned pointer is owned by own, so it lives only as long as the caller keeps own
    // unchanged. For a source that is itself a ShelfRecommendations, own stays as it was and the
    // source's owner keeps it alive.
    if (auto* recent = dynamic_cast<RecentDesignFiles*>(&source)) {
        own = std::make_unique<RecentDesignFilesShelf>(*recent);
        return own.get();
    }
    // Other sources recommend only when they also speak to the shelf.
    return dynamic_cast<ShelfRecommendations*>(&source);
}

// Qt's screen for a name the runtime uses; null when no connected screen has it, so callers must
// cope with a screen that has just gone.
QScreen* qtScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

} // namespace

// The shelf's view of the panel: two answers and the events it acts on.
class ShelfIslandController::ShelfSide final : public ShelfIsland {
public:
    explicit ShelfSide(ShelfIslandController& island) : m_island(island) {}

    // Read afresh from the controller at each call, so the answer is true only for the moment it
    // is asked. The menu pointer is fetched once and may be null, which counts as no menu shown.
    ShelfPanelState panel() override
    {
        const IslandMenu* menu = m_island.activeMenu();
        return {.expanded = m_island.expanded(),
                .onHomePage = m_island.page() == IslandPage::home,
                .dropDragging = m_island.dragging(),
                .opening = m_island.isOpening(),
                .held = m_island.held(),
                .menuShown = menu && menu->isShown(),
                .pointerInside = m_island.pointerInsidePanel()};
    }
    // No selected screen gives nullopt. A selected screen that Qt does not list still gives its
    // frame and visible area, with a null QScreen as the third member.
    std::optional<ShelfScreen> selectedScreen() override
    {
        const std::optional<IslandScreen> screen = m_island.selectedScreen();
        if (!screen)
            return std::nullopt;
        return ShelfScreen{screen->frame, screen->visible, qtScreenNamed(screen->name)};
    }
    void notify(const ShelfEvent& event) override { m_island.shelfEvent(event); }

private:
    ShelfIslandController& m_island;
};

// Runs inside the shelf's own call, so the panel has already reacted when the shelf goes on. The
// began and ended kinds come in pairs: a hold or a storage operation that is begun and never ended
// would leave the panel held or the runtime busy.
void ShelfIslandController::shelfEvent(const ShelfEvent& event)
{
    IslandRuntime& runtime = app();
    switch (event.kind) {
    case ShelfEvent::Kind::holdBegan:
        // Passes on only that a hold changed. Which kind it is, a drag or a menu, the panel learns
        // by asking shelfHold().
        pageHoldChanged(true);
        break;
    case ShelfEvent::Kind::holdEnded:
        pageHoldChanged(false);
        break;
    case ShelfEvent::Kind::cardDragBegan:
        notify({IslandEvent::CardDragBegan{}});
        break;
    case ShelfEvent::Kind::cardDragEnded:
        notify({IslandEvent::CardDragEnded{}});
        break;
    case ShelfEvent::Kind::pointerLeft:
        exited();
        break;
    case ShelfEvent::Kind::collapse:
        collapse();
        break;
    case ShelfEvent::Kind::expandHome:
        expand(IslandPage::home, ExpandTrigger::direct);
        break;
    case ShelfEvent::Kind::closeIslandMenu:
        if (IslandMenu* menu = activeMenu())
            menu->close();
        break;
    case ShelfEvent::Kind::storageBegan:
        // The start line is written before the runtime counts the operation and the finished line
        // after it has been taken off, so the two lines enclose the busy time. Both carry the same
        // event's operationID field, by which they can be matched.
        islandDiagnostic("shelf-storage-start", event.operationID);
        runtime.beginStorageOperation();
        break;
    case ShelfEvent::Kind::storageEnded:
        runtime.endStorageOperation();
        islandDiagnostic("shelf-storage-finished", event.operationID);
        break;
    case ShelfEvent::Kind::columnShown:
        // A rebuilt shelf has a new column widget, so the drop target has to be registered again
        // for each column shown.
        registerTarget(event.column, DropTarget::shelf());
        break;
    }
}

IslandPageHold ShelfIslandController::shelfHold() const
{
    // Null while the constructor body is still assembling the shelf, and again during its
    // destruction, since reset() clears the pointer before it deletes. An empty hold is the answer
    // in both cases.
    if (!m_shelf)
        return {};
    return {.dragging = m_shelf->shelfDragging(),
            .held = m_shelf->shelfMenuTracking(),
            .refreshOwed = m_shelf->deferredShelfRefresh()};
}

// The picker reads the runtime's latest snapshot and hands confirmed files to
// its import; while it is up the island stays open.
class ShelfIslandController::PickerApp final : public TargetPickerApp {
public:
    explicit PickerApp(ShelfIslandController& island) : m_island(island) {}

    // Hands over the store's whole list, archived tasks included, whereas task() below treats an
    // archived one as not found. A task archived while the picker is open therefore stops
    // resolving by its id.
    std::vector<IslandTask> tasks() override { return m_island.app().store().tasks(); }
    std::optional<IslandTask> task(const std::string& id) override
    {
        for (const IslandTask& task : m_island.app().store().tasks())
            if (task.id == id && !task.archived)
                return task;
        return std::nullopt;
    }
    // The confirmed flag goes through unchanged. It matters: the runtime answers an unconfirmed
    // import by asking for a picker, which comes back to presentTargetPicker().
    void importFiles(const std::vector<QUrl>& files, const std::string& taskID, bool confirmed) override
    {
        m_island.app().importFiles(files, taskID, confirmed);
    }
    void openEditor(const std::optional<std::string>& taskID, const std::vector<QUrl>& files) override
    {
        m_island.app().openEditor(taskID, files);
    }
    // Hold and Release must balance, or the island would stay open after the picker has gone.
    void holdIsland(bool held) override
    {
        if (held)
            m_island.notify({IslandEvent::Hold{}});
        else
            m_island.notify({IslandEvent::Release{}});
    }
    void refreshDeferredContentIfSafe() override { m_island.refreshDeferredContentIfSafe(); }
    QScreen* selectedScreen() override
    {
        const std::optional<IslandScreen> screen = m_island.selectedScreen();
        return screen ? qtScreenNamed(screen->name) : nullptr;
    }

private:
    ShelfIslandController& m_island;
};

// Static, because it runs while the base class's arguments are being evaluated and no part of the
// object exists yet. It may store self in the slots but must not read through it. The environment
// is taken by value, so the caller's copy keeps its own slots.
IslandControllerEnvironment ShelfIslandController::withShelf(IslandControllerEnvironment environment,
                                                             ShelfIslandController* self)
{
    // The slots run only once the controller is built: the base constructor
    // draws nothing of the home page while collapsed.
    IslandPageSlots& pages = environment.pages;
    pages.renderShelf = [self](IslandController&, QWidget&) { self->shelf().renderFileShelf(); };
    pages.addToShelf = [self](IslandController&, const std::vector<QUrl>& urls) { self->shelf().addToShelf(urls); };
    pages.refreshShelf = [self](IslandController&) { self->shelf().refreshShelfIfSafe(); };
    pages.pasteShelfImage = [self](IslandController&) {
        // Looked up through self at paste time, since m_parts is not yet constructed when this
        // lambda is made.
        const QMimeData* clipboard = self->m_parts.clipboard ? self->m_parts.clipboard()
                                                             : QGuiApplication::clipboard()->mimeData();
        self->shelf().pasteShelfImage(clipboard);
    };
    // The result tells the panel whether the drop was taken. The data is read within the call
    // because the reference is only good while the drop event lasts.
    pages.dropShelfImage = [self](IslandController& island, const QMimeData& data) {
        ShelfImagePayload payload;
        try {
            // Only the reading is inside the try: unreadable data is an ordinary refusal, while an
            // exception from stageShelfImage() would pass on to the caller.
            payload = ShelfImagePayload::read(&data);
        } catch (const std::exception& error) {
            // Nothing staged; the shelf says why.
            self->shelf().showMessage(QString::fromStdString(describeFailure(error)));
            // Comes after showMessage() so that this redraw already carries the refusal.
            island.render();
            return false;
        }
        // True means the image was readable and handed over; staging it can still be under way
        // when the slot returns.
        self->shelf().stageShelfImage(payload);
        return true;
    };
    pages.shelfStorageBusy = [self](IslandController&) { return self->shelf().shelfStorage.busy; };
    pages.shelfHold = [self] { return self->shelfHold(); };
    pages.showShelfMessage = [self](IslandController&, const std::string& message) {
        self->shelf().showMessage(QString::fromStdString(message));
    };
    pages.showTargetPicker = [self](IslandController&, const std::vector<QUrl>& files,
                                    const std::optional<std::string>& taskID) {
        self->presentTargetPicker(files, taskID);
    };
    return environment;
}

// The base is built first, with slots that already point at this object; m_shelfSide follows in
// the initialiser list, because the shelf made in the body takes a reference to it. Inside the
// body, app is the parameter and not the base's app() method.
ShelfIslandController::ShelfIslandController(IslandRuntime& app, IslandControllerEnvironment environment,
                                             IslandShelfParts parts)
    : IslandController(app, withShelf(std::move(environment), this)),
      m_parts(std::move(parts)),
      m_shelfSide(std::make_unique<ShelfSide>(*this))
{
    ShelfController::Services services;
    services.environment = kit();
    services.surface = &surface();
    services.store = &app.fileShelf();
    // m_recent is the storage for a wrapper made on the way. It is declared before m_shelf, so it
    // is destroyed after the shelf that reads it.
    services.recommendations = recommendationsFor(app.recommendations(), m_recent);
    services.panelLevel = kIslandPanelLevel;
    // A default is made only where the caller gave nothing; otherwise the owning member stays null
    // and the caller's object is used.
    if (!m_parts.workspace)
        m_ownWorkspace = std::make_unique<DesktopShelfWorkspace>();
    if (!m_parts.alerts)
        m_ownAlerts = std::make_unique<IslandAlertPresenter>(kit());
    // Three cases: with trash given, nothing is made; with only desktopTrash given,
    // FreedesktopTrash is put over it; with neither, a DesktopTrash is made and put under it.
    // m_desktopTrash is declared before m_ownTrash, so the wrapper is destroyed first.
    if (!m_parts.trash) {
        if (!m_parts.desktopTrash)
            m_desktopTrash = std::make_unique<DesktopTrash>();
        m_ownTrash = std::make_unique<FreedesktopTrash>(m_parts.desktopTrash ? *m_parts.desktopTrash : *m_desktopTrash);
    }
    services.workspace = m_parts.workspace ? m_parts.workspace : m_ownWorkspace.get();
    services.alerts = m_parts.alerts ? m_parts.alerts : m_ownAlerts.get();
    services.trash = m_parts.trash ? m_parts.trash : m_ownTrash.get();
    // Copied as they are, empty or not; no default is chosen here for these three.
    services.thumbnails = m_parts.thumbnails;
    services.makePanel = m_parts.makePanel;
    services.drag = m_parts.drag;
    m_shelf = std::make_unique<ShelfController>(*m_shelfSide, std::move(services));
    m_pickerApp = std::make_unique<PickerApp>(*this);
}

ShelfIslandController::~ShelfIslandController()
{
    // The picker and the shelf go before the panel their views hang from.
    m_picker.reset();
    m_shelf.reset();
}

// The window of an earlier picker is closed first, which gives back its hold on the island.
// make_unique builds the new picker before the assignment destroys the old one, so without the
// close both dialogs would be up for a moment. The task is selected before show(), so the picker
// comes up with it already chosen.
void ShelfIslandController::presentTargetPicker(const std::vector<QUrl>& files,
                                                const std::optional<std::string>& taskID)
{
    if (m_picker)
        m_picker->dialog().window->close();
    m_picker = std::make_unique<TargetPicker>(*m_pickerApp, files, kit());
    if (taskID)
        m_picker->select(*taskID);
    m_picker->show();
}

// Closes windows but keeps the objects: picker() goes on returning the closed picker until another
// replaces it or shutdown() drops it. The tools controller is null until the tools have been
// shown.
void ShelfIslandController::closeDialogs()
{
    if (m_picker)
        m_picker->dialog().window->close();
    if (ShelfToolsController* tools = m_shelf->tools(); tools && tools->dialogVisible())
        tools->dialog().window->close();
}

// On disabling, the dialogs close before the base acts, so their holds are already released when
// the panel goes. The shelf's own hold is dropped last. Enabling goes straight to the base.
void ShelfIslandController::setEnabled(bool enabled)
{
    if (!enabled)
        closeDialogs();
    IslandController::setEnabled(enabled);
    if (!enabled)
        m_shelf->releaseHold(); // the island closed its menus and dialogs
}

void ShelfIslandController::shutdown()
{
    // An open add-files panel is cancelled first, so its completion runs while the panel and the
    // shelf are still whole. No panel means nothing to cancel.
    if (const auto& panel = m_shelf->filePicker().panel())
        panel->cancel();
    IslandController::shutdown();
    closeDialogs();
    // Only the picker is destroyed. The shelf stays until the destructor, so shelf() remains
    // usable after shutdown.
    m_picker.reset();
}

void renderIslandShelf(IslandController& island, QWidget& surface)
{
    (void)surface; // the shelf builds into the island's own surface
    // A controller of another type fails the cast and nothing is drawn.
    if (auto* withShelf = dynamic_cast<ShelfIslandController*>(&island))
        withShelf->shelf().renderFileShelf();
}

std::function<std::unique_ptr<IslandPresentation>(IslandRuntime&)>
islandWithShelfFactory(IslandControllerEnvironment environment, IslandShelfParts parts)
{
    // Captured by value, so each call builds an island from its own copies and the factory can be
    // called more than once. The raw pointers in parts are shared by those islands and must
    // outlive them.
    return [environment, parts](IslandRuntime& runtime) -> std::unique_ptr<IslandPresentation> {
        return std::make_unique<ShelfIslandController>(runtime, environment, parts);
    };
}

} // namespace corvane
