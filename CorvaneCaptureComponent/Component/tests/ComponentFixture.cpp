/*
 * Builds a real component for each test around recorded windows, a manual clock and scheduler, and
 * a shell script in place of the recognition engine. SetUp() lays out the folder, the script and a
 * pipe; make() then joins configuration() and services() into a component and keeps plain pointers
 * to the windows its factories create. The engine methods rewrite a snippet that the script reads
 * on each run, so the behaviour can change while the component lives. Importing and reading
 * records go through the component, so make() has to come first.
 */
#include "CorvaneCaptureComponent/Component/tests/ComponentFixture.h"

#include "CorvaneCaptureComponent/Assignment/tests/RulesTestSupport.h"
#include "CorvaneCaptureComponent/Capture/tests/OCRTestSupport.h"

#include "platform/DurableFile.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace corvane::test {

const char* const kEngineResult =
    R"({"schema_version":1,"ok":true,"title":"海报","requester":"张三","brief":"做一张海报","size":"1080×1920",)"
    R"("raw_text":"张三：做一张海报\n尺寸 1080×1920 \"加急\"","prediction":{"z":1,"a":"/"}})";
// The prediction of kEngineResult after the service has rewritten it: "z" and "a" have changed
// places and the slash is escaped.
const char* const kEnginePrediction = R"({"a":"\/","z":1})";

namespace {

// Reads its arguments, then runs the test's control snippet.
constexpr const char* kEngine = R"(#!/bin/sh
while [ $# -gt 0 ]; do
  case "$1" in
    --image) image="$2"; shift ;;
    --output) output="$2"; shift ;;
  esac
  shift
done
. "$(dirname "$0")/control.sh"
)";

// Qt allows one application object per process, so an existing one is reused. The object made here
// is never deleted and serves all the suites of the run.
QApplication& application()
{
    // QApplication keeps references to argc and argv, so they must live as long as it does; locals
    // would be gone after the first call.
    static int argc = 1;
    static char name[] = "component_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance())
        ? qobject_cast<QApplication*>(QCoreApplication::instance())
        : new QApplication(argc, argv);
    return *app;
}

} // namespace

void ComponentFixture::SetUpTestSuite()
{
    application();
}

// Leaves the engine writing kEngineResult, so a test that doesn't care about recognition needs no
// setup of its own.
void ComponentFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // The store gets a subfolder, so the script, the pipe and the screenshots beside it don't mix
    // with its files.
    m_root = path("data");
    writeText(path("engine.sh"), kEngine, true);
    engineWrites(kEngineResult);
    ASSERT_EQ(::mkfifo(path("gate").c_str(), 0600), 0);
}

// The component goes first, while everything it points to still exists. Left to the destructor,
// m_errors, m_changes and m_visibility would go before it, as they are declared later, and its
// callbacks write to them.
void ComponentFixture::TearDown()
{
    m_component.reset();
}

std::string ComponentFixture::path(const std::string& name) const
{
    return m_dir.path().toStdString() + "/" + name;
}

CorvaneComponent::Configuration ComponentFixture::configuration() const
{
    CorvaneComponent::Configuration configuration;
    configuration.dataDirectory = QUrl::fromLocalFile(QString::fromStdString(m_root));
    // The component starts this script as if it were Python; the script skips the arguments it
    // doesn't know and keeps the image and output paths.
    configuration.pythonExecutable = path("engine.sh");
    configuration.notificationDuration = 5;
    configuration.interactionGrace = 0;
    return configuration;
}

CorvaneComponent::Services ComponentFixture::services()
{
    CorvaneComponent::Services services;
    services.scheduler = &m_timers;
    services.rules = testing::resourceRules();
    services.clock = m_clock;
    services.trash = m_trash;
    services.ocr.bridgeScript = resourcesDirectory() + "/OCR/bridge.py";
    services.flight.showPanel = false;
    services.capture.timingOutput = [](const std::string&) {};
    // The factories run when the component asks for a window. It owns the window; the fixture's
    // pointer is for looking at it and is no longer valid once the component is gone.
    services.makeResultPanel = [this](TaskStore&, const ResultPanelTimings& timings, ResultPanelWindow::Events events) {
        auto panel = std::make_unique<RecordingPanel>(m_log, timings, std::move(events));
        m_panel = panel.get();
        return panel;
    };
    services.makeEditor = [this](TaskStore&, TaskEditorWindow::Events events) {
        auto editor = std::make_unique<RecordingEditor>(m_log, std::move(events));
        m_editor = editor.get();
        return editor;
    };
    services.systemLooksDark = [this] { return m_systemDark; };
    services.makeMaterialManager = [this](TaskStore& store, MaterialManagerWindow::Events events) {
        auto manager = std::make_unique<RecordingManager>(m_log, store, std::move(events));
        m_manager = manager.get();
        return manager;
    };
    return services;
}

