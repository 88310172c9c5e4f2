// The shelf plugged into the island panel: the adapter the shelf talks to,
// the page slots the panel calls and the target picker over the runtime.

#include "CorvaneIsland/Island/IslandShelfAdapter.h"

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
    // Keeps a reference, not a copy, so the design files must outlive this wrapper;
    // recommendations() replaces it when the runtime has moved to another source.
    explicit RecentDesignFilesShelf(RecentDesignFiles& files) : files(files) {}

    std::vector<ShelfItem> references() const override
    {
        // The list is built anew on each call, so the shelf gets the current files and may keep
        // the result.
        std::vector<ShelfItem> items;
        for (const RecentDesignFile& file : files.files())
            items.push_back(file.reference);
        return items;
    }
    bool isSearching() const override { return files.isSearching(); }
    bool unavailable() const override { return files.unavailable(); }
    QString status() const override { return files.status(); }
    void refresh(bool force) override { files.refresh(force); }

    // Public so that recommendations() can tell whether the wrapper still belongs to the current
    // source.
    RecentDesignFiles& files;
};

// Finds the Qt screen behind a runtime screen by its name. Returns null when no connected screen
// has that name, so callers must be ready for one.
QScreen* qtScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

} // namespace

FileShelfStore& IslandShelfAdapter::fileShelf()
{
    return m_island.app().fileShelf();
}

// Hands the shelf a view of whatever source the runtime has now. The returned pointer stays owned
// by the adapter or the runtime; ask again rather than keep it, since a change of source destroys
// the previous wrapper.
ShelfRecommendations* IslandShelfAdapter::recommendations()
{
    RecommendationSource& source = m_island.app().recommendations();
    if (auto* recent = dynamic_cast<RecentDesignFiles*>(&source)) {
        // The static cast holds because this method puts nothing but a RecentDesignFilesShelf into
        // m_recent; storing another type there would break it.
        auto* current = static_cast<RecentDesignFilesShelf*>(m_recent.get());
        // The wrapper is reused while the source is the same object. If the runtime goes from
        // source A to source B, the addresses differ and a new wrapper is made.
        if (!current || &current->files != recent)
            m_recent = std::make_unique<RecentDesignFilesShelf>(*recent);
        return m_recent.get();
    }
    // Other sources recommend only when they also speak to the shelf.
    return dynamic_cast<ShelfRecommendations*>(&source);
}

// Turns a signed step into single begin or end calls: +2 begins two storage operations, -1 ends
// one and 0 does nothing. The two loops exclude each other by the sign, and each begin needs a
// matching end later.
void IslandShelfAdapter::changeBusy(int delta)
{
    IslandRuntime& app = m_island.app();
    for (int i = 0; i < delta; ++i)
        app.beginStorageOperation();
    for (int i = 0; i > delta; --i)
        app.endStorageOperation();
}

void IslandShelfAdapter::diagnostic(const std::string& event, const std::string& operationID)
{
    islandDiagnostic(event, operationID);
}

std::optional<ShelfScreen> IslandShelfAdapter::selectedScreen()
{
    const std::optional<IslandScreen> screen = m_island.selectedScreen();
    if (!screen)
        return std::nullopt;
    // The frame can be valid while the Qt screen is null, when its name matches no connected
    // screen.
    return ShelfScreen{screen->frame, screen->visible, qtScreenNamed(screen->name)};
}

int IslandShelfAdapter::panelLevel()
{
    return kIslandPanelLevel;
}

bool IslandShelfAdapter::islandMenuShown()
{
    const IslandMenu* menu = m_island.activeMenu();
    return menu && menu->isShown();
}

void IslandShelfAdapter::closeIslandMenu()
{
    if (IslandMenu* menu = m_island.activeMenu())
        menu->close();
}

// The picker reads the runtime's latest snapshot and hands confirmed files to
// its import; while it is up the island stays open.
class ShelfIslandController::PickerApp final : public TargetPickerApp {
public:
    explicit PickerApp(ShelfIslandController& island) : m_island(island) {}

