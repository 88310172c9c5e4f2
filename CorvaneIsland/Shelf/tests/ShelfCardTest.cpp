/*
 * Drives shelf cards as real widgets over a faked island, workspace and alert list, and checks
 * what the cards say and what a click, drag, menu or action button sets off. Items go into the
 * store first, and a rebuild then turns them into cards that the tests find by object name and by
 * position in a strip. A rebuild replaces the cards, so widget pointers taken before one must be
 * fetched again after it. The expected texts are compared word for word, so a change of wording in
 * the shelf shows up here.
 */
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandHoverView.h"
#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Shelf/ShelfCard.h"
#include "CorvaneIsland/Shelf/ShelfFileButton.h"
#include "CorvaneIsland/Shelf/ShelfPreviewView.h"
#include "CorvaneIsland/Shelf/ShelfToolsController.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"
#include "CorvaneIsland/Kit/IslandDialog.h"
#include "CorvaneIsland/Kit/IslandInk.h"
#include "CorvaneIsland/Shelf/tests/ShelfTestSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

namespace corvane::test {
namespace {

class ShelfCardTest : public ShelfFixture {
protected:
    // Counts cards in child order, which on the manual strip puts the newest addition at 0. An
    // index past the end gives null.
    QWidget* cardOf(ShelfHorizontalScroll* strip, int index = 0)
    {
        auto cards = strip->widget()->findChildren<IslandHoverView*>("shelf-card");
        return index < cards.size() ? cards[index] : nullptr;
    }
    ShelfFileButton* buttonOf(QWidget* card) { return card->findChild<ShelfFileButton*>(); }
    ActionButton* actionOf(QWidget* card) { return card->findChild<ActionButton*>("shelf-card-action"); }
    ShelfCardReveal* revealOf(QWidget* card) { return card->findChild<ShelfCardReveal*>("shelf-card-reveal"); }
    // Needs a card that has a status label, because the result of the lookup is used directly.
    QString statusOf(QWidget* card) { return card->findChild<PassiveLabel*>("shelf-card-status")->text(); }
    // Call this after the store is filled. The surface is shown first because a shelf menu cannot
    // open on a surface that is off screen, and settle lets queued work run before a test looks
    // cards up.
    void build()
    {
        island->surfaceView.show();
        shelf->refreshShelfIfSafe();
        settle();
    }
};

TEST_F(ShelfCardTest, ActionButtonsRestHiddenOnTheManualStripAndShowOnHover)
{
    island->store.add({url(file("a.txt"))});
    island->recommended.items = {FileShelfStore::reference(url(file("r.psd")), 100)};
    build();
    QWidget* manual = cardOf(shelf->shelfScroll());
    QWidget* recommended = cardOf(shelf->recommendedShelfScroll());
    ASSERT_TRUE(manual && recommended);
    // The two strips rest differently: a manual card hides its button until hovered, while a
    // recommended card keeps it faintly visible at 0.65.
    EXPECT_EQ(revealOf(manual)->opacity(), 0.0);
    EXPECT_DOUBLE_EQ(revealOf(recommended)->opacity(), 0.65);
    EXPECT_EQ(actionOf(manual)->accessibleName().toStdString(), "移出文件架：a.txt");
    EXPECT_EQ(actionOf(recommended)->accessibleName().toStdString(), "固定到手动架起：r.psd");

    QTest::mouseMove(manual, QPoint(30, 30));
    // Sending the enter event directly starts the hover without relying on the window system to
    // produce one for the moved pointer.
    QEnterEvent enter(QPointF(30, 30), QPointF(30, 30), QPointF(30, 30));
    QCoreApplication::sendEvent(manual, &enter);
    // The fade must still be running after 60 and be complete after 60 + 80 = 140, so a change of
    // its duration has to stay between those two points.
    advance(60);
    EXPECT_GT(revealOf(manual)->opacity(), 0.0);
    EXPECT_LT(revealOf(manual)->opacity(), 1.0);
    advance(80);
    EXPECT_EQ(revealOf(manual)->opacity(), 1.0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(manual, &leave);
    advance(200);
    EXPECT_EQ(revealOf(manual)->opacity(), 0.0);

    accessibility.setReduceMotion(true);
    // No time is advanced between this call and the check, so with reduced motion the opacity has
    // to jump from 0.65 straight to 1.
    revealOf(recommended)->set(true);
    EXPECT_EQ(revealOf(recommended)->opacity(), 1.0);
}

TEST_F(ShelfCardTest, HintsAndStatesOfTheKindsOfCard)
{
    island->store.add({url(file("gone.txt")), url(png("shot.png"))});
    island->store.addFigmaLink(QUrl("https://www.figma.com/file/Key1/x"), "链接");
    // The file goes away after it was added, which leaves an item on the shelf whose original can
    // no longer be found.
    ASSERT_TRUE(QFile::remove(dir.path() + "/files/gone.txt"));
    build();
    // Newest first: the link, then the two files in the order they were added.
    QWidget* link = cardOf(shelf->shelfScroll(), 0);
    QWidget* gone = cardOf(shelf->shelfScroll(), 1);
    QWidget* shot = cardOf(shelf->shelfScroll(), 2);
    EXPECT_EQ(statusOf(link).toStdString(), "云端链接");
    EXPECT_EQ(statusOf(gone).toStdString(), "不可用");
    EXPECT_TRUE(buttonOf(gone)->toolTip().endsWith("找不到原文件或无法读取，请确认文件仍存在并已下载，再重新拖入文件架。"));
    EXPECT_EQ(statusOf(shot).toStdString(), "无预览"); // the test generator makes none
    const QString path = dir.path() + "/files/shot.png";
    EXPECT_EQ(buttonOf(shot)->toolTip(), "shot.png\n" + path + "\n原件引用\n无缩略图，原件仍可打开");

    ShelfItem recommended = FileShelfStore::reference(url(path), 0);
    // The local time 6 May 07:08 is moved into the item's time base by the subtraction, and the
    // hint must lead back to the same local month, day, hour and minute. The year is not shown.
    recommended.addedAt = QDateTime(QDate(2026, 5, 6), QTime(7, 8)).toSecsSinceEpoch() - 978307200.0;
    EXPECT_TRUE(shelfCardTexts(recommended, false).hint.endsWith("\n最近使用 05-06 07:08"));
}

// A long file name is cut in its name: which kind of file it is (the
// extension) and which version (the name's end) stay readable.
TEST_F(ShelfCardTest, ALongNameKeepsItsExtension)
{
    island->store.add({url(file("新年海报主视觉终稿 v2.png")), url(file("说明.txt"))});
    build();
    // Reads shownText, the string as drawn after cutting, so that the shortening itself can be
    // checked.
    const auto titleOf = [&](int index) {
        return cardOf(shelf->shelfScroll(), index)->findChild<PassiveLabel*>("shelf-card-title")->shownText();
    };
    const QString cut = titleOf(0);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("v2.png"))) << cut.toStdString();
    // U+2026 is the ellipsis. Without this check a title wide enough for the whole name would pass
    // too, and nothing would have been cut.
    EXPECT_TRUE(cut.contains(QChar(0x2026))) << cut.toStdString();
    EXPECT_EQ(titleOf(1), QStringLiteral("说明.txt"));

