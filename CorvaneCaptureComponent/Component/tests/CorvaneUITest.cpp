// The page helpers with real pages in Qt WebEngine (offscreen): messages both
// ways, sub-frames and navigations refused, the exact script of a send, the
// trust rule, the appearance and the resource lookup.

#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "tests/support/ScopedEnvironment.h"

#include "CorvaneCaptureComponent/Capture/tests/OCRTestSupport.h"
#include "CorvaneCaptureComponent/Assignment/TaskRecord.h"

#include "platform/DesktopAppearance.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <cmath>
#include <limits>

namespace corvane::test {
namespace {

// One application object serves the whole test process: the static local is built on the first
// call and later calls return the same reference. It is allocated with new and not deleted here,
// so no destructor of it runs at exit.
QApplication& webApplication()
{
    // QApplication takes argc by reference and keeps using argv, so both must live as long as the
    // application. Static storage gives them that lifetime; plain locals would be gone once this
    // function returned.
    static int argc = 1;
    static char name[] = "component_web_tests";
    static char* argv[] = {name, nullptr};
    // Qt reads the context-sharing attribute while the application is constructed, and WebEngine
    // needs it, so it has to be set before the new expression runs. Doing both inside the
    // initializer fixes that order.
    static QApplication* app = [] {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The page decodes what it receives and posts it back; it posts "ready" on
// load, includes a sub-frame that would post too, and can be told to navigate.
constexpr const char* kPage = R"(<!doctype html><html><head><meta charset="utf-8"></head><body>
<script>
window.corvaneReceive = function (base64) {
  var bytes = Uint8Array.from(atob(base64), function (c) { return c.charCodeAt(0); });
  var value = JSON.parse(new TextDecoder().decode(bytes));
  window.webkit.messageHandlers.corvane.postMessage({echo: value});
};
window.addEventListener('load', function () {
  window.webkit.messageHandlers.corvane.postMessage({ready: true});
});
</script>
<iframe src="frame.html"></iframe>
<iframe srcdoc="<script>try { window.webkit.messageHandlers.corvane.postMessage({from: 'srcdoc'}); } catch (e) {}</script>"></iframe>
</body></html>)";

// Written to disk as both frame.html and other.html. It has no title, so its "from" would hold the
// file's path. The try keeps a missing bridge from raising a script error. A received message with
// a "from" key therefore means that a document other than page.html got through to the handler.
constexpr const char* kPostingPage = R"(<!doctype html><html><body><script>
try { window.webkit.messageHandlers.corvane.postMessage({from: document.title || location.pathname}); } catch (e) {}
</script></body></html>)";

// The handler set in open() fills two lists: m_received takes each message as it arrives,
// m_trusted only the bodies that pass the trust check. Page and test run asynchronously, so the
// tests wait for a list or a counter to grow and then look at its contents.
class CorvaneUITest : public ::testing::Test {
protected:
    // Web views are widgets and need a QApplication first, so it is made before the first test of
    // the suite.
    static void SetUpTestSuite() { webApplication(); }

    // Only the page files are written here. The window waits for open(), so tests of the static
    // helpers run without loading a page.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        writeText(path("page.html"), kPage);
        writeText(path("frame.html"), kPostingPage);
        writeText(path("other.html"), kPostingPage);
    }

    std::string path(const std::string& name) const { return m_dir.path().toStdString() + "/" + name; }
    QUrl url(const std::string& name) const { return QUrl::fromLocalFile(QString::fromStdString(path(name))); }

