// The editor page's own controls used as a designer would, in Qt WebEngine
// (offscreen) through the real bridge, against a real store: the tag pickers
// and their commit, the workbench's status, priority, deadline and note, the
// captures and rounds of a group, moving attachments between versions, the
// recognition state with its retry, and pictures of the page at two sizes in
// both appearances with a picker open.

#include "CorvaneCaptureComponent/Editor/tests/EditorWindowFixture.h"
#include "tests/support/ScopedEnvironment.h"

#include "CorvaneCaptureComponent/Component/TaskPayloadPresenter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QLocale>
#include <QTest>

namespace corvane {
namespace {

using namespace editor_test;

// Drives the editor page by running scripts in its web view, then compares the page's DOM, the
// messages the fixture records and the task store. Replies come back asynchronously, so a test
// counts the messages of a type before it acts and waits for that count to grow. Edits meant for
// the workbench go to handlers the tests place in on.host; these keep the completion, which lets a
// test look at the pending state and then choose the answer. Several tests also save pictures of
// the window to the artefact folder.
const char* kHostTask = "H-1";
// Handed to the page as mutationSession in hostContext and expected back as sessionID in a status
// request.
const char* kSession = "S-1";

// Turns text into a script string literal, quotes included, by letting the JSON writer do the
// escaping. The text is wrapped in an array because a JSON document here needs an array or object
// as its root; cutting the first and last byte then removes the brackets, so ["王敏"] becomes "王敏".
// The cut is made on UTF-8 bytes, where each bracket is exactly one byte.
QString literal(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Adds a known catalog to the editor window fixture, together with helpers that act on the page as
// a user would and wait for its replies.
class PageControls : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        // Assigns the three catalog lists outright, leaving two projects, two materials and two
        // requesters whatever was there before. The projects are made first because a material is
        // made from its project's ID.
        s.capture().change([&](AssignmentState& next) {
            VeskProject spring = VeskProject::make("春季活动");
            VeskProject brand = VeskProject::make("品牌升级");
            next.catalog.projects = {spring, brand};
            VeskMaterial banner = VeskMaterial::make(spring.id, "首页横幅");
            VeskMaterial social = VeskMaterial::make(brand.id, "社媒配图");
            next.catalog.materials = {banner, social};
            next.catalog.requesters = {VeskRequester::make("王敏", "manual"), VeskRequester::make("李雷", "manual")};
            // The IDs come out of make, so they are noted here by display name. The requesters
            // were created inside the list itself and are therefore read back from the catalog.
            m_ids = {{"春季活动", spring.id}, {"品牌升级", brand.id}, {"首页横幅", banner.id},
                     {"社媒配图", social.id}, {"王敏", next.catalog.requesters[0].id},
                     {"李雷", next.catalog.requesters[1].id}};
        });
    }

    // Gives back the value of the script's last expression. Scripts run for their effect end in
    // "true", so the result is a plain value and not whatever the last call returned.
    QVariant js(const QString& script) { return evaluate(view(), script); }
    // The id is pasted into the script unescaped, so it must not contain a quote. textContent also
    // reads elements that are hidden; where visibility matters, tests check the hidden property as
    // well.
    QString textOf(const QString& id)
    {
        return js(QStringLiteral("document.getElementById('%1').textContent").arg(id)).toString();
    }
    // Runs the script again and again until its result converts to true. Callers wrap it in
    // ASSERT_TRUE where the following steps would make no sense without the condition.
    bool waitFor(const QString& script)
    {
        return spinUntil([&] { return js(script).toBool(); });
    }
    // The selector passes through literal, so the quotes of an attribute selector such as
    // [data-capture='…'] survive. A scripted click does not move the focus and has no effect on a
    // disabled button, unlike setting a value from a script.
    void click(const QString& selector)
    {
        js(QStringLiteral("document.querySelector(%1).click(); true").arg(literal(selector)));
    }
    // A key pressed in the element that has the focus.
    void key(const QString& name)
    {
        // A dispatched key event runs the page's own listeners but not the browser's default
        // action, so it types nothing and presses no button. Tests that need those send real keys
        // through QTest. The event bubbles, so a listener on a surrounding element receives it
        // too.
        js(QStringLiteral("document.activeElement.dispatchEvent(new KeyboardEvent('keydown', "
                          "{key: %1, bubbles: true, cancelable: true})); true")
               .arg(literal(name)));
    }
    void search(const QString& text)
    {
        // Assigning value from a script fires no event, so input is dispatched by hand to make the
        // page filter its list. The variable is declared with var because the script runs
        // repeatedly in one page, where a second top-level let or const of the same name would be
        // an error.
        js(QStringLiteral("var f = document.getElementById('pickerSearch'); f.value = %1;"
                          "f.dispatchEvent(new Event('input', {bubbles: true})); true")
               .arg(literal(text)));
    }
    // Sets a control's value and fires the events a person's edit fires.
    void setControl(const QString& id, const QString& value)
    {
        // The value must have the form the control itself uses. A date control takes 2026-12-24,
        // for example, and turns text it cannot read as a date into an empty value.
        js(QStringLiteral("var c = document.getElementById('%1'); c.value = %2;"
                          "c.dispatchEvent(new Event('input', {bubbles: true}));"
                          "c.dispatchEvent(new Event('change', {bubbles: true})); true")
               .arg(id, literal(value)));
    }
    // Reads the options afresh in document order, so index 0 is the top row of the list as it is
    // filtered at that moment.
    QStringList optionTexts()
    {
        return js(QStringLiteral("Array.from(document.querySelectorAll('#pickerList [role=option]'))"
                                 ".map(o => o.textContent)"))
            .toStringList();
    }
    // Taken before an action as the baseline for waitMessage.
    std::size_t count(const QString& type) { return messages(type).size(); }
    // Waits until more than "before" messages of the type exist and returns the newest. The
    // baseline must be read before the action: with 2 recorded, the third ends the wait, but a
    // baseline read after a quick reply would already be 3 and the wait would run out. A timeout
    // is reported here, and the caller goes on with the last message there is, or an empty object.
    QJsonObject waitMessage(const QString& type, std::size_t before)
    {
        EXPECT_TRUE(spinUntil([&] { return count(type) > before; })) << type.toStdString();
        const auto all = messages(type);
        return all.empty() ? QJsonObject() : all.back();
    }
    QString task() const { return QString::fromStdString(s.taskID()); }
    // Builds what the workbench tells the page about this one capture. Status, note and fields are
    // keyed by the capture's ID, and taskIDs maps that ID to kHostTask, the ID that edit requests
    // must carry. Callers add "appearance" themselves when they need it.
    QJsonObject hostContext(int revision, const QString& status, const QString& note, const QJsonObject& fields)
    {
        return QJsonObject{{"hostRevision", revision},
                           {"mutationSession", kSession},
                           {"taskMutationContract", 1},
                           {"taskFieldContract", 1},
                           {"statuses", QJsonObject{{task(), status}}},
                           {"notes", QJsonObject{{task(), note}}},
                           {"taskFields", QJsonObject{{task(), fields}}},
                           {"taskIDs", QJsonObject{{task(), kHostTask}}}};
    }

