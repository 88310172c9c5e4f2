/*
 * Checks the column that the shelf controller builds: its geometry, headings and hints, paging and
 * scrolling, result messages, and the states in which a rebuild has to wait. Most tests change the
 * faked island or fill its store, call refreshShelfIfSafe and then read the column again, since a
 * rebuild makes new widgets. addToShelf is the fuller route: it stores files, rebuilds the column
 * and leaves a message. Widths and offsets are exact pixel values, so a change of card size, gap
 * or margin has to be carried through the sums here.
 */
#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/IslandMenu.h"
#include "CorvaneIsland/Kit/PassiveLabel.h"
#include "CorvaneIsland/Shelf/ShelfHorizontalScroll.h"
#include "CorvaneIsland/Shelf/tests/ShelfTestSupport.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace corvane::test {
namespace {

class ShelfColumnTest : public ShelfFixture {
protected:
    std::vector<QString> labels(QWidget* root)
    {
        std::vector<QString> texts;
        for (PassiveLabel* label : root->findChildren<PassiveLabel*>())
            texts.push_back(label->text());
        return texts;
    }
    // The whole label text must match, so a heading with a count needs the two spaces before its
    // number.
    bool hasLabel(const QString& text)
    {
        auto texts = labels(shelf->column());
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    ActionButton* named(const QString& name)
    {
        return shelf->column()->findChild<ActionButton*>(name);
    }
    // The names start at f0.txt on every call, so pinning 3 and then 4 files leaves 4 items on the
    // shelf, not 7.
    void pinFiles(int count)
    {
        std::vector<QUrl> urls;
        for (int i = 0; i < count; ++i)
            urls.push_back(url(file(QString("f%1.txt").arg(i))));
        island->store.add(urls);
    }
};

TEST_F(ShelfColumnTest, GeometryFollowsTheScreenWidth)
{
    // A screen 760 wide still gets the narrow column, 761 gets the wide one, and an unknown screen
    // is treated as wide.
    struct Row {
        std::optional<double> screen;
        double width, gap;
    } rows[] = {{std::nullopt, 282, 18}, {760, 230, 10}, {761, 282, 18}, {1440, 282, 18}};
    for (const Row& row : rows) {
        const ShelfColumnGeometry g = shelfColumnGeometry(QSizeF(900, 420), row.screen);
        EXPECT_EQ(g.width, row.width);
        EXPECT_EQ(g.gap, row.gap);
        // For the wide column the work pane gets 900 - 12 - 282 - 18 = 588, so the column starts
        // at 588 + 6 + 18 = 612 and ends at 894. For the narrow one it is 648 and 664, with the
        // same right edge.
        EXPECT_EQ(g.workPaneWidth, 900 - 12 - row.width - row.gap);
        EXPECT_EQ(g.column, QRectF(g.workPaneWidth + 6 + row.gap, 0, row.width, 392));
        EXPECT_EQ(g.column.right(), 894); // 6 inside the surface
    }
    // 100 - 12 - 282 - 18 would be -212, so the pane width is held at 1 and never turns negative
    // here.
    EXPECT_EQ(shelfColumnGeometry(QSizeF(100, 100), 1440).workPaneWidth, 1);

    island->screen = ShelfScreen{QRectF(0, 0, 760, 500), QRectF(0, 0, 760, 470), nullptr};
    shelf->refreshShelfIfSafe();
    EXPECT_EQ(shelf->column()->geometry(), QRect(900 - 6 - 230, 0, 230, 392));
    // The strip is inset 15 on both sides: 230 - 30 = 200, as 282 - 30 = 252 for the wide column.
    EXPECT_EQ(shelf->shelfScroll()->width(), 200);
    // The longer side is scaled to 64 and the other follows, so 200 x 100 becomes 64 x 32. A size
    // with a zero side has no usable ratio and gives the full square.
    EXPECT_EQ(shelfDragImageSize(QSizeF(200, 100)), QSizeF(64, 32));
    EXPECT_EQ(shelfDragImageSize(QSizeF(100, 200)), QSizeF(32, 64));
    EXPECT_EQ(shelfDragImageSize(QSizeF(0, 50)), QSizeF(64, 64));
}

TEST_F(ShelfColumnTest, EmptyShelfShowsTheLargeAddButtonAndItsHint)
{
    island->recommended.searching = true;
    island->recommended.isUnavailable = true;
    shelf->refreshShelfIfSafe();
    ASSERT_NE(shelf->column(), nullptr);
    EXPECT_EQ(shelf->column()->objectName(), ShelfController::kColumnName);
    EXPECT_EQ(island->targets, std::vector<QWidget*>{shelf->column()});
    EXPECT_TRUE(hasLabel("临时文件架"));
    EXPECT_TRUE(hasLabel("手动架起  0"));
    EXPECT_TRUE(hasLabel("自动推荐  0"));
    EXPECT_TRUE(hasLabel("点击添加，或直接拖入文件，固定在这里"));
    EXPECT_TRUE(hasLabel("正在更新推荐…")); // searching wins over unavailable
    EXPECT_NE(named("shelf-add"), nullptr);
    // With no cards the paging buttons do not exist at all, unlike the short strip below, where
    // the forward button is there but disabled.
    EXPECT_EQ(named("shelf-page-back"), nullptr);
    EXPECT_EQ(shelf->column()->toolTip().toStdString(), "拖入文件固定在手动架起；拖出会复制到目标位置");
    EXPECT_EQ(shelf->column()->findChild<PassiveLabel*>("shelf-message"), nullptr) << "no result yet";

    island->recommended.searching = false;
    shelf->refreshShelfIfSafe();
    EXPECT_TRUE(hasLabel("推荐暂不可用，可手动拖入文件"));
    island->recommended.isUnavailable = false;
    shelf->refreshShelfIfSafe();
    EXPECT_TRUE(hasLabel("暂无最近打开的设计文件"));
    // Each rebuild replaces the column and its drop target.
    EXPECT_EQ(island->targets.size(), 1u);
}

TEST_F(ShelfColumnTest, PagingNeedsMoreCardsThanTheStripShows)
{
    pinFiles(3);
    shelf->refreshShelfIfSafe();
    EXPECT_TRUE(hasLabel("手动架起  3"));
    EXPECT_FALSE(named("shelf-page-forward")->isEnabled()); // 248 of content in a 252 strip

    pinFiles(4);
    shelf->refreshShelfIfSafe();
    ShelfHorizontalScroll* strip = shelf->shelfScroll();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->geometry(), QRect(15, 65, 252, 88));
    // A card takes 86 pixels including a gap of 10, and the last gap is dropped: 4 * 86 - 10 =
    // 334. In a strip of 252 that leaves 82 to scroll, which is where paging forward stops. Paging
    // back by 252 from there stops at 0.
    EXPECT_EQ(strip->widget()->size(), QSize(4 * 86 - 10, 84));
    ActionButton* forward = named("shelf-page-forward");
    ASSERT_TRUE(forward->isEnabled());
    forward->invoke();
    EXPECT_EQ(strip->offset(), 334 - 252); // one strip width, stopped at the end
    forward->invoke();
    EXPECT_EQ(strip->offset(), 82);
    named("shelf-page-back")->invoke();
    EXPECT_EQ(strip->offset(), 0);
}

TEST_F(ShelfColumnTest, WheelMovesTheStripSidewaysAndRebuildsKeepTheOffset)
{
    // Six cards make 6 * 86 - 10 = 506, which allows an offset of up to 254, so the small moves
    // below never reach the end.
    pinFiles(6);
    shelf->refreshShelfIfSafe();
    ShelfHorizontalScroll* strip = shelf->shelfScroll();
    // A plain wheel carries an angle and no pixel distance: one notch of -120 moves the strip 10
    // forward.
    QWheelEvent notch(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(strip->viewport(), &notch);
    EXPECT_EQ(strip->offset(), 10);
    // With a pixel distance the strip follows it one to one. The sideways -7 takes the offset from
    // 10 to 17, and the smaller vertical 3 adds nothing.
    QWheelEvent precise(QPointF(10, 10), QPointF(10, 10), QPoint(-7, 3), QPoint(-7, 3), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(strip->viewport(), &precise);
    EXPECT_EQ(strip->offset(), 17);

    shelf->refreshShelfIfSafe();
    // Asks the shelf for its strip again, as the refresh has replaced the one held in the local
    // pointer.
    EXPECT_EQ(shelf->shelfScroll()->offset(), 17);
    // Adding starts the strip over where the new items stand.
    shelf->addToShelf({url(file("new.txt"))});
    EXPECT_EQ(shelf->shelfScroll()->offset(), 0);
}

TEST_F(ShelfColumnTest, AddingReportsCountsAndTheFirstRefusal)
{
    QDir(dir.path()).mkpath("files/folder");
    const QString a = file("a.txt"), b = file("b.txt");
    // The folder stands between two files, so the count of 2 shows that a refusal does not stop
    // the rest of the batch. The reason for it follows the count in the message.
    shelf->addToShelf({url(a), url(dir.path() + "/files/folder"), url(b)});
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "已架起 2 项；暂不支持文件夹、应用包或符号链接；请拖入普通文件。");
    EXPECT_EQ(shelf->column()->toolTip(), shelf->shelfMessage());
    // In sight without hovering, beside the title.
    auto* shown = shelf->column()->findChild<PassiveLabel*>("shelf-message");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), shelf->shelfMessage());
    EXPECT_TRUE(shown->isVisibleTo(shelf->column()));
    // A file already on the shelf is still reported as added, but it gets no second entry, so the
    // store stays at 2.
    shelf->addToShelf({url(a)});
    EXPECT_EQ(shelf->shelfMessage().toStdString(), "已架起 1 项");
    EXPECT_EQ(island->store.items().size(), 2u);

