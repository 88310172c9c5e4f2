// Building the component, its task list and the orderly close.

#include "CorvaneCaptureComponent/Component/tests/ComponentFixture.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStoreError.h"

#include "platform/DurableFile.h"

#include <QJsonDocument>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <thread>
#include <utility>

namespace corvane::test {
namespace {

// Checks how the component is constructed, what its task list and snapshots contain, and how it
// closes. The construction tests call the constructor directly on configuration() and services(),
// because they need to see it throw; the others mostly start from make(). The fixture's panel and
// editor doubles record what reaches them, and m_log keeps the order of calls across parts, so a
// test clears it before the step it wants to see. Closing is driven through the editor double: it
// can refuse the close or hold its answer back, which keeps the component in its closing state
// while the test probes it.
class ComponentLifecycleTest : public ComponentFixture {};

// One number tried in a duration field, and whether the constructor has to take it.
struct DurationRow {
    const char* name;
    double value;
    bool accepted;
};

TEST_F(ComponentLifecycleTest, DurationsMustBeFiniteAndNotNegative)
{
    // The rows sit on the edges of the rule. Negative zero compares equal to zero, so it passes,
    // while the negated denorm_min is the closest double below zero and must fail, which rules out
    // a tolerance. NaN compares false with everything, so a plain "less than zero" check would let
    // it through.
    const double inf = std::numeric_limits<double>::infinity();
    const DurationRow rows[] = {
        {"zero", 0.0, true},
        {"negative zero", -0.0, true},
        {"largest finite", std::numeric_limits<double>::max(), true},
        {"minus one", -1.0, false},
        {"smallest negative", -std::numeric_limits<double>::denorm_min(), false},
        {"NaN", std::nan(""), false},
        {"positive infinity", inf, false},
        {"negative infinity", -inf, false},
    };
    for (const DurationRow& row : rows) {
        // Each value goes once into the duration and once into the grace, so eight rows make
        // sixteen constructions and neither field can miss the check.
        for (const bool grace : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (grace ? " as grace" : " as duration"));
            // An accepted row leaves its data directory behind. Without this removal the next
            // refused row would find it and fail the check that nothing was created.
            std::filesystem::remove_all(m_root);
            auto configuration = this->configuration();
            (grace ? configuration.interactionGrace : configuration.notificationDuration) = row.value;
            try {
                // The two checks after this line run only if the constructor returned; a refusal
                // jumps to the handler, where accepted must be false.
                CorvaneComponent component(configuration, services());
                EXPECT_TRUE(row.accepted);
                EXPECT_TRUE(std::filesystem::is_directory(m_root));
            } catch (const ComponentError& error) {
                EXPECT_FALSE(row.accepted);
                EXPECT_EQ(error.kind(), ComponentError::Kind::invalidConfiguration);
                EXPECT_EQ(error.code(), 3);
                EXPECT_STREQ(error.what(), "数据目录必须为本机目录，通知时间必须为有限非负数。");
                EXPECT_FALSE(std::filesystem::exists(m_root)) << "nothing is created on disk";
            }
        }
    }
}

// A way to take one required service out of an otherwise complete set. A plain function pointer is
// enough because the lambdas capture nothing.
struct MissingServiceRow {
    const char* name;
    void (*leaveOut)(CorvaneComponent::Services&);
};

TEST_F(ComponentLifecycleTest, ASchedulerAndRuleScriptsAreRequiredBeforeTheDiskIsTouched)
{
    const MissingServiceRow rows[] = {
        {"no scheduler", [](CorvaneComponent::Services& s) { s.scheduler = nullptr; }},
        {"no rule scripts", [](CorvaneComponent::Services& s) { s.rules.reset(); }},
    };
    for (const MissingServiceRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Built afresh for each row, since the set is moved into the constructor and the previous
        // row's omission must not carry over.
        CorvaneComponent::Services services = this->services();
        row.leaveOut(services);
        // A missing service is reported as std::invalid_argument, not as the ComponentError that
        // bad configuration gives.
        EXPECT_THROW(CorvaneComponent(configuration(), std::move(services)), std::invalid_argument);
        EXPECT_FALSE(std::filesystem::exists(m_root));
    }
}

TEST_F(ComponentLifecycleTest, DataDirectoryMustBeAFileURL)
{
    // The web and ftp addresses are well-formed URLs, so the refusal has to come from the scheme
    // and not from parsing. The directory check needs no cleanup between rows, as a refused row
    // creates nothing.
    for (const char* url : {"https://example.com/data", "ftp://host/data", ""}) {
        SCOPED_TRACE(url);
        auto configuration = this->configuration();
        configuration.dataDirectory = QUrl(QString::fromUtf8(url));
        try {
            CorvaneComponent component(configuration, services());
            ADD_FAILURE() << "accepted";
        } catch (const ComponentError& error) {
            EXPECT_EQ(error.kind(), ComponentError::Kind::invalidConfiguration);
        }
        EXPECT_FALSE(std::filesystem::exists(m_root));
    }
}

TEST_F(ComponentLifecycleTest, StoreOpeningErrorPassesUnchanged)
{
    std::filesystem::create_directories(m_root);
    writeText(m_root + "/assignment-state.json", R"({"schemaVersion":3})");
    std::string storeText;
    try {
        FileCalls calls;
        // Opens the store alone on the same directory to learn its message, so the test need not
        // repeat the wording. The store is local to the try block and is gone before the component
        // opens the directory.
        TaskStore store(m_root, std::make_unique<DurableFiles>(calls), services().rules);
    } catch (const std::exception& error) {
        storeText = error.what();
    }
    // An empty text would mean that the store accepted the file, and the comparison below would
    // then prove nothing.
    ASSERT_FALSE(storeText.empty());
    try {
        CorvaneComponent component(configuration(), services());
        ADD_FAILURE() << "opened";
    } catch (const ComponentError&) {
        // Handlers are tried in order, so the component's own error type is caught before the
        // general one; otherwise a wrapped error could pass as the store's.
        ADD_FAILURE() << "the store's error was replaced";
    } catch (const std::exception& error) {
        EXPECT_EQ(error.what(), storeText);
    }
}

TEST_F(ComponentLifecycleTest, ConstructionHandsTimingsToThePanel)
{
    auto configuration = this->configuration();
    configuration.notificationDuration = 7.5;
    configuration.interactionGrace = 1.25;
    m_component = std::make_unique<CorvaneComponent>(configuration, services());
    EXPECT_EQ(m_panel->duration, 7.5);
    EXPECT_EQ(m_panel->grace, 1.25);
    EXPECT_STREQ(CorvaneComponent::version, "0.4.2");
    EXPECT_TRUE(m_component->recognition().isReady());
    EXPECT_TRUE(m_component->startupWarnings().empty());
}

TEST_F(ComponentLifecycleTest, TasksAreNewestFirstWithTrimmedTitles)
{
    make();
    const std::string first = importOne(1700000000.0);
    // With equal times the later import has to come first, so the expected order is second, first,
    // older.
    const std::string second = importOne(1700000000.0); // same millisecond: higher sequence first
    const std::string older = importOne(1600000000.0);
    {
        // Held to the end of the block while each commit below takes a transaction of its own, so
        // the store has to allow nesting on one thread.
        auto lock = m_component->store().transaction();
        TaskRecord r = record(first);
        r.title = "  618 海报\n";
        m_component->store().transaction().commit(std::move(r));
        TaskRecord blank = record(second);
        // A title of nothing but white space is empty after trimming, and the list then shows the
        // placeholder in both the title and the summary.
        blank.title = " \t\n";
        m_component->store().transaction().commit(std::move(blank));
    }
    const auto tasks = m_component->tasks();
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].id, second);
    EXPECT_EQ(tasks[1].id, first);
    EXPECT_EQ(tasks[2].id, older);
    EXPECT_EQ(tasks[0].title, "待确认需求");
    EXPECT_EQ(tasks[0].modificationSummary, "待确认需求");
    EXPECT_EQ(tasks[1].title, "618 海报");
    // Import takes seconds and the snapshot gives milliseconds: 1700000000.0 becomes
    // 1700000000000.
    EXPECT_EQ(tasks[1].capturedAt, 1700000000000);
    EXPECT_EQ(tasks[2].capturedAt, 1600000000000);
    EXPECT_EQ(tasks[0].ocrStatus, "pending");
}