    // Display name to generated ID, filled in SetUp. Looking up a name that is not there with []
    // inserts an empty ID instead of failing, so the names used in tests must match the catalog's
    // exactly.
    std::map<std::string, std::string> m_ids;
};

// Picks run one after another in a single open editor, so what a row stores remains for the next.
// The requester is picked twice, which is why the tag ends on the typed 赵云 and not on 王敏.
TEST_F(PageControls, TagsArePickedOrTypedAndCommittedAtOnce)
{
    int setups = 0;
    on.onSetup = [&] { ++setups; };
    open(s.taskID());
    EXPECT_EQ(textOf("t-material"), QStringLiteral("选择交付项"));

    struct Row {
        const char* name;
        QString field;
        QString typed;
        QString option; // the option Enter takes: the first one shown
        QString note;
        std::function<bool(const TaskRecord&)> stored;
    };
    // For the requester, typing decides between picking and creating: "王" finds the listed 王敏,
    // while "赵云" matches nobody in the catalog and its first row offers to create that person.
    const std::vector<Row> rows{
        {"a listed deliverable", "material", "社媒", "社媒配图 · 品牌升级", "任务标签已更新",
         [&](const TaskRecord& r) { return r.assignment->materialID == m_ids["社媒配图"]; }},
        {"a listed requester", "requester", "王", "王敏", "任务标签已更新",
         [&](const TaskRecord& r) { return r.assignment->requesterID == m_ids["王敏"]; }},
        {"a typed new requester", "requester", "赵云", "新建需求人“赵云”", "任务标签已更新",
         [&](const TaskRecord& r) {
             // The new requester's ID is not known beforehand, so the record's ID is looked up in
             // the catalog and the name compared. The lookup returns a pointer that is tested
             // before use.
             const VeskRequester* made =
                 s.store().committedState().catalog.requester(r.assignment->requesterID.value_or(""));
             return made && made->displayName == "赵云";
         }},
        {"a listed project", "project", "品牌", "品牌升级", "截图来源项目已更新；任务归属未改变",
         [&](const TaskRecord& r) {
             // The project tag writes sourceProject, which is separate from the projectID the task
             // belongs to; the expected note says as much.
             return r.assignment->sourceProject && r.assignment->sourceProject->projectID == m_ids["品牌升级"];
         }},
    };
    for (const Row& row : rows) {
        const std::size_t saved = count("assignmentSaved");
        click("#t-" + row.field);
        ASSERT_TRUE(waitFor("!document.getElementById('picker').hidden")) << row.name;
        // Opening the list must move the focus to its search box, since key sends its event to
        // whichever element has the focus.
        EXPECT_EQ(js("document.activeElement.id").toString(), QStringLiteral("pickerSearch")) << row.name;
        search(row.typed);
        const QStringList shown = optionTexts();
        ASSERT_FALSE(shown.isEmpty()) << row.name;
        EXPECT_EQ(shown[0], row.option) << row.name;
        key("Enter");
        EXPECT_EQ(waitMessage("assignmentSaved", saved)["message"].toString(), row.note) << row.name;
        // The message having been recorded does not mean the page has drawn it yet, so the note is
        // waited for. The picker's state can then be read without waiting.
        ASSERT_TRUE(waitFor(QStringLiteral("document.getElementById('n-%1').textContent === %2")
                                .arg(row.field, literal(row.note))))
            << row.name;
        EXPECT_TRUE(js("document.getElementById('picker').hidden").toBool()) << row.name;
        // Held until the end of this pass, so reading the record and the catalog lookup inside
        // row.stored fall within one transaction.
        auto guard = s.store().transaction();
        EXPECT_TRUE(row.stored(stored())) << row.name;
    }
    EXPECT_EQ(textOf("t-material"), QStringLiteral("社媒配图 · 品牌升级"));
    EXPECT_EQ(textOf("t-requester"), QStringLiteral("赵云"));
    EXPECT_EQ(textOf("t-project"), QStringLiteral("品牌升级"));

    // A choice against a store the page has not seen yet is refused inline and kept.
    s.capture().change([](AssignmentState& next) { next.catalog.projects.push_back(VeskProject::make("临时项目")); });
    const std::size_t errorsBefore = count("assignmentError");
    click("#t-requester");
    search("李");
    key("Enter");
    EXPECT_EQ(waitMessage("assignmentError", errorsBefore)["message"].toString().toStdString(),
              "任务记录无法安全读取，原文件已保留：任务归属或成员已变化，输入已保留，请重新打开核对");
    ASSERT_TRUE(waitFor("document.getElementById('n-requester').classList.contains('refused')"));
    // The tag shows the refused 李雷 and not the 赵云 saved before: the page keeps the input and marks
    // it.
    EXPECT_EQ(textOf("t-requester"), QStringLiteral("李雷"));

    // The deliverable list ends with setting up a new one; Escape closes the
    // list, not the editor.
    click("#t-material");
    search("没有这个");
    // The search text matches no deliverable, yet the row for creating one stays, so that row is
    // the whole list.
    EXPECT_EQ(optionTexts(), QStringList{QStringLiteral("新建交付项…")});
    key("Escape");
    EXPECT_TRUE(js("document.getElementById('picker').hidden").toBool());
    EXPECT_EQ(js("document.activeElement.id").toString(), QStringLiteral("t-material"));
    click("#t-material");
    // With the filter empty the list has several rows, and moving up from the first one is what
    // shows the wrap to the setup row.
    search("");
    key("ArrowUp"); // wraps to the last row
    key("Enter");
    ASSERT_TRUE(spinUntil([&] { return setups == 1; }));
    EXPECT_TRUE(editor->window());
    // One entry, true: the window was shown once and neither Escape nor the setup request hid it.
    EXPECT_EQ(visibility, std::vector<bool>{true});
}

// "新建交付项…" opens a dialog in another window that answers the page
// nothing; the note under the tag still ends with what came of it.
TEST_F(PageControls, TheSetupNoteEndsWithItsOutcome)
{
    int setups = 0;
    on.onSetup = [&] { ++setups; };
    open(s.taskID());
    // Each outcome plays the part of the setup dialog, since onSetup here just counts its calls.
    // The note is the text left under the tag afterwards.
    struct Row {
        const char* name;
        std::function<void()> outcome;
        QString note;
    };
    const std::vector<Row> rows{
        {"dialog left without a deliverable",
         [&] { js("window.dispatchEvent(new Event('blur')); window.dispatchEvent(new Event('focus')); true"); },
         QString()},
        {"deliverable created and applied",
         [&] {
             // Writes the new project and material straight into the store, as creating and
             // applying a deliverable would. The record is edited as a copy and put back with
             // insert_or_assign, because a plain insert leaves an existing entry untouched.
             s.capture().change([&](AssignmentState& next) {
                 TaskRecord r = next.records.at(s.taskID());
                 r.assignment->projectID = m_ids["春季活动"];
                 r.assignment->materialID = m_ids["首页横幅"];
                 next.records.insert_or_assign(s.taskID(), r);
             });
             const std::size_t tasks = count("task");
             // The store change alone does not reach the page; the refresh sends a new task
             // message, and waiting for it keeps the note from being judged too early.
             editor->refresh(s.taskID());
             waitMessage("task", tasks);
         },
         QStringLiteral("已新建并选用交付项")},
    };
    for (const Row& row : rows) {
        // The counter runs on across the rows, so each pass compares with its own starting value:
        // the first waits for 1, the second for 2.
        const int before = setups;
        click("#t-material");
        ASSERT_TRUE(waitFor("!document.getElementById('picker').hidden")) << row.name;
        search("");
        key("ArrowUp"); // the last row: 新建交付项…
        key("Enter");
        ASSERT_TRUE(spinUntil([&] { return setups == before + 1; })) << row.name;
        // The interim note is checked before the outcome runs. For the first row the final note is
        // empty, and without this step a note that was never set would pass as well.
        EXPECT_EQ(textOf("n-material"), QStringLiteral("正在打开交付项设置…")) << row.name;
        row.outcome();
        EXPECT_TRUE(waitFor(QStringLiteral("document.getElementById('n-material').textContent === %1").arg(literal(row.note))))
            << row.name << ": " << textOf("n-material").toStdString();
    }
    EXPECT_EQ(textOf("t-material"), QStringLiteral("首页横幅 · 春季活动"));
    // Coming back to the window later changes nothing more.
    js("window.dispatchEvent(new Event('blur')); window.dispatchEvent(new Event('focus')); true");
    // A text that should stay as it is gives waitFor no change to wait for, so the page is left to
    // settle before the note is read again.
    settle();
    EXPECT_EQ(textOf("n-material"), QStringLiteral("已新建并选用交付项"));

    const QString folder = QString::fromStdString(test_support::artefactFolder("editor"));
    QDir().mkpath(folder);
    for (const char* appearance : {"light", "dark"}) {
        QJsonObject context = hostContext(1, "修改中", "", {});
        context["appearance"] = appearance;
        editor->setHostContext(context);
        // The attribute on the root element shows that the page has taken over the new appearance;
        // a picture taken before that could show the previous one.
        ASSERT_TRUE(waitFor(QStringLiteral("document.documentElement.dataset.appearance === '%1'")
                                .arg(QLatin1String(appearance))));
        // A changed DOM is not yet a painted one. The wait gives the page 800 ms to draw before
        // the window is grabbed, and it polls instead of sleeping so that events are still handled
        // meanwhile.
        QDeadlineTimer frames(800);
        spinUntil([&] { return frames.hasExpired(); });
        const QString path = folder + QStringLiteral("/editor-setup-note-%1.png").arg(QLatin1String(appearance));
        EXPECT_TRUE(editor->window()->grab().save(path)) << path.toStdString();
    }
}

// The page's date and time controls read as Chinese even where the process
// runs in another locale (LANG=C.UTF-8 gives an English one).
TEST_F(PageControls, DateControlsAreChineseWhateverTheProcessLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Puts the default locale back from its destructor, so it is restored even when an ASSERT
    // leaves the test early. The default is process-wide and would otherwise carry over into later
    // tests.
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};

