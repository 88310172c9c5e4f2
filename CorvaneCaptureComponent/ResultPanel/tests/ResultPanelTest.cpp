// The result panel over the real page "mini.html" in Qt WebEngine (offscreen)
// with a real store: the page's messages and actions through the real bridge,
// the countdown on the manual scheduler, the fallback view for every way the
// page can fail, the deliverable choice and the setup exchange.

#include "CorvaneCaptureComponent/ResultPanel/tests/PanelFixture.h"

#include "CorvaneCaptureComponent/ResultPanel/ResultSurface.h"

#include "platform/Uuid.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <csignal>

namespace corvane::test {
namespace {

using PanelTest = PanelFixture;

TEST_F(PanelTest, ShowsTheTaskAndRevealsOnTheFirstHeight)
{
    showRevealed();
    EXPECT_EQ(m_panel->window()->windowOpacity(), 1.0);
    EXPECT_TRUE(m_panel->lifetime().started);
    const QJsonObject task = waitFor("task");
    EXPECT_EQ(task.value("task").toObject().value("id").toString().toStdString(), m_captureID);
    EXPECT_TRUE(task.value("task").toObject().value("thumbnail").toString().startsWith("data:image/png;base64,"));
    const QByteArray png = QByteArray::fromBase64(
        task.value("task").toObject().value("thumbnail").toString().mid(22).toLatin1());
    EXPECT_EQ(QImage::fromData(png, "PNG").size(), QSize(180, 101));
    EXPECT_TRUE(task.value("catalog").isObject());
    EXPECT_TRUE(task.value("candidates").isArray());
    const QJsonObject appearance = waitFor("appearance");
    EXPECT_EQ(appearance.value("theme").toString(), "light");
    EXPECT_EQ(appearance.value("arrowLeft").toDouble(), 293);
    EXPECT_EQ(appearance.value("reduceTransparency").toBool(true), false);
    const QJsonObject timer = waitFor("timer");
    EXPECT_EQ(timer.value("duration").toDouble(), 5);
    EXPECT_EQ(timer.value("paused").toBool(true), false);
    // The top edge stays 4 points below the anchor (or the screen's top).
    const QRectF frame = m_panel->frame();
    EXPECT_DOUBLE_EQ(frame.y() + frame.height(), 771);
    EXPECT_GE(frame.height(), 100);
    EXPECT_LE(frame.height(), 620);

    // Held by the pointer, as a designer reading it sees it.
    pointAt(QPointF(frame.x() + 100, frame.y() + 40));
    advance(0.05);
    ASSERT_TRUE(m_panel->lifetime().paused());
    picture("shown-light", false);
    picture("shown-dark", true);
    EXPECT_EQ(waitFor("appearance", 2).value("theme").toString(), "dark");
}

TEST_F(PanelTest, CountdownPausesOnTheBodyNotOnTheArrowStrip)
{
    showRevealed();
    advance(2);
    const QRectF frame = m_panel->frame();
    pointAt(QPointF(frame.x() + 100, frame.y() + 40));
    advance(0.05);
    EXPECT_TRUE(m_panel->lifetime().paused());
    EXPECT_NEAR(m_panel->lifetime().storedRemaining, 2.95, 0.051);
    advance(30);
    EXPECT_TRUE(m_panel->isShown()) << "a hovered panel stays";
    const std::size_t timers = 1; // the start's
    EXPECT_EQ(waitFor("timer", timers).value("paused").toBool(false), true);

    // The top 8 points hold the arrow: resting there does not hold the panel.
    pointAt(QPointF(frame.x() + 100, frame.y() + frame.height() - 4));
    advance(0.05);
    EXPECT_FALSE(m_panel->lifetime().paused());
    const std::vector<QString> types = receivedTypes();
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[types.size() - 2], "interactionReset");
    EXPECT_EQ(types.back(), "timer");
    advance(2.8);
    EXPECT_TRUE(m_panel->isShown());
    advance(0.3);
    EXPECT_FALSE(m_panel->isShown());
    EXPECT_EQ(m_calls_log, (std::vector<std::string>{"expire", "dismiss"}));
}

TEST_F(PanelTest, PendingSplitNeverExpires)
{
    {
        std::lock_guard lock(m_store->lock());
        TaskRecord task = *m_store->task(m_captureID);
        PendingOCRSplit split;
        split.token = newUuid();
        split.options.push_back({std::nullopt, std::nullopt, "new", "王小明", "春季海报主视觉"});
        split.options.push_back({std::nullopt, std::nullopt, "new", "李雷", "活动详情页长图"});
        task.pendingOCRSplit = split;
        m_store->commit(task);
    }
    showRevealed();
    advance(60);
    EXPECT_TRUE(m_panel->isShown());
    EXPECT_TRUE(m_panel->lifetime().paused());
    EXPECT_TRUE(waitFor("timer").value("paused").toBool(false));
    const QJsonObject task = waitFor("task").value("task").toObject();
    EXPECT_EQ(task.value("ocrSplitReview").toObject().value("options").toArray().size(), 2);
    spinUntil([&] { return !evaluate("document.getElementById('split').hidden").toBool(); });
    picture("split-light", false);
    picture("split-dark", true);
}

TEST_F(PanelTest, MissingPageShowsTheFallbackAtOnce)
{
    m_page = QUrl::fromLocalFile(QString::fromStdString(path("absent/mini.html")));
    show();
    ASSERT_TRUE(m_panel->showsFallback());
    EXPECT_EQ(m_panel->window()->windowOpacity(), 1.0);
    EXPECT_TRUE(m_panel->lifetime().started);
    const auto labels = m_panel->window()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("待确认需求"));
    EXPECT_EQ(labels[1]->text(), QStringLiteral("需求已保存，点击打开详情"));
    const int xs[] = {16, 118, 220};
    const char* titles[] = {"打开需求", "撤销", "收起"};
    for (int i = 0; i < 3; ++i) {
        auto* button = m_panel->window()->findChild<QPushButton*>(QStringLiteral("fallbackButton%1").arg(i));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->geometry(), QRect(xs[i], 228 - 72, 94, 32)) << titles[i];
        EXPECT_EQ(button->text(), QString::fromUtf8(titles[i]));
    }
    saveArtefact(*m_panel->window(), "result-panel", "fallback-light");
    m_panel->window()->findChild<QPushButton*>("fallbackButton0")->click();
    EXPECT_FALSE(m_panel->isShown());
    EXPECT_EQ(m_calls_log, std::vector<std::string>{"edit"});
}

