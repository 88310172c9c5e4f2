// Drags onto the real island: the URLs a drag carries, targets lit under the
// pointer, drops onto tasks, a new task, the shelf or between targets, and
// leaving with the button held or released.

#include "PanelTestSupport.h"

#include "CorvaneIsland/Kit/IslandHoverView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

namespace corvane::test {
namespace {

// Plays drags by sending Qt's drag events straight to the shell and the surface, then checks which
// tile is lit, what stays pending, and what reaches the host, the picker or the shelf. mime()
// makes a payload, enter() takes ownership of it, and move() and drop() use that same payload, so
// a drag has to begin with enter(). Positions come from the targets the controller has registered,
// in surface coordinates. Some tests end a drag by leaving or going back instead, and watch the
// timers and the deferred receipt.
QMimeData* mime(const QList<QUrl>& urls, const QString& text = {})
{
    auto* data = new QMimeData;
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

// File URLs and Figma links are kept in the order given and other web pages left out. Text counts
// only when, trimmed of white space, it is a Figma link, so the last row gives nothing from either
// source.
TEST(DropURLs, KeepsFilesAndFigmaLinks)
{
    struct Row {
        const char* name;
        QList<QUrl> urls;
        QString text;
        std::vector<QUrl> expected;
    };
    const QUrl a = QUrl::fromLocalFile("/tmp/a.png");
    const QUrl b = QUrl::fromLocalFile("/tmp/b.psd");
    const QUrl figma("https://www.figma.com/design/AbC123/Poster");
    const std::vector<Row> rows = {
        {"two files and a web page", {a, QUrl("https://example.com/page"), b}, {}, {a, b}},
        {"a Figma link", {figma}, {}, {figma}},
        {"Figma link as text with spaces", {}, "  https://www.figma.com/design/AbC123/Poster \n", {figma}},
        {"other text", {}, "hello world", {}},
        {"a web page only", {QUrl("https://example.com")}, "https://example.com", {}},
    };
    for (const Row& row : rows) {
        std::unique_ptr<QMimeData> data(mime(row.urls, row.text));
        EXPECT_EQ(dropURLs(*data), row.expected) << row.name;
    }
}

class DropTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // The default snapshot has tasks T1 and T2, which the tests below use as targets.
        enable();
    }
    QWidget& surface() { return controller->surface(); }
    // The centre of the first registered target of a kind, in surface coordinates.
    QPointF centre(DropTarget wanted)
    {
        // A registered view can be null, so it is checked before its rectangle is used.
        for (const auto& [view, target] : controller->targets())
            if (view && target == wanted)
                return QPointF(view->mapTo(&surface(), view->rect().center()));
        // An ASSERT cannot be used in a function that returns a value; this records the failure
        // and goes on with the origin.
        ADD_FAILURE() << "no such target";
        return {};
    }
    // Gives null both when there is no such target and when its view is not an IslandHoverView.
    // Callers use the result directly, so ask only for tiles the open page shows.
    IslandHoverView* tile(DropTarget wanted)
    {
        for (const auto& [view, target] : controller->targets())
            if (view && target == wanted)
                return qobject_cast<IslandHoverView*>(view.data());
        return nullptr;
    }
    bool enter(QWidget& widget, QMimeData* data, QPointF at)
    {
        // A drag event does not own its payload, so the fixture keeps it for the moves and the
        // drop that follow. The payload of the previous drag is freed here.
        m_data.reset(data);
        // The position is in the coordinates of the widget entered: the shell for a drag that
        // arrives, the surface once the island is open.
        QDragEnterEvent event(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
        return event.isAccepted();
    }
    bool move(QPointF at)
    {
        // Moves and drops go to the surface, so they take positions as centre() returns them.
        QDragMoveEvent event(at.toPoint(), Qt::CopyAction, m_data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&surface(), &event);
        return event.isAccepted();
    }
    bool drop(QPointF at)
    {
        QDropEvent event(at, Qt::CopyAction, m_data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&surface(), &event);
        return event.isAccepted();
    }
    void leave()
    {
        QDragLeaveEvent event;
        QCoreApplication::sendEvent(&surface(), &event);
    }

    std::unique_ptr<QMimeData> m_data;
};

TEST_F(DropTest, ADragOpensTheIslandAndDropsOnANewTask)
{
    // The point (90, 10) lies on the collapsed pill, which is 196 x 20.
    ASSERT_TRUE(enter(controller->shell(), mime({file("a.png"), file("b.png")}), QPointF(90, 10)));
    EXPECT_TRUE(controller->expanded());
    EXPECT_TRUE(controller->dragging());
    EXPECT_EQ(controller->pending().size(), 2u);
    // Taken only after the drag has opened the island, so the position is that of the tile on the
    // open page.
    const QPointF target = centre(DropTarget::newTask());
    EXPECT_TRUE(move(target));
    EXPECT_TRUE(tile(DropTarget::newTask())->dropActive);
    EXPECT_FALSE(tile(DropTarget::task("T1"))->dropActive);
    EXPECT_TRUE(drop(target));
    EXPECT_FALSE(controller->dragging());
    EXPECT_TRUE(controller->pending().empty());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value("command"), QJsonValue("createTask"));
    // Both files travel in one command, in the order the drag carried them.
    EXPECT_EQ(events[0].value("paths"), QJsonValue(QJsonArray{file("a.png").toLocalFile(), file("b.png").toLocalFile()}));
    EXPECT_FALSE(controller->expanded()); // the editor opens in the host
}

// The drop shows the picker with T2 already chosen and sends nothing to the host yet.
TEST_F(DropTest, DroppingOnATaskOpensThePickerOnIt)
{
    ASSERT_TRUE(enter(controller->shell(), mime({file("a.png")}), QPointF(90, 10)));
    EXPECT_TRUE(drop(centre(DropTarget::task("T2"))));
    EXPECT_EQ(pickerShown, 1);
    EXPECT_EQ(pickerTask, std::optional<std::string>("T2"));
    EXPECT_EQ(pickerFiles, std::vector<QUrl>{file("a.png")});
    EXPECT_TRUE(events.empty());
}

TEST_F(DropTest, DroppingBetweenTargetsLeavesTheFilesWaiting)
{
    ASSERT_TRUE(enter(controller->shell(), mime({file("a.png")}), QPointF(90, 10)));
    // A quarter of the way across and four pixels above the bottom; the next line proves that no
    // target lies there.
    const QPointF nowhere(surface().width() / 4.0, surface().height() - 4.0);
    EXPECT_FALSE(controller->target(nowhere));
    // The drop is accepted though it hit nothing, and the files stay pending until a target is
    // chosen.
    EXPECT_TRUE(drop(nowhere));
    EXPECT_TRUE(controller->expanded());
    EXPECT_EQ(controller->pending().size(), 1u);
    EXPECT_EQ(controller->shelfMessage(), "文件待放置：点击「架起」、任务或「新建任务」");
    // Leaving does not close it while the files wait.
    pointAway();
    controller->exited();
    // More than twice the 450 ms after which an idle home page would close.
    advance(1000);
    EXPECT_TRUE(controller->expanded());
    // deliver() takes the pending files, so choosing a target later works like dropping on it.
    controller->deliver(DropTarget::newTask());
    EXPECT_EQ(events.back().value("command"), QJsonValue("createTask"));
}

TEST_F(DropTest, LinksOnlyLightAndReachTheShelf)
{
    const QUrl figma("https://www.figma.com/file/Key123/Board");
    ASSERT_TRUE(enter(controller->shell(), mime({figma}), QPointF(90, 10)));
    move(centre(DropTarget::task("T1")));
    EXPECT_FALSE(tile(DropTarget::task("T1"))->dropActive);
    move(centre(DropTarget::shelf()));
    EXPECT_TRUE(tile(DropTarget::shelf())->dropActive);
    // The drop itself is accepted, but a task cannot take the link: it stays pending and the
    // message points to the shelf. Delivering it there then clears the pending list.
    EXPECT_TRUE(drop(centre(DropTarget::task("T1"))));
    EXPECT_EQ(controller->shelfMessage(), "Figma 链接请放入右侧文件架");
    EXPECT_EQ(controller->pending(), std::vector<QUrl>{figma});
    controller->deliver(DropTarget::shelf());
    EXPECT_EQ(shelved, std::vector<QUrl>{figma});
    EXPECT_TRUE(controller->pending().empty());
}

// The refusal comes at the enter event, before any state changes, so the island neither opens nor
// counts as dragging.
TEST_F(DropTest, DragsWithNothingUsableAreRefused)
{
    EXPECT_FALSE(enter(controller->shell(), mime({QUrl("https://example.com")}, "just text"), QPointF(90, 10)));
    EXPECT_FALSE(controller->expanded());
    EXPECT_FALSE(controller->dragging());
}

TEST_F(DropTest, ImagesGoOnlyOverTheShelf)
{
    auto* data = new QMimeData;
    // The payload is image data with no URL or text, so there is no file to deliver to a task and
    // only the shelf can take it.
    data->setData("image/png", QByteArray::fromHex("89504e470d0a1a0a"));
    ASSERT_TRUE(enter(controller->shell(), data, QPointF(90, 10)));
    EXPECT_TRUE(controller->shelfImageDrag());
    // Unlike a file, an image is refused over a task while the drag is still moving.
    EXPECT_FALSE(move(centre(DropTarget::task("T1"))));
    EXPECT_FALSE(tile(DropTarget::task("T1"))->dropActive);
    EXPECT_TRUE(move(centre(DropTarget::shelf())));
}

TEST_F(DropTest, ImageDataIsHandedToTheShelfOnlyThere)
{
    int staged = 0;
    bool storageBusy = false;
    // The page hooks are passed in when the island is made, so the fixture's runtime is dropped
    // and another one built. notingController() sets the controller pointer again for the new
    // island.
    runtime.reset();
    IslandControllerEnvironment environment;
    environment.kit = kit;
    environment.screens = &screens;
    environment.pointer = &pointer;
    environment.pages.dropShelfImage = [&staged](IslandController&, const QMimeData& data) {
        staged += data.hasFormat("image/png") ? 1 : 0;
        return true;
    };
    // The flag is captured by reference, so the test can change the answer between drags.
    environment.pages.shelfStorageBusy = [&storageBusy](IslandController&) { return storageBusy; };
    IslandRuntimeParts parts;
    parts.makeIsland = notingController(islandControllerFactory(environment), controller);
    parts.alerts = &alerts;
    parts.screens = &screens;
    runtime = std::make_unique<IslandRuntime>(QUrl::fromLocalFile(folder.path() + "/Island"),
                                              [](const QJsonObject&) { return true; }, std::move(parts));
    // A fresh runtime has had no snapshot, and the island refuses to open until one enables it.
    enable();
    auto image = [] {
        auto* data = new QMimeData;
        data->setData("image/png", QByteArray::fromHex("89504e470d0a1a0a"));
        return data;
    };
    storageBusy = true;
    // Busy storage refuses the image as it enters, before it is over any target.
    EXPECT_FALSE(enter(controller->shell(), image(), QPointF(90, 10)));
    storageBusy = false;
    ASSERT_TRUE(enter(controller->shell(), image(), QPointF(90, 10)));
    // A drop away from the shelf is refused and never reaches the hook. The image has to be
    // dragged in again for the next attempt.
    EXPECT_FALSE(drop(centre(DropTarget::task("T1"))));
    EXPECT_EQ(staged, 0);
    ASSERT_TRUE(enter(surface(), image(), centre(DropTarget::shelf())));
    EXPECT_TRUE(drop(centre(DropTarget::shelf())));
    EXPECT_EQ(staged, 1);
    EXPECT_FALSE(controller->dragging());
    EXPECT_FALSE(controller->shelfImageDrag());
}

TEST_F(DropTest, ViewsInsideTakeNoClicksDuringADrag)
{
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    EXPECT_TRUE(controller->surface().shielded()); // the opening reveal
    advance(300);
    EXPECT_FALSE(controller->surface().shielded());
    ASSERT_TRUE(enter(controller->shell(), mime({file("a.png")}), QPointF(90, 10)));
    // The shield was gone once the reveal ended; the drag brings it back, and the drop below lifts
    // it.
    EXPECT_TRUE(controller->surface().shielded());
    QWidget* newTask = nullptr;
    for (const auto& [view, target] : controller->targets())
        if (target == DropTarget::newTask())
            newTask = view;
    ASSERT_TRUE(newTask);
    // childAt() returns the topmost child at a point, so finding the shield there means the tile
    // below gets no click.
    EXPECT_EQ(surface().childAt(newTask->geometry().center())->objectName(), "corvane-island-shield");
    EXPECT_TRUE(drop(centre(DropTarget::shelf())));
    EXPECT_FALSE(controller->surface().shielded());
}

// A surface reports to its controller through the controller's lifetime: once
// that has ended (as it does when the controller starts to go, before its
// panel and this surface), clicks and keys are passed to nobody.
TEST_F(DropTest, ASurfaceReportsToItsControllerOnlyWhileItsLifetimeLasts)
{
    struct Row {
        const char* name;
        bool ended;
        bool expands;
    };
    for (const Row& row : {Row{"ended", true, false}, Row{"lasting", false, true}}) {
        SCOPED_TRACE(row.name);
        // Each row has to start collapsed, because the click on the top band toggles; the Escape
        // at the end of a row sees to that.
        ASSERT_FALSE(controller->expanded());
        // Declared before the surface, so it is destroyed after it.
        Lifetime lifetime;
        if (row.ended)
            lifetime.end();
        DropSurface standIn;
        standIn.resize(196, 60);
        // A second surface on the same controller, so whether a click or key gets through depends
        // only on this token.
        standIn.attach(*controller, lifetime.token());
        QTest::mouseClick(&standIn, Qt::LeftButton, {}, QPoint(90, 10)); // the top band toggles
        EXPECT_EQ(controller->expanded(), row.expands);
        QTest::keyClick(&standIn, Qt::Key_Escape);
        EXPECT_FALSE(controller->expanded());
    }
}

TEST_F(DropTest, LeavingWithTheButtonHeldKeepsItOpen)
{
    ASSERT_TRUE(enter(controller->shell(), mime({file("a.png")}), QPointF(90, 10)));
    // With the button still down the drag may come back, so the island stays open and keeps
    // polling. 600 ms is past the normal close delay of 450 ms.
    pointer.buttons = Qt::LeftButton;
    leave();
    advance(600);
    EXPECT_TRUE(controller->expanded());
    EXPECT_TRUE(controller->closeTimerRunning());
    // Back in: the poll stops when the drag returns and ends in a drop.
    ASSERT_TRUE(enter(surface(), mime({file("a.png")}), centre(DropTarget::newTask())));
    EXPECT_FALSE(controller->closeTimerRunning());
    leave();
    // The button goes up after the drag has left, with no event to tell the island. The poll
    // notices within 150 ms, then closes it and ends the drag.
    pointer.buttons = Qt::NoButton;
    advance(150);
    EXPECT_FALSE(controller->expanded());
    EXPECT_FALSE(controller->dragging());
    EXPECT_FALSE(controller->closeTimerRunning());
}

TEST_F(DropTest, AReceiptDuringADragWaitsForTheCollapse)
{
    runtime->importFiles({file("x.png")}, "T1", true);
    const std::string id = events.back().value("operationID").toString().toStdString();
    ASSERT_TRUE(enter(controller->shell(), mime({file("a.png")}), QPointF(90, 10)));
    // The receipt arrives while the drag is on the home page. It is stored instead of switching
    // the page under the pointer.
    runtime->acceptResult(QJsonObject{{"operationID", QString::fromStdString(id)}, {"ok", true}});
    EXPECT_TRUE(controller->deferredReceipt());
    EXPECT_EQ(controller->page(), IslandPage::home);
    controller->back(); // the drag is abandoned: collapse
    EXPECT_FALSE(controller->expanded());
    // Zero time still runs what is due on the next turn: the stored receipt opens the island on
    // the result page after the collapse, not within it.
    advance(0);
    EXPECT_TRUE(controller->expanded());
    EXPECT_EQ(controller->page(), IslandPage::result);
    EXPECT_FALSE(controller->deferredReceipt());
}

} // namespace
} // namespace corvane::test