    // Set before the editor opens, so the date has to reach the page as part of its opening.
    editor->setHostContext(hostContext(1, "修改中", "", {{"deadlineDate", "2027-01-05"}}));
    open(s.taskID());
    ASSERT_TRUE(waitFor("document.getElementById('h-deadlineDate').value === '2027-01-05'"));
    // The control's value reads 2027-01-05 in whatever locale it is displayed, so it cannot show
    // the language. The page's locale is checked instead, through both Intl and navigator, and the
    // picture below records how the control looks.
    EXPECT_TRUE(js("Intl.DateTimeFormat().resolvedOptions().locale").toString().startsWith("zh"))
        << js("Intl.DateTimeFormat().resolvedOptions().locale").toString().toStdString();
    EXPECT_TRUE(js("navigator.language").toString().startsWith("zh")) << js("navigator.language").toString().toStdString();

    const QString folder = QString::fromStdString(test_support::artefactFolder("editor"));
    QDir().mkpath(folder);
    js("document.getElementById('h-deadlineDate').scrollIntoView({block: 'center'}); true");
    QDeadlineTimer frames(800);
    spinUntil([&] { return frames.hasExpired(); });
    EXPECT_TRUE(editor->window()->grab().save(folder + "/editor-date-zh.png"));
}

// Uses real key events sent to the widget, so the browser's own handling takes part: typing into
// the search box and pressing the focused button. Both ways of opening the list are covered, first
// the down arrow and later Return.
TEST_F(PageControls, APickerIsReachedAndUsedFromTheKeyboard)
{
    open(s.taskID());
    // A web view may hand its keyboard input to an inner widget, named by focusProxy. Keys go to
    // that widget when there is one and to the view otherwise.
    QWidget* keys = view()->focusProxy() ? view()->focusProxy() : view();
    editor->window()->activateWindow();
    keys->setFocus();
    js("document.getElementById('t-requester').focus(); true");
    QTest::keyClick(keys, Qt::Key_Down);
    ASSERT_TRUE(waitFor("!document.getElementById('picker').hidden"));
    ASSERT_TRUE(waitFor("document.activeElement.id === 'pickerSearch'"));
    // A Chinese character has no key code of its own, so the event carries it as text along with
    // Key_unknown.
    QTest::sendKeyEvent(QTest::Click, keys, Qt::Key_unknown, QStringLiteral("李"), Qt::NoModifier);
    ASSERT_TRUE(waitFor("document.getElementById('pickerSearch').value === '李'"));
    // Escape closes the list and gives the focus back; the editor stays.
    QTest::keyClick(keys, Qt::Key_Escape);
    ASSERT_TRUE(waitFor("document.getElementById('picker').hidden"));
    EXPECT_EQ(js("document.activeElement.id").toString(), QStringLiteral("t-requester"));
    QTest::keyClick(keys, Qt::Key_Return);
    ASSERT_TRUE(waitFor("!document.getElementById('picker').hidden"));
    QTest::sendKeyEvent(QTest::Click, keys, Qt::Key_unknown, QStringLiteral("李"), Qt::NoModifier);
    // Keys reach the page asynchronously. Return must wait until the search text has arrived, or
    // it could take the first row of the unfiltered list.
    ASSERT_TRUE(waitFor("document.getElementById('pickerSearch').value === '李'"));
    const std::size_t saved = count("assignmentSaved");
    QTest::keyClick(keys, Qt::Key_Return);
    waitMessage("assignmentSaved", saved);
    EXPECT_EQ(stored().assignment->requesterID, m_ids["李雷"]);
    EXPECT_TRUE(editor->window());
    EXPECT_EQ(visibility, std::vector<bool>{true});
}