    const QFontMetrics metrics(QApplication::font());
    // The width is an upper limit in pixels for the shown text, under the metrics of the
    // application font.
    struct Row {
        QString name;
        int width;
        QString ending; // what the shown text ends with
    };
    // At 80 pixels the first name loses part of its stem but keeps .psd, and at 1000 the second
    // fits and comes back whole. A leading dot does not start an extension, and a long run after a
    // dot does not count as one, so those names just keep their last letter.
    for (const Row& row : std::vector<Row>{
             {"a-very-long-file-name.psd", 80, ".psd"},
             {"archive.tar.gz", 1000, "archive.tar.gz"},
             // Without an extension to keep: cut in the middle.
             {"no-extension-but-long-name", 60, "e"},
             {".hidden-and-long-file", 50, "e"},
             {"短.a-very-long-ending", 90, "g"},
         }) {
        const QString shown = elidedFileName(metrics, row.name, row.width);
        EXPECT_LE(metrics.horizontalAdvance(shown), row.width) << row.name.toStdString();
        EXPECT_TRUE(shown.endsWith(row.ending)) << row.name.toStdString() << " -> " << shown.toStdString();
    }
}

TEST_F(ShelfCardTest, RemovingAReferenceLeavesTheFile)
{
    const QString path = file("keep.txt");
    island->store.add({url(path)});
    build();
    // On a manual reference the action drops the store's entry and nothing else, so the file on
    // disk has to outlive it.
    actionOf(cardOf(shelf->shelfScroll()))->invoke();
    EXPECT_TRUE(island->store.items().empty());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "已移出文件架，原件保留");
}