TEST_F(PanelTest, SilentPageFallsBackAfterFiveSeconds)
{

    QFile page(QString::fromStdString(path("mini.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!doctype html><html><body>silent</body></html>");
    page.close();
    m_page = QUrl::fromLocalFile(page.fileName());
    show();
    ASSERT_TRUE(spinUntil([&] {
        return m_panel->webWindow() && m_panel->webWindow()->view()->page()->url() == *m_page;
    }));
    advance(4.9);
    EXPECT_FALSE(m_panel->showsFallback());
    advance(0.2);
    EXPECT_TRUE(m_panel->showsFallback());
    EXPECT_EQ(m_panel->webWindow(), nullptr);
}

TEST_F(PanelTest, FailedLoadShowsTheFallback)
{
    QFile page(QString::fromStdString(path("mini.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!doctype html><html><body>gone</body></html>");
    page.close();
    m_page = QUrl::fromLocalFile(page.fileName());
    show();
    // The file is gone by the time the engine reads it.
    ASSERT_TRUE(QFile::remove(page.fileName()));
    ASSERT_TRUE(spinUntil([&] { return m_panel->showsFallback(); }));
    EXPECT_TRUE(m_panel->isShown());
}

TEST_F(PanelTest, CrashedPageProcessShowsTheFallback)
{
    showRevealed();
    const qint64 pid = m_panel->webWindow()->view()->page()->renderProcessPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    ASSERT_TRUE(spinUntil([&] { return m_panel->showsFallback(); }));
    EXPECT_TRUE(m_panel->isShown());
    EXPECT_TRUE(m_calls_log.empty());
}

} // namespace
} // namespace corvane::test
