#pragma once
// The island with its file shelf: the panel's controller and the shelf's
// controller joined. The panel knows nothing of the shelf and the shelf knows
// the island only through ShelfIsland; this target is the one place that sees
// both, so the dependency arrows stay one way (Island -> Panel, Shelf).
//
// ShelfIslandController is an IslandController that owns the shelf and the
// target picker and fills the panel's page slots with them; the runtime gets
// it from islandWithShelfFactory() like any other presentation. Main thread
// only.

#include "CorvaneIsland/Kit/Alert.h"
#include "CorvaneIsland/Panel/IslandController.h"
#include "CorvaneIsland/Shelf/ShelfController.h"
#include "CorvaneIsland/Shelf/ShelfIsland.h"
#include "CorvaneIsland/Shelf/TargetPicker.h"
#include "CorvaneIsland/Shelf/ShelfWorkspace.h"
#include "island-core/FileTrash.h"
#include "platform/Trash.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class ShelfIslandController;

// The shelf's view of the island, answered by the panel's controller and the
// runtime behind it.
class IslandShelfAdapter final : public ShelfIsland {
public:
    explicit IslandShelfAdapter(IslandController& island) : m_island(island) {}

    FileShelfStore& fileShelf() override;
    ShelfRecommendations* recommendations() override;
    void changeBusy(int delta) override;
    void diagnostic(const std::string& event, const std::string& operationID) override;

    QWidget* surface() override { return &m_island.surface(); }
    std::optional<ShelfScreen> selectedScreen() override;
    int panelLevel() override;
    bool expanded() override { return m_island.expanded(); }
    bool onHomePage() override { return m_island.page() == IslandPage::home; }
    bool dropDragging() override { return m_island.dragging(); }
    bool isOpening() override { return m_island.isOpening(); }
    bool islandMenuShown() override;

    bool shelfDragging() override { return m_island.shelfDragging(); }
    void setShelfDragging(bool on) override { m_island.setShelfDragging(on); }
    bool shelfMenuTracking() override { return m_island.shelfMenuTracking(); }
    void setShelfMenuTracking(bool on) override { m_island.setShelfMenuTracking(on); }
    bool deferredShelfRefresh() override { return m_island.deferredShelfRefresh(); }
    void setDeferredShelfRefresh(bool on) override { m_island.setDeferredShelfRefresh(on); }
    QString shelfMessage() override { return QString::fromStdString(m_island.shelfMessage()); }
    void setShelfMessage(const QString& message) override { m_island.setShelfMessage(message.toStdString()); }

    void addShelfTarget(QWidget* column) override { m_island.registerTarget(column, DropTarget::shelf()); }
    void removeShelfTargets(const std::vector<QWidget*>& columns) override { m_island.removeTargets(columns); }
    void collapse() override { m_island.collapse(); }
    void expandHome() override { m_island.expand(IslandPage::home, ExpandTrigger::direct); }
    void closeIslandMenu() override;
    void invalidateCloseTimer() override { m_island.invalidateCloseTimer(); }
    void refreshDeferredContentIfSafe() override { m_island.refreshDeferredContentIfSafe(); }
    void shelfDragWillBegin() override { m_island.shelfDragWillBegin(); }
    void shelfDragDidEnd() override { m_island.shelfDragDidEnd(); }
    bool pointerOutsidePanel() override { return !m_island.pointerInsidePanel(); }
    void pointerExited() override { m_island.exited(); }

private:
    IslandController& m_island;
    std::unique_ptr<ShelfRecommendations> m_recent; // over the runtime's recent design files
};

// What the shelf is built with. Empty members get the desktop's: GIO and the
// file manager, modal alerts, the desktop's Trash (desktopTrash, else the
// user's), a file dialog, QDrag.
struct IslandShelfParts {
    ShelfWorkspace* workspace = nullptr; // not owned
    AlertPresenter* alerts = nullptr;    // not owned
    FileTrash* trash = nullptr;          // not owned
    Trash* desktopTrash = nullptr;       // not owned; what the default trash moves files with
    ShelfThumbnails::Generator thumbnails;
    ShelfFilePicker::MakePanel makePanel;
    ShelfController::DragPerformer drag;
    // The clipboard Ctrl+V pastes from; the application's when empty.
    std::function<const QMimeData*()> clipboard;
};

class ShelfIslandController final : public IslandController {
    Q_OBJECT
public:
    ShelfIslandController(IslandRuntime& app, IslandControllerEnvironment environment, IslandShelfParts parts = {});
    ~ShelfIslandController() override;

    void setEnabled(bool enabled) override;
    void shutdown() override;

    ShelfController& shelf() { return *m_shelf; }
    IslandShelfAdapter& adapter() { return m_adapter; }
    // The open target picker, if one was shown.
    TargetPicker* picker() const { return m_picker.get(); }

private:
    class PickerApp;
    static IslandControllerEnvironment withShelf(IslandControllerEnvironment environment, ShelfIslandController* self);
    void presentTargetPicker(const std::vector<QUrl>& files, const std::optional<std::string>& taskID);
    void closeDialogs();

    IslandShelfParts m_parts;
    std::unique_ptr<ShelfWorkspace> m_ownWorkspace;
    std::unique_ptr<AlertPresenter> m_ownAlerts;
    std::unique_ptr<Trash> m_desktopTrash;
    std::unique_ptr<FileTrash> m_ownTrash;
    IslandShelfAdapter m_adapter;
    std::unique_ptr<ShelfController> m_shelf;
    std::unique_ptr<PickerApp> m_pickerApp;
    std::unique_ptr<TargetPicker> m_picker;
};

// Draws the shelf column on an island's home page; nothing for an island
// without a shelf. Other home pages call it where the column belongs.
void renderIslandShelf(IslandController& island, QWidget& surface);

// The factory the runtime takes: an island with its shelf.
std::function<std::unique_ptr<IslandPresentation>(IslandRuntime&)>
islandWithShelfFactory(IslandControllerEnvironment environment, IslandShelfParts parts = {});

} // namespace corvane
