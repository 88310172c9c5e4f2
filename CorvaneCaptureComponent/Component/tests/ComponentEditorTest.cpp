// The host's editor context as the component reads it, mirrors it into the
// store and hands it on; opening and closing the editor.

#include "CorvaneCaptureComponent/Component/tests/ComponentFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using HostContext = CorvaneComponent::HostContext;

// Gives the object in the text. A helper that returns a value can't use ASSERT, so text that isn't
// an object is reported and then read as an empty object, the same as "{}".
QJsonObject json(const char* text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    EXPECT_TRUE(document.isObject()) << text;
    return document.object();
}

class ComponentEditor : public ComponentFixture {};

// Every row goes to the same component, so a row that expects nothing also proves that the values
// of the row before are gone: after "every key" the next row must find both groupings empty again.
TEST_F(ComponentEditor, WronglyTypedContextValuesCountAsAbsent)
{
    using Grouping = std::map<std::string, std::string>;
    using Ids = std::set<std::string>;
    // The first two expectations are read back from hostGrouping(), the rest from
    // results().hostContext(). In the rows, rest is filled in the order archived captures, titles,
    // captures with the finished status, revision, mutation session.
    struct Row {
        const char* name;
        const char* context;
        Grouping taskIDs;
        Ids deleted;
        HostContext rest;
    };
    // One wrong entry voids its whole list or map: {"a":"H1","b":7} gives no grouping at all, not
    // just "a". Statuses are reduced to the captures whose text is exactly 已完成, so of three
    // captures, two with a stray space, "c" alone remains. A revision of 4.5 is dropped, not
    // rounded, while -3 is kept.
    const std::vector<Row> rows = {
        {"empty", "{}", {}, {}, {}},
        {"every key",
         R"({"taskIDs":{"a":"H1","b":"H1","c":"H2"},"deletedCaptureIDs":["d","d","e"],)"
         R"("archivedCaptureIDs":["f"],"titles":{"a":"海报"},"statuses":{"a":"已完成","b":"进行中"},)"
         R"("hostRevision":42,"mutationSession":"S1"})",
         {{"a", "H1"}, {"b", "H1"}, {"c", "H2"}},
         {"d", "e"},
         {{"f"}, {{"a", "海报"}}, {"a"}, 42, "S1"}},
        {"a map with one number entry", R"({"taskIDs":{"a":"H1","b":7},"titles":{"a":1}})", {}, {}, {}},
        {"a list with one number", R"({"deletedCaptureIDs":["d",3],"archivedCaptureIDs":"f"})", {}, {}, {}},
        {"lists and maps swapped", R"({"taskIDs":["a"],"deletedCaptureIDs":{"d":"x"}})", {}, {}, {}},
        {"status with spaces", R"({"statuses":{"a":" 已完成","b":"已完成 ","c":"已完成"}})", {}, {},
         {{}, {}, {"c"}, std::nullopt, std::nullopt}},
        {"statuses with a non-text value", R"({"statuses":{"a":"已完成","b":1}})", {}, {}, {}},
        {"revision as text", R"({"hostRevision":"42","mutationSession":7})", {}, {}, {}},
        {"revision with a fraction", R"({"hostRevision":4.5})", {}, {}, {}},
        {"revision as Boolean", R"({"hostRevision":true})", {}, {}, {}},
        {"negative revision", R"({"hostRevision":-3})", {}, {}, {{}, {}, {}, -3, std::nullopt}},
        {"null values", R"({"taskIDs":null,"hostRevision":null,"mutationSession":null})", {}, {}, {}},
    };
    CorvaneComponent& component = make();
    for (const Row& row : rows) {
        component.editing().setHostContext(json(row.context));
        EXPECT_EQ(component.hostGrouping().hostTaskIDs(), row.taskIDs) << row.name;
        EXPECT_EQ(component.hostGrouping().deletedCaptures(), row.deleted) << row.name;
        EXPECT_EQ(component.results().hostContext(), row.rest) << row.name;
    }
}


