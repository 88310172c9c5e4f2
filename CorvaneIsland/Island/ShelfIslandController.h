#pragma once
// The island with its file shelf: the panel's controller and the shelf's
// controller joined. The panel knows nothing of the shelf and the shelf knows
// the island only through ShelfIsland; this target is the one place that sees
// both, so the dependency arrows stay one way (Island -> Panel, Shelf).
//
// ShelfIslandController is an IslandController that owns the shelf and the
// target picker and fills the panel's page slots with them; the runtime gets
// it from islandWithShelfFactory() like any other presentation. It is the
// island the shelf talks to: it answers the shelf's two questions about the
// panel and acts on the shelf's events, and it asks the shelf what holds the
// panel open. Main thread only.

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
    // The open target picker, if one was shown.
    TargetPicker* picker() const { return m_picker.get(); }

private:
    class PickerApp;
    class ShelfSide;
    static IslandControllerEnvironment withShelf(IslandControllerEnvironment environment, ShelfIslandController* self);
    void presentTargetPicker(const std::vector<QUrl>& files, const std::optional<std::string>& taskID);
    void closeDialogs();
    void shelfEvent(const ShelfEvent& event);
    IslandPageHold shelfHold() const;

    IslandShelfParts m_parts;
    std::unique_ptr<ShelfWorkspace> m_ownWorkspace;
    std::unique_ptr<AlertPresenter> m_ownAlerts;
    std::unique_ptr<Trash> m_desktopTrash;
    std::unique_ptr<FileTrash> m_ownTrash;
    std::unique_ptr<ShelfRecommendations> m_recent; // over the runtime's recent design files
    std::unique_ptr<ShelfSide> m_shelfSide;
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