TEST_F(ComponentLifecycleTest, SnapshotJsonRoundTripsAndNeedsItsKeys)
{
    // The material is set and the project is not, so one snapshot covers both states of an
    // optional field. An unset one is left out of the JSON instead of being written as null.
    CorvaneComponent::TaskSnapshot snapshot{"ID", "标题", "标题", "张三", "M", std::nullopt, 1700000000123, "completed"};
    const QJsonObject json = snapshot.toJson();
    EXPECT_FALSE(json.contains(QStringLiteral("projectID")));
    EXPECT_EQ(CorvaneComponent::TaskSnapshot::fromJson(json), snapshot);
    // The two optional ids are missing from this list on purpose: a snapshot without them is
    // valid, while losing one of these six keys gives no snapshot.
    for (const char* key : {"id", "title", "modificationSummary", "requester", "capturedAt", "ocrStatus"}) {
        QJsonObject missing = json;
        missing.remove(QLatin1String(key));
        EXPECT_FALSE(CorvaneComponent::TaskSnapshot::fromJson(missing)) << key;
    }
    QJsonObject fraction = json;
    // A time with a fraction is refused, not rounded to 1 or 2.
    fraction.insert(QStringLiteral("capturedAt"), 1.5);
    EXPECT_FALSE(CorvaneComponent::TaskSnapshot::fromJson(fraction));
    QJsonObject nulled = json;
    nulled.insert(QStringLiteral("materialID"), QJsonValue::Null);
    // Reading accepts an explicit null as unset, although writing leaves the key out.
    EXPECT_EQ(CorvaneComponent::TaskSnapshot::fromJson(nulled)->materialID, std::nullopt);
}

