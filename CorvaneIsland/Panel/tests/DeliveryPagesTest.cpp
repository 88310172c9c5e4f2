// The progress and result pages of a drop, the clean-result auto-collapse, the
// receipt details dialog, the shell's drawing, and screenshots of the island
// saved under the build's artefacts folder.

#include "PanelTestSupport.h"

#include "CorvaneIsland/Kit/ActionButton.h"
#include "CorvaneIsland/Kit/FlippedWorkView.h"

#include <QImage>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

namespace corvane::test {
namespace {

// Follows a delivery from the drop to its result on the real controller. drop() imports files into
// T1 and takes the operation ID from the last event sent to the host; a test puts that ID into the
// answer it gives acceptResult(), then reads the page, labels, buttons and timers the controller
// shows. Time moves only through advance(), so delays are exact. The last two tests leave
// deliveries aside and compare the pixels the shell paints, collapsed and open, with expected
// colours.
class DeliveryTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // The title given here is the text the progress page and the receipt dialog are later
        // expected to show for T1.
        enable({task("T1", "processing", "春节主图")});
    }
    // Relies on the import having sent an event to the host, with its operation ID in it. Call it
    // before anything else sends a command, or back() would be that other event.
    std::string drop(std::vector<QUrl> files)
    {
        runtime->importFiles(files, "T1", true);
        return events.back().value("operationID").toString().toStdString();
    }
    // Searches by visible text among the surface's current children and gives null when there is
    // no match, so tests assert on it before using the button.
    ActionButton* button(const QString& title)
    {
        for (ActionButton* b : controller->surface().findChildren<ActionButton*>())
            if (b->text() == title && b->parent())
                return b;
        return nullptr;
    }
    void save(const QString& name)
    {
        // Widgets given to deleteLater() exist until this event reaches them. Sending it now keeps
        // the parts of a replaced page out of the picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QImage image = controller->panel().grab().toImage();
        EXPECT_TRUE(image.save(artefacts() + "/" + name));
    }
};

TEST_F(DeliveryTest, ProgressWhileTheHostWorks)
{
    drop({file("a.png"), file("b.png")});
    EXPECT_TRUE(controller->expanded());
    EXPECT_EQ(controller->page(), IslandPage::progress);
    EXPECT_EQ(controller->layout()->frame.size(), QSizeF(560, 280));
    QWidget& surface = controller->surface();
    EXPECT_TRUE(hasLabel(surface, "正在保存附件…"));
    EXPECT_TRUE(hasLabel(surface, "春节主图"));
    // Two files were dropped and no answer has come, hence 0 of 2.
    EXPECT_TRUE(hasLabel(surface, "已确认 0 / 2 · 等待本次回执"));
    EXPECT_TRUE(hasLabel(surface, "收起窗口不会中断文件复制"));
    ASSERT_TRUE(button("收起窗口"));
    // The opening reveal is over within 300 ms, so the picture shows the whole page.
    advance(300);
    save("progress.png");
    // Closing the window only collapses the island; the command stays outstanding, which is why
    // busy() is still 1 below.
    button("收起窗口")->invoke();
    EXPECT_FALSE(controller->expanded());
    EXPECT_EQ(runtime->busy(), 1); // the copy goes on
}

// With no receipt there is no task title and no item list, so the page falls back to a general
// line and counts 0 / 0.
TEST_F(DeliveryTest, ProgressWithoutAReceipt)
{
    controller->showProgress(std::nullopt);
    EXPECT_TRUE(hasLabel(controller->surface(), "已锁定投递目标"));
    EXPECT_TRUE(hasLabel(controller->surface(), "已确认 0 / 0 · 等待本次回执"));
}

