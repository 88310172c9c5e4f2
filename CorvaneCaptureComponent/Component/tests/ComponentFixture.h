#pragma once
// A component over a fresh data directory with recording windows, a manual
// scheduler and clock, and a stand-in OCR engine whose behaviour each test
// writes as a shell snippet (write a result, fail, hang, wait for a signal).

#include "CorvaneCaptureComponent/Component/CorvaneComponent.h"
#include "CorvaneCaptureComponent/Component/ComponentCaptureFlow.h"
#include "CorvaneCaptureComponent/Component/ComponentEditor.h"
#include "CorvaneCaptureComponent/Component/ComponentHostAttachments.h"
#include "CorvaneCaptureComponent/Component/ComponentHostCatalog.h"
#include "CorvaneCaptureComponent/Component/ComponentRecognition.h"
#include "CorvaneCaptureComponent/Component/ComponentResultPanel.h"
#include "CorvaneCaptureComponent/Component/tests/RecordingWindows.h"

#include "CorvaneCaptureComponent/TaskStore/TaskStore.h"

#include <gtest/gtest.h>

#include "CorvaneCaptureComponent/Capture/tests/OCRTestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace corvane::test {

// A result file the engine may write: requester "张三", a size and a prediction.
extern const char* const kEngineResult;
// Its prediction object as the service hands it on (compact, sorted keys).
extern const char* const kEnginePrediction;

class ComponentFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name) const;
    CorvaneComponent::Configuration configuration() const;
    CorvaneComponent::Services services();
    // Builds the component (with the windows below) with m_callbacks, its
    // change, error and visibility reports recorded below.
    CorvaneComponent& make();

    // The stand-in engine's next runs.
    void engineWrites(const std::string& resultFile);
    void engineFails();
    void engineHangs();
    // Waits on a pipe after touching "started"; release() lets it write the result.
    void engineWaits(const std::string& resultFile);
    bool engineStarted() const;

    void release();

    // A PNG of a few pixels; returns its path.
    std::string screenshot(const std::string& name = "shot.png");
    std::string importOne(double capturedAt = 1700000000.0);
    TaskRecord record(const std::string& id);
    // Runs the event loop until done() holds.
    bool spin(const std::function<bool()>& done);
    std::vector<std::string> errorTexts() const;
    std::vector<std::string> runFolders(const std::string& id) const;

    QTemporaryDir m_dir;
    std::string m_root;
    // The store's Trash, in the test's own folder.
    std::shared_ptr<DesktopTrash> m_trash = std::make_shared<DesktopTrash>(path("trash-home"));
    ManualScheduler m_timers;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(1700000000.0);
    CallLog m_log = std::make_shared<std::vector<std::string>>();
    RecordingPanel* m_panel = nullptr;
    RecordingEditor* m_editor = nullptr;
    RecordingManager* m_manager = nullptr;
    bool m_systemDark = false; // what the desktop appearance answers
    std::unique_ptr<CorvaneComponent> m_component;
    // The host's callbacks the next make() hands the component; the three
    // reports are the fixture's own.
    CorvaneComponent::Callbacks m_callbacks;
    std::vector<Error> m_errors;
    std::vector<std::vector<CorvaneComponent::TaskSnapshot>> m_changes;
    std::vector<std::pair<bool, std::optional<std::string>>> m_visibility;
    // Applied last by services(): lets a test change the platform pieces.
    std::function<void(CorvaneComponent::Services&, CorvaneComponent::Configuration&)> m_adjust;
};

} // namespace corvane::test