// Walks one editor through a whole series of edits, so each step starts from the values the
// previous one left. Status changes leave as soon as they are made; priority, deadline and note
// wait for the save button.
TEST_F(PageControls, WorkbenchFieldsShowPendingSavedAndRefused)
{
    std::vector<QJsonObject> statusRequests, fieldRequests;
    std::vector<std::string> notes;
    // Completions of all three handlers land in one list in the order the requests came. The steps
    // answer a request before making the next, so back() is the one belonging to the latest
    // request.
    std::vector<TaskEditorController::HostEditCompletion> pending;
    on.host.statusEdit = [&](const QJsonObject& request, TaskEditorController::HostEditCompletion done) {
        statusRequests.push_back(request);
        pending.push_back(std::move(done));
    };
    on.host.fieldsEdit = [&](const QJsonObject& request, TaskEditorController::HostEditCompletion done) {
        fieldRequests.push_back(request);
        pending.push_back(std::move(done));
    };
    on.host.noteEdit = [&](const std::string&, const std::string& note, const std::string&,
                                 TaskEditorController::HostEditCompletion done) {
        notes.push_back(note);
        pending.push_back(std::move(done));
    };

    // Without a workbench task nothing here can be changed.
    open(s.taskID());
    // No host context has been set yet, which is the state of a capture the workbench does not
    // know.
    for (const char* id : {"h-status", "h-priority", "h-deadlineDate", "h-deadlineTime", "h-note"})
        EXPECT_TRUE(js(QStringLiteral("document.getElementById('%1').disabled").arg(id)).toBool()) << id;
    EXPECT_NE(textOf("hostHint").indexOf(QStringLiteral("还没有同步到工作台")), -1);

    const std::size_t states = count("hostState");
    editor->setHostContext(hostContext(5, "收件箱", "先出两稿",
                                       {{"priority", "高"}, {"deadlineDate", "2026-12-20"}, {"deadlineTime", "18:00"}}));
    waitMessage("hostState", states);
    ASSERT_TRUE(waitFor("!document.getElementById('h-status').disabled"));
    // The context carries the workbench's label, 收件箱, while the control holds a code, inbox.
    // Requests carry the code too, as "done" below shows.
    EXPECT_EQ(js("document.getElementById('h-status').value").toString(), QStringLiteral("inbox"));
    EXPECT_EQ(js("document.getElementById('h-priority').value").toString(), QStringLiteral("高"));
    EXPECT_EQ(js("document.getElementById('h-deadlineDate').value").toString(), QStringLiteral("2026-12-20"));
    EXPECT_EQ(js("document.getElementById('h-note').value").toString(), QStringLiteral("先出两稿"));

    // Status: leaves at once, answered, then refused and put back.
    setControl("h-status", "done");
    ASSERT_TRUE(spinUntil([&] { return statusRequests.size() == 1; }));
    EXPECT_EQ(statusRequests[0]["status"], "done");
    EXPECT_EQ(statusRequests[0]["taskID"], kHostTask);
    EXPECT_EQ(statusRequests[0]["sessionID"], kSession);
    EXPECT_TRUE(js("document.getElementById('h-status').disabled").toBool()) << "one status change at a time";
    // Accepts the change and hands out a new version, "v2". The next status request must carry it
    // back, which is checked after the second change.
    pending.back()(QJsonObject{{"status", "done"}, {"revision", 6}, {"statusVersion", "v2"}}, std::nullopt);
    ASSERT_TRUE(waitFor("document.getElementById('h-status').closest('.field').classList.contains('saved')"));
    EXPECT_EQ(textOf("statusBadge"), QStringLiteral("已完成"));
    setControl("h-status", "processing");
    ASSERT_TRUE(spinUntil([&] { return statusRequests.size() == 2; }));
    EXPECT_EQ(statusRequests[1]["statusVersion"], "v2");
    pending.back()(std::nullopt, std::string("工作台暂时无法保存状态"));
    ASSERT_TRUE(waitFor("document.getElementById('h-status').closest('.field').classList.contains('refused')"));
    // A refused status falls back to done, the last value accepted, and not to the inbox it was
    // opened with.
    EXPECT_EQ(js("document.getElementById('h-status').value").toString(), QStringLiteral("done"));
    EXPECT_NE(textOf("hostHint").indexOf(QStringLiteral("工作台暂时无法保存状态")), -1);

    // Priority and deadline leave with the save, carrying the note edited with them.
    setControl("h-priority", "紧急");
    setControl("h-deadlineDate", "2026-12-24");
    setControl("h-note", "改成三稿");
    EXPECT_FALSE(js("document.getElementById('dirtyBadge').hidden").toBool());
    click("#save");
    ASSERT_TRUE(spinUntil([&] { return fieldRequests.size() == 1; }));
    // The request holds just what was changed. The deadline time, still 18:00, is left out, and
    // the note travels inside the changes instead of going to the note handler.
    EXPECT_EQ(fieldRequests[0]["changes"].toObject(),
              (QJsonObject{{"priority", "紧急"}, {"deadlineDate", "2026-12-24"}, {"note", "改成三稿"}}));
    EXPECT_EQ(fieldRequests[0]["taskID"], kHostTask);
    EXPECT_EQ(fieldRequests[0]["captureID"], task());
    // Read between the save and its answer, which the test is still holding back, so the pending
    // mark is certain to be due here.
    EXPECT_TRUE(js("document.getElementById('h-priority').closest('.field').classList.contains('pending')").toBool());
    const std::size_t fieldsSaved = count("hostFieldsSaved");
    pending.back()(QJsonObject{{"syncPending", false}}, std::nullopt);
    waitMessage("hostFieldsSaved", fieldsSaved);
    ASSERT_TRUE(waitFor("document.getElementById('h-priority').closest('.field').classList.contains('saved')"));
    EXPECT_TRUE(js("document.getElementById('dirtyBadge').hidden").toBool());
    EXPECT_TRUE(notes.empty()) << "the note went with the fields";

    // The note alone goes as a note.
    setControl("h-note", "改成四稿");
    click("#save");
    ASSERT_TRUE(spinUntil([&] { return notes.size() == 1; }));
    EXPECT_EQ(notes[0], "改成四稿");
    // syncPending true still counts as saved. The field gets its saved mark, and the hint adds
    // that the workbench has yet to sync.
    pending.back()(QJsonObject{{"syncPending", true}}, std::nullopt);
    ASSERT_TRUE(waitFor("document.getElementById('h-note').closest('.field').classList.contains('saved')"));
    EXPECT_NE(textOf("hostHint").indexOf(QStringLiteral("等待工作台同步")), -1);

    // Refused by the workbench: the input stays, marked, and still unsaved.
    setControl("h-priority", "低");
    click("#save");
    ASSERT_TRUE(spinUntil([&] { return fieldRequests.size() == 2; }));
    pending.back()(std::nullopt, std::string("工作台拒绝了修改"));
    ASSERT_TRUE(waitFor("document.getElementById('h-priority').closest('.field').classList.contains('refused')"));
    EXPECT_NE(textOf("hostHint").indexOf(QStringLiteral("工作台拒绝了修改")), -1);
    // The phrase saying the input was kept must occur once, even though the refusal text is part
    // of the same hint.
    EXPECT_EQ(textOf("hostHint").count(QStringLiteral("输入已保留")), 1) << textOf("hostHint").toStdString();
    // Unlike the status, which goes back to its old value, a refused field keeps what was entered
    // and the page stays dirty, so it can be saved again.
    EXPECT_EQ(js("document.getElementById('h-priority').value").toString(), QStringLiteral("低"));
    EXPECT_FALSE(js("document.getElementById('dirtyBadge').hidden").toBool());
    // 紧急 is the value accepted earlier, so entering it again leaves no open edit on the priority
    // before the workbench pushes its own value.
    setControl("h-priority", "紧急"); // back to what the workbench holds

    // The workbench's own new values are shown when it pushes them.
    const std::size_t pushed = count("hostState");
    // Revision 7 follows the 6 that came with the accepted status. The push changes status, note,
    // priority and date together, and each control has to take over its new value.
    editor->setHostContext(hostContext(7, "待确认", "工作台改的备注", {{"priority", "一般"}, {"deadlineDate", "2027-01-05"}}));
    waitMessage("hostState", pushed);
    ASSERT_TRUE(waitFor("document.getElementById('h-status').value === 'pending_confirmation'"));
    EXPECT_EQ(js("document.getElementById('h-note').value").toString(), QStringLiteral("工作台改的备注"));
    EXPECT_EQ(js("document.getElementById('h-priority').value").toString(), QStringLiteral("一般"));
    EXPECT_EQ(js("document.getElementById('h-deadlineDate').value").toString(), QStringLiteral("2027-01-05"));
    EXPECT_EQ(textOf("statusBadge"), QStringLiteral("待确认"));
}