// Follows one context to each place that takes it, then sends a second one to show that nothing of
// the first stays behind.
TEST_F(ComponentEditor, TheContextReachesTheStoreThePanelTheManagerAndTheEditorWhole)
{
    CorvaneComponent& component = make();
    // The activity time doesn't fit in 32 bits, so a narrower type on the way to the store would
    // change it. "notes" and "extra" are there for the comparison of the forwarded objects below:
    // they must come through unchanged.
    const QJsonObject context = json(
        R"({"taskIDs":{"a":"H1"},"deletedCaptureIDs":["d"],"appearance":"dark","mutationSession":"S1",)"
        R"("hostRevision":3,"hostProjectActivity":{"P-1":1700000000000},"notes":{"a":"备注"},"extra":[1,2]})");
    component.editing().setHostContext(context);

    EXPECT_EQ(component.hostGrouping().hostTaskIDs(), (std::map<std::string, std::string>{{"a", "H1"}}));
    {
        // The block ends the transaction before the next setHostContext(), which writes to the
        // same store.
        auto lock = component.store().transaction();
        EXPECT_EQ(lock.excludedHostCaptureIDs(), (std::set<std::string>{"d"}));
        EXPECT_EQ(lock.hostTaskMembership(), (std::map<std::string, std::string>{{"a", "H1"}}));
        EXPECT_EQ(lock.hostProjectActivity(), (std::map<std::string, std::int64_t>{{"P-1", 1700000000000}}));
    }
    // The recording panel keeps appearances in its own list; that is why the log below has no
    // entry for it.
    EXPECT_EQ(m_panel->appearances, (std::vector<std::string>{"dark"}));
    // The order is part of the expectation: the manager learns the appearance before it gets the
    // context, and the editor comes last. Nothing from building the component is in the log, since
    // make() clears it.
    EXPECT_EQ(*m_log, (std::vector<std::string>{"manager.appearance dark", "manager.context", "editor.context"}));
    ASSERT_EQ(m_manager->contexts.size(), 1u);
    EXPECT_EQ(m_manager->contexts[0], context);
    ASSERT_EQ(m_editor->contexts.size(), 1u);
    EXPECT_EQ(m_editor->contexts[0], context);

    // The next context replaces everything; one without "taskIDs" empties the grouping.
    component.editing().setHostContext(json(R"({"titles":{"b":"横幅"}})"));
    // The expected value comes from the component's own parser, so this line checks replacement,
    // not parsing; the table in the test above pins down the parsing.
    EXPECT_EQ(component.results().hostContext(), HostContext::from(json(R"({"titles":{"b":"横幅"}})")));
    EXPECT_TRUE(component.hostGrouping().hostTaskIDs().empty());
    auto lock = component.store().transaction();
    EXPECT_TRUE(lock.excludedHostCaptureIDs().empty());
    EXPECT_TRUE(lock.hostTaskMembership().empty());
    EXPECT_TRUE(lock.hostProjectActivity().empty());
}

// A plain "dark" or "light" wins. Otherwise "resolvedAppearance" decides if it is one of these
// two, and the desktop is asked last. For "sepia" with "sepia", both texts are unusable, so the
// dark desktop gives "dark".
TEST_F(ComponentEditor, TheAppearanceIsResolvedFromTheContextOrTheDesktop)
{
    struct Row {
        const char* context;
        bool desktopDark;
        const char* resolved;
    };
    // Where the context should decide, the desktop is set to the opposite, so an answer taken from
    // the wrong source fails the row.
    const Row rows[] = {
        {R"({"appearance":"dark"})", false, "dark"},
        {R"({"appearance":"light"})", true, "light"},
        {R"({"appearance":"system","resolvedAppearance":"light"})", true, "light"},
        {R"({"appearance":"system","resolvedAppearance":"dark"})", false, "dark"},
        {R"({"appearance":"system"})", true, "dark"},
        {R"({})", false, "light"},
        {R"({"appearance":"sepia","resolvedAppearance":"sepia"})", true, "dark"},
        {R"({"appearance":1})", false, "light"},
    };
    CorvaneComponent& component = make();
    for (const Row& row : rows) {
        // Has to be set before the context is handed over: the fixture's service reads this member
        // at the moment the component asks.
        m_systemDark = row.desktopDark;
        component.editing().setHostContext(json(row.context));
        // The recorded lists grow with each row, so the last entry is the one that belongs to this
        // context.
        EXPECT_EQ(m_panel->appearances.back(), row.resolved) << row.context;
        EXPECT_EQ(m_manager->appearances.back(), row.resolved) << row.context;
    }
}