TEST_F(ShelfCardTest, OpeningReportsLostFilesAndMissingApplications)
{
    const QString path = file("doc.txt");
    island->store.add({url(path)});
    // A copy of the item, so the same one can be opened again after the island has collapsed or
    // the file is gone.
    const ShelfItem item = island->store.items().front();

    shelf->openShelfItem(item, false);
    EXPECT_EQ(island->collapses, 1);
    ASSERT_EQ(workspace.calls.size(), 1u);
    EXPECT_EQ(workspace.calls[0], std::make_pair(std::string("open"), url(path)));
    // The second argument chooses between the two workspace calls: false opens the file, true
    // reveals it.
    shelf->openShelfItem(item, true);
    EXPECT_EQ(workspace.calls[1].first, "reveal");

    workspace.answer = false;
    island->isExpanded = true;
    shelf->openShelfItem(item, false);
    // One collapse for each of the three calls so far, including the last, where the workspace
    // answered false. A refusal by the workspace therefore does not keep the island open.
    EXPECT_EQ(island->collapses, 3);
    ASSERT_NE(shelf->tools(), nullptr);
    EXPECT_EQ(shelf->tools()->page().kind, ShelfToolsPage::Kind::message);
    EXPECT_EQ(shelf->tools()->page().title.toStdString(), "文件不可用");
    EXPECT_EQ(shelf->tools()->page().text.toStdString(), "无法打开「doc.txt」，请检查对应应用。");

    ASSERT_TRUE(QFile::remove(path));
    // Set again before the call so that the check below can tell a collapse from an island that
    // was left alone.
    island->isExpanded = true;
    shelf->openShelfItem(item, false);
    EXPECT_TRUE(island->isExpanded); // a failed resolve leaves the island open
    EXPECT_EQ(shelf->tools()->page().text.toStdString(),
              "找不到原文件或无法读取，请确认文件仍存在并已下载，再重新拖入文件架。");
}

TEST_F(ShelfCardTest, ClicksOpenAndMovesOfFourPointsDragCopies)
{
    island->store.add({url(file("a.txt"))});
    build();
    ShelfFileButton* button = buttonOf(cardOf(shelf->shelfScroll()));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(shelf->shelfMenuTracking());
    // The pointer is 13.9 - 10 = 3.9 points from the press, just under the limit of 4, so the
    // release still counts as a click and opens the file.
    QMouseEvent move(QEvent::MouseMove, QPointF(13.9, 10), QPointF(13.9, 10), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(button, &move);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(13, 10));
    EXPECT_EQ(workspace.calls.size(), 1u);
    EXPECT_EQ(drags, 0);
    EXPECT_FALSE(shelf->shelfMenuTracking());

    settle();
    build();
    // The rebuild made new cards, so the button has to be looked up again before the next press.
    button = buttonOf(cardOf(shelf->shelfScroll()));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    // Exactly 4 points from the press already starts a drag, so the limit is inclusive.
    QMouseEvent far(QEvent::MouseMove, QPointF(14, 10), QPointF(14, 10), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(button, &far);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(island->dragBegins, 1);
    // Begin and end are both counted once the move event returns, so the faked drag runs to its
    // finish inside that event. The workspace count below stays at 1 because a drag does not open
    // the file as well.
    EXPECT_EQ(island->dragEnds, 1);
    EXPECT_FALSE(shelf->shelfDragging());
    EXPECT_EQ(workspace.calls.size(), 1u);
}

TEST_F(ShelfCardTest, PressesReleasedOutsideDoNothingAndLinksOpenTheirPage)
{
    island->store.addFigmaLink(QUrl("https://www.figma.com/proto/Key7"), "原型");
    // Added after the link, so the file stands at index 0 and the link at index 1.
    island->store.add({url(file("a.txt"))});
    build();
    ShelfFileButton* file = buttonOf(cardOf(shelf->shelfScroll(), 0));
    QTest::mousePress(file, Qt::LeftButton, {}, QPoint(74, 82));
    // From (74, 82) to (77, 83) is about 3.2 points, too short for a drag, yet the pointer has
    // left the button. The press is given up, so the release neither opens nor drags.
    QMouseEvent move(QEvent::MouseMove, QPointF(77, 83), QPointF(77, 83), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(file, &move);
    EXPECT_FALSE(file->isDown());
    QTest::mouseRelease(file, Qt::LeftButton, {}, QPoint(77, 83));
    EXPECT_TRUE(workspace.calls.empty());
    EXPECT_EQ(drags, 0);

    buttonOf(cardOf(shelf->shelfScroll(), 1))->invoke();
    EXPECT_EQ(shelf->tools(), nullptr); // after the current event
    settle();
    ASSERT_NE(shelf->tools(), nullptr);
    EXPECT_EQ(shelf->tools()->page().kind, ShelfToolsPage::Kind::linkInfo);
    EXPECT_EQ(shelf->tools()->dialog().titleLabel->text().toStdString(), "原型");
    EXPECT_TRUE(workspace.calls.empty());
}

TEST_F(ShelfCardTest, LinksCannotBeDraggedOutAndHaveNoMenu)
{
    island->store.addFigmaLink(QUrl("https://www.figma.com/board/Key9"), "");
    build();
    ShelfFileButton* button = buttonOf(cardOf(shelf->shelfScroll()));
    // Starts the drag directly, without the pointer distance. The refusal comes before the island
    // hears of a drag, so dragBegins stays 0 and there is nothing to end.
    button->beginFileDrag(QPointF(5, 5));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].first.toStdString(), "操作未完成");
    EXPECT_EQ(alerts.shown[0].second.toStdString(), "云端链接不能作为本地文件拖出。");
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(island->dragBegins, 0);
    button->onContextMenu();
    EXPECT_EQ(shelf->shelfMenu(), nullptr);
}

