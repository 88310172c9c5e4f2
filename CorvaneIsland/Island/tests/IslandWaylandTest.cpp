// The island's menus and dialogs in a Wayland session of their own (headless
// sway with XWayland, run-under-sway.sh, at the scale the test is given): the
// compositor shows each where the island asked, menus under their button and
// dialogs whole above the island, and each takes what is typed on the
// compositor's keyboard. The screen is read as the compositor shows it (grim);
// keys come from a virtual keyboard of the compositor (wtype). Timers run on
// the manual scheduler.

#include "../../Panel/tests/PanelTestSupport.h"
#include "IslandWithTodayPage.h"

#include "CorvaneIsland/Island/ShelfIslandController.h"
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Panel/TodayWorkPage.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandInputCell.h"
#include "CorvaneIsland/Runtime/HostWorkFileController.h"
#include "CorvaneIsland/Shelf/ShelfToolsController.h"
#include "CorvaneIsland/Shelf/TargetPicker.h"
#include "platform/Workspace.h"
#include "platform/WindowCompositing.h"
#include "tests/support/X11Display.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace corvane::test {
namespace {

using test_support::spinUntil;
using test_support::waitUntilExposed;

// The screen's points in area as the compositor shows them, one pixel a point.
QImage compositorScreen(const QRect& area)
{
    QProcess grim;
    grim.start(QStringLiteral("grim"),
               {QStringLiteral("-s"), QStringLiteral("1"), QStringLiteral("-t"), QStringLiteral("ppm"),
                QStringLiteral("-g"),
                QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()),
                QStringLiteral("-")});
    if (!grim.waitForFinished(10000) || grim.exitCode() != 0)
        return {};
    return QImage::fromData(grim.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
}

// The share of a window's own pixels (away from its rounded edge) that the
// screen shows at the window's place: near 1 when the window is drawn there
// and nothing lies over it.
double shownShare(QWidget& window)
{
    const QRect frame = window.geometry();
    QImage own(frame.size(), QImage::Format_RGB32);
    own.fill(Qt::black);
    {
        QPainter painter(&own);
        window.render(&painter);
    }
    const QImage shown = compositorScreen(frame);
    if (shown.size() != own.size())
        return 0;
    int same = 0;
    int total = 0;
    for (int y = 14; y < frame.height() - 14; y += 2)
        for (int x = 14; x < frame.width() - 14; x += 2) {
            const QColor a = own.pixelColor(x, y);
            const QColor b = shown.pixelColor(x, y);
            same += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
            ++total;
        }
    return total ? double(same) / total : 0;
}

// Keys on the compositor's virtual keyboard: text, or with -k a key's name.
// The pause lets XWayland take the new keyboard's keymap before the first key.
void typeOnCompositor(const QStringList& keys)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("wtype"), QStringList{QStringLiteral("-s"), QStringLiteral("300")} + keys),
              0);
}

class IslandWaylandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(compositorPlacesWindows()) << "not inside run-under-sway.sh";
        ASSERT_TRUE(folder.isValid());
        scale = std::atoi(qgetenv("CORVANE_TEST_SCALE").constData());
        setIslandDiagnosticSink([](const std::string&) {});

        IslandRuntimeParts parts;
        auto factory = rig.factory();
        parts.makeIsland = [this, factory](IslandRuntime& r) {
            auto made = factory(r);
            island = static_cast<ShelfIslandController*>(made.get());
            return made;
        };
        parts.alerts = &rig.alerts;
        runtime = recordingRuntime(folder, events, std::move(parts));
        runtime->applySnapshot(snapshot({task("T1", "processing", "春节主图"), task("T2", "inbox", "详情页")}));
        ASSERT_TRUE(island);
        ASSERT_TRUE(waitUntilExposed(island->panel()));

        island->expand(IslandPage::home, ExpandTrigger::direct);
        rig.scheduler.advance(std::chrono::milliseconds(300)); // the opening reveal, where there is one
        island->shelf().drainForTesting();
        ASSERT_TRUE(island->expanded());
        // The open island is on screen before anything opens over it.
        ASSERT_TRUE(spinUntil([this] { return shownShare(island->panel()) > 0.9; }))
            << "the open island never showed";
    }
    void TearDown() override
    {
        runtime.reset();
        rig.page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setIslandDiagnosticSink(nullptr);
    }

    // The screen around the island and what opened over it.
    void save(const QString& name, const QRect& opened)
    {
        const QRect area = island->panel().geometry().united(opened).adjusted(-20, 0, 20, 20);
        const QString path = QString::fromStdString(test_support::artefactFolder("island"));
        QDir().mkpath(path);
        EXPECT_TRUE(compositorScreen(area).save(path + QStringLiteral("/sway-scale%1-%2").arg(scale).arg(name)));
    }

    IslandMenu* openShelfMenu()
    {
        ActionButton* more = nullptr;
        for (ActionButton* button : island->surface().findChildren<ActionButton*>())
            if (button->isVisible() && button->accessibleName() == QStringLiteral("文件架更多操作"))
                more = button;
        EXPECT_NE(more, nullptr) << "no shelf menu button";
        if (!more)
            return nullptr;
        anchor = QRect(more->mapToGlobal(QPoint(0, 0)), more->size());
        more->invoke();
        IslandMenu* menu = island->shelf().shelfMenu();
        EXPECT_TRUE(menu && menu->isShown());
        if (!menu || !waitUntilExposed(*menu->panel()))
            return nullptr;
        return menu;
    }

    // The dialog whole on screen, over the island, and typing reaches field.
    void expectShownAndTyped(IslandDialog& dialog, QLineEdit& field, const QString& name)
    {
        QWidget& window = *dialog.window;
        ASSERT_TRUE(waitUntilExposed(window));
        EXPECT_TRUE(spinUntil([&] { return shownShare(window) > 0.9; }))
            << "the dialog is not shown at " << window.geometry().x() << "," << window.geometry().y()
            << " or lies under the island (" << shownShare(window) << ")";
        const QRect placed = window.geometry();
        const QRect screen = window.screen()->availableGeometry();
        EXPECT_NEAR(placed.center().x(), screen.center().x(), 2) << "not centred across the screen";

        field.clear();
        typeOnCompositor({QStringLiteral("figma")});
        EXPECT_TRUE(spinUntil([&] { return field.text() == QStringLiteral("figma"); }))
            << "typed into the field: \"" << field.text().toStdString() << "\"";
        EXPECT_TRUE(field.hasFocus()) << "the field does not show the focus it types into";
        // The typed text reaches the screen with the next frames.
        QDeadlineTimer drawn(500);
        spinUntil([&] { return drawn.hasExpired(); });
        save(name, placed);
    }

    int scale = 1;
    QTemporaryDir folder;
    IslandWithTodayPage rig;
    std::vector<QJsonObject> events;
    std::unique_ptr<IslandRuntime> runtime;
    ShelfIslandController* island = nullptr;
    QRect anchor; // the shelf menu's button on screen
};

TEST_F(IslandWaylandTest, TheShelfMenuHangsUnderItsButtonAboveTheIsland)
{
    IslandMenu* menu = openShelfMenu();
    ASSERT_TRUE(menu);
    QWidget& panel = *menu->panel();
    // Under its button, right edges aligned, as the compositor shows it.
    EXPECT_TRUE(spinUntil([&] { return shownShare(panel) > 0.9; }))
        << "the menu is not shown at " << panel.geometry().x() << "," << panel.geometry().y()
        << " or lies under the island (" << shownShare(panel) << ")";
    const QRect placed = panel.geometry();
    EXPECT_NEAR(placed.right(), anchor.right(), 2);
    EXPECT_GE(placed.top(), anchor.bottom());
    EXPECT_LE(placed.top(), anchor.bottom() + 12);
    save(QStringLiteral("shelf-menu.png"), placed);

    menu->close();
}

TEST_F(IslandWaylandTest, TheShelfMenuTakesTheKeyboard)
{
    IslandMenu* menu = openShelfMenu();
    ASSERT_TRUE(menu);
    // The menu goes when it closes, whatever closed it.
    const std::vector<QPointer<ActionButton>> rows(menu->buttons().begin(), menu->buttons().end());
    ASSERT_GE(rows.size(), 2u);
    ASSERT_TRUE(rows[0]->isEnabled() && rows[1]->isEnabled());
    const auto focused = [&](std::size_t row) { return rows[row] && rows[row]->hasFocus(); };
    ASSERT_TRUE(spinUntil([&] { return focused(0); })) << "the first row never showed the focus";

    typeOnCompositor({QStringLiteral("-k"), QStringLiteral("Down")});
    EXPECT_TRUE(spinUntil([&] { return focused(1); })) << "the down arrow did not reach the menu";
    typeOnCompositor({QStringLiteral("-k"), QStringLiteral("Escape")});
    EXPECT_TRUE(spinUntil([this] {
        IslandMenu* open = island->shelf().shelfMenu();
        return !open || !open->isShown();
    })) << "Escape did not close the menu";
}

