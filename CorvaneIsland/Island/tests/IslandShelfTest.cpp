// The real shelf inside the real island panel: a real runtime and shelf store
// in a temporary folder, the staging queue's real thread, offscreen windows.

#include "../../Panel/tests/PanelTestSupport.h"

#include "CorvaneIsland/Island/ShelfIslandController.h"
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandAuxiliaryWindow.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Runtime/RecentDesignFiles.h"
#include "CorvaneIsland/Shelf/ShelfFileButton.h"
#include "CorvaneIsland/Shelf/ShelfToolsController.h"
#include "island-core/FileShelfStore.h"
#include "island-core/IslandError.h"

#include <QBuffer>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>

#include <set>
#include <utility>

namespace corvane::test {
namespace {

// Answers each request with success and notes its URL in order, so no test starts a real
// application or file manager.
class DesktopRecorder final : public ShelfWorkspace {
public:
    std::vector<QUrl> opened;
    bool openFile(const QUrl& file) override { return record(file); }
    bool revealFile(const QUrl& file) override { return record(file); }
    bool openFolder(const QUrl& folder) override { return record(folder); }
    bool openLink(const QUrl& link) override { return record(link); }

private:
    bool record(const QUrl& url)
    {
        opened.push_back(url);
        return true;
    }
};

// Moves files into a folder of the test instead of the desktop's Trash.
class FolderTrash final : public FileTrash {
public:
    // The folder has to exist before the first move, because QFile::rename does not create missing
    // parents.
    explicit FolderTrash(QString folder) : m_folder(std::move(folder)) { QDir().mkpath(m_folder); }
    void moveToTrash(const QUrl& file) override
    {
        const QString name = QFileInfo(file.toLocalFile()).fileName();
        // The running number keeps equal names apart, as QFile::rename will not overwrite: a first
        // cover.png becomes 1-cover.png and a second one 2-cover.png. The count goes up even when
        // the move fails, which surfaces as an IslandError.
        if (!QFile::rename(file.toLocalFile(), m_folder + "/" + QString::number(++m_count) + "-" + name))
            throw IslandError("move failed");
    }

private:
    QString m_folder;
    int m_count = 0;
};

// An add-files panel that stays open until the test answers it.
class HeldPanel final : public ShelfOpenPanel {
public:
    int cancels = 0;
    // Empty before begin() and again after the panel has been answered.
    std::function<void(int)> completion;
    void setTitle(const QString&) override {}
    void setPrompt(const QString&) override {}
    void setAllowsMultipleSelection(bool) override {}
    void setCanChooseDirectories(bool) override {}
    void setLevel(int) override {}
    void setHidesOnDeactivate(bool) override {}
    void setCollectionBehavior(int) override {}
    std::vector<QUrl> urls() const override { return {}; }
    // Returns at once without answering, so the panel counts as open until a test calls completion
    // or cancel().
    void begin(std::function<void(int)> done) override { completion = std::move(done); }
    void makeKeyAndOrderFront() override {}
    void orderFrontRegardless() override {}
    void cancel() override
    {
        ++cancels;
        // The callback is taken out before it is called, so it runs at most once: a second
        // cancel() raises the count but answers nobody, and a callback that cancels again does not
        // recurse into itself.
        if (auto done = std::exchange(completion, nullptr))
            done(0);
    }
};

// A genuinely encoded 48 by 32 PNG, since the shelf's reader and the thumbnails decode real bytes.
// The colour makes the images of different tests differ.
QByteArray pngBytes(QColor colour = Qt::yellow)
{
    QImage image(48, 32, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class IslandShelfTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // Made before the factory, which is given the raw pointer.
        trash = std::make_unique<FolderTrash>(folder.path() + "/Trash");
        // A runtime left by the base fixture goes first; the one with the shelf takes its place
        // below.
        runtime.reset();
        IslandControllerEnvironment environment;
        environment.kit = kit;
        environment.screens = &screens;
        environment.pointer = &pointer;
        IslandShelfParts shelfParts;
        shelfParts.workspace = &desktop;
        shelfParts.alerts = &alerts;
        shelfParts.trash = trash.get();
        // Calls done before returning, so thumbnails need no waiting. A file that is not an image,
        // such as notes.txt, loads as a null QImage and is reported as nullopt.
        shelfParts.thumbnails = [](const QString& path, ShelfThumbnails::Done done) {
            QImage image(path);
            done(image.isNull() ? std::nullopt : std::optional<QImage>(image));
        };
        // Shared between the shelf and the fixture, so a test can still read the cancel count
        // after the shelf has let the panel go.
        shelfParts.makePanel = [this] {
            panels.push_back(std::make_shared<HeldPanel>());
            return panels.back();
        };
        // Points at a member of the fixture, so a test can change the content between two pastes.
        shelfParts.clipboard = [this] { return &clipboard; };
        IslandRuntimeParts parts;
        auto factory = islandWithShelfFactory(environment, shelfParts);
        // Notes the raw pointers on the way and passes ownership to the runtime. The static_cast
        // holds because this factory makes nothing but ShelfIslandController. Both pointers are
        // valid only while the runtime lives.
        parts.makeIsland = [this, factory](IslandRuntime& r) {
            auto made = factory(r);
            island = static_cast<ShelfIslandController*>(made.get());
            controller = island;
            return made;
        };
        parts.alerts = &alerts;
        parts.screens = &screens;
        // A virtual call that reaches a derived fixture's override because it is made from SetUp()
        // and not from the constructor.
        parts.recommendations = recommendations();
        runtime = recordingRuntime(folder, events, std::move(parts));
        enable();
    }
    // The runtime goes first, taking the island with it, while the desktop, trash, panels and
    // clipboard it points to still exist.
    void TearDown() override
    {
        runtime.reset();
        PanelTest::TearDown();
    }

    // What the runtime recommends; nothing unless a test says otherwise.
    virtual std::unique_ptr<RecommendationSource> recommendations() { return nullptr; }

    void openHome()
    {
        controller->expand(IslandPage::home, ExpandTrigger::direct);
        // Without this the home page would still be in its opening reveal, during which
        // isOpening() is true.
        advance(300); // the opening reveal
        settle();
    }
    void settle()
    {
        // Waits for the staging queue's thread. Deferred deletions are then sent by hand, because
        // no event loop runs here to deliver them; otherwise a replaced column would still be
        // found beside the new one.
        island->shelf().drainForTesting();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget& surface() { return controller->surface(); }
    QWidget* column()
    {
        // Two columns give null just as none does, so a leftover from a rebuild makes a test's
        // check on column() fail.
        const auto found = surface().findChildren<QWidget*>(QString::fromLatin1(ShelfController::kColumnName),
                                                            Qt::FindDirectChildrenOnly);
        return found.size() == 1 ? found.front() : nullptr;
    }
    QPointF centre(DropTarget wanted)
    {
        // Targets whose view has been deleted are skipped. The point is in the surface's
        // coordinates, the ones drop() sends. A missing target records a failure and returns (0,
        // 0), so the test carries on from there.
        for (const auto& [view, target] : controller->targets())
            if (view && target == wanted)
                return QPointF(view->mapTo(&surface(), view->rect().center()));
        ADD_FAILURE() << "no such target";
        return {};
    }
    QUrl makeFile(const QString& name, const QByteArray& bytes)
    {
        QFile out(folder.path() + "/" + name);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The file is flushed and closed when out goes out of scope.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return QUrl::fromLocalFile(out.fileName());
    }
    bool enter(QWidget& widget, QMimeData* data, QPointF at)
    {
        // Takes ownership of data and deletes that of the previous drag. The event itself keeps
        // only a raw pointer, and drop() needs the same data later, so it has to live in the
        // fixture.
        dragData.reset(data);
        QDragEnterEvent event(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
        return event.isAccepted();
    }
    bool drop(QPointF at)
    {
        // Uses the data of the last enter(), so that call must come first. The event goes to the
        // surface and not the shell, matching what centre() returns.
        QDropEvent event(at, Qt::CopyAction, dragData.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&surface(), &event);
        return event.isAccepted();
    }
    static QMimeData* files(const std::vector<QUrl>& urls)
    {
        // Returned without an owner; enter() takes it over.
        auto* data = new QMimeData;
        data->setUrls(QList<QUrl>(urls.begin(), urls.end()));
        return data;
    }
    static QMimeData* image(const QByteArray& bytes)
    {
        auto* data = new QMimeData;
        data->setData("image/png", bytes);
        return data;
    }
    std::vector<QString> cardNames()
    {
        // In the order of the widget tree, and empty when there is no single column, so an
        // emptiness check alone does not prove that the shelf was drawn.
        std::vector<QString> names;
        if (QWidget* shelf = column())
            for (ShelfFileButton* card : shelf->findChildren<ShelfFileButton*>())
                names.push_back(card->accessibleName());
        return names;
    }
    void save(const QString& name)
    {
        // Widgets already replaced must be gone before the grab, or they could show in the
        // picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(controller->panel().grab().toImage().save(artefacts() + "/" + name));
    }
    int commands(const std::string& name) const
    {
        int count = 0;
        // An event without a command reads as an empty string and so is not counted for a real
        // name.
        for (const QJsonObject& event : events)
            if (event.value("command").toString().toStdString() == name)
                ++count;
        return count;
    }

    ShelfIslandController* island = nullptr;
    DesktopRecorder desktop;
    std::unique_ptr<FolderTrash> trash;
    std::vector<std::shared_ptr<HeldPanel>> panels;
    QMimeData clipboard;
    std::unique_ptr<QMimeData> dragData;
};

TEST_F(IslandShelfTest, TheHomePageCarriesTheShelfColumnAsItsShelfTarget)
{
    openHome();
    QWidget* shelf = column();
    ASSERT_TRUE(shelf);
    EXPECT_EQ(island->shelf().column(), shelf);
    EXPECT_TRUE(surface().findChildren<QWidget*>("corvane-island-shelf-slot").isEmpty()); // no stand-in
    // Counted and not merely searched for, so that a doubled registration fails the test too.
    int shelfTargets = 0;
    for (const auto& [view, target] : controller->targets())
        if (target == DropTarget::shelf()) {
            ++shelfTargets;
            EXPECT_EQ(view, shelf);
        }
    EXPECT_EQ(shelfTargets, 1);
    // The column sits right of the work list, inside the surface.
    EXPECT_GT(shelf->x(), static_cast<int>(controller->workPaneWidth()) - 40);
    EXPECT_LE(shelf->geometry().right(), surface().width());
    EXPECT_TRUE(hasLabel(*shelf, "临时文件架"));
    save("shelf-home-empty.png");

    // A rebuild of the shelf alone leaves one column and one shelf target.
    runtime->fileShelf().add({makeFile("brief.txt", "brief")});
    controller->refreshShelfIfSafe();
    settle();
    ASSERT_TRUE(column());
    // The old column may have been deleted by now, so only its address is compared; it must not be
    // read.
    EXPECT_NE(column(), shelf);
    shelfTargets = 0;
    for (const auto& [view, target] : controller->targets())
        shelfTargets += view && target == DropTarget::shelf() ? 1 : 0;
    EXPECT_EQ(shelfTargets, 1);
    EXPECT_EQ(cardNames(), (std::vector<QString>{"打开架上文件：brief.txt"}));
}

TEST_F(IslandShelfTest, ADropOnTheShelfColumnPutsTheFilesOnTheShelf)
{
    const QUrl first = makeFile("cover.png", pngBytes(Qt::cyan));
    const QUrl second = makeFile("notes.txt", "notes");
    // The island is still collapsed here: dragging files over it is what opens it, which the next
    // check confirms.
    ASSERT_TRUE(enter(controller->shell(), files({first, second}), QPointF(90, 10)));
    EXPECT_TRUE(controller->expanded());
    advance(300);
    ASSERT_TRUE(column());
    EXPECT_TRUE(drop(centre(DropTarget::shelf())));
    settle();
    const std::vector<ShelfItem> items = runtime->fileShelf().items();
    ASSERT_EQ(items.size(), 2u);
    // Compared as a set, because the order of the items on the shelf is not part of this test.
    std::set<std::string> paths;
    for (const ShelfItem& item : items)
        paths.insert(item.url.toLocalFile().toStdString());
    EXPECT_EQ(paths, (std::set<std::string>{first.toLocalFile().toStdString(), second.toLocalFile().toStdString()}));
    EXPECT_FALSE(controller->dragging());
    EXPECT_TRUE(controller->pending().empty());
    EXPECT_EQ(cardNames().size(), 2u);
    EXPECT_EQ(runtime->busy(), 0);
    save("shelf-home-items.png");
}

TEST_F(IslandShelfTest, TheTargetPickerOpensFromThePanelAndImportsOnConfirming)
{
    openHome();
    const QUrl dropped = makeFile("poster.png", pngBytes());
    ASSERT_TRUE(enter(controller->shell(), files({dropped}), QPointF(90, 10)));
    // A drop on a task does not import by itself; it brings up the picker with that task selected.
    ASSERT_TRUE(drop(centre(DropTarget::task("T1"))));
    TargetPicker* picker = island->picker();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->dialog().window->isVisible());
    ASSERT_TRUE(picker->selected());
    EXPECT_EQ(picker->selected()->id, "T1");
    // The island is held open while the picker is up.
    EXPECT_TRUE(controller->held());
    // Leaving the panel would normally start the close timer, as the card drag test below shows.
    // With the picker's hold in force it must not run.
    pointAway();
    controller->exited();
    EXPECT_FALSE(controller->closeTimerRunning());
    QCoreApplication::processEvents();
    EXPECT_TRUE(picker->dialog().window->grab().toImage().save(artefacts() + "/shelf-target-picker.png"));

    picker->confirm();
    EXPECT_EQ(commands("appendAttachments"), 1);
    // Closing the window is what releases the hold, even though the import has been confirmed
    // already.
    picker->dialog().window->close();
    EXPECT_FALSE(controller->held());

    // The runtime's unconfirmed import asks through the same picker.
    runtime->importFiles({dropped}, "T2", false);
    ASSERT_TRUE(island->picker());
    ASSERT_TRUE(island->picker()->selected());
    EXPECT_EQ(island->picker()->selected()->id, "T2");
    // Still 1: the files for T2 wait for the user's confirmation and no second command has gone
    // out.
    EXPECT_EQ(commands("appendAttachments"), 1);
}

TEST_F(IslandShelfTest, CtrlVOnTheHomePageStagesTheClipboardImage)
{
    std::vector<std::string> lines;
    // Collects the diagnostic lines from here on, so the ones written by the paste can be picked
    // out further down.
    setIslandDiagnosticSink([&lines](const std::string& line) { lines.push_back(line); });
    openHome();
    clipboard.setData("image/png", pngBytes(Qt::magenta));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(&controller->panel(), &paste);
    // Checked before settle(): the operation is busy from the key press on, and its end arrives
    // only with the drain. The runtime's count goes 0, 1, 0, and the published state carries the
    // same number.
    EXPECT_TRUE(island->shelf().shelfStorage.busy);
    EXPECT_EQ(runtime->busy(), 1);
    EXPECT_EQ(runtime->state().value("busy").toInt(), 1);
    settle();
    EXPECT_FALSE(island->shelf().shelfStorage.busy);
    EXPECT_EQ(runtime->busy(), 0);
    const std::vector<ShelfItem> items = runtime->fileShelf().items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].isStaged());
    EXPECT_EQ(island->shelf().shelfMessage().toStdString(), "图片已保存到暂存文件夹 · 可拖出复制");
    EXPECT_EQ(cardNames().size(), 1u);
    EXPECT_TRUE(alerts.alerts.empty());
    // The operation's start and end are diagnostic lines of the runtime.
    std::vector<std::string> storageLines;
    for (const std::string& line : lines)
        if (line.find("shelf-storage-") != std::string::npos)
            storageLines.push_back(line);
    // Exactly one pair, in order: start first, finished second.
    ASSERT_EQ(storageLines.size(), 2u);
    EXPECT_NE(storageLines[0].find("\"shelf-storage-start\""), std::string::npos);
    EXPECT_NE(storageLines[1].find("\"shelf-storage-finished\""), std::string::npos);