TEST_F(ShelfCardTest, StagedCopiesOfferOnlyRevealInTheirMenu)
{
    island->store.add({url(file("ref.txt"))});
    // Staged last, so the copy is the first card and the reference the second.
    island->store.stage(QByteArray("bytes"), "staged.txt");
    build();
    QWidget* staged = cardOf(shelf->shelfScroll(), 0);
    QWidget* reference = cardOf(shelf->shelfScroll(), 1);
    // Reads the menu that is up at the moment of the call, so one must be open.
    auto titles = [this] {
        std::vector<QString> out;
        for (ActionButton* row : shelf->shelfMenu()->buttons())
            out.push_back(row->text());
        return out;
    };
    buttonOf(staged)->onContextMenu();
    EXPECT_EQ(titles(), std::vector<QString>{"在 Finder 中显示"});
    shelf->shelfMenu()->close();
    // A real context menu event must reach the same menu as the direct call above.
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QCoreApplication::sendEvent(buttonOf(reference), &right);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(titles(), (std::vector<QString>{"在 Finder 中显示", "保存暂存副本…"}));
    shelf->shelfMenu()->close();

    EXPECT_EQ(actionOf(staged)->accessibleName().toStdString(), "查看暂存说明：staged.txt");
    actionOf(staged)->invoke();
    EXPECT_EQ(shelf->tools()->page().kind, ShelfToolsPage::Kind::stagedInfo);
}

TEST_F(ShelfCardTest, MenuTrackingWaitsForAVisibleDialog)
{
    shelf->showShelfTools(ShelfToolsPage::of(ShelfToolsPage::Kind::recommend));
    EXPECT_TRUE(shelf->tools()->dialogVisible());
    // Ending the menu does not end tracking while the tools dialog is visible. Tracking stops once
    // the dialog closes, so the island is held for the whole time.
    shelf->trackShelfMenu(false);
    EXPECT_TRUE(shelf->shelfMenuTracking());
    shelf->tools()->dialog().requestClose();
    EXPECT_FALSE(shelf->shelfMenuTracking());

    island->outside = true;
    shelf->trackShelfMenu(true);
    shelf->trackShelfMenu(false);
    EXPECT_EQ(island->exits, 1);
    // With the pointer outside, the end of a drag reports an exit just as the end of the menu did,
    // which makes two.
    shelf->endShelfDrag();
    EXPECT_EQ(island->exits, 2);
}

} // namespace
} // namespace corvane::test