TEST_F(IslandWaylandTest, TheFigmaLinkDialogShowsWholeOverTheIslandAndTakesTyping)
{
    IslandMenu* menu = openShelfMenu();
    ASSERT_TRUE(menu);
    const std::vector<ActionButton*>& rows = menu->buttons();
    const auto link = std::find_if(rows.begin(), rows.end(),
                                   [](ActionButton* row) { return row->text() == QStringLiteral("添加 Figma 链接…"); });
    ASSERT_NE(link, rows.end());
    ASSERT_TRUE(std::all_of(rows.begin(), link, [](ActionButton* row) { return row->isEnabled(); }));
    ASSERT_TRUE(spinUntil([&] { return rows.front()->hasFocus(); }));
    // Chosen with the keyboard, as a person without the mouse would.
    QStringList keys;
    for (auto row = rows.begin(); row != link; ++row)
        keys << QStringLiteral("-k") << QStringLiteral("Down");
    typeOnCompositor(keys);
    ASSERT_TRUE(spinUntil([&] { return (*link)->hasFocus(); })) << "the arrow keys did not reach the link row";
    typeOnCompositor({QStringLiteral("-k"), QStringLiteral("Return")});
    ASSERT_TRUE(spinUntil([this] {
        ShelfToolsController* opened = island->shelf().tools();
        return opened && opened->dialogVisible();
    })) << "Enter did not choose the link row";
    ShelfToolsController* tools = island->shelf().tools();
    expectShownAndTyped(tools->dialog(), tools->urlField(), QStringLiteral("figma-link-dialog.png"));
    tools->dialog().window->closeNow();
}

TEST_F(IslandWaylandTest, ADialogTakesTheKeyboardBackFromAMenuShownOverIt)
{
    IslandMenu* menu = openShelfMenu();
    ASSERT_TRUE(menu);
    for (ActionButton* row : menu->buttons())
        if (row->text() == QStringLiteral("添加 Figma 链接…")) {
            row->invoke();
            break;
        }
    ShelfToolsController* tools = island->shelf().tools();
    ASSERT_TRUE(tools && tools->dialogVisible());
    ASSERT_TRUE(waitUntilExposed(*tools->dialog().window));

    // The shelf's menu over the open dialog takes the keys, then gives them back.
    ASSERT_TRUE(openShelfMenu());
    typeOnCompositor({QStringLiteral("-k"), QStringLiteral("Escape")});
    ASSERT_TRUE(spinUntil([this] {
        IslandMenu* open = island->shelf().shelfMenu();
        return !open || !open->isShown();
    })) << "Escape did not close the menu over the dialog";
    ASSERT_TRUE(tools->dialogVisible());
    IslandInputCell& field = tools->urlField();
    field.clear();
    typeOnCompositor({QStringLiteral("figma")});
    EXPECT_TRUE(spinUntil([&] { return field.text() == QStringLiteral("figma"); }))
        << "typed into the dialog after its menu closed: \"" << field.text().toStdString() << "\"";
    tools->dialog().window->closeNow();
}

TEST_F(IslandWaylandTest, TheTargetPickerShowsWholeOverTheIslandAndTakesTyping)
{
    QFile file(folder.filePath(QStringLiteral("poster.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    island->showTargetPicker({QUrl::fromLocalFile(file.fileName())}, std::nullopt);
    TargetPicker* picker = island->picker();
    ASSERT_TRUE(picker);
    ASSERT_FALSE(picker->selected()) << "the search page, with its field, is the one to type in";
    expectShownAndTyped(picker->dialog(), picker->search(), QStringLiteral("target-picker.png"));
    picker->dialog().window->closeNow();
}

} // namespace
} // namespace corvane::test