// The tags follow the page's lock both ways (a refused save locks the page
// and lifts the lock again).
TEST_F(PageControls, TagsFollowThePageLock)
{
    open(s.taskID());
    // Evaluates to three booleans in the order deliverable, requester, project, so a single
    // comparison shows the state of all three tags.
    const QString tags = QStringLiteral("['t-material', 't-requester', 't-project']"
                                        ".map(id => document.getElementById(id).disabled)");
    EXPECT_EQ(js(tags).toList(), (QVariantList{false, false, false}));
    // Calls the page's lock function directly, which spares the test from having to provoke a
    // refused save.
    js("window.corvaneLock(true); true");
    EXPECT_EQ(js(tags).toList(), (QVariantList{true, true, true})) << "locked";
    js("window.corvaneLock(false); true");
    EXPECT_EQ(js(tags).toList(), (QVariantList{false, false, false})) << "the lock lifted";
    click("#t-project");
    // Makes sure that the list really is open; otherwise finding it hidden after the lock would
    // prove nothing.
    EXPECT_FALSE(js("document.getElementById('picker').hidden").toBool());
    // Locking closes an open list.
    js("window.corvaneLock(true); true");
    EXPECT_TRUE(js("document.getElementById('picker').hidden").toBool());
    js("window.corvaneLock(false); true");
}

