#pragma once
// The island's file shelf: the column on the home page with its two strips
// (pinned items and recommendations), its cards, drag-out, the add-files
// panel, the staging operations on the staging folder, the previews and the
// tools dialog. It keeps the shelf's state (a card drag, a hold on the island,
// an owed redraw, its message) and answers the island's questions about it;
// the panel around it comes through ShelfIsland.
//
// Main thread only. File work of the staging operations runs on the serial
// queue "com.corvane.island.staging"; results come back to the main thread
// and are dropped once this object is gone.

#include "CorvaneIsland/Kit/Alert.h"
#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Kit/KitEnvironment.h"
#include "CorvaneIsland/Shelf/ShelfFilePicker.h"
#include "CorvaneIsland/Shelf/ShelfHorizontalScroll.h"
#include "CorvaneIsland/Shelf/ShelfIsland.h"
#include "CorvaneIsland/Shelf/ShelfThumbnails.h"
#include "CorvaneIsland/Shelf/ShelfToolsPage.h"
#include "island-core/FileShelfStore.h"
#include "platform/Lifetime.h"
#include "platform/Queues.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QDrag;
class QMimeData;
class QScrollArea;

namespace corvane {

class FileTrash;
class IslandHoverView;
class ShelfFileButton;
struct ShelfCardTexts;
struct ShelfImagePayload;
class ShelfToolsController;
class ShelfWorkspace;

// The state of the staging operations.
struct ShelfStorageUI {
    bool busy = false;      // a stage or clean-up runs
    bool measuring = false; // a usage measurement runs
    std::optional<ShelfStagingUsage> usage;
    std::optional<std::string> usageError;
    std::optional<Scheduler::Duration> lastMeasured; // none: never (the distant past)
};

// The column's frames for a surface and a screen width (none: no screen).
struct ShelfColumnGeometry {
    double gap = 18;
    double width = 282;
    QRectF column;
    double workPaneWidth = 1;
};
ShelfColumnGeometry shelfColumnGeometry(QSizeF surface, std::optional<double> screenWidth);

// The drag image's size for an image of this size: 64 on its longer side.
QSizeF shelfDragImageSize(QSizeF image);

class ShelfController : public QObject {
    Q_OBJECT
public:
    // Starts a drag and answers when it ended; the real one runs QDrag::exec.
    using DragPerformer = std::function<Qt::DropAction(QDrag& drag)>;
    struct Services {
        KitEnvironment environment;            // required
        QWidget* surface = nullptr;            // required: the panel's content view the column is built into
        FileShelfStore* store = nullptr;       // required
        ShelfRecommendations* recommendations = nullptr; // null: none
        int panelLevel = 0;                    // the island panel's stacking level
        ShelfWorkspace* workspace = nullptr; // required
        AlertPresenter* alerts = nullptr;    // required
        FileTrash* trash = nullptr;          // required
        ShelfThumbnails::Generator thumbnails; // empty: the system's
        ShelfFilePicker::MakePanel makePanel;  // empty: a file dialog
        DragPerformer drag;                    // empty: QDrag::exec
    };