TEST_F(ComponentLifecycleTest, CaptureChecksRefuseClosingFirst)
{
    make();
    try {
        // The id is well formed but belongs to no capture, so the failure is about the missing
        // record and not the format.
        m_component->results().showNotification("2C3A53D1-66A0-4C0C-8D05-6C1B6A3E0B7A", {});
        ADD_FAILURE();
    } catch (const ComponentError& error) {
        EXPECT_EQ(error.kind(), ComponentError::Kind::missingCapture);
        EXPECT_EQ(error.code(), 1);
        EXPECT_STREQ(error.what(), "截图记录不存在或已撤销。");
    }
    // While the editor's close is outstanding the component is closing: the
    // closing check comes before the capture check.
    m_editor->window = true;
    m_editor->holdClose = true;
    m_component->close([](bool) {});
    try {
        // This text names no capture either, so checking in the other order would give
        // missingCapture here.
        m_component->results().showNotification("not an id", {});
        ADD_FAILURE();
    } catch (const ComponentError& error) {
        EXPECT_EQ(error.kind(), ComponentError::Kind::closed);
        EXPECT_STREQ(error.what(), "组件正在关闭或已经关闭。");
    }
}

TEST_F(ComponentLifecycleTest, CloseWithoutEditorWindowReportsHiddenThenTearsDown)
{
    make();
    importOne();
    // The import has already logged calls and announced a change; clearing both leaves just what
    // the close does.
    m_log->clear();
    m_changes.clear();
    std::vector<bool> answers;
    m_component->close([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The order matters: the window is reported hidden first and the change is announced last,
    // after the panel and manager are finished. With no editor window open, no editor close is
    // logged.
    EXPECT_EQ(*m_log, (std::vector<std::string>{"hidden", "panel.finish dismiss", "manager.close", "onChange"}));
    ASSERT_EQ(m_visibility.size(), 1u);
    EXPECT_FALSE(m_visibility[0].first);
    ASSERT_EQ(m_changes.size(), 1u);
    EXPECT_EQ(m_changes[0].size(), 1u);

    // Closed: answers true at once and changes nothing.
    m_log->clear();
    m_component->close([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_TRUE(m_log->empty());
    // Reads still answer after a close.
    EXPECT_EQ(m_component->tasks().size(), 1u);
    EXPECT_THROW(importOne(), ComponentError);
}

TEST_F(ComponentLifecycleTest, CloseWaitsForTheEditorsBackgroundWorkBeforeAnswering)
{
    make();
    std::vector<int> finishedAtAnswer;
    m_component->close([&](bool ok) {
        EXPECT_TRUE(ok);
        // Takes the count at the moment of the answer. Reading it after close() returned could not
        // tell whether the work ended before or after the answer.
        finishedAtAnswer.push_back(m_editor->backgroundFinishes);
    });
    EXPECT_EQ(finishedAtAnswer, std::vector<int>{1});
}

TEST_F(ComponentLifecycleTest, CloseThatCannotSaveTheEditorLeavesComponentUsable)
{
    make();
    m_editor->window = true;
    m_editor->closeSucceeds = false;
    std::vector<bool> answers;
    m_component->close([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(m_component->isClosed());
    EXPECT_NO_THROW(importOne());
    // No manager close means the teardown never began, which is why the import above still works.
    EXPECT_EQ(std::count(m_log->begin(), m_log->end(), "manager.close"), 0);
}

TEST_F(ComponentLifecycleTest, SecondCloseWhileClosingAnswersFalse)
{
    make();
    m_editor->window = true;
    m_editor->holdClose = true;
    std::vector<std::string> answers;
    m_component->close([&](bool ok) { answers.push_back(ok ? "first true" : "first false"); });
    m_component->close([&](bool ok) { answers.push_back(ok ? "second true" : "second false"); });
    // The second caller is answered at once with false, while the first has to wait for the
    // editor.
    EXPECT_EQ(answers, std::vector<std::string>{"second false"});
    EXPECT_EQ(std::count(m_log->begin(), m_log->end(), "editor.close"), 1) << "no second teardown";
    m_editor->heldClose(true);
    EXPECT_EQ(answers, (std::vector<std::string>{"second false", "first true"}));
    EXPECT_EQ(m_changes.size(), 1u);
}

TEST_F(ComponentLifecycleTest, CallsOffTheMainThreadStopTheProcess)
{
    // This style starts the test program again for each death check instead of carrying on from a
    // bare fork, which suits a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    make();
    // The component's own calls and its parts' alike.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"tasks", [&] { m_component->tasks(); }},
        {"startupWarnings", [&] { m_component->startupWarnings(); }},
        {"recognition().isReady", [&] { m_component->recognition().isReady(); }},
        {"capture().refusal", [&] { (void)m_component->capture().refusal(); }},
        {"catalog().presentation", [&] { m_component->catalog().presentation(); }},
    };
    for (const auto& [name, call] : calls) {
        // The join keeps the child waiting for the call. If the call returned normally the child
        // would live on and the check would fail.
        EXPECT_DEATH(
            {
                std::thread other(call);
                other.join();
            },
            "off the main thread")
            << name;
    }
}

} // namespace
} // namespace corvane::test