    std::vector<IslandTask> tasks() override { return m_island.app().store().tasks(); }
    // Looks the id up in the snapshot at the time of the call. An archived task counts as not
    // found here, although tasks() above returns the list unfiltered.
    std::optional<IslandTask> task(const std::string& id) override
    {
        for (const IslandTask& task : m_island.app().store().tasks())
            if (task.id == id && !task.archived)
                return task;
        return std::nullopt;
    }
    void importFiles(const std::vector<QUrl>& files, const std::string& taskID, bool confirmed) override
    {
        m_island.app().importFiles(files, taskID, confirmed);
    }
    void openEditor(const std::optional<std::string>& taskID, const std::vector<QUrl>& files) override
    {
        m_island.app().openEditor(taskID, files);
    }
    // Taking hold first stops a close timer that may already be running, then marks the shelf menu
    // as tracked. Letting go clears the mark and does not start the timer again.
    void holdIsland(bool held) override
    {
        if (held)
            m_island.invalidateCloseTimer();
        m_island.setShelfMenuTracking(held);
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

// Fills the page slots in its own copy of the environment while self is still unbuilt, because the
// base constructor needs the result. The lambdas may therefore keep the pointer but nothing may be
// read through it here.
IslandControllerEnvironment ShelfIslandController::withShelf(IslandControllerEnvironment environment,
                                                             ShelfIslandController* self)
{
    // The slots run only once the controller is built: the base constructor
    // draws nothing of the home page while collapsed.
    IslandPageSlots& pages = environment.pages;
    pages.renderShelf = [self](IslandController&, QWidget&) { self->shelf().renderFileShelf(); };
    pages.addToShelf = [self](IslandController&, const std::vector<QUrl>& urls) { self->shelf().addToShelf(urls); };
    pages.refreshShelf = [self](IslandController&) { self->shelf().refreshShelfIfSafe(); };
    // An injected clipboard source wins over the system clipboard and is asked at each paste, not
    // once at setup.
    pages.pasteShelfImage = [self](IslandController&) {
        const QMimeData* clipboard = self->m_parts.clipboard ? self->m_parts.clipboard()
                                                             : QGuiApplication::clipboard()->mimeData();
        self->shelf().pasteShelfImage(clipboard);
    };
    pages.dropShelfImage = [self](IslandController& island, const QMimeData& data) {
        ShelfImagePayload payload;
        // Reading is the step that can throw, so it stands apart from staging: on failure the user
        // sees the reason and false reports the drop as not taken. Staging is reached just with a
        // complete payload.
        try {
            payload = ShelfImagePayload::read(&data);
        } catch (const std::exception& error) {
            // Nothing staged; the shelf says why.
            island.setShelfMessage(describeFailure(error));
            island.render();
            return false;
        }
        self->shelf().stageShelfImage(payload);
        return true;
    };
    pages.shelfStorageBusy = [self](IslandController&) { return self->shelf().shelfStorage.busy; };
    pages.showTargetPicker = [self](IslandController&, const std::vector<QUrl>& files,
                                    const std::optional<std::string>& taskID) {
        self->presentTargetPicker(files, taskID);
    };
    return environment;
}

// The base is built first and gets slots that point back to this object; then the parts are
// stored, because the body picks between them and its own fallbacks. The shelf is made near the
// end, once its services are settled.
ShelfIslandController::ShelfIslandController(IslandRuntime& app, IslandControllerEnvironment environment,
                                             IslandShelfParts parts)
    : IslandController(app, withShelf(std::move(environment), this)),
      m_parts(std::move(parts)),
      m_adapter(*this)
{
    ShelfController::Services services;
    services.environment = kit();
    // A part that was passed in is used as it is and stays owned by the caller. A fallback is
    // created and owned here just when the part is absent, and the choices below repeat the same
    // tests.
    if (!m_parts.workspace)
        m_ownWorkspace = std::make_unique<DesktopShelfWorkspace>();
    if (!m_parts.alerts)
        m_ownAlerts = std::make_unique<IslandAlertPresenter>(kit());
    // Two levels: a ready trash service is used directly; otherwise one is wrapped around the
    // given desktop trash, or around a new one if that is absent too.
    if (!m_parts.trash) {
        if (!m_parts.desktopTrash)
            m_desktopTrash = std::make_unique<DesktopTrash>();
        m_ownTrash = std::make_unique<FreedesktopTrash>(m_parts.desktopTrash ? *m_parts.desktopTrash : *m_desktopTrash);
    }
    services.workspace = m_parts.workspace ? m_parts.workspace : m_ownWorkspace.get();
    services.alerts = m_parts.alerts ? m_parts.alerts : m_ownAlerts.get();
    services.trash = m_parts.trash ? m_parts.trash : m_ownTrash.get();
    // Thumbnails, panel factory and drag are passed on even when empty; no fallback is made for
    // them here.
    services.thumbnails = m_parts.thumbnails;
    services.makePanel = m_parts.makePanel;
    services.drag = m_parts.drag;
    m_shelf = std::make_unique<ShelfController>(m_adapter, std::move(services));
    m_pickerApp = std::make_unique<PickerApp>(*this);
}

ShelfIslandController::~ShelfIslandController()
{
    // The picker and the shelf go before the panel their views hang from.
    m_picker.reset();
    m_shelf.reset();
}

// At most one picker exists. An open one is closed through its window before it is replaced, and
// the preselected task is set before the new one is shown.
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

// Closes the windows but keeps the picker and the tools. The shelf must still exist here, which
// holds until the destructor; the tools may not have been created yet.
void ShelfIslandController::closeDialogs()
{
    if (m_picker)
        m_picker->dialog().window->close();
    if (ShelfToolsController* tools = m_shelf->tools(); tools && tools->dialogVisible())
        tools->dialog().window->close();
}

void ShelfIslandController::setEnabled(bool enabled)
{
    // Dialogs go before the island is disabled, so none is left standing over a panel that is
    // switched off.
    if (!enabled)
        closeDialogs();
    IslandController::setEnabled(enabled);
}

void ShelfIslandController::shutdown()
{
    // The add-files panel is cancelled ahead of the base shutdown, while the shelf and the island
    // can still take its answer. The pointer is empty when no panel is there.
    if (const auto& panel = m_shelf->filePicker().panel())
        panel->cancel();
    IslandController::shutdown();
    closeDialogs();
    // Released after closeDialogs(), which still needs the picker to reach its window.
    m_picker.reset();
}

void renderIslandShelf(IslandController& island, QWidget& surface)
{
    (void)surface; // the shelf builds into the island's own surface
    // A controller without the shelf gives null here, and the call then draws nothing.
    if (auto* withShelf = dynamic_cast<ShelfIslandController*>(&island))
        withShelf->shelf().renderFileShelf();
}

std::function<std::unique_ptr<IslandPresentation>(IslandRuntime&)>
islandWithShelfFactory(IslandControllerEnvironment environment, IslandShelfParts parts)
{
    // Environment and parts are captured by value, so the factory can be called again and each
    // controller gets its own copies. The services the parts point to are shared and must outlive
    // the controllers.
    return [environment, parts](IslandRuntime& runtime) -> std::unique_ptr<IslandPresentation> {
        return std::make_unique<ShelfIslandController>(runtime, environment, parts);
    };
}

} // namespace corvane
