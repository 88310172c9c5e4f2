/*
 * Runs a result panel over a real page for the tests and lets them see both directions of its
 * traffic. Going to the page, a script injected before loading logs each message in
 * window.__received, and the fixture reads that log back by running script in the page. Going to
 * the panel, actions are posted from page script through the bridge. Time, pointer and screens are
 * fixture fields that the panel reads through callbacks, so a test changes them and then advances
 * the scheduler. SetUp() must have built the store before a panel is made, and TearDown() drops
 * the panel while the store still exists.
 */
#include "CorvaneCaptureComponent/ResultPanel/tests/PanelFixture.h"
#include "tests/support/ScopedEnvironment.h"

#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "CorvaneCaptureComponent/Component/CorvaneUI.h"

#include "platform/Uuid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace corvane::test {

// The getter hands out a wrapper that decodes Base64 to UTF-8 JSON, logs the result and then calls
// the function the page assigned through the setter. A message that comes before the page has
// assigned one is still logged. Text that cannot be decoded is logged as an object with
// "undecodable" and still passed on, so the page's own failure handling runs.
void recordReceived(WebWindow& window)
{
    // Wraps whatever the page installs as window.corvaneReceive, so the test
    // sees exactly what the page was handed.
    QWebEngineScript script;
    script.setName(QStringLiteral("test-recorder"));
    // The property has to exist before the page's scripts assign to it. Defined later, it would
    // replace the function already installed, inner would stay null and the page would get
    // nothing.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The page's scripts and the runJavaScript() calls below share this world; in an isolated
    // world neither would see the property or the log.
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QStringLiteral(R"JS(
(function () {
  var inner = null;
  window.__received = [];
  Object.defineProperty(window, 'corvaneReceive', {
    configurable: true,
    get: function () {
      return function (base64) {
        try {
          var bytes = Uint8Array.from(atob(base64), function (c) { return c.charCodeAt(0); });
          window.__received.push(JSON.parse(new TextDecoder().decode(bytes)));
        } catch (e) { window.__received.push({undecodable: String(e)}); }
        if (inner) return inner(base64);
      };
    },
    set: function (fn) { inner = fn; }
  });
})();
)JS"));
    window.view()->page()->scripts().insert(script);
}

// The flag is cleared by the same script that requests the frames, so a true left over from an
// earlier call cannot end this wait.
void waitForFrames(WebWindow& window)
{
    // Two animation frames after the last change the compositor has drawn it.
    window.view()->page()->runJavaScript(QStringLiteral(
        "window.__painted = false; requestAnimationFrame(function () {"
        " requestAnimationFrame(function () { window.__painted = true; }); }); true"));
    // Answers may arrive after this returns: they share their flags.
    auto painted = std::make_shared<bool>(false);
    // Keeps one question in flight at a time: the condition runs many times before the page
    // answers, and each run would otherwise queue another script.
    auto asking = std::make_shared<bool>(false);
    EXPECT_TRUE(spinUntil([&] {
        if (!*asking) {
            *asking = true;
            window.view()->page()->runJavaScript(QStringLiteral("window.__painted === true"),
                                                 [painted, asking](const QVariant& v) {
                                                     *painted = *painted || v.toBool();
                                                     *asking = false;
                                                 });
        }
        return *painted;
    }));
}