    // Opens page.html and waits for its "ready".
    void open()
    {
        m_window = std::make_unique<WebWindow>(url("page.html"), QString::fromLatin1(kPageHandlerName));
        m_window->setHandler([this](const ScriptMessage& message) {
            // Recorded before the trust check, so that a test can also notice messages the check
            // turned down.
            m_received.push_back(message);
            // The window's view is asked for at the time of the message, so the sender is compared
            // with the view that is current then.
            if (CorvaneUI::trusted(message, url("page.html"), m_window->view()))
                m_trusted.push_back(message.body.toObject());
        });
        m_window->view()->resize(400, 300);
        m_window->view()->show();
        m_window->load();
        // The "ready" message stays in m_trusted as element 0. The first echo is therefore element
        // 1, which is why the tests wait for a size of 2 before reading it.
        ASSERT_TRUE(spinUntil([&] { return !m_trusted.empty(); }));
        EXPECT_EQ(m_trusted.front(), QJsonObject({{"ready", true}}));
    }

    // Declared before the window, so it is destroyed after it: the folder with the pages is still
    // there while the window closes.
    QTemporaryDir m_dir;
    std::unique_ptr<WebWindow> m_window;
    std::vector<ScriptMessage> m_received;
    std::vector<QJsonObject> m_trusted;
};

TEST_F(CorvaneUITest, MessagesTravelBothWaysUnchanged)
{
    open();
    // These values would break if the message were pasted into the script as plain text: both
    // kinds of quote, a backslash, a line break, a closing script tag, U+2028 and characters
    // outside Latin-1. 9007199254740991 is 2^53 - 1, the top of the range in which a double holds
    // each integer exactly.
    const QJsonObject message{
        {"text", QStringLiteral("quote \" backslash \\ line\nbreak 中文 '</script>' \u2028 done")},
        {"numbers", QJsonArray{0, -1.5, 9007199254740991.0}},
        {"nested", QJsonObject{{"empty", ""}, {"flag", false}, {"none", QJsonValue::Null}}},
    };
    CorvaneUI::send(message, m_window.get());
    ASSERT_TRUE(spinUntil([&] { return m_trusted.size() >= 2; }));
    // The object has gone out through send, been decoded by the page, and come back through
    // postMessage. Equality shows that no step changed a type, such as false or null turning into
    // text.
    EXPECT_EQ(m_trusted[1].value("echo").toObject(), message);
    // A missing "from" reads as an empty string, which compares equal to QString(). The sub-frames
    // would post a path or 'srcdoc', neither of them empty.
    for (const ScriptMessage& received : m_received)
        EXPECT_EQ(received.body.toObject().value("from").toString(), QString()) << "a sub-frame reached the port";
    // frame.html is refused; the srcdoc frame is the page's own content and
    // loads, but without the bridge it has nothing to post through.
    EXPECT_GE(m_window->refusedNavigations(), 1);

    // The picture is an artefact for a person to look at. The result of save is not checked, so a
    // failed write does not fail the test.
    const QString shot = QString::fromStdString(test_support::artefactFolder("component") + "/web-page.png");
    QDir().mkpath(QFileInfo(shot).path());
    m_window->view()->grab().save(shot);
}

TEST_F(CorvaneUITest, NavigationAwayIsRefused)
{
    open();
    // Loading page.html already leads to a refusal, that of frame.html, so the test waits for the
    // count to rise above this starting value and not for a fixed number.
    const int refused = m_window->refusedNavigations();
    m_window->runScript(QStringLiteral("location.href = 'other.html';"));
    ASSERT_TRUE(spinUntil([&] { return m_window->refusedNavigations() > refused; }));
    // The page stays: it still answers, and other.html never posted.
    CorvaneUI::send({{"still", "here"}}, m_window.get());
    // Only page.html defines corvaneReceive. Had other.html replaced it, the guarded script would
    // do nothing, no echo would come and this wait would fail.
    ASSERT_TRUE(spinUntil([&] { return m_trusted.size() >= 2; }));
    EXPECT_EQ(m_trusted[1].value("echo").toObject(), QJsonObject({{"still", "here"}}));
    EXPECT_EQ(m_window->view()->page()->url(), url("page.html"));
    for (const ScriptMessage& received : m_received)
        EXPECT_FALSE(received.body.toObject().contains("from"));
    // window.open creates no window and loads nothing.
    m_window->runScript(QStringLiteral("window.open('other.html');"));
    // Refused windows have a counter of their own, so the earlier refused navigations do not
    // disturb this exact count.
    ASSERT_TRUE(spinUntil([&] { return m_window->refusedWindows() == 1; }));
    CorvaneUI::send({{"after", "open"}}, m_window.get());
    // The third trusted message follows "ready" and the "still" echo. Its round trip also gives a
    // wrongly opened page time to post before the list is searched again.
    ASSERT_TRUE(spinUntil([&] { return m_trusted.size() >= 3; }));
    for (const ScriptMessage& received : m_received)
        EXPECT_FALSE(received.body.toObject().contains("from"));
}

TEST_F(CorvaneUITest, SendWritesBase64OfCompactJson)
{
    const QJsonObject message{{"a", "x\"y"}, {"b", QJsonArray{1, 2}}};
    // Spelled out by hand, so a change of spacing, key order or escaping in the writer shows up
    // here even if the page could still parse the result.
    const QByteArray json = R"({"a":"x\"y","b":[1,2]})";
    // The script is an optional, and an empty one compares unequal to the text, so this line also
    // checks that a script was made. The part before && skips the call in a page that defines no
    // receiver.
    EXPECT_EQ(CorvaneUI::script(message),
              QStringLiteral("window.corvaneReceive && window.corvaneReceive('") + QString::fromLatin1(json.toBase64())
                  + QStringLiteral("')"));
    // An empty message is still sent. Its JSON is the two bytes "{}", and base64 turns those into
    // "e30=", with one padding character because two bytes fill only part of a group of three.
    EXPECT_EQ(*CorvaneUI::script({}), QStringLiteral("window.corvaneReceive && window.corvaneReceive('e30=')"));
    // Non-finite numbers cannot be written: the message is dropped.
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        // JSON has no way to write NaN or infinity. The whole script is withheld, so the page does
        // not get a message with a field missing or altered.
        EXPECT_FALSE(CorvaneUI::script({{"n", bad}}));
        // The same number inside an object inside an array: one bad value at depth is enough to
        // drop the entire message.
        EXPECT_FALSE(CorvaneUI::script({{"deep", QJsonArray{QJsonObject{{"n", bad}}}}}));
    }
    // There is no result to compare. The test passes by returning from the call.
    CorvaneUI::send(message, nullptr); // no window: nothing
}