    island->isExpanded = false;
    shelf->addToShelf({url(b)});
    // The single expansion belongs to this last call: adding to an island that is already expanded
    // asks for none.
    EXPECT_EQ(island->expansions, 1);
}

TEST_F(ShelfColumnTest, RecommendationsAlreadyOnTheShelfShowOnlyThere)
{
    const QString pinned = file("pinned.psd");
    island->store.add({url(pinned)});
    // A separate item for the same file as the pinned one. It is left out of the recommendations
    // and of their count, which falls from 2 to 1.
    island->recommended.items = {FileShelfStore::reference(url(pinned), 10),
                                 FileShelfStore::reference(url(file("other.fig")), 20)};
    shelf->refreshShelfIfSafe();
    EXPECT_TRUE(hasLabel("手动架起  1"));
    EXPECT_TRUE(hasLabel("自动推荐  1"));
    auto cards = shelf->recommendedShelfScroll()->widget()->findChildren<QWidget*>("shelf-card");
    ASSERT_EQ(cards.size(), 1);
}

TEST_F(ShelfColumnTest, RefreshWaitsWhileADragOrMenuIsUp)
{
    shelf->refreshShelfIfSafe();
    // QPointer turns null when its widget is deleted, so a new column that happens to get the old
    // address cannot pass for the first one.
    QPointer<QWidget> first = shelf->column();
    struct Row {
        const char* name;
        std::function<void(bool)> set;
    } rows[] = {
        {"drop drag", [this](bool on) { island->dragging = on; }},
        {"card drag", [this](bool on) { on ? shelf->beginShelfDrag() : shelf->endShelfDrag(); }},
        {"menu", [this](bool on) { shelf->trackShelfMenu(on); }},
        {"island menu", [this](bool on) { island->held = on; }},
        {"opening", [this](bool on) { island->opening = on; }},
    };
    // Each state alone must hold the refresh back and keep the existing column. Leaving a state
    // does not rebuild on the spot either, since the next row still finds the first column.
    for (const Row& row : rows) {
        row.set(true);
        shelf->refreshShelfIfSafe();
        EXPECT_TRUE(shelf->deferredShelfRefresh()) << row.name;
        EXPECT_EQ(shelf->column(), first.data()) << row.name;
        row.set(false);
    }
    shelf->refreshShelfIfSafe();
    EXPECT_FALSE(shelf->deferredShelfRefresh());
    EXPECT_NE(shelf->column(), first.data());

    // Away from home a refresh leaves the column as it is, though no drag or menu is in the way.
    island->home = false;
    QPointer<QWidget> second = shelf->column();
    shelf->refreshShelfIfSafe();
    EXPECT_EQ(shelf->column(), second.data());
}