// Closing stops neither the reading of a context nor its way to the editor and the store.
TEST_F(ComponentEditor, TheContextIsTakenWhileClosedToo)
{
    CorvaneComponent& component = make();
    bool closed = false;
    component.close([&](bool done) { closed = done; });
    // Nothing runs the event loop here, so close() must have answered before it returned.
    ASSERT_TRUE(closed);
    component.editing().setHostContext(json(R"({"taskIDs":{"a":"H1"},"hostRevision":9})"));
    EXPECT_EQ(component.results().hostContext().notificationHostRevision, 9);
    EXPECT_EQ(m_editor->contexts.size(), 1u);
    auto lock = component.store().transaction();
    EXPECT_EQ(lock.hostTaskMembership().size(), 1u);
}

// Sets up two leftovers at once, an expired first notification and a visible second one, and opens
// the editor on the first. Both must be gone, although the panel shows a different capture from
// the one being opened.
TEST_F(ComponentEditor, OpeningTheEditorDismissesThePanelAndForgetsAnExpiredOne)
{
    CorvaneComponent& component = make();
    const std::string first = importOne(1700000000.0);
    const std::string second = importOne(1700000100.0);
    component.results().showNotification(first, QRectF(10, 10, 20, 20));
    // Calling the panel's own callback stands for the expiry, so no timer has to fire.
    m_panel->callbacks.onExpire(); // its recognition is still pending
    // Without this check the later EXPECT_FALSE would also pass if the expiry had never been
    // remembered.
    ASSERT_TRUE(component.results().expired());
    component.results().showNotification(second, QRectF(10, 10, 20, 20));
    m_log->clear();

    component.editing().show(first);
    EXPECT_FALSE(component.results().expired());
    // The panel is dismissed before the editor appears; the log would show the other order.
    EXPECT_EQ(*m_log, (std::vector<std::string>{"panel.finish dismiss", "editor.show " + first}));
    EXPECT_FALSE(m_panel->shown);
}

// The capture is looked up before anything on screen is touched, so a failed opening leaves no
// trace in the log.
TEST_F(ComponentEditor, OpeningAMissingCaptureFailsAndLeavesThePanel)
{
    CorvaneComponent& component = make();
    const std::string id = importOne();
    component.results().showNotification(id, QRectF(10, 10, 20, 20));
    m_log->clear();
    try {
        // A fresh id has the right form but no record, so the failure is about the capture and not
        // about the format of the id.
        component.editing().show(newUuid());
        FAIL() << "opened a missing capture";
    } catch (const ComponentError& error) {
        EXPECT_EQ(error.kind(), ComponentError::Kind::missingCapture);
    }
    EXPECT_EQ(m_panel->shown, id);
    EXPECT_TRUE(m_log->empty());
}

// The answer is false just when the editor could not save, and then its window stays open.
TEST_F(ComponentEditor, ClosingTheEditorAnswersWhetherItsEditsWereSaved)
{
    struct Row {
        const char* name;
        bool window;
        bool saves;
        bool answer;
        bool windowAfter;
        std::vector<std::string> log;
    };
    // Without a window the editor isn't asked to close: the log has a visibility report of false,
    // written as "hidden", and the answer is true. With a window the log has the call to the
    // editor alone.
    const Row rows[] = {
        {"no window", false, true, true, false, {"hidden"}},
        {"saved", true, true, true, false, {"editor.close"}},
        {"not saved", true, false, false, true, {"editor.close"}},
    };
    CorvaneComponent& component = make();
    for (const Row& row : rows) {
        m_editor->window = row.window;
        m_editor->closeSucceeds = row.saves;
        m_log->clear();
        // A list instead of one flag, so that a missing answer and a second answer both fail. It
        // lives for one pass of the loop, and the comparison right after close() needs the answer
        // to be there by then.
        std::vector<bool> answers;
        component.editing().close([&](bool closed) { answers.push_back(closed); });
        EXPECT_EQ(answers, std::vector<bool>{row.answer}) << row.name;
        EXPECT_EQ(m_editor->window, row.windowAfter) << row.name;
        EXPECT_EQ(*m_log, row.log) << row.name;
    }
}