void saveArtefact(QWidget& widget, const std::string& topic, const std::string& name)
{
    const QString folder = QString::fromStdString(test_support::artefactFolder(topic));
    QDir().mkpath(folder);
    // A neutral desk behind the translucent window, as a designer would see it.
    auto draw = [&] {
        // The extra 40 leaves a border of 20 on each side, so a 330 × 228 window gives a 370 × 268
        // picture.
        QImage image(widget.size() + QSize(40, 40), QImage::Format_ARGB32);
        // picture() sets this property; on a widget without it the invalid QVariant reads as false
        // and the desk is light.
        image.fill(QColor(widget.property("darkDesk").toBool() ? 0x3a3b40 : 0xd9dde3));
        QPainter painter(&image);
        // DrawChildren without DrawWindowBackground leaves out the widget's own background, so the
        // desk shows through where the children are translucent.
        widget.render(&painter, QPoint(20, 20), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // The page's frames reach the widget on Qt's own schedule: take the
    // picture once two renderings in a row agree.
    QImage image = draw();
    for (int round = 0; round < 40; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QImage next = draw();
        // Equal pictures in the first three rounds do not count, since both may still show the
        // frame from before the change. If nothing settles in 40 rounds, the last rendering is
        // saved anyway.
        const bool settled = next == image && round >= 3;
        image = std::move(next);
        if (settled)
            break;
    }
    image.save(folder + "/" + QString::fromStdString(name) + ".png");
}

void PanelFixture::SetUp()
{
    // A fatal failure here makes GoogleTest skip the test body, but TearDown() still runs, so it
    // must cope with an empty m_panel.
    ASSERT_TRUE(m_dir.isValid());
    m_store = std::make_unique<TaskStore>(path("data"), std::make_unique<DurableFiles>(m_calls),
                                          testing::resourceRules(), m_clock);
    QImage shot(1600, 900, QImage::Format_RGB32);
    shot.fill(QColor(0xf3f4f6));
    QPainter painter(&shot);
    painter.fillRect(QRect(80, 80, 1440, 120), QColor(0x2f6fdf));
    painter.fillRect(QRect(80, 260, 900, 40), QColor(0x9aa3ad));
    painter.fillRect(QRect(80, 330, 1100, 40), QColor(0xc2c8cf));
    // The painter is still in scope, so it has to be ended by hand before the image is saved.
    painter.end();
    ASSERT_TRUE(shot.save(QString::fromStdString(path("shot.png"))));
    m_captureID = newUuid();
    // The capture time equals the time m_clock starts at, so the capture is zero seconds old here.
    // It gets no deliverable; tests that need one assign it.
    m_store->createCapture({.imagePath = path("shot.png"), .id = m_captureID, .capturedAt = 1772352930.25});
    const double now = m_clock->nowSeconds();
    // The project comes first because both deliverables refer to its id.
    m_projectID = m_store->configure("project", {{"name", "春季活动"}}, now);
    m_materialID = m_store->configure("material", {{"projectID", m_projectID}, {"name", "主视觉海报"}}, now);
    m_otherMaterialID = m_store->configure("material", {{"projectID", m_projectID}, {"name", "详情页长图"}}, now);
}

void PanelFixture::TearDown()
{
    // The panel refers to the store and its callbacks capture this fixture, so it goes before any
    // of them.
    m_panel.reset();
    // Carries out pending deleteLater() calls now, for objects of every receiver, rather than
    // leaving them to the event loop of a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string PanelFixture::path(const std::string& name) const
{
    return m_dir.path().toStdString() + "/" + name;
}

std::unique_ptr<ResultPanelController> PanelFixture::makePanel(ResultPanelController::Events events,
                                                              ResultPanelTimings timings)
{
    ResultPanelEnvironment env;
    env.scheduler = &m_scheduler;
    // These callbacks read the fields when called, so a test can move the pointer or clear the
    // screens after the panel was built.
    env.pointer = [this] { return m_pointer; };
    env.screens = [this] { return m_screens; };
    env.reduceTransparency = [this] { return m_reduceTransparency; };
    env.reduceMotion = [] { return false; };
    env.systemDark = [] { return false; };
    env.resource = [this](const QString& name) -> std::optional<QUrl> {
        // A page set by the test replaces every resource, whatever name is asked for.
        if (m_page)
            return m_page;
        return QUrl::fromLocalFile(QString::fromStdString(test_support::requiredEnvironment("CORVANE_RESOURCES")) + "/UI/" + name);
    };
    env.preparePage = [](WebWindow& window) {
        recordReceived(window);
        window.view()->resize(330, 228);
    };
    auto panel = std::make_unique<ResultPanelController>(*m_store, timings, std::move(events), std::move(env));
    return panel;
}

void PanelFixture::show(const QRectF& anchor)
{
    // A panel that the test made itself, with its own events or timings, is kept. A second show()
    // also reuses the controller, which is how a panel gets replaced.
    if (!m_panel)
        m_panel = makePanel();
    // Read afresh on each call, so changes committed before show() reach the panel.
    const std::optional<TaskRecord> task = m_store->task(m_captureID);
    ASSERT_TRUE(task);
    m_panel->show(*task, anchor,
                  {.onEdit = [this] { m_callLog.push_back("edit"); },
                   .onUndo = [this] { m_callLog.push_back("undo"); },
                   .onDismiss = [this] { m_callLog.push_back("dismiss"); },
                   .onExpire = [this] { m_callLog.push_back("expire"); }});
}

void PanelFixture::showRevealed(const QRectF& anchor)
{
    show(anchor);
    ASSERT_TRUE(spinUntil([&] { return !m_panel->revealing(); }));
    // The fallback also ends the revealing state, so the wait alone would not prove that the page
    // did it.
    ASSERT_FALSE(m_panel->showsFallback());
}

std::vector<QJsonObject> PanelFixture::received()
{
    std::vector<QJsonObject> list;
    if (!m_panel || !m_panel->webWindow())
        return list;
    // evaluate() spins the event loop, so the panel's state may change during this call. With no
    // answer the text is empty and so is the list.
    const QVariant value = evaluate(QStringLiteral("JSON.stringify(window.__received || [])"));
    // An entry that is no object, such as null, becomes an empty object and keeps its place, so
    // indexes into the list match the order of arrival.
    for (const QJsonValue& item : QJsonDocument::fromJson(value.toString().toUtf8()).array())
        list.push_back(item.toObject());
    return list;
}

std::vector<QString> PanelFixture::receivedTypes()
{
    std::vector<QString> types;
    for (const QJsonObject& message : received())
        types.push_back(message.value("type").toString());
    return types;
}

QJsonObject PanelFixture::waitFor(const QString& type, std::size_t skip)
{
    QJsonObject found;
    const bool ok = spinUntil([&] {
        std::size_t seen = 0;
        // seen grows only for messages of the wanted type: skip = 1 gives the second one. Each
        // poll counts from the start of the page's log, so messages that came before the call
        // count too.
        for (const QJsonObject& message : received())
            if (message.value("type").toString() == type && seen++ == skip) {
                found = message;
                return true;
            }
        return false;
    });
    // Not fatal: after a timeout the caller goes on with an empty object.
    EXPECT_TRUE(ok) << "the page never received " << type.toStdString();
    return found;
}

void PanelFixture::post(const QJsonObject& action)
{
    const QString json = QString::fromUtf8(QJsonDocument(action).toJson(QJsonDocument::Compact));
    // Returns once the script has run, which does not mean the panel has handled the message;
    // follow it with waitFor(), spinUntil() or settle().
    evaluate(QStringLiteral("window.webkit.messageHandlers.corvane.postMessage(%1); true").arg(json));
}

void PanelFixture::settle()
{
    WebWindow* window = m_panel ? m_panel->webWindow() : nullptr;
    ASSERT_TRUE(window) << "no page to wait for";
    ASSERT_TRUE(m_roundTrip.settle(*window)) << "the page's messages never arrived";
}

QVariant PanelFixture::evaluate(const QString& script)
{
    QVariant result;
    bool done = false;
    WebWindow* window = m_panel ? m_panel->webWindow() : nullptr;
    if (!window)
        return result;
    window->view()->page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    // The wait also ends when the page window goes away, as it does when a message makes the panel
    // fall back.
    EXPECT_TRUE(spinUntil([&] { return done || !m_panel->webWindow(); }));
    return result;
}

void PanelFixture::advance(double seconds)
{
    // Adding 0.5 before the cut rounds to the nearest millisecond: 2799.9999 becomes 2800.4999 and
    // then 2800, not 2799. This holds for zero and positive seconds.
    m_scheduler.advance(std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000 + 0.5)));
}

void PanelFixture::picture(const std::string& name, bool dark)
{
    m_panel->setAppearance(dark ? "dark" : "light");
    QWidget& window = *m_panel->window();
    window.setProperty("darkDesk", dark);
    if (m_panel->webWindow()) {
        // Three things arrive separately: the task, the new height and the theme class. A picture
        // taken before all three would mix old and new states.
        const QString ready = QStringLiteral(
            "!document.getElementById('content').hidden && window.innerHeight === %1"
            " && document.documentElement.classList.contains('dark') === %2");
        EXPECT_TRUE(spinUntil([&] {
            return evaluate(ready.arg(m_panel->webWindow()->view()->height()).arg(dark ? "true" : "false")).toBool();
        })) << name;
        // The offscreen compositor may keep regions of the previous
        // appearance; a change of the whole body redraws everything.
        evaluate(QStringLiteral("document.body.style.opacity = '0.99'; true"));
        // Each opacity change needs its own wait; without this one both could fall into the same
        // frame and cancel out, and nothing would be redrawn.
        waitForFrames(*m_panel->webWindow());
        evaluate(QStringLiteral("document.body.style.opacity = ''; true"));
        waitForFrames(*m_panel->webWindow());
    }
    saveArtefact(window, "result-panel", name);
}

TaskRecord PanelFixture::record() const
{
    return *m_store->task(m_captureID);
}

std::int64_t PanelFixture::revision() const
{
    // The transaction stays open until the revision has been copied into the return value.
    auto lock = m_store->transaction();
    return *lock.state().snapshotRevision;
}

} // namespace corvane::test