TEST_F(ShelfColumnTest, MoreMenuOffersFourEntriesAndHoldsTheIsland)
{
    // The surface must be on screen, or the menu would not open.
    island->surfaceView.show();
    shelf->refreshShelfIfSafe();
    ActionButton* more = nullptr;
    // Looks at the column's direct children, which keeps the buttons inside the cards out of the
    // search.
    for (ActionButton* button : shelf->column()->findChildren<ActionButton*>(Qt::FindDirectChildrenOnly))
        if (button->accessibleName() == "文件架更多操作")
            more = button;
    ASSERT_NE(more, nullptr);
    more->invoke();
    ASSERT_NE(shelf->shelfMenu(), nullptr);
    std::vector<QString> titles;
    for (ActionButton* row : shelf->shelfMenu()->buttons())
        titles.push_back(row->text());
    EXPECT_EQ(titles, (std::vector<QString>{"添加文件…", "添加 Figma 链接…", "暂存管理…", "推荐范围与说明"}));
    EXPECT_TRUE(shelf->shelfMenuTracking());
    shelf->shelfMenu()->close();
    EXPECT_FALSE(shelf->shelfMenuTracking());
    // Closing the menu ends the hold and asks the island once for the refresh that may have been
    // put off meanwhile.
    EXPECT_EQ(island->deferredRefreshes, 1);
}

