#pragma once
// An editor controller over a real store, showing the real page in Qt
// WebEngine (offscreen), with recorded callbacks, a hand-driven scheduler for
// the load watchdog and dialogs that answer as the test says.

#include "CorvaneCaptureComponent/Component/CorvaneUI.h"
#include "CorvaneCaptureComponent/Editor/TaskEditorController.h"
#include "CorvaneCaptureComponent/Editor/tests/EditorTestSupport.h"
#include "tests/support/PageRoundTrip.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QWebEngineView>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane::editor_test {

struct RecordingDialogs final : EditorDialogs {
    std::optional<std::vector<std::string>> choice;
    int chooses = 0;
    std::vector<std::string> alerts;
    std::function<void()> dismissAlert;

    void chooseFiles(QWidget*, std::function<void(std::optional<std::vector<std::string>>)> done) override
    {
        ++chooses;
        done(choice);
    }
    void alert(QWidget*, const QString& message, const QString& informative, const QString& button,
               std::function<void()> done) override
    {
        alerts.push_back(message.toStdString() + "|" + informative.toStdString() + "|" + button.toStdString());
        dismissAlert = std::move(done);
    }
};

// Points the resource lookup at a folder for the fixture's life.
class ResourceOverride {
public:
    explicit ResourceOverride(const std::string& folder) : m_variable("CORVANE_RESOURCES", folder) {}

private:
    test_support::ScopedEnvironment m_variable;
};

// A copy of the repository's UI folder under dir/resources, to be altered.
std::string copyResources(TempDir& dir);

class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the task and records the page's messages from its first script on.
    void show(const std::string& taskID);
    // show() and wait until the page laid out.
    void open(const std::string& taskID);
    QWebEngineView* view() const { return editor->webWindow() ? editor->webWindow()->view() : nullptr; }
    // Sets a field as the user would, firing its input event.
    void type(const char* field, const QString& text);
    std::vector<QJsonObject> messages(const QString& type) { return pageMessages(view(), type); }
    TaskRecord stored() { return *s.store().task(s.taskID()); }
    // Closes through the controller and waits for the answer.
    bool closeEditor();
    // Before a test asserts that the page's messages changed nothing: the page
    // posts one more message and the native side waits until it arrives. The
    // channel keeps order, so everything posted before it has been handled;
    // then the events that handling posted are run.
    void settle();

    EditorStore s;
    ManualScheduler scheduler;
    RecordingDialogs dialogs;
    // Handed to the controller in SetUp(): a subclass fills services before.
    TaskEditorServices services;
    // The callbacks a test sets, at any time: the controller's call through
    // to them (the host edits, unset, answer as the host's wiring does).
    TaskEditorCallbacks on;
    // The paste's clipboard and the diagnosis archive's packing; the real
    // ones while unset.
    std::function<const QMimeData*()> clipboardSource;
    std::function<void(const std::string& folder, const std::string& archive)> pack;
    std::unique_ptr<TaskEditorController> editor;
    std::vector<std::string> errors;
    std::vector<bool> visibility;
    int changes = 0;

private:
    TaskEditorCallbacks forwarding();

    test_support::PageRoundTrip m_roundTrip{QString::fromLatin1(kPageHandlerName)};
};

} // namespace corvane::editor_test