    // Nothing pasteable: an alert, and the island closes for it.
    clipboard.clear();
    // The old image has to be cleared as well, or setText() would only add a format beside it and
    // the paste would find the image again.
    clipboard.setText("text only");
    QCoreApplication::sendEvent(&controller->panel(), &paste);
    EXPECT_EQ(alerts.alerts.size(), 1u);
    EXPECT_FALSE(controller->expanded());
    EXPECT_EQ(runtime->busy(), 0);
}

TEST_F(IslandShelfTest, ImageDataDroppedOnTheShelfIsStagedAndUnreadableDataRefused)
{
    openHome();
    ASSERT_TRUE(enter(controller->shell(), image(pngBytes(Qt::green)), QPointF(90, 10)));
    EXPECT_TRUE(drop(centre(DropTarget::shelf())));
    settle();
    ASSERT_EQ(runtime->fileShelf().items().size(), 1u);
    EXPECT_TRUE(runtime->fileShelf().items()[0].isStaged());

    // The format is present but holds no bytes. The drag is therefore accepted on entering, and
    // only the reading at the drop finds that there is nothing to stage.
    auto* empty = new QMimeData;
    empty->setData("image/png", QByteArray());
    ASSERT_TRUE(enter(controller->shell(), empty, QPointF(90, 10)));
    EXPECT_FALSE(drop(centre(DropTarget::shelf())));
    settle();
    // The green image from before is still the only item, and the refused drop has not left the
    // runtime busy.
    EXPECT_EQ(runtime->fileShelf().items().size(), 1u);
    EXPECT_EQ(runtime->busy(), 0);
    // The refusal is the shelf's message, in sight.
    const std::string refusal = "没有可暂存的 PNG/TIFF 图片。其他类型请先保存到本地，再拖入文件架。";
    EXPECT_EQ(island->shelf().shelfMessage().toStdString(), refusal);
    ASSERT_NE(column(), nullptr);
    EXPECT_EQ(column()->toolTip().toStdString(), refusal);
}

TEST_F(IslandShelfTest, WhileStorageIsBusyImageDragsAndStorageButtonsAreRefused)
{
    // Something has to be staged already, otherwise the cleanup button would have nothing to
    // clean.
    runtime->fileShelf().stage(QByteArray("kept"), "kept.txt");
    openHome();
    island->shelf().showShelfTools(ShelfToolsPage::of(ShelfToolsPage::Kind::storage));
    settle();
    ShelfToolsController* tools = island->shelf().tools();
    ASSERT_TRUE(tools);
    ASSERT_TRUE(tools->footerButton("清理暂存…"));
    EXPECT_TRUE(tools->footerButton("清理暂存…")->isEnabled());

    clipboard.setData("image/png", pngBytes());
    // Called on the shelf directly, without the key press, and deliberately not settled, so that
    // the following checks run in the middle of the operation.
    island->shelf().pasteShelfImage(&clipboard);
    ASSERT_TRUE(island->shelf().shelfStorage.busy);
    EXPECT_TRUE(controller->shelfStorageBusy());
    EXPECT_EQ(runtime->busy(), 1);
    // The button's state is decided when the page is drawn, so the tools are drawn again. The
    // button is looked up anew each time, since a redraw may replace it.
    tools->render();
    ASSERT_TRUE(tools->footerButton("清理暂存…"));
    EXPECT_FALSE(tools->footerButton("清理暂存…")->isEnabled());
    // An image drag is refused outright while the operation runs.
    EXPECT_FALSE(enter(controller->shell(), image(pngBytes(Qt::red)), QPointF(90, 10)));

    // Ends the operation; the same drag and the same button are then accepted again.
    settle();
    EXPECT_FALSE(controller->shelfStorageBusy());
    EXPECT_EQ(runtime->busy(), 0);
    tools->render();
    EXPECT_TRUE(tools->footerButton("清理暂存…")->isEnabled());
    EXPECT_TRUE(enter(controller->shell(), image(pngBytes(Qt::red)), QPointF(90, 10)));
}

TEST_F(IslandShelfTest, ACardDragHoldsTheIslandAndPaysTheOwedRefreshAtItsEnd)
{
    openHome();
    // The pointer stays over the panel while exited() is called by hand. That arms the close
    // timer, giving the drag a running timer to stop.
    pointAtPanel(400, 100);
    controller->exited();
    ASSERT_TRUE(controller->closeTimerRunning());
    island->shelf().beginShelfDrag();
    EXPECT_TRUE(island->shelf().shelfDragging());
    EXPECT_FALSE(controller->closeTimerRunning());
    EXPECT_FALSE(controller->hoverTimerRunning());

    runtime->fileShelf().add({makeFile("late.txt", "late")});
    // Under the drag the redraw is only noted as owed. The store already has late.txt while the
    // shelf shows no card, because replacing the column would take away the card being dragged.
    controller->refreshShelfIfSafe();
    EXPECT_TRUE(controller->deferredShelfRefresh());
    EXPECT_TRUE(cardNames().empty());
    controller->collapse();
    EXPECT_TRUE(controller->expanded()); // never under a drag

    // The pointer is moved away before the drag ends, since the end of the drag is when its
    // position decides whether the close timer starts.
    pointAway();
    island->shelf().endShelfDrag();
    settle();
    EXPECT_FALSE(island->shelf().shelfDragging());
    EXPECT_FALSE(controller->deferredShelfRefresh());
    EXPECT_EQ(cardNames(), (std::vector<QString>{"打开架上文件：late.txt"}));
    // The pointer left during the drag: the close timer is armed.
    EXPECT_TRUE(controller->closeTimerRunning());
    // Long enough for the close timer to run out.
    advance(500);
    EXPECT_FALSE(controller->expanded());
}

TEST_F(IslandShelfTest, ARedrawTheShelfPutOffUnderItsOwnHoldIsDrawnWhenItLetsGo)
{
    openHome();
    pointAtPanel(400, 100);
    island->shelf().trackShelfMenu(true); // a card's press holds the island
    EXPECT_TRUE(controller->held());
    runtime->fileShelf().add({makeFile("late.txt", "late")});
    // Asked of the shelf itself and not through the controller as in the drag test, so it is the
    // shelf that has to remember the owed redraw.
    island->shelf().refreshShelfIfSafe();
    EXPECT_TRUE(island->shelf().deferredShelfRefresh());
    EXPECT_TRUE(cardNames().empty());

    // Letting go is enough: no further refresh is requested, yet the card appears.
    island->shelf().trackShelfMenu(false);
    settle();
    EXPECT_FALSE(controller->held());
    EXPECT_FALSE(island->shelf().deferredShelfRefresh());
    EXPECT_EQ(cardNames(), (std::vector<QString>{"打开架上文件：late.txt"}));
}

TEST_F(IslandShelfTest, ACardDragBeginningDuringTheRevealEndsIt)
{
    // No time is advanced afterwards, so the reveal is still running when the drag begins.
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    ASSERT_TRUE(controller->isOpening());
    island->shelf().beginShelfDrag();
    EXPECT_FALSE(controller->isOpening());
    // With the reveal cut short, its shield over the surface must go too, or the drag would
    // continue over a blocked surface.
    EXPECT_FALSE(controller->surface().shielded());
    island->shelf().endShelfDrag();
    EXPECT_FALSE(island->shelf().shelfDragging());
}

TEST_F(IslandShelfTest, DisablingTheIslandClosesThePickerAndTheToolsDialog)
{
    openHome();
    island->shelf().showShelfTools(ShelfToolsPage::of(ShelfToolsPage::Kind::storage));
    // Unconfirmed, so it serves here to bring up the picker beside the tools dialog.
    runtime->importFiles({makeFile("a.png", pngBytes())}, "T1", false);
    ASSERT_TRUE(island->picker());
    ASSERT_TRUE(island->picker()->dialog().window->isVisible());
    ASSERT_TRUE(island->shelf().tools()->dialogVisible());
    // The same task again with the island switched off; this arrives at the controller as
    // setEnabled(false).
    enable({task("T1", "processing", "春节主图")}, QJsonObject{{"enabled", false}});
    // The picker object is still there after the close; only its window is hidden.
    EXPECT_FALSE(island->picker()->dialog().window->isVisible());
    EXPECT_FALSE(island->shelf().tools()->dialogVisible());
    EXPECT_FALSE(controller->held());
    EXPECT_FALSE(controller->expanded());
}

TEST_F(IslandShelfTest, ShutdownCancelsTheOpenAddFilesPanelAndClosesDialogs)
{
    openHome();
    runtime->fileShelf().add({makeFile("a.txt", "a")});
    controller->refreshShelfIfSafe();
    settle();
    // The panel is never answered by the test, so shutdown finds it open.
    island->shelf().chooseShelfFiles();
    ASSERT_EQ(panels.size(), 1u);
    island->shelf().showShelfTools(ShelfToolsPage::of(ShelfToolsPage::Kind::storage));
    ASSERT_TRUE(island->shelf().tools()->dialogVisible());
    runtime->shutdown();
    // Exactly once: the later steps of the shutdown must not cancel it again.
    EXPECT_EQ(panels[0]->cancels, 1);
    // The shelf and its tools outlive shutdown(), so they can still be asked here. The picker
    // would not be, as shutdown() destroys it.
    EXPECT_FALSE(island->shelf().tools()->dialogVisible());
    EXPECT_FALSE(controller->panel().isVisible());
}

} // namespace
} // namespace corvane::test