// A deadline with only part of its date cleared (as a person does with the
// keyboard) keeps the workbench's date instead of clearing the deadline.
TEST_F(PageControls, APartlyClearedDateKeepsTheDeadline)
{
    std::vector<QJsonObject> fieldRequests;
    std::vector<TaskEditorController::HostEditCompletion> pending;
    // Keeps the request and its completion, as the workbench would, so the test can look at what
    // was sent and answer it later.
    on.host.fieldsEdit = [&](const QJsonObject& request, TaskEditorController::HostEditCompletion done) {
        fieldRequests.push_back(request);
        pending.push_back(std::move(done));
    };
    editor->setHostContext(hostContext(1, "修改中", "", {{"deadlineDate", "2026-12-20"}, {"deadlineTime", "18:00"}}));
    open(s.taskID());
    ASSERT_TRUE(waitFor("document.getElementById('h-deadlineDate').value === '2026-12-20'"));
    QWidget* keys = view()->focusProxy() ? view()->focusProxy() : view();
    editor->window()->activateWindow();
    keys->setFocus();
    // The year comes first in a Chinese date; Backspace clears it alone.
    js("document.getElementById('h-deadlineDate').focus(); true");
    QTest::keyClick(keys, Qt::Key_Backspace);
    // With the year gone, the month and day are still filled in but the control's value is already
    // empty, just as if the date had been cleared completely. badInput is what tells the two
    // apart: it is true for a partly filled date and false for an empty one.
    ASSERT_TRUE(waitFor("document.getElementById('h-deadlineDate').validity.badInput"))
        << "the year was not cleared";
    EXPECT_NE(textOf("hostHint").indexOf(QStringLiteral("交付日期未填完整")), -1) << textOf("hostHint").toStdString();

    // With the priority changed too, only the priority leaves.
    setControl("h-priority", "高");
    click("#save");
    ASSERT_TRUE(spinUntil([&] { return fieldRequests.size() == 1; }));
    // The date is missing from the changes altogether. Sending it as an empty value would have
    // cleared the deadline at the workbench.
    EXPECT_EQ(fieldRequests[0]["changes"].toObject(), (QJsonObject{{"priority", "高"}}));
    pending.back()(QJsonObject{{"syncPending", false}}, std::nullopt);
    ASSERT_TRUE(waitFor("document.getElementById('h-priority').closest('.field').classList.contains('saved')"));
    // Once the save has gone through, the field shows the workbench's date again in place of the
    // half-empty one.
    EXPECT_EQ(js("document.getElementById('h-deadlineDate').value").toString(), QStringLiteral("2026-12-20"));

    // Alone, nothing leaves and the date shows what is kept.
    js("document.getElementById('h-deadlineDate').focus(); true");
    QTest::keyClick(keys, Qt::Key_Backspace);
    ASSERT_TRUE(waitFor("document.getElementById('h-deadlineDate').validity.badInput"));
    click("#save");
    // Waiting for the date to return shows that the page has handled the save. Only then does it
    // mean something that the number of requests is still 1.
    ASSERT_TRUE(waitFor("document.getElementById('h-deadlineDate').value === '2026-12-20'"));
    EXPECT_EQ(fieldRequests.size(), 1u) << "the deadline was sent cleared";
    EXPECT_NE(textOf("hostHint").indexOf(QStringLiteral("已保留原日期")), -1) << textOf("hostHint").toStdString();
    // Restoring the date leaves nothing unsaved, so the dirty mark goes although no request was
    // made.
    EXPECT_TRUE(js("document.getElementById('dirtyBadge').hidden").toBool());
}

// Follows one document through a group of two captures: dragged to a new version, moved back
// through its menu, and checked in the store after both moves. The steps share one editor and rely
// on the state left by the step before.
TEST_F(PageControls, CapturesRoundsAndMovingAttachments)
{
    const std::string mate = s.addCapture();
    s.capture().change([&](AssignmentState& next) {
        // Two records become captures of one group by carrying the same taskGroupID.
        for (const std::string& id : {s.taskID(), mate}) {
            TaskRecord r = next.records.at(id);
            r.taskGroupID = "group-1";
            next.records.insert_or_assign(id, r);
        }
    });
    const std::string doc = s.dir() / "需求说明.pdf";
    writeBytes(doc, "%PDF-1.4 not really");
    // The document is added before the new version is created, so it lies in the earlier version
    // and there is somewhere else to move it.
    s.store().addAttachments({.taskID = s.taskID(), .paths = {doc}, .receivedAt = 1000, .operationID = newUuid()});
    const std::string version = s.store().createAttachmentVersion(s.taskID());
    open(s.taskID());

    // Both captures of the group are listed; the shown one is current and
    // receives new attachments.
    ASSERT_TRUE(waitFor("document.querySelectorAll('#captures .capture-chip').length === 2"));
    EXPECT_FALSE(js("document.getElementById('captures').hidden").toBool());
    // Attribute values are in single quotes because some scripts below place these selectors
    // between double quotes.
    const QString mateChip = QStringLiteral("#captures [data-capture='%1']").arg(QString::fromStdString(mate));
    const QString ownChip = QStringLiteral("#captures [data-capture='%1']").arg(task());
    EXPECT_TRUE(js(QStringLiteral("document.querySelector(\"%1\").classList.contains('current')").arg(ownChip)).toBool());

    // "收附件" on the other capture makes its round the target.
    click(mateChip + " button.mini");
    // The anchor is the capture whose round receives new attachments. The click moves it to the
    // other capture without switching the editor to that capture.
    ASSERT_TRUE(spinUntil([&] { return editor->attachments().anchorID() == mate; }));
    EXPECT_TRUE(js(QStringLiteral("document.querySelector(\"%1\").classList.contains('anchor')").arg(mateChip)).toBool());

    // A file dragged onto the other version moves there.
    const auto versionOf = [&](const QString& name) {
        const QJsonArray batches =
            task_payload::assignmentPayload(s.store().read(), s.taskID())->value("batches").toArray();
        for (const QJsonValue& batch : batches)
            for (const QJsonValue& a : batch.toObject()["attachments"].toArray())
                if (a.toObject()["name"] == name)
                    return batch.toObject()["id"].toString().toStdString();
        return std::string();
    };
    const std::string first = versionOf("需求说明.pdf");
    ASSERT_FALSE(first.empty());
    ASSERT_NE(first, version);
    std::size_t tasks = count("task");
    // Plays a drag with three events that share one DataTransfer, so that what the page stores at
    // dragstart can be read at drop. dragover and drop are cancelable because a page accepts a
    // drop by preventing their default.
    js(QStringLiteral("(function(){var fig = Array.from(document.querySelectorAll('figure.thumb'))"
                      ".find(f => f.textContent.indexOf('需求说明.pdf') >= 0);"
                      "var target = document.querySelector(\"[data-batch='%1']\");"
                      "var dt = new DataTransfer();"
                      "fig.dispatchEvent(new DragEvent('dragstart', {bubbles: true, dataTransfer: dt}));"
                      "target.dispatchEvent(new DragEvent('dragover', {bubbles: true, cancelable: true, dataTransfer: dt}));"
                      "target.dispatchEvent(new DragEvent('drop', {bubbles: true, cancelable: true, dataTransfer: dt}));"
                      "return true;})()")
           .arg(QString::fromStdString(version)));
    EXPECT_EQ(waitMessage("task", tasks)["revealBatchID"].toString().toStdString(), version);
    EXPECT_EQ(versionOf("需求说明.pdf"), version);
    // The version that received the document also becomes the one new attachments go to.
    EXPECT_EQ(editor->attachments().versionID(), version);

    // The original screenshot stays where it is, and a drag of it says why.
    EXPECT_TRUE(js("(function(){var image = document.querySelector('figure.thumb.capture img');"
                   "var drag = new DragEvent('dragstart', {bubbles: true, cancelable: true,"
                   " dataTransfer: new DataTransfer()});"
                   "image.dispatchEvent(drag); return drag.defaultPrevented;})()")
                    .toBool())
        << "dragging the original starts a drag nothing accepts";
    EXPECT_EQ(textOf("notice"), QStringLiteral("原图固定在截图所在的版本，不能拖到其他版本。"));

    // And back through its menu, from the keyboard.
    tasks = count("task");
    // The moved document has to be shown in its new version before its menu button can be found
    // there.
    ASSERT_TRUE(waitFor(QStringLiteral("!!document.querySelector(\"[data-batch='%1'] .thumb-tools button[aria-haspopup]\")")
                            .arg(QString::fromStdString(version))));
    click(QStringLiteral("[data-batch='%1'] .thumb-tools button[aria-haspopup]").arg(QString::fromStdString(version)));
    ASSERT_TRUE(waitFor("!document.getElementById('menu').hidden"));
    // Opening the menu puts the focus on an item, and clicking the focused element then chooses
    // it. The document ending up in its first version shows that this item was the move back.
    EXPECT_EQ(js("document.activeElement.className").toString(), QStringLiteral("menu-item"));
    js("document.activeElement.click(); true");
    waitMessage("task", tasks);
    EXPECT_EQ(versionOf("需求说明.pdf"), first);
    EXPECT_TRUE(js("document.getElementById('menu').hidden").toBool());

    // Switching to the other capture begins its own session.
    tasks = count("task");
    click(mateChip + " .capture-open");
    EXPECT_EQ(waitMessage("task", tasks)["task"].toObject()["id"].toString().toStdString(), mate);
    // The page and the controller must agree: the task message names the other capture, and the
    // editor's session has moved to it as well.
    EXPECT_EQ(editor->session().taskID(), mate);
    ASSERT_TRUE(waitFor(QStringLiteral("document.querySelector(\"%1\").classList.contains('current')").arg(mateChip)));

    // A picture of the group's strip and a version marked as a drop target.
    const QString folder = QString::fromStdString(test_support::artefactFolder("editor"));
    QDir().mkpath(folder);
    editor->window()->resize(940, 760);
    // The new size reaches the page some time after the resize, so its own width is waited for.
    ASSERT_TRUE(waitFor("innerWidth === 940"));
    // No drag is under way at this point, so the class is set by hand to get the marking into the
    // picture.
    js("document.querySelector('.batch:last-child').classList.add('drop-target'); true");
    QDeadlineTimer frames(800);
    spinUntil([&] { return frames.hasExpired(); });
    EXPECT_TRUE(editor->window()->grab().save(folder + QStringLiteral("/editor-group.png")));
}