    static constexpr Scheduler::Duration kMeasureInterval{5'000};
    static constexpr const char* kColumnName = "corvane-file-shelf";

    ShelfController(ShelfIsland& island, Services services);
    ~ShelfController() override;

    ShelfIsland& island() { return m_island; }
    const KitEnvironment& environment() const { return m_services.environment; }
    ShelfWorkspace& workspace() { return *m_services.workspace; }
    AlertPresenter& alerts() { return *m_services.alerts; }
    FileShelfStore& fileShelf() { return *m_services.store; }
    ShelfRecommendations* recommendations() { return m_services.recommendations; }

    // The shelf's own state, which the island asks for.
    bool shelfDragging() const { return m_dragging; }      // a card is being dragged out
    bool shelfMenuTracking() const { return m_held; }      // a shelf menu, click or dialog holds the island
    bool deferredShelfRefresh() const { return m_refreshOwed; }
    QString shelfMessage() const { return m_message; }     // the one-line status, the column's hint
    // Shows a status line at the next drawing of the column.
    void showMessage(const QString& message) { m_message = message; }
    // The island closed its menus and dialogs under the shelf: nothing of the
    // shelf holds it any more.
    void releaseHold() { m_held = false; }
    ShelfStorageUI shelfStorage;
    ShelfThumbnails& thumbnails() { return *m_thumbnails; }
    ShelfFilePicker& filePicker() { return *m_filePicker; }
    ShelfToolsController* tools() { return m_tools.get(); }
    IslandMenu* shelfMenu() { return m_menu.get(); }

    // The column and its strips as last built (null when none).
    QWidget* column() const { return m_column; }
    ShelfHorizontalScroll* shelfScroll() const { return m_shelfScroll; }
    ShelfHorizontalScroll* recommendedShelfScroll() const { return m_recommendedScroll; }

    // The column.
    void refreshShelfIfSafe();
    void renderFileShelf();
    void addToShelf(const std::vector<QUrl>& urls);
    void chooseShelfFiles();
    void showShelfTools(const ShelfToolsPage& page);

    // Cards.
    void openShelfItem(const ShelfItem& item, bool reveal);
    void beginShelfDrag();
    void trackShelfMenu(bool tracking);
    void endShelfDrag();
    // The shelf's menus: closes any other, keeps the island up while shown.
    void showShelfMenu(std::vector<IslandMenuEntry> entries, QWidget* anchor);
    // A shelf menu or dialog holds the island open (no close timer meanwhile),
    // or lets it go (the island may draw what it put off).
    void holdIsland(bool held);
    void alertError(const QString& text);

    // Staging.
    void updateStagingUsage(bool force);
    // The success text, or the error's.
    using StorageWork = std::function<std::string()>;
    void performShelfStorage(const QString& message, StorageWork work);
    void pasteShelfImage(const QMimeData* clipboard);
    void stageShelfImage(const ShelfImagePayload& payload);
    void stageShelfCopy(const ShelfItem& item);
    StorageWork stageCopyWork(const ShelfItem& item);
    void openStagingFolder();
    void cleanStaging(std::optional<std::vector<std::string>> ids);
    void executeStagingCleanup(const std::vector<std::string>& ids);

    // Runs what the staging and preview queues hold, then the main queue (tests).
    void drainForTesting();

private:
    ShelfHorizontalScroll* shelfSection(const std::vector<ShelfItem>& items, bool pinned, QWidget* column, double y,
                                        double offset, double columnWidth);
    // One card of a strip, built in stages.
    void shelfCard(const ShelfItem& item, bool pinned, QWidget* document, const QRectF& frame);
    ShelfFileButton* cardButton(const ShelfItem& item, const ShelfCardTexts& texts, QWidget* card);
    void cardFace(const ShelfItem& item, const ShelfCardTexts& texts, QWidget* card, ShelfFileButton* button);
    void cardActionButton(const ShelfItem& item, bool pinned, IslandHoverView* card, ShelfFileButton* button);
    void showMoreMenu(QWidget* anchor);
    void cardAction(const ShelfItem& item, bool pinned);
    void cardContextMenu(const ShelfItem& item, QWidget* anchor);
    std::string beginStorage(const QString& message);
    void endStorage(const std::string& operationID);
    bool lastMeasuredWithin(Scheduler::Duration interval) const;

    Lifetime m_lifetime; // first, so it ends after the members below
    ShelfIsland& m_island;
    Services m_services;
    std::unique_ptr<SerialQueue> m_queue; // "com.corvane.island.staging"
    std::unique_ptr<ShelfThumbnails> m_thumbnails;
    std::unique_ptr<ShelfFilePicker> m_filePicker;
    std::unique_ptr<ShelfToolsController> m_tools;
    std::unique_ptr<IslandMenu> m_menu;
    QPointer<QWidget> m_column;
    QPointer<ShelfHorizontalScroll> m_shelfScroll;
    QPointer<ShelfHorizontalScroll> m_recommendedScroll;
    bool m_dragging = false;
    bool m_held = false;
    bool m_refreshOwed = false;
    QString m_message;
};

} // namespace corvane