TEST_F(ShelfColumnTest, AMenuThatCannotShowDoesNotHoldTheIsland)
{
    shelf->refreshShelfIfSafe(); // the surface is not on screen
    for (ActionButton* button : shelf->column()->findChildren<ActionButton*>(Qt::FindDirectChildrenOnly))
        if (button->accessibleName() == "文件架更多操作")
            button->invoke();
    EXPECT_EQ(shelf->shelfMenu(), nullptr);
    // Tracking left on here would keep later refreshes waiting for a menu that is not there to be
    // closed.
    EXPECT_FALSE(shelf->shelfMenuTracking());
}

TEST_F(ShelfColumnTest, ColumnScreenshot)
{
    // Separate calls put each new item in front, so the strip reads link, notes.txt, logo.png,
    // brief.png.
    for (const char* name : {"brief.png", "logo.png"})
        island->store.add({url(png(name, QSize(120, 80)))});
    island->store.add({url(file("notes.txt"))});
    island->store.addFigmaLink(QUrl("https://www.figma.com/design/AbC123/Brand"), "品牌设计规范");
    island->recommended.items = {FileShelfStore::reference(url(file("poster.psd")), 800'000'000)};
    QPalette palette = island->surfaceView.palette();
    palette.setColor(QPalette::Window, QColor(12, 14, 18));
    island->surfaceView.setPalette(palette);
    island->surfaceView.setAutoFillBackground(true);
    island->surfaceView.show();
    shelf->refreshShelfIfSafe();
    settle();
    const QImage image = render(island->surfaceView, QColor(12, 14, 18));
    // The picture is saved for looking at and is not compared with anything. What the test
    // enforces is the column geometry below.
    saveArtefact(image.copy(shelf->column()->geometry()), "shelf-column.png");
    EXPECT_EQ(shelf->column()->geometry(), QRect(612, 0, 282, 392));
}

} // namespace
} // namespace corvane::test