TEST_F(PageControls, RecognitionStateAndReviewReasonsSitBesideTheirFields)
{
    std::vector<std::string> retried;
    on.onRetry = [&](const std::string& id) { retried.push_back(id); };
    open(s.taskID());
    // The first four values go into the record; the line, the retry button and the requester note
    // are what the page must make of them. requesterSet comes last with a default, so most rows
    // can leave it out.
    struct Row {
        const char* name;
        const char* status;
        const char* error;
        const char* reason;
        QString line;        // "" when hidden
        bool retry;
        QString requesterNote;
        bool requesterSet = false;
    };
    // The requester note depends on three things together. It appears when either the recognition
    // error or the assignment's reason says the requester is unresolved, and not once a requester
    // is set: the fourth and fifth rows have the same error text and differ in having a requester,
    // so the first of them shows the note and the other does not.
    const std::vector<Row> rows{
        {"pending", "pending", "", "请选择所属物料", QStringLiteral("正在识别截图文字…"), false, ""},
        {"failed", "failed", "识别引擎没有响应", "请选择所属物料", QStringLiteral("识别未完成：识别引擎没有响应"), true, ""},
        {"requester unresolved", "needs_review", "识别结果待人工核对，请检查需求人和需求内容",
         "请选择所属物料；需求人未唯一确认，请手动选择需求人",
         QStringLiteral("识别结果待核对：识别结果待人工核对，请检查需求人和需求内容"), true,
         QStringLiteral("需求人未唯一确认，请手动选择需求人")},
        // Another tag edited since: the store rewrote the reason, the requester is still open.
        {"project edited, requester still open", "needs_review", "请选择所属物料；需求人未唯一确认，请手动选择需求人",
         "已校正截图来源项目；任务归属未改变", QStringLiteral("识别结果待核对，请检查下面标出的字段。"), true,
         QStringLiteral("需求人未唯一确认，请手动选择需求人")},
        {"requester chosen since", "needs_review", "请选择所属物料；需求人未唯一确认，请手动选择需求人",
         "人工确认；任务身份与历史保持", QStringLiteral("识别结果待核对，请检查下面标出的字段。"), true, "", true},
        {"requester chosen, general review", "needs_review", "识别结果待人工核对，请检查需求人和需求内容",
         "人工确认；任务身份与历史保持", QStringLiteral("识别结果待核对：识别结果待人工核对，请检查需求人和需求内容"), true, "",
         true},
        {"completed", "completed", "", "", "", false, ""},
    };
    for (const Row& row : rows) {
        // Sets status, error, reason and requester in each pass, clearing the requester where the
        // row has none, so no row depends on what an earlier one left.
        s.capture().change([&](AssignmentState& next) {
            TaskRecord r = next.records.at(s.taskID());
            r.ocrStatus = row.status;
            r.ocrError = row.error;
            r.assignment->reason = row.reason;
            if (row.requesterSet)
                r.assignment->requesterID = m_ids["王敏"];
            else
                r.assignment->requesterID.reset();
            next.records.insert_or_assign(s.taskID(), r);
        });
        const std::size_t tasks = count("task");
        editor->refresh(s.taskID());
        waitMessage("task", tasks);
        // An empty expected line means the whole recognition area is hidden, so its text is
        // compared only in the other rows.
        EXPECT_EQ(js("document.getElementById('recognition').hidden").toBool(), row.line.isEmpty()) << row.name;
        if (!row.line.isEmpty()) {
            EXPECT_EQ(textOf("recognitionText"), row.line) << row.name;
        }
        EXPECT_EQ(js("!document.getElementById('retryRecognition').hidden").toBool(), row.retry) << row.name;
        EXPECT_EQ(textOf("n-requester"), row.requesterNote) << row.name;
        // The highlight on the tag goes together with the note: both are there or neither is.
        EXPECT_EQ(js("document.getElementById('t-requester').classList.contains('needs-review')").toBool(),
                  !row.requesterNote.isEmpty())
            << row.name;
    }

    // The retry next to the reason asks for a new recognition of this capture.
    s.capture().change([&](AssignmentState& next) {
        // The last row left the record completed, which hides the retry button, so it is put back
        // to failed before the button is clicked.
        TaskRecord r = next.records.at(s.taskID());
        r.ocrStatus = "failed";
        next.records.insert_or_assign(s.taskID(), r);
    });
    const std::size_t tasks = count("task");
    editor->refresh(s.taskID());
    waitMessage("task", tasks);
    click("#retryRecognition");
    ASSERT_TRUE(spinUntil([&] { return retried.size() == 1; }));
    EXPECT_EQ(retried[0], s.taskID());
    // The retry handler here only notes the ID and no recognition runs, so this text is the page's
    // own reply to the click.
    EXPECT_EQ(textOf("recognitionText"), QStringLiteral("已请求重新识别，完成后字段会自动更新。"));
}