TEST_F(CorvaneUITest, PageWithoutReceiverIgnoresSends)
{
    writeText(path("plain.html"), "<!doctype html><html><body>plain</body></html>");
    WebWindow window(url("plain.html"), QStringLiteral("corvane"));
    bool loaded = false;
    // Connected before load() so the signal cannot be missed. The flag takes the value of ok, so a
    // failed load leaves it false and the wait below fails instead of testing an empty page.
    QObject::connect(window.view(), &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
    window.load();
    ASSERT_TRUE(spinUntil([&] { return loaded; }));
    CorvaneUI::send({{"lost", true}}, &window);
    // The guard makes the script a no-op; a follow-up script still runs.
    bool answered = false;
    // typeof gives "undefined" for a missing property without throwing. The flag is set only for
    // that exact answer, so a page that had a receiver after all would leave the wait unfulfilled.
    window.view()->page()->runJavaScript(QStringLiteral("typeof window.corvaneReceive"), [&](const QVariant& v) {
        answered = v.toString() == QStringLiteral("undefined");
    });
    ASSERT_TRUE(spinUntil([&] { return answered; }));
}

TEST_F(CorvaneUITest, EvaluateAnswersOnceWithTheScriptsValue)
{
    open();
    // An invalid QVariant stands for "no value". A script that yields undefined and one that
    // throws give the same answer, so the caller cannot tell them apart, but it does get its
    // callback in both cases.
    const struct {
        const char* name;
        QString script;
        QVariant value;
    } rows[] = {
        {"a number", QStringLiteral("1 + 2"), QVariant(3)},
        {"a text", QStringLiteral("'中文 \"quoted\"'"), QVariant(QStringLiteral("中文 \"quoted\""))},
        {"a boolean", QStringLiteral("typeof window.corvaneReceive === 'function'"), QVariant(true)},
        {"an object", QStringLiteral("({list: [1, 'b'], flag: false})"),
         QVariant(QVariantMap{{"list", QVariantList{1, QStringLiteral("b")}}, {"flag", false}})},
        {"nothing", QStringLiteral("undefined"), QVariant()},
        {"a script that throws", QStringLiteral("throw new Error('no')"), QVariant()},
    };
    for (const auto& row : rows) {
        int answers = 0;
        QVariant value;
        // The callback counts its calls as well as keeping the value, because being called twice
        // would be as wrong as not being called at all.
        m_window->evaluate(row.script, [&](const QVariant& v) {
            value = v;
            ++answers;
        });
        ASSERT_TRUE(spinUntil([&] { return answers > 0; })) << row.name;
        // A later script's answer proves no second answer was on its way.
        bool later = false;
        m_window->evaluate(QStringLiteral("0"), [&](const QVariant&) { later = true; });
        ASSERT_TRUE(spinUntil([&] { return later; })) << row.name;
        EXPECT_EQ(answers, 1) << row.name;
        // Validity is compared on its own first. Converted to JSON, an invalid variant becomes
        // null, which would hide the difference between no value and a null one.
        EXPECT_EQ(value.isValid(), row.value.isValid()) << row.name;
        if (row.value.isValid()) {
            // Compared as JSON values, so that a number counts as equal whether the engine hands
            // it over as an integer or as a double: 3 and 3.0 are the same JSON number.
            EXPECT_EQ(value.toJsonValue(), row.value.toJsonValue()) << row.name;
        }
    }
}

TEST_F(CorvaneUITest, EvaluateAnswersNothingWhenThePageGoesFirst)
{
    open();
    int answers = 0;
    // Starts as a valid value, so finding it invalid at the end proves that the callback wrote to
    // it.
    QVariant value = QStringLiteral("untouched");
    m_window->evaluate(QStringLiteral("1"), [&](const QVariant& v) {
        value = v;
        ++answers;
    });
    // No events are processed between evaluate and this line. The answer has to come while the
    // window is being destroyed, and the count is checked right away without a wait.
    m_window.reset();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(value.isValid());
}

// One case of the trust rule. An empty expected means that there is no page to compare with, which
// must lead to refusal.
struct TrustRow {
    const char* name;
    bool mainFrame;
    QString frame;
    std::optional<QString> expected;
    bool trusted;
};

TEST_F(CorvaneUITest, TrustTable)
{
    const QString page = QStringLiteral("file:///opt/corvane/resources/UI/editor.html");
    // A message passes when it comes from the main frame and its URL equals the expected one after
    // dot segments are resolved: Rules/../UI/./editor.html becomes UI/editor.html. A fragment or
    // query on just one side counts as a different URL, although it names the same file.
    const TrustRow rows[] = {
        {"same page", true, page, page, true},
        {"through dot-dot", true, QStringLiteral("file:///opt/corvane/resources/Rules/../UI/./editor.html"), page, true},
        {"sub-frame", false, page, page, false},
        {"fragment on one side", true, page, page + QStringLiteral("#top"), false},
        {"query on one side", true, page + QStringLiteral("?x=1"), page, false},
        {"web address", true, QStringLiteral("https://example.com/UI/editor.html"), page, false},
        {"no frame URL", true, QString(), page, false},
        {"no expected page", true, page, std::nullopt, false},
        {"another page", true, QStringLiteral("file:///opt/corvane/resources/UI/mini.html"), page, false},
    };
    for (const TrustRow& row : rows) {
        ScriptMessage message;
        message.mainFrame = row.mainFrame;
        // The "no frame URL" row gives an empty QUrl here, which must not match the page.
        message.frameURL = QUrl(row.frame);
        const std::optional<QUrl> expected = row.expected ? std::optional(QUrl(*row.expected)) : std::nullopt;
        // Called without a view, so these rows test the frame and URL conditions alone. The view
        // condition is tested below.
        EXPECT_EQ(CorvaneUI::trusted(message, expected), row.trusted) << row.name;
    }
    // A message from a view that is no longer the window's current one.
    ScriptMessage stale;
    stale.mainFrame = true;
    stale.frameURL = QUrl(page);
    QObject oldView;
    QObject currentView;
    stale.view = &oldView;
    // Both checks use the same frame URL and page, and only the sender changes. The refusal here
    // and the acceptance below can therefore come from nothing but the view.
    EXPECT_FALSE(CorvaneUI::trusted(stale, QUrl(page), &currentView));
    stale.view = &currentView;
    EXPECT_TRUE(CorvaneUI::trusted(stale, QUrl(page), &currentView));
}

TEST_F(CorvaneUITest, PageRequestsAreTrustedObjectsWithATextAction)
{
    const QUrl page(QStringLiteral("file:///opt/corvane/resources/UI/mini.html"));
    QObject view;
    QObject otherView;
    // An empty action means that the message must be refused as a whole.
    struct Row {
        const char* name;
        QJsonValue body;
        QObject* from;
        std::optional<QString> action;
    };
    const Row rows[] = {
        {"an action", QJsonObject{{"action", "ready"}, {"n", 1}}, &view, QStringLiteral("ready")},
        {"another view", QJsonObject{{"action", "ready"}}, &otherView, std::nullopt},
        {"no action", QJsonObject{{"n", 1}}, &view, std::nullopt},
        {"a number for action", QJsonObject{{"action", 3}}, &view, std::nullopt},
        {"an array", QJsonArray{QStringLiteral("ready")}, &view, std::nullopt},
        {"a text", QStringLiteral("ready"), &view, std::nullopt},
    };
    for (const Row& row : rows) {
        ScriptMessage message;
        message.mainFrame = true;
        message.frameURL = page;
        message.view = row.from;
        message.body = row.body;
        const auto request = CorvaneUI::pageRequest(message, page, &view);
        // Refusal and action are folded into one optional, so a single comparison covers both a
        // request accepted by mistake and a request with the wrong action.
        EXPECT_EQ(request ? std::optional(request->action) : std::nullopt, row.action) << row.name;
        if (request) {
            // The request carries the complete body, so fields beside the action, such as "n" in
            // the first row, stay readable.
            EXPECT_EQ(request->body, row.body.toObject()) << row.name;
        }
    }
}

TEST_F(CorvaneUITest, ProxyDropsMessagesAfterItsTargetWent)
{
    struct Counting final : ScriptMessageHandler {
        int count = 0;
        void didReceive(const ScriptMessage&) override { ++count; }
    };
    auto target = std::make_shared<Counting>();
    auto proxy = std::make_shared<CorvaneMessageProxy>(target);
    const WebWindow::Handler handler = CorvaneMessageProxy::forwarding(proxy);
    handler({});
    EXPECT_EQ(target->count, 1);
    // Taken while the target is alive, without owning it. If it has expired after the reset below,
    // that was the last owning pointer, so neither the proxy nor the handler holds one.
    const std::weak_ptr<Counting> watch = target;
    target.reset();
    EXPECT_TRUE(watch.expired()) << "the proxy does not keep its target";
    // The target and its counter are gone by now. The call must return without reaching for them.
    handler({});
}

TEST_F(CorvaneUITest, AppearanceResolution)
{
    using CorvaneAppearance::resolve;
    using R = CorvaneAppearance::Resolved;
    const QString system = QStringLiteral("system");
    // An explicit "light" wins over both the page's own resolved value and the dark system flag
    // passed last.
    EXPECT_EQ(resolve({{"appearance", "light"}, {"resolvedAppearance", "dark"}}, system, true), (R{"light", "light"}));
    EXPECT_EQ(resolve({{"appearance", "dark"}}, system, false), (R{"dark", "dark"}));
    for (const bool dark : {false, true}) {
        // With "system" chosen, the resolved value sent by the page decides. The flag is the
        // opposite of the loop variable, so "dark" must come out for both settings of it.
        EXPECT_EQ(resolve({{"appearance", "system"}, {"resolvedAppearance", "dark"}}, system, !dark), (R{"system", "dark"}));
        // Names are matched with their case. "Dark" is not recognised, so the fallback "system"
        // applies, and as there is no resolved value the flag decides.
        EXPECT_EQ(resolve({{"appearance", "Dark"}}, system, dark), (R{"system", dark ? "dark" : "light"}));
        // A fallback that is not a known name is treated as "system" and is not passed on.
        EXPECT_EQ(resolve({}, QStringLiteral("sepia"), dark), (R{"system", dark ? "dark" : "light"}));
        // A number as appearance and "Light" with a capital are both ignored, which leaves the
        // flag to decide as if neither key were there.
        EXPECT_EQ(resolve({{"appearance", 1}, {"resolvedAppearance", "Light"}}, system, dark),
                  (R{"system", dark ? "dark" : "light"}));
    }
    // Without an appearance in the message the fallback is used, and an explicit "dark" there also
    // overrules the flag.
    EXPECT_EQ(resolve({}, QStringLiteral("dark"), false), (R{"dark", "dark"}));
    // With no portal on this bus the palette decides.
    EXPECT_EQ(desktopPrefersDark(), paletteIsDark());
}

// Every page runs the script in the window, waiting for the value it sets.
QString settle(WebWindow& window, const QString& script)
{
    // The probe is reset in the same script that starts the work, so a result left by an earlier
    // call cannot be taken for this one. Scripts may set it at once or later from a promise.
    window.view()->page()->runJavaScript(QStringLiteral("window.__probe = 'pending';") + script);
    QString value = QStringLiteral("pending");
    const bool settled = spinUntil([&] {
        bool answered = false;
        window.view()->page()->runJavaScript(QStringLiteral("window.__probe"), [&](const QVariant& v) {
            value = v.toString();
            answered = true;
        });
        // runJavaScript answers through the event loop, so each poll waits for its own answer
        // before it looks at the value.
        spinUntil([&] { return answered; });
        return value != QStringLiteral("pending");
    });
    // If the probe is never set, the function still returns "pending", so the comparison in the
    // caller fails too and shows that text.
    EXPECT_TRUE(settled);
    return value;
}

// A page reads no other local file: the three pages of the system by their
// policy and the view's settings, a page without a policy by the settings.
TEST_F(CorvaneUITest, PagesCannotReadLocalFiles)
{
    // One file beside the page and one outside its folder.
    writeText(path("beside.txt"), "beside");
    // The bare page gets a folder of its own, which puts beside.txt one level above it.
    QDir().mkpath(QString::fromStdString(path("page")));
    writeText(path("page/bare.html"), "<!doctype html><html><body>bare</body></html>");
    const QString ui = QString::fromStdString(resourcesDirectory()) + QStringLiteral("/UI/");
    const struct {
        const char* name;
        QUrl page;
        bool policy;
    } rows[] = {
        {"material manager", QUrl::fromLocalFile(ui + QStringLiteral("setup.html")), true},
        {"result panel", QUrl::fromLocalFile(ui + QStringLiteral("mini.html")), true},
        {"editor", QUrl::fromLocalFile(ui + QStringLiteral("editor.html")), true},
        {"page without a policy", url("page/bare.html"), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WebWindow window(row.page, QStringLiteral("corvane"));
        bool loaded = false;
        QObject::connect(window.view(), &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
        window.load();
        ASSERT_TRUE(spinUntil([&] { return loaded; }));
        // A page without the meta element gives an empty string, so an empty result means that no
        // policy is declared.
        const QString policy = settle(window, QStringLiteral(
            "var m = document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]');"
            "window.__probe = m ? m.content : '';"));
        EXPECT_EQ(!policy.isEmpty(), row.policy) << policy.toStdString();
        EXPECT_FALSE(policy.contains(QStringLiteral("file:"))) << policy.toStdString();
        // The page's own script ran: its bridge is there and its body was built.
        EXPECT_EQ(settle(window, QStringLiteral("window.__probe = typeof window.corvaneReceive;")),
                  row.policy ? QStringLiteral("function") : QStringLiteral("undefined"));
        // The page's modules keep what they share to their imports.
        EXPECT_EQ(settle(window, QStringLiteral("window.__probe = typeof window.CorvaneBridge;")),
                  QStringLiteral("undefined"));
        // A module script element loads the shared bridge for the pages in its
        // folder and for no other page, and never a rule script from the folder
        // beside.
        const QString scriptTag = QStringLiteral(
            "var s = document.createElement('script'); s.type = 'module'; s.src = '%1';"
            "s.onload = function () { window.__probe = 'loaded'; };"
            "s.onerror = function () { window.__probe = 'refused'; };"
            "document.head.appendChild(s);");
        // The bridge lies in the same folder as the three system pages, so they may load it. The
        // bare page is in the temporary folder, and for it the same URL must fail.
        EXPECT_EQ(settle(window, scriptTag.arg(QUrl::fromLocalFile(ui + QStringLiteral("bridge.js")).toString())),
                  row.policy ? QStringLiteral("loaded") : QStringLiteral("refused"));
        EXPECT_EQ(settle(window, scriptTag.arg(QUrl::fromLocalFile(ui + QStringLiteral("../Rules/assignment.js"))
                                                   .toString())),
                  QStringLiteral("refused"));
        // Nor can a page's script read that rule script.
        const QString files[] = {url("beside.txt").toString(), QStringLiteral("file:///etc/hostname"),
                                 row.page.toString(),
                                 QUrl::fromLocalFile(ui + QStringLiteral("../Rules/assignment.js")).toString()};
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            // The second argument of then handles a rejected fetch. On success the text is put
            // behind "read: ", so a failing test shows what was read.
            EXPECT_EQ(settle(window, QStringLiteral("fetch('%1').then(function (r) { return r.text(); })"
                                                    ".then(function (t) { window.__probe = 'read: ' + t; },"
                                                    "      function () { window.__probe = 'refused'; });")
                                         .arg(file)),
                      QStringLiteral("refused"));
            // The false makes the request synchronous, so a refusal is thrown by send() and ends
            // in the catch. This covers the older interface beside fetch.
            EXPECT_EQ(settle(window, QStringLiteral("try { var x = new XMLHttpRequest(); x.open('GET', '%1', false);"
                                                    "x.send(); window.__probe = 'read: ' + x.responseText; }"
                                                    "catch (e) { window.__probe = 'refused'; }")
                                         .arg(file)),
                      QStringLiteral("refused"));
        }
    }
}

TEST_F(CorvaneUITest, ResourceAndDictionary)
{
    const auto editor = CorvaneUI::resource(QStringLiteral("editor.html"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->toLocalFile(), QString::fromStdString(resourcesDirectory()) + QStringLiteral("/UI/editor.html"));
    TaskAttachment attachment;
    attachment.id = "A";
    attachment.name = "海报.png";
    attachment.relativePath = "attachments/A-海报.png";
    attachment.addedAt = "2026-01-02T03:04:05.678Z";
    const auto json = CorvaneUI::dictionary(attachment);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->value("name").toString(), QStringLiteral("海报.png"));
    EXPECT_EQ(json->value("relativePath").toString(), QStringLiteral("attachments/A-海报.png"));
    // Writes a bare JSON string. dictionary can only return an object, so for a value like this it
    // must return nothing.
    struct NotAnObject {
        void writeJson(JsonWriter& w) const { w.value("text"); }
    };
    EXPECT_FALSE(CorvaneUI::dictionary(NotAnObject{}));
}

} // namespace
} // namespace corvane::test