namespace corvane::test {
namespace {

// The runtime's own recent design files, read from a recently-used list in
// the test's folder.
class IslandRecommendationsTest : public IslandShelfTest {
protected:
    // Called from the base SetUp() once the temporary folder exists. It writes four files and a
    // list naming them, before the source that reads the list is made.
    std::unique_ptr<RecommendationSource> recommendations() override
    {
        home = folder.path() + "/home";
        QDir().mkpath(home + "/work");
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\">\n";
        int minutes = 0;
        for (const char* name : {"poster.psd", "board.fig", "icon.svg", "notes.txt"}) {
            const QString path = home + "/work/" + name;
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("design");
            // The counter is raised before it is used, so the files date from one to four minutes
            // before kNow: poster.psd is the newest and notes.txt the oldest.
            const QString when = kNow.addSecs(-60 * ++minutes).toString(Qt::ISODateWithMs);
            xml += QStringLiteral("  <bookmark href=\"%1\" added=\"%2\" modified=\"%2\" visited=\"%2\"/>\n")
                       .arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded), when)
                       .toUtf8();
        }
        xml += "</xbel>\n";
        QFile list(folder.path() + "/recently-used.xbel");
        EXPECT_TRUE(list.open(QIODevice::WriteOnly));
        // The content may stay in the QFile buffer until list is closed at the end of this
        // function, so the list must not be read before then.
        list.write(xml);
        RecentDesignFilesOptions options;
        options.scheduler = &scheduler;
        options.listPath = list.fileName();
        options.home = home;
        // A fixed clock keeps the ages of the entries the same on every run.
        options.now = [] { return kNow; };
        auto made = std::make_unique<RecentDesignFiles>(options, std::nullopt, std::vector<QUrl>{});
        // Remembered before ownership goes to the runtime; valid only as long as the runtime is.
        recent = made.get();
        return made;
    }
    void readList()
    {
        // The order matters: the scheduler's time is moved on so the query starts, drain() waits
        // for it, the posted events bring the result to this thread, and settle() finishes the
        // shelf's redraw.
        advance(250);
        recent->drain();
        QCoreApplication::sendPostedEvents();
        settle();
    }