TEST_F(DeliveryTest, APartialResultOffersARetryOfTheFailedFile)
{
    const std::string id = drop({file("a.png"), file("b.png"), file("c.png")});
    // The answer as a whole is not ok, yet the entries below decide file by file: two saved and
    // one failed give the "2 · 1" line.
    QJsonObject answer{{"operationID", QString::fromStdString(id)}, {"ok", false}};
    answer.insert("items", QJsonArray{QJsonObject{{"name", "a.png"}, {"ok", true}}, QJsonObject{{"name", "b.png"}, {"ok", true}},
                                      QJsonObject{{"name", "c.png"}, {"ok", false}, {"error", "磁盘已满"}}});
    runtime->acceptResult(answer);
    EXPECT_EQ(controller->page(), IslandPage::result);
    QWidget& surface = controller->surface();
    EXPECT_TRUE(hasLabel(surface, "部分文件未保存"));
    EXPECT_TRUE(hasLabel(surface, "2 个已保存 · 1 个未保存"));
    EXPECT_TRUE(hasLabel(surface, "c.png · 磁盘已满"));
    ActionButton* retry = button("仅重试失败项");
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->isEnabled());
    // Only a result without failures starts the timer that closes the page.
    EXPECT_FALSE(controller->successTimerRunning());
    advance(300);
    save("result-partial.png");

    // Neither time nor leaving closes it.
    pointAway();
    controller->exited();
    // 5000 ms is longer than both the 450 ms close delay after leaving and the 4000 ms of a clean
    // result.
    advance(5000);
    EXPECT_TRUE(controller->expanded());

    retry->invoke();
    // Only the failed file is sent again; a.png and b.png were saved and must not be delivered
    // twice.
    EXPECT_EQ(events.back().value("paths"), QJsonValue(QJsonArray{file("c.png").toLocalFile()}));
    EXPECT_EQ(controller->page(), IslandPage::progress);
}

TEST_F(DeliveryTest, TheSecondButtonWaitsForEveryCommand)
{
    const std::string id = drop({file("a.png")});
    // This command belongs to another task and is never answered, so the runtime is still busy
    // when the result of the drop arrives.
    runtime->command("showMain", {}, "OTHER");
    // Without an item list the overall ok applies to the dropped file, and with no error or
    // message the page shows its default reason.
    runtime->acceptResult(QJsonObject{{"operationID", QString::fromStdString(id)}, {"ok", false}});
    ASSERT_TRUE(button("仅重试失败项"));
    // The button is present but disabled: any outstanding command blocks a retry, not just one for
    // the same task.
    EXPECT_FALSE(button("仅重试失败项")->isEnabled());
    EXPECT_TRUE(hasLabel(controller->surface(), "附件未保存"));
    EXPECT_TRUE(hasLabel(controller->surface(), "a.png · 主体未能完成本次操作。"));
}

TEST_F(DeliveryTest, ACleanResultClosesAfterFourSeconds)
{
    const std::string id = drop({file("a.png")});
    runtime->acceptResult(QJsonObject{{"operationID", QString::fromStdString(id)}, {"ok", true}});
    EXPECT_TRUE(hasLabel(controller->surface(), "附件已保存"));
    EXPECT_TRUE(hasLabel(controller->surface(), "1 个已保存"));
    ASSERT_TRUE(button("返回任务"));
    save("result-clean.png");
    // 3999 ms leaves the page open and one more closes it, which fixes the delay at exactly 4000
    // ms.
    advance(3999);
    EXPECT_TRUE(controller->expanded());
    advance(1);
    EXPECT_FALSE(controller->expanded());

    // Any opening within the four seconds cancels the timer.
    const std::string second = drop({file("b.png")});
    runtime->acceptResult(QJsonObject{{"operationID", QString::fromStdString(second)}, {"ok", true}});
    advance(1000);
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    // This ends 6000 ms after the second result, well past the 4000 ms at which an uncancelled
    // timer would have closed the island.
    advance(5000);
    EXPECT_TRUE(controller->expanded());
}

TEST_F(DeliveryTest, ASyncNoticeNeverClosesByItself)
{
    const std::string id = drop({file("a.png")});
    // The answer is ok, but syncPending alone is enough to keep the close timer from starting.
    runtime->acceptResult(QJsonObject{{"operationID", QString::fromStdString(id)}, {"ok", true}, {"syncPending", true}});
    EXPECT_TRUE(hasLabel(controller->surface(), "已本地保存，等待同步"));
    EXPECT_FALSE(controller->successTimerRunning());
    advance(10000);
    EXPECT_TRUE(controller->expanded());
}