// m_adjust runs after the defaults are in place, so a test can replace each of them. The error,
// change and visibility callbacks are set after the copy of m_callbacks and so replace a test's
// own.
CorvaneComponent& ComponentFixture::make()
{
    auto configuration = this->configuration();
    auto services = this->services();
    if (m_adjust)
        m_adjust(services, configuration);
    CorvaneComponent::Callbacks callbacks = m_callbacks;
    callbacks.onError = [this](const Error& error) {
        m_errors.push_back(error);
        m_log->push_back("onError " + describeFailure(error));
    };
    callbacks.onChange = [this](const std::vector<CorvaneComponent::TaskSnapshot>& tasks) {
        m_changes.push_back(tasks);
        m_log->push_back("onChange");
    };
    callbacks.onEditorVisibility = [this](bool visible, std::optional<std::string> id) {
        m_visibility.emplace_back(visible, id);
        m_log->push_back(visible ? "visible" : "hidden");
    };
    m_component = std::make_unique<CorvaneComponent>(configuration, std::move(services), std::move(callbacks));
    // Drops what the construction logged, so a test sees its own calls from the first entry on.
    // The recorded errors, changes and visibility reports are not cleared.
    m_log->clear();
    return *m_component;
}

// The result goes through a file that the snippet copies, because its quotes and backslashes would
// need escaping inside shell code.
void ComponentFixture::engineWrites(const std::string& resultFile)
{
    writeText(path("result-source.json"), resultFile);
    writeText(path("control.sh"), "cp '" + path("result-source.json") + "' \"$output\"\n");
}

void ComponentFixture::engineFails()
{
    // The snippet is sourced, not started as a process, so this exit ends the engine itself with
    // status 1.
    writeText(path("control.sh"), "exit 1\n");
}

void ComponentFixture::engineHangs()
{
    // With exec the sleep takes over the engine's process, so ending that process leaves no child
    // behind.
    writeText(path("control.sh"), "touch '" + path("started") + "'\nexec sleep 600\n");
}

void ComponentFixture::engineWaits(const std::string& resultFile)
{
    writeText(path("result-source.json"), resultFile);
    // The shell blocks while opening the pipe for reading until release() opens the other end; the
    // result is copied after that.
    writeText(path("control.sh"), "touch '" + path("started") + "'\nread line < '" + path("gate") + "'\ncp '"
                                      + path("result-source.json") + "' \"$output\"\n");
}

// Nothing here removes the marker, so after one run has touched it, later runs look started from
// the beginning.
bool ComponentFixture::engineStarted() const
{
    return std::filesystem::exists(path("started"));
}

// Opening the pipe for writing blocks until a reader has it open, so this belongs after an
// engineWaits() run has begun. The newline is what completes the shell's read.
void ComponentFixture::release()
{
    const int fd = ::open(path("gate").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "go\n", 3), 3);
    ::close(fd);
}

std::string ComponentFixture::screenshot(const std::string& name)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    const std::string file = path(name);
    EXPECT_TRUE(image.save(QString::fromStdString(file), "PNG"));
    return file;
}

// Each call writes the same picture to the same path, so two imports differ by capturedAt alone.
std::string ComponentFixture::importOne(double capturedAt)
{
    return m_component->capture().importScreenshot(QUrl::fromLocalFile(QString::fromStdString(screenshot())),
                                                   capturedAt);
}

// Returns a copy that stays usable after the transaction ends. An unknown id makes at() throw.
TaskRecord ComponentFixture::record(const std::string& id)
{
    auto lock = m_component->store().transaction();
    return lock.state().records.at(id);
}

bool ComponentFixture::spin(const std::function<bool()>& done)
{
    return spinUntil(done);
}

std::vector<std::string> ComponentFixture::errorTexts() const
{
    std::vector<std::string> texts;
    for (const auto& error : m_errors)
        texts.push_back(describeFailure(error));
    return texts;
}

// A capture that has no such folder yet gives an empty list. The names are sorted because a
// directory is read in no fixed order.
std::vector<std::string> ComponentFixture::runFolders(const std::string& id) const
{
    std::vector<std::string> names;
    const std::string folder = m_root + "/Tasks/" + id + "/OCR";
    if (!std::filesystem::is_directory(folder))
        return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace corvane::test