TEST_F(ComponentEditor, ClosingTheEditorIsAllowedAfterTheComponentClosed)
{
    CorvaneComponent& component = make();
    component.close([](bool) {});
    m_log->clear();
    // Starts empty, so an answer that never comes can't be taken for false.
    std::optional<bool> answer;
    component.editing().close([&](bool closed) { answer = closed; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(*m_log, (std::vector<std::string>{"hidden"}));
}

TEST_F(ComponentEditor, TheWindowsGetEveryCallback)
{
    // Filled by the host callback below, operation first and project second, with -1 in place of
    // an absent revision.
    std::vector<std::string> asked;
    // Has to be assigned before make(), which copies m_callbacks into the component.
    m_callbacks.host.projectDelete = [&](const std::string& projectID, const std::string& operationID,
                                         std::optional<std::int64_t> revision, HostAnswer answer) {
        asked = {operationID, projectID, std::to_string(revision.value_or(-1))};
        answer(QJsonObject{{"deleted", true}}, std::nullopt);
    };
    make();
    // Checks just that each callback is filled in, not what it does. The name is printed on
    // failure because the flag alone wouldn't tell which one is missing.
    for (const auto& [name, set] : std::vector<std::pair<const char*, bool>>{
             {"editor onChange", bool(m_editor->events.onChange)},
             {"editor onTrash", bool(m_editor->events.onTrash)},
             {"editor host.noteEdit", bool(m_editor->events.host.noteEdit)},
             {"editor host.statusEdit", bool(m_editor->events.host.statusEdit)},
             {"editor host.fieldsEdit", bool(m_editor->events.host.fieldsEdit)},
             {"editor onVisibility", bool(m_editor->events.onVisibility)},
             {"editor onError", bool(m_editor->events.onError)},
             {"editor onSetup", bool(m_editor->events.onSetup)},
             {"editor onRetry", bool(m_editor->events.onRetry)},
             {"editor onConfirmOCRSplit", bool(m_editor->events.onConfirmOCRSplit)},
             {"panel onConfirmOCRSplit", bool(m_panel->events.onConfirmOCRSplit)},
             {"panel onAssignment", bool(m_panel->events.onAssignment)},
             {"panel onSetup", bool(m_panel->events.onSetup)},
             {"panel onChooseMaterial", bool(m_panel->events.onChooseMaterial)},
             {"panel onMergePreview", bool(m_panel->events.onMergePreview)},
             {"panel onMergeCommit", bool(m_panel->events.onMergeCommit)},
             {"manager onProjectDelete", bool(m_manager->events.onProjectDelete)},
             {"manager onChange", bool(m_manager->events.onChange)},
             {"manager onOpenOrigin", bool(m_manager->events.onOpenOrigin)},
         })
        EXPECT_TRUE(set) << name;
    EXPECT_FALSE(m_manager->events.allowsDatasetTools);

    // The manager names the project first; the host request gets both in its own order.
    std::optional<QJsonObject> answered;
    m_manager->events.onProjectDelete("P-1", "OP-1", 3,
                                      [&](std::optional<QJsonObject> success, std::optional<std::string>) {
                                          answered = success;
                                      });
    // Two ids of the same type are easily swapped on the way; that would show here as "P-1",
    // "OP-1", "3".
    EXPECT_EQ(asked, (std::vector<std::string>{"OP-1", "P-1", "3"}));
    // The host's answer comes back through the same chain, before onProjectDelete returns.
    EXPECT_EQ(answered, (QJsonObject{{"deleted", true}}));
}

} // namespace
} // namespace corvane::test