    // Static, so the lambda given as options.now can read it without capturing anything.
    static inline const QDateTime kNow = QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC);
    QString home;
    RecentDesignFiles* recent = nullptr;
};

TEST_F(IslandRecommendationsTest, TheRecentDesignFilesShowOnTheShelfAndInTheTools)
{
    // The revision is raised so that the runtime takes this snapshot as newer than the one sent by
    // enable().
    QJsonObject next = snapshot({task("T1", "processing", "春节主图")}, ++revision);
    next.insert("excludedRoots", QJsonArray{}); // as the host sends it: search the home folder
    runtime->applySnapshot(next);
    openHome();
    readList();
    // Three of the four listed files: notes.txt is in the list but is not a design file.
    ASSERT_EQ(runtime->state().value("recommendationCount").toInt(), 3);
    ASSERT_NE(island->shelf().recommendations(), nullptr);
    EXPECT_EQ(island->shelf().recommendations()->references().size(), 3u);
    EXPECT_TRUE(hasLabel(*column(), QStringLiteral("自动推荐  3")));
    EXPECT_FALSE(hasLabel(*column(), QStringLiteral("推荐暂不可用，可手动拖入文件")));
    const auto names = cardNames();
    // Searched by part of the name, since a card's accessible name has more text around the file
    // name.
    for (const char* name : {"poster.psd", "board.fig", "icon.svg"})
        EXPECT_NE(std::find_if(names.begin(), names.end(), [&](const QString& n) { return n.contains(name); }),
                  names.end())
            << name;
    save("shelf-recommendations.png");

    // The tools page shows the query's status, and 重新查询 runs it again.
    island->shelf().showShelfTools(ShelfToolsPage::of(ShelfToolsPage::Kind::recommend));
    ASSERT_NE(island->shelf().tools(), nullptr);
    IslandDialog* dialog = &island->shelf().tools()->dialog();
    const QString status = island->shelf().recommendations()->status();
    EXPECT_FALSE(status.isEmpty());
    EXPECT_TRUE(hasLabel(*dialog->body, status));
    // The generation rises as soon as a query is started, so the click can be checked before any
    // result has arrived.
    const int before = recent->generation();
    ActionButton* again = nullptr;
    for (ActionButton* button : dialog->body->findChildren<ActionButton*>())
        if (button->text() == QStringLiteral("重新查询"))
            again = button;
    ASSERT_NE(again, nullptr);
    again->click();
    EXPECT_GT(recent->generation(), before);
    // Lets the second query finish. It has to find the same three files again and not add them to
    // the earlier ones.
    readList();
    EXPECT_EQ(recent->count(), 3);
}

} // namespace
} // namespace corvane::test