// The page opens at its title at every size, and looks right with a list open.
TEST_F(PageControls, OpensAtTheTopAndShowsInBothAppearancesAndSizes)
{
    // Supplies pictures to load and an empty version, whose hint is measured below.
    s.addPictureDocumentAndVersion();
    s.capture().change([&](AssignmentState& next) {
        TaskRecord r = next.records.at(s.taskID());
        r.title = "春季活动主视觉";
        r.brief = "首页横幅与两张社媒配图，保持品牌蓝。";
        r.size = "1920×600；1080×1080";
        r.ocrStatus = "needs_review";
        r.ocrError = "需求人未唯一确认，请手动选择需求人";
        r.assignment->reason = "请选择所属物料；需求人未唯一确认，请手动选择需求人";
        next.records.insert_or_assign(s.taskID(), r);
    });

    const QString folder = QString::fromStdString(test_support::artefactFolder("editor"));
    QDir().mkpath(folder);
    // Three sizes in two appearances make six passes, each opening and closing the editor and
    // saving two pictures.
    for (const QSize size : {QSize(940, 760), QSize(700, 500), QSize(500, 400)}) {
        for (const char* appearance : {"light", "dark"}) {
            QJsonObject context = hostContext(1, "修改中", "先出两稿", {{"priority", "高"}, {"deadlineDate", "2026-12-20"}});
            context["appearance"] = appearance;
            editor->setHostContext(context);
            show(s.taskID());
            ASSERT_TRUE(editor->window());
            // As on a screen of that size.
            editor->window()->setMinimumSize(size);
            editor->window()->resize(size);
            ASSERT_TRUE(spinUntil([&] { return editor->windowLifecycle().contentReady(); }));
            ASSERT_TRUE(waitFor(QStringLiteral("innerWidth === %1").arg(size.width())));
            // complete is also true for a picture that failed to load, so the natural width is
            // checked too. Loaded pictures keep the layout from shifting during the measurements.
            ASSERT_TRUE(waitFor("Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"));
            EXPECT_EQ(js("document.getElementById('main').scrollTop").toInt(), 0) << size.width();
            EXPECT_TRUE(js("(function(){var r = document.getElementById('f-title').getBoundingClientRect();"
                           "var m = document.getElementById('main').getBoundingClientRect();"
                           "return r.top >= m.top && r.bottom <= m.bottom;})()")
                            .toBool())
                << "the title is in view at " << size.width();
            // No button of the footer breaks its words over two lines, and the
            // empty version's hint spans its card.
            EXPECT_EQ(js("Array.from(document.querySelectorAll('footer.actions button')).filter(b => b.offsetParent)"
                         ".filter(b => { var r = document.createRange(); r.selectNodeContents(b);"
                         " return r.getClientRects().length !== 1; }).map(b => b.textContent).join(' ')")
                          .toString(),
                      QString())
                << "footer buttons broken at " << size.width();
            // The length is checked first because every is true for an empty list. The 1 pixel of
            // slack allows for fractional widths.
            EXPECT_TRUE(js("(function(){var hints = Array.from(document.querySelectorAll('.thumbs > .empty'));"
                           "return hints.length > 0 && hints.every(p => p.getBoundingClientRect().width"
                           " >= p.parentNode.getBoundingClientRect().width - 1);})()")
                            .toBool())
                << "the empty version's hint is squeezed at " << size.width();
            click("#t-material");
            ASSERT_TRUE(waitFor("!document.getElementById('picker').hidden"));
            // Compares the list's box with all four edges of the window, which matters most at 500
            // by 400, where there is the least room.
            EXPECT_TRUE(js("(function(){var r = document.getElementById('picker').getBoundingClientRect();"
                           "return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;})()")
                            .toBool())
                << "the list stays inside the window at " << size.width();
            QDeadlineTimer frames(1500);
            spinUntil([&] { return frames.hasExpired(); });
            const QString path = folder + QStringLiteral("/editor-controls-%1-%2x%3.png")
                                              .arg(QLatin1String(appearance))
                                              .arg(size.width())
                                              .arg(size.height());
            EXPECT_TRUE(editor->window()->grab().save(path)) << path.toStdString();
            // The workbench's fields further down, with the list closed.
            key("Escape");
            ASSERT_TRUE(waitFor("document.getElementById('picker').hidden"));
            js("document.getElementById('h-note').scrollIntoView({block: 'end'}); true");
            QDeadlineTimer scrolled(500);
            spinUntil([&] { return scrolled.hasExpired(); });
            // Drops the four characters of ".png" before adding the suffix:
            // editor-controls-light-940x760.png gives editor-controls-light-940x760-lower.png.
            const QString lower = path.chopped(4) + QStringLiteral("-lower.png");
            EXPECT_TRUE(editor->window()->grab().save(lower)) << lower.toStdString();
            // The page was just scrolled down to the note, so the editor is closed to make the
            // next pass open it anew and test its starting position again.
            EXPECT_TRUE(closeEditor());
        }
    }
}

} // namespace
} // namespace corvane