TEST_F(DeliveryTest, ReceiptDetailsHeightAndRows)
{
    struct Row {
        int items;
        int height;
    };
    // The height grows with the number of items but not in proportion: two more rows add 51 (320
    // to 371), the next seven add 149 (371 to 520).
    for (const Row& row : std::vector<Row>{{1, 320}, {3, 371}, {10, 520}}) {
        std::vector<QUrl> files;
        for (int i = 0; i < row.items; ++i)
            files.push_back(file(QStringLiteral("f%1.png").arg(i)));
        const std::string id = drop(files);
        // The answer lists no items, so every dropped file counts as failed and carries the
        // overall message as its reason.
        runtime->acceptResult(QJsonObject{{"operationID", QString::fromStdString(id)}, {"ok", false}, {"message", "被拒绝"}});
        controller->showReceiptDetails(*controller->receipt());
        IslandDialog* dialog = controller->receiptDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->window->height(), row.height) << row.items;
        // An open dialog holds the island open; closing it at the end of the loop must release the
        // hold before the next drop.
        EXPECT_TRUE(controller->held());
        EXPECT_EQ(dialog->titleLabel->text(), "逐项结果");
        EXPECT_EQ(dialog->subtitleLabel->text(), QStringLiteral("操作 %1 · 需求 T1").arg(QString::fromStdString(id)));
        EXPECT_TRUE(hasLabel(*dialog->body, "春节主图"));
        EXPECT_TRUE(hasLabel(*dialog->body, "f0.png"));
        EXPECT_TRUE(hasLabel(*dialog->body, "未保存"));
        EXPECT_TRUE(hasLabel(*dialog->body, "被拒绝"));
        if (row.items == 10) {
            // Lets pending layout and paint work run before the dialog is grabbed.
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog->window->grab().toImage().save(artefacts() + "/receipt-details.png"));
            // The island stays open while the dialog is up.
            pointAway();
            controller->exited();
            advance(1000);
            EXPECT_TRUE(controller->expanded());
        }
        dialog->window->close();
        EXPECT_FALSE(controller->held());
    }
}

TEST_F(DeliveryTest, TheShellDrawsThePillAndTheOpenBody)
{
    controller->collapse();
    // The size of the collapsed frame, so image coordinates are the shell's own. Starting from
    // transparent, alpha 0 means nothing was painted there.
    QImage pill(196, 20, QImage::Format_ARGB32_Premultiplied);
    pill.fill(Qt::transparent);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&pill);
        controller->shell().paintBody(painter);
    }
    EXPECT_EQ(QColor(pill.pixel(98, 1)).rgb(), QColor(Qt::black).rgb()); // inside the outline, above the word
    EXPECT_EQ(qAlpha(pill.pixel(0, 19)), 0);                             // outside, under the left shoulder
    EXPECT_EQ(QColor(pill.pixel(20, 10)), QColor(128, 203, 233));        // the blue dot
    EXPECT_EQ(QColor(pill.pixel(170, 9)), QColor(95, 106, 115));         // the grey bar
    save("collapsed.png");
    EXPECT_TRUE(pill.save(artefacts() + "/collapsed-body.png"));

    controller->expand(IslandPage::home, ExpandTrigger::direct);
    advance(300);
    const QSize size = controller->shell().size();
    // Paints into a new image on each call, so a changed display option shows in the next sample.
    // The point is at mid-width, three rows above the bottom, close to the end of the gradient.
    auto bottomColour = [&] {
        QImage body(size, QImage::Format_ARGB32_Premultiplied);
        body.fill(Qt::transparent);
        QPainter painter(&body);
        controller->shell().paintBody(painter);
        painter.end();
        return body.pixelColor(size.width() / 2, size.height() - 3);
    };
    const QColor translucent = bottomColour();
    EXPECT_LT(translucent.alpha(), 255);
    accessibility.setIncreaseContrast(true);
    const QColor opaque = bottomColour();
    EXPECT_EQ(opaque.alpha(), 255);
    // The sample lies slightly above the gradient's end, so it may differ a little from the end
    // colour 16, 28, 37.
    EXPECT_NEAR(opaque.red(), 16, 2);
    EXPECT_NEAR(opaque.green(), 28, 2);
    EXPECT_NEAR(opaque.blue(), 37, 2);
    EXPECT_FALSE(controller->shell().backdropVisible());
    accessibility.setIncreaseContrast(false);
    EXPECT_TRUE(controller->shell().backdropVisible());
    save("expanded-home.png");
}

// The open body's gradient as the shell paints it, row by row down its middle,
// for each display option: translucent stops normally, one opaque end colour
// when either option asks for less transparency.
TEST_F(DeliveryTest, TheOpenBodysGradientFollowsTheDisplayOptions)
{
    struct Stop {
        double at;
        QColor colour;
    };
    struct Row {
        const char* name;
        bool reduceTransparency;
        bool increaseContrast;
        std::vector<Stop> stops; // after the black top, which ends at m
    };
    // The alphas round to 252, 250 and 240 of 255, so the body gets more see-through towards the
    // bottom.
    const std::vector<Stop> translucent = {{0.42, QColor(5, 8, 11, qRound(0.99 * 255))},
                                           {0.86, QColor(12, 19, 25, qRound(0.98 * 255))},
                                           {1.0, QColor(24, 36, 45, qRound(0.94 * 255))}};
    // With a single stop the colour runs straight from the black top to this one at the bottom
    // edge.
    const std::vector<Stop> opaque = {{1.0, QColor(16, 28, 37)}};
    const std::vector<Row> rows = {
        {"normal", false, false, translucent},
        {"reduce transparency", true, false, opaque},
        {"increase contrast", false, true, opaque},
        {"both", true, true, opaque},
    };
    controller->expand(IslandPage::home, ExpandTrigger::direct);
    advance(300);
    NotchShell& shell = controller->shell();
    const int h = shell.height();
    const int middle = shell.width() / 2;
    // The black top is 64 pixels high, about 0.174 of a height of 368. The cap of 0.41 takes over
    // below a height of about 156 and keeps m under the next stop at 0.42, so the stops stay in
    // rising order.
    const double m = std::min(64.0 / h, 0.41);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        accessibility.set(row.reduceTransparency, row.increaseContrast, false);
        std::vector<Stop> stops = {{0, Qt::black}, {m, Qt::black}};
        stops.insert(stops.end(), row.stops.begin(), row.stops.end());
        // The colour the stops give at a fraction, mixed as premultiplied values.
        auto expected = [&](double f) {
            // Finds the pair of stops around f. With m at 0.174, f = 0.5 passes m and 0.42 and
            // stops at 0.86, so a is 0.42, b is 0.86 and t is 0.08 / 0.44, about 0.18.
            std::size_t i = 1;
            while (i + 1 < stops.size() && stops[i].at < f)
                ++i;
            const Stop& a = stops[i - 1];
            const Stop& b = stops[i];
            const double t = std::clamp((f - a.at) / (b.at - a.at), 0.0, 1.0);
            auto mix = [t](double x, double y) { return x + (y - x) * t; };
            const double alpha = mix(a.colour.alphaF(), b.colour.alphaF());
            // Each channel is weighted by its stop's alpha, then divided by the mixed alpha to get
            // back the plain value fromRgbF takes. The alphas here are 0.94 or more, so the
            // divisor is never zero.
            auto channel = [&](double x, double y) { return mix(x * a.colour.alphaF(), y * b.colour.alphaF()) / alpha; };
            return QColor::fromRgbF(channel(a.colour.redF(), b.colour.redF()),
                                    channel(a.colour.greenF(), b.colour.greenF()),
                                    channel(a.colour.blueF(), b.colour.blueF()), alpha);
        };
        // What paintEvent draws, without the pages on top of it.
        QImage painted(shell.size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        // Empty flags leave out DrawChildren, which render() would otherwise include.
        shell.render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
        painted = painted.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shell.backdropVisible(), !row.reduceTransparency && !row.increaseContrast);
        // Takes in the black top, the first blend below it, points between the later stops and the
        // stop at 0.86 itself.
        for (const double f : {m / 2, m + (0.42 - m) / 2, 0.5, 0.7, 0.86, 0.95}) {
            const int y = static_cast<int>(f * h);
            // A row's colour belongs to its centre: with h = 368, f = 0.5 gives y = 184, compared
            // at 184.5 / 368.
            const QColor want = expected((y + 0.5) / h);
            const QColor got = painted.pixelColor(middle, y);
            SCOPED_TRACE(::testing::Message() << "y " << y << " of " << h << ": painted " << got.name(QColor::HexArgb).toStdString()
                                            << ", stops give " << want.name(QColor::HexArgb).toStdString());
            // Two steps of 255 allow for rounding when colours are stored premultiplied in eight
            // bits and converted back.
            EXPECT_NEAR(got.alpha(), want.alpha(), 2);
            EXPECT_NEAR(got.red(), want.red(), 2);
            EXPECT_NEAR(got.green(), want.green(), 2);
            EXPECT_NEAR(got.blue(), want.blue(), 2);
        }
        EXPECT_TRUE(painted.save(artefacts() + "/gradient-" + QString::fromLatin1(row.name).replace(' ', '-') + ".png"));
    }
    accessibility.set(false, false, false);
}

} // namespace
} // namespace corvane::test
