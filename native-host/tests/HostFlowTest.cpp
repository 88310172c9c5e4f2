// The bridge's own flows around the component: a capture from its preparation
// to its clean-up, an attachment import, a work-file operation and the close
// without host that waits for them. The component is scripted here because
// its answers (an editor that cannot save, a flight that lands after a newer
// capture began) cannot be steered from outside; the bridge, its lock, its
// files and its clock-driven retries are the real ones.
#include "native-host/CaptureAnchor.h"
#include "native-host/ComponentMethods.h"
#include "native-host/Host.h"
#include "native-host/LineWriter.h"
#include "native-host/ScreenPermission.h"

#include "CorvaneCaptureComponent/Component/HostSnapshotRules.h"
#include "CorvaneCaptureComponent/TaskStore/tests/CatalogTestSupport.h"
#include "tests/support/EventLoopWaits.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <latch>
#include <thread>

namespace corvane {
namespace {

using namespace std::chrono_literals;

// Drives a real Host through scripted parts and compares the lines it writes. A test sends a
// request, the scripted component logs the call and keeps its completion, and the test later calls
// that completion to move the host on. Replies and events land in an in-memory file that the
// fixture reads piece by piece, so reading output also consumes it. Host timers run when a test
// advances the manual scheduler. The last tests bring in the output's worker thread, held with
// latches where the order of lines matters, and compare snapshot lines byte for byte.
class GrantedPermission final : public ScreenPermission {
public:
    bool preflight() override { return true; }
    bool requestAccess() override { return true; }
    bool fresh() override { return true; }
    std::string bundleIdentifier() override { return ""; }
};

// Keeps every completion so the test decides when and how each operation ends.
class ScriptedComponent final : public HostComponent {
public:
    // The calls in the order they arrived. Most entries are added before a scripted throw, so a
    // refused call still shows up; addHostAttachments is the exception and logs after its check.
    std::vector<std::string> calls;
    // The pending preparation. A later prepareForCapture overwrites it, so a test has to answer
    // the first before it starts another.
    std::function<void(Result<void>)> prepared;
    std::function<void(const CaptureResult&)> captured;
    QUrl captureOutput;
    // The three flags make the matching call throw instead of reporting through a completion,
    // which exercises the host's handling of exceptions.
    bool captureThrows = false;
    bool importThrows = false;
    bool notificationThrows = false;
    // A list and not a single slot, because a second capture can begin its flight before the first
    // has landed. flightTargets grows in step with it, so the same index names the same flight.
    std::vector<std::function<void()>> flights;
    std::vector<QPointF> flightTargets;
    std::vector<QRectF> notificationAnchors;
    // Empty until the host begins to close, so the tests also use it to ask whether the close has
    // started.
    std::function<void(bool)> closing;
    std::function<void(Result<AttachmentImportOutcome>)> importing;
    std::vector<std::string> importedFiles;
    std::string importOperation;
    // Source of the capture IDs: the first import returns C1, the next C2. Setting it back to 0
    // makes the next import C1 again.
    int imports = 0;

    std::function<QJsonObject()> snapshotObject;
    // While this is unset the component offers no text, and the host has to build its snapshot
    // lines from snapshotObject.
    std::function<std::optional<std::string>(const std::vector<std::string>&)> snapshotTextOf;
    QJsonObject snapshot() override
    {
        return snapshotObject ? snapshotObject() : QJsonObject{{"captures", QJsonArray()}};
    }
    std::optional<std::string> snapshotText(const std::vector<std::string>& markers) override
    {
        return snapshotTextOf ? snapshotTextOf(markers) : std::nullopt;
    }
    // While this is unset there is no job for the output's worker, and a "changed" line is already
    // written when sendChanged returns.
    std::function<std::optional<SnapshotJob>(const std::vector<std::string>&)> snapshotJobOf;
    std::optional<SnapshotJob> snapshotTextJob(const std::vector<std::string>& markers) override
    {
        return snapshotJobOf ? snapshotJobOf(markers) : std::nullopt;
    }
    void close(std::function<void(bool)> completion) override
    {
        calls.push_back("close");
        closing = std::move(completion);
    }
    void prepareForCapture(std::function<void(Result<void>)> completion) override
    {
        calls.push_back("prepare");
        prepared = std::move(completion);
    }
    void captureScreenshot(const QUrl& output, Timing, std::function<void(const CaptureResult&)> completion) override
    {
        calls.push_back("capture");
        // Thrown before the output and the completion are stored, so a capture that cannot start
        // leaves nothing for finishCapture to end.
        if (captureThrows)
            throw std::runtime_error("组件正在关闭或已经关闭。");
        captureOutput = output;
        captured = std::move(completion);
    }
    std::string importScreenshot(const QUrl&, double) override
    {
        calls.push_back("import");
        if (importThrows)
            throw std::runtime_error("截图无法读取");
        // Reached only when the import succeeds, so a failed import uses up no ID.
        return "C" + std::to_string(++imports);
    }
    void animateScreenshot(const QImage&, const QRectF&, const std::optional<QPointF>&, const QPointF& to,
                           std::function<void()> completion) override
    {
        calls.push_back("animate");
        flightTargets.push_back(to);
        flights.push_back(std::move(completion));
    }
    void showNotification(const std::string& captureID, const QRectF& anchor) override
    {
        calls.push_back("notify " + captureID);
        if (notificationThrows)
            throw std::runtime_error("通知无法显示");
        // Recorded after the possible throw: this list counts panels that were shown, while calls
        // counts the attempts as well.
        notificationAnchors.push_back(anchor);
    }
    void resumeAfterCapture() override { calls.push_back("resume"); }
    void recognize(const std::string& captureID) override { calls.push_back("recognize " + captureID); }
    void addHostAttachments(const HostAttachmentRequest& request,
                            std::function<void(Result<AttachmentImportOutcome>)> completion) override
    {
        // Rejects the request before anything is logged or stored, so importing stays empty. For
        // example {"/a":5} fails here because 5 is not an object.
        for (const QJsonValue& identity : request.originals) {
            if (!identity.isObject())
                throw std::runtime_error("附件原文件身份无效");
        }
        calls.push_back("attach");
        importedFiles.clear();
        for (const QUrl& file : request.files)
            importedFiles.push_back(file.toLocalFile().toStdString());
        importOperation = request.operationID;
        importing = std::move(completion);
    }

    // Ends the pending capture as the user would; a saved capture first
    // writes its screenshot where the bridge asked (an image or, with
    // loadable false, bytes no image reader takes).
    enum class Ending { saved, failed, cancelled };
    // Needs a pending capture, since the stored completion is called without a check. The message
    // matters for a failed ending only, loadable for a saved one.
    void finishCapture(Ending ending, const QString& message = {}, bool loadable = true)
    {
        // A cancelled capture is the result with no region and no error. A saved one starts out
        // the same way and is replaced below, once its file exists.
        CaptureResult result = ending == Ending::failed ? CaptureResult(Error("Capture", 1, message.toStdString()))
                                                        : CaptureResult(std::nullopt);
        if (ending == Ending::saved) {
            const QString path = captureOutput.toLocalFile();
            if (loadable) {
                // The picture has the 8 x 6 size of the region reported below, whose last point
                // (18, 10) is the corner at 10 + 8 across and 10 down.
                QImage image(8, 6, QImage::Format_RGB32);
                image.fill(Qt::red);
                image.save(path, "PNG");
            } else {
                // The temporary stream is closed at the end of this statement, so the bytes are in
                // the file before the completion runs and the host looks at it.
                std::ofstream(path.toStdString()) << "not an image";
            }
            result = CaptureResult(CapturedRegion{captureOutput, QRectF(10, 10, 8, 6), QPointF(18, 10)});
        }
        // The slot is emptied before the call because the completion runs host code. Clearing it
        // afterwards could drop a completion stored meanwhile, and a moved-from std::function is
        // not guaranteed to be empty, hence the explicit nullptr.
        auto completion = std::move(captured);
        captured = nullptr;
        completion(result);
    }
};

// Logs the two calls that mark the end of the process's life and reports no work of its own
// through busy().
class ScriptedIsland final : public HostIsland {
public:
    void parentDisconnected() override { calls.push_back("parentDisconnected"); }
    void shutdown() override { calls.push_back("shutdown"); }
    int busy() const override { return 0; }
    std::vector<std::string> calls;
};

// Owns the host and everything it borrows: the scheduler, the permission, the writer and both
// descriptors. The component and the island belong to the host, and the fixture keeps plain
// pointers to them for scripting.
class HostFlowTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so m_out has to stay above m_writer
    // or the writer would be given a descriptor that is not open yet.
    HostFlowTest() : m_out(::memfd_create("host-output", MFD_CLOEXEC)), m_writer(m_out, m_out)
    {
        // Nothing is written to this pipe. Its write end stays open, so the pipe itself never
        // signals end of input; the tests say that with receive({}). O_NONBLOCK makes a read of
        // the empty pipe return at once.
        EXPECT_EQ(::pipe2(m_input, O_CLOEXEC | O_NONBLOCK), 0);
        const std::string data = (QDir(m_folder.path()).filePath("Data")).toStdString();
        m_host = std::make_unique<Host>(std::vector<std::string>{"host", "--data", data}, m_writer, m_scheduler,
                                        m_permission, m_input[0]);
        HostParts parts;
        parts.componentMethods = componentMethods();
        parts.makeComponent = [this](HostComponentConfiguration) {
            auto made = std::make_unique<ScriptedComponent>();
            // Taken before ownership passes to the host. The pointer is valid until m_host is
            // reset.
            m_component = made.get();
            return made;
        };
        // m_island is null until the host makes its island, so tests that look at it call
        // m_host->island() first.
        parts.makeIsland = [this](const QUrl&, std::function<bool(const QJsonObject&)>) {
            auto made = std::make_unique<ScriptedIsland>();
            m_island = made.get();
            return made;
        };
        // The action and its parameters are ignored; the test decides the outcome by calling the
        // stored completion.
        parts.workFile = [this](const std::string&, const std::optional<QJsonObject>&,
                                std::function<void(WorkFileOutcome)> completion) {
            m_workFile = std::move(completion);
        };
        // The parts have to be in place before start, because the "ready" line start writes
        // carries the component's snapshot.
        m_host->setParts(std::move(parts));
        m_host->start();
        // Reading it here means the first output() of a test holds only lines the test caused.
        output(); // "ready"
    }
    ~HostFlowTest() override
    {
        // The host goes first, while the descriptors it was given are still open.
        m_host.reset();
        ::close(m_input[0]);
        ::close(m_input[1]);
        ::close(m_out);
    }

    // Hands the request straight to dispatch, past the pipe and the splitting of input into lines.
    // Text that does not parse would arrive as an empty object.
    void send(const std::string& json) { m_host->dispatch(QJsonDocument::fromJson(QByteArray::fromStdString(json)).object()); }

    // Returns the raw lines written since the last read. Tests that care about the exact bytes or
    // the order of keys use this, the others use output().
    std::vector<std::string> outputLines()
    {
        // The writer appends through this same descriptor, so the current offset is the end of
        // what it has written. Reading with pread leaves that offset alone; a plain read would
        // move it and the next line would land in the wrong place.
        const off_t end = ::lseek(m_out, 0, SEEK_CUR);
        std::string bytes(static_cast<std::size_t>(end - m_read), '\0');
        EXPECT_EQ(::pread(m_out, bytes.data(), bytes.size(), m_read), static_cast<ssize_t>(bytes.size()));
        // If 120 bytes were there at this read, the next one starts at byte 120 and returns only
        // what was added after it.
        m_read = end;
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Relies on the writer adding whole lines: m_read has already moved on, so a tail without
        // a newline is not returned, now or by a later read.
        for (std::size_t at; (at = bytes.find('\n', start)) != std::string::npos; start = at + 1)
            lines.push_back(bytes.substr(start, at - start));
        return lines;
    }

    // Parsed lines compare by content, so neither the order of keys nor the way text is escaped
    // affects these tests.
    std::vector<QJsonObject> output()
    {
        std::vector<QJsonObject> lines;
        for (const std::string& line : outputLines())
            lines.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
        return lines;
    }

    // Looks directly in the host's root, not in folders below it. The directory's order is
    // unspecified, which does not matter while the tests expect an empty list.
    std::vector<std::string> screenshotsLeft() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_host->root())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("capture-"))
                names.push_back(name);
        }
        return names;
    }

    // Starts a capture through its preparation, up to the user's selection.
    void startCapture(const std::string& id, const std::string& params = "{}")
    {
        // The id and the parameters are pasted in as they are, so the id must need no JSON
        // escaping and the parameters must be a JSON value.
        send(R"({"id":")" + id + R"(","method":"capture","params":)" + params + "}");
        ASSERT_TRUE(m_component->prepared);
        // Emptying the slot lets the check above prove, at the next call, that the host asked for
        // a new preparation and did not leave an old completion behind.
        auto prepared = std::move(m_component->prepared);
        m_component->prepared = nullptr;
        // A default Result<void> is the success that lets the host go on to captureScreenshot.
        prepared({});
    }

    QTemporaryDir m_folder;
    int m_out;
    int m_input[2] = {-1, -1};
    off_t m_read = 0;
    ManualScheduler m_scheduler;
    GrantedPermission m_permission;
    LineWriter m_writer;
    std::unique_ptr<Host> m_host;
    ScriptedComponent* m_component = nullptr;
    ScriptedIsland* m_island = nullptr;
    std::function<void(WorkFileOutcome)> m_workFile;
};

// Leaves errorCode out when no code is given, so comparing a reply with this object also proves
// that the reply carries no code.
QJsonObject failure(const char* id, const char* error, const char* code = nullptr)
{
    QJsonObject reply{{"id", id}, {"error", error}};
    if (code)
        reply["errorCode"] = code;
    return reply;
}

TEST_F(HostFlowTest, ARefusedPreparationFreesTheGateForTheNextCapture)
{
    send(R"({"id":"a","method":"capture"})");
    send(R"({"id":"b","method":"capture"})");
    // "a" is still waiting for its preparation, so "b" is refused at once and is answered before
    // it.
    EXPECT_EQ(output(), std::vector<QJsonObject>{failure("b", "截图或附件正在保存，请稍后再试", "NATIVE_BUSY")});
    m_component->prepared(
        Error("CorvaneComponent.ComponentError", 4, "编辑内容尚未保存，请完成保存后再截图", "EDITOR_UNSAVED"));
    EXPECT_EQ(output(), std::vector<QJsonObject>{failure("a", "编辑内容尚未保存，请完成保存后再截图", "EDITOR_UNSAVED")});
    EXPECT_FALSE(m_host->busy());
    EXPECT_EQ(m_component->calls, std::vector<std::string>{"prepare"}) << "nothing to resume: nothing was suspended";

    // The same host takes a new capture after the refusal. It stays busy here because the
    // selection has not ended yet.
    startCapture("c");
    EXPECT_EQ(m_component->calls.back(), "capture");
    EXPECT_TRUE(m_host->busy());
}

// The methods the component serves alone reach the real component's parts; a
// component made otherwise (this scripted one) has none to offer.
TEST_F(HostFlowTest, TheComponentsOwnMethodsNeedTheRealComponent)
{
    send(R"({"id":"n","method":"getNativeCatalog"})");
    send(R"({"id":"r","method":"remove","params":{"captureID":"C"}})");
    EXPECT_EQ(output(), (std::vector<QJsonObject>{failure("n", "截图组件未接入"), failure("r", "截图组件未接入")}));
}

// The component names its own reasons in an "error" event; the capture's answer
// is the one refusal the host branches on, whatever the reason.
TEST_F(HostFlowTest, EveryRefusedPreparationIsAnsweredAsUnsaved)
{
    const std::vector<Error> reasons = {
        HostError("CorvaneComponent", 2, "请先完成或关闭物料管理窗口，再开始截图"),
        Error("CorvaneComponent.ComponentError", 0, "组件正在关闭或已经关闭。"),
        Error("CorvaneComponent.ComponentError", 4, "编辑内容尚未保存，请完成保存后再截图", "EDITOR_UNSAVED"),
    };
    for (const Error& reason : reasons) {
        SCOPED_TRACE(reason.text());
        // The id can be used again in each round because the previous request has been answered
        // and the host is free.
        send(R"({"id":"a","method":"capture"})");
        m_component->prepared(reason);
        // Two of the reasons carry other texts and no code, yet the reply is the same for all
        // three. The scripted component sends no event of its own, so the reply is the whole
        // output.
        EXPECT_EQ(output(),
                  std::vector<QJsonObject>{failure("a", "编辑内容尚未保存，请完成保存后再截图", "EDITOR_UNSAVED")});
        EXPECT_FALSE(m_host->busy());
    }
}

TEST_F(HostFlowTest, EveryOutcomeAnswersOnceAndCleansUp)
{
    using Kind = ScriptedComponent::Ending;
    const struct {
        const char* name;
        Kind kind;
        // A leading "[CODE]" in a failure's message is split off: "[SCREEN_CAPTURE_PERMISSION]"
        // becomes the reply's errorCode and the rest its error text.
        const char* message;
        bool importThrows;
        QJsonObject reply;
        // "resume" ends every row, so the editor comes back whatever the outcome. For a saved
        // capture it follows the start of the flight without waiting for the landing.
        std::vector<std::string> steps; // after "capture"
    } rows[] = {
        {"cancelled", Kind::cancelled, "", false, QJsonObject{{"id", "x"}, {"result", QJsonObject{{"cancelled", true}}}},
         {"resume"}},
        {"failed", Kind::failed, "截图失败", false, failure("x", "截图失败"), {"resume"}},
        {"refused for permission", Kind::failed, "[SCREEN_CAPTURE_PERMISSION]请允许录制屏幕", false,
         failure("x", "请允许录制屏幕", "SCREEN_CAPTURE_PERMISSION"), {"resume"}},
        {"saved", Kind::saved, "", false, QJsonObject{{"id", "x"}, {"result", QJsonObject{{"captureID", "C1"}}}},
         {"import", "recognize C1", "animate", "resume"}},
        {"saved but not importable", Kind::saved, "", true, failure("x", "截图无法读取"), {"import", "resume"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        startCapture("x");
        // Drops "prepare" and "capture" from the log, so the steps begin with what the outcome
        // caused. Resetting the counter keeps the saved row's ID at C1 whatever rows come before
        // it.
        m_component->calls.clear();
        m_component->imports = 0;
        m_component->importThrows = row.importThrows;
        m_component->finishCapture(row.kind, row.message);
        EXPECT_EQ(output(), std::vector<QJsonObject>{row.reply});
        EXPECT_EQ(m_component->calls, row.steps);
        EXPECT_FALSE(m_host->busy());
        // The screenshot is gone even when its import failed. The flight has not landed at this
        // point either, so it does not need the file.
        EXPECT_EQ(screenshotsLeft(), std::vector<std::string>{});
        const QString name = m_component->captureOutput.fileName();
        // 8 characters for "capture-", 36 for an upper-case identifier and 4 for ".png" make 48.
        // The output path is set when the capture begins, so even a cancelled one has a name to
        // check.
        EXPECT_TRUE(name.startsWith("capture-") && name.endsWith(".png") && name.size() == 8 + 36 + 4) << name.toStdString();
        EXPECT_EQ(name.mid(8, 36), name.mid(8, 36).toUpper());
        // The file sits directly in the root, which is where screenshotsLeft looks; elsewhere the
        // empty list above would prove nothing.
        EXPECT_EQ(m_component->captureOutput.toLocalFile().toStdString(),
                  m_host->root() + "/" + name.toStdString());
    }
}

TEST_F(HostFlowTest, ACaptureThatCannotStartResumesTheEditor)
{
    m_component->captureThrows = true;
    startCapture("x");
    EXPECT_EQ(output(), std::vector<QJsonObject>{failure("x", "组件正在关闭或已经关闭。")});
    // Unlike a refused preparation, this one succeeded before the capture threw, so there is
    // something to resume.
    EXPECT_EQ(m_component->calls, (std::vector<std::string>{"prepare", "capture", "resume"}));
    EXPECT_FALSE(m_host->busy());
}

TEST_F(HostFlowTest, OnlyTheLatestCaptureShowsItsPanelWhenItsFlightLands)
{
    using Kind = ScriptedComponent::Ending;
    startCapture("first", R"({"anchor":{"x":100,"y":50}})");
    m_component->finishCapture(Kind::saved);
    // Possible while the first flight is still in the air, because the first capture freed the
    // host when its flight started.
    startCapture("second");
    m_component->finishCapture(Kind::saved);
    const std::vector<QJsonObject> answers = output();
    ASSERT_EQ(answers.size(), 2u) << "answered when the flight starts, not when it lands";
    EXPECT_EQ(answers[0].value("result").toObject().value("captureID"), "C1");
    EXPECT_EQ(answers[1].value("result").toObject().value("captureID"), "C2");
    ASSERT_EQ(m_component->flights.size(), 2u);

    m_component->flights[0](); // lands after the second capture began
    // The landing finds that a newer capture has begun and shows nothing, leaving the place to the
    // second panel.
    EXPECT_TRUE(m_component->notificationAnchors.empty());
    m_component->flights[1]();
    ASSERT_EQ(m_component->notificationAnchors.size(), 1u);
    EXPECT_EQ(m_component->calls.back(), "notify C2");
    // The panel opens where the flight aimed.
    EXPECT_EQ(m_component->notificationAnchors[0].center(), m_component->flightTargets[1]);
    // The second capture gave no anchor, so its panel has the default 24-point size and not the 22
    // of a given position.
    EXPECT_EQ(m_component->notificationAnchors[0].size(), QSizeF(24, 24));
    // The first flight aimed at the centre of its 22-point anchor, 100 points
    // from the left and 50 below the top of the first display.
    const std::optional<DisplayFrames> display = firstDisplayFrames();
    ASSERT_TRUE(display);
    // Half of 22 is 11, so the target is 100 + 11 = 111 across and 50 + 11 = 61 below the top,
    // with the vertical axis pointing up.
    EXPECT_EQ(m_component->flightTargets[0], QPointF(111, display->full.bottom() - 61));
    // The dropped panel is not reported either: an overtaken flight is no error.
    EXPECT_TRUE(output().empty());
}

TEST_F(HostFlowTest, AScreenshotThatIsNoImageShowsItsPanelAtOnce)
{
    startCapture("x");
    m_component->notificationThrows = false;
    m_component->finishCapture(ScriptedComponent::Ending::saved, {}, false);
    // There is no "animate" here: without a picture to fly, "notify" takes its place before
    // "resume". The import itself still counts as a success and is answered with its ID.
    EXPECT_EQ(m_component->calls, (std::vector<std::string>{"prepare", "capture", "import", "recognize C1",
                                                             "notify C1", "resume"}));
    EXPECT_EQ(output(), (std::vector<QJsonObject>{{{"id", "x"}, {"result", QJsonObject{{"captureID", "C1"}}}}}));
}

TEST_F(HostFlowTest, APanelThatFailsAfterTheFlightIsReportedAsAnErrorEvent)
{
    startCapture("x");
    m_component->finishCapture(ScriptedComponent::Ending::saved);
    // Takes away the capture's own reply, so the next read holds only what the landing causes.
    output();
    m_component->notificationThrows = true;
    m_component->flights.at(0)();
    // The request was answered when the flight started, so the failure can no longer be its reply
    // and goes out as an event without an id.
    EXPECT_EQ(output(), (std::vector<QJsonObject>{{{"event", "error"}, {"message", "通知无法显示"}}}));
}

TEST_F(HostFlowTest, AttachmentImportHoldsTheGatesUntilItsCompletion)
{
    send(R"({"id":"a","method":"addAttachments","params":{"captureID":"C","paths":["/one/file"]}})");
    EXPECT_TRUE(m_host->busy());
    EXPECT_EQ(m_component->importedFiles, std::vector<std::string>{"/one/file"});
    // The request named no operation, so the host made up an identifier of 36 upper-case
    // characters. The answer below has to return this same value.
    const QString generated = QString::fromStdString(m_component->importOperation);
    EXPECT_EQ(generated.size(), 36);
    EXPECT_EQ(generated, generated.toUpper());

    send(R"({"id":"b","method":"addAttachments","params":{"captureID":"C"}})");
    send(R"({"id":"c","method":"capture"})");
    send(R"({"id":"d","method":"import","params":{"path":"/x.png"}})");
    send(R"({"id":"e","method":"close"})");
    // Each kind of request is turned away with its own wording, and the capture's refusal alone
    // carries a code. Refusing "close" also keeps the process alive until the import has been
    // answered.
    EXPECT_EQ(output(), (std::vector<QJsonObject>{
                            failure("b", "截图或附件正在保存，请稍后再试"),
                            failure("c", "截图或附件正在保存，请稍后再试", "NATIVE_BUSY"),
                            failure("d", "截图或附件正在保存，请完成后再操作"),
                            failure("e", "附件、截图或文件架正在保存，请稍后退出"),
                        }));

    // One file failed and one attachment was imported. A partly successful import is still
    // answered with a result, which lists the errors and the failed paths next to the imported
    // IDs.
    AttachmentImportOutcome outcome{m_component->importOperation, "C", {"b.txt：无法读取"}, {"/one/b.txt"}, {"A1"}};
    m_component->importing(outcome);
    EXPECT_FALSE(m_host->busy());
    EXPECT_EQ(output(), (std::vector<QJsonObject>{{{"id", "a"},
                                                   {"result", QJsonObject{{"importedAttachmentIDs", QJsonArray{"A1"}},
                                                                          {"errors", QJsonArray{"b.txt：无法读取"}},
                                                                          {"operationID", generated},
                                                                          {"anchorCaptureID", "C"},
                                                                          {"failedPaths", QJsonArray{"/one/b.txt"}}}}}}));
}

TEST_F(HostFlowTest, AttachmentParametersAreReadBeforeTheImportStarts)
{
    const struct {
        const char* name;
        // The two originals rows fail differently: [] is no object at all, while {"/a":5} is one
        // whose value is not, the case the scripted component throws on. Missing and null paths
        // both start an import with no files.
        const char* params;
        const char* error; // nullptr: the import starts
        std::vector<std::string> files;
        const char* operationID;
    } rows[] = {
        {"originals not an object", R"({"captureID":"C","originals":[]})", "附件原文件身份无效：应为对象", {}, nullptr},
        {"originals that do not decode", R"({"captureID":"C","originals":{"/a":5}})", "附件原文件身份无效", {}, nullptr},
        // A wrong type once imported nothing and answered success.
        {"paths with a non-text", R"({"captureID":"C","paths":["/a",1]})", "参数类型无效：paths", {}, nullptr},
        {"paths as one text", R"({"captureID":"C","paths":"/a"})", "参数类型无效：paths", {}, nullptr},
        {"an operation that is no text", R"({"captureID":"C","paths":["/a"],"operationID":7})",
         "参数类型无效：operationID", {}, nullptr},
        {"no paths", R"({"captureID":"C"})", nullptr, {}, nullptr},
        {"null paths", R"({"captureID":"C","paths":null})", nullptr, {}, nullptr},
        {"paths and the host's operation", R"({"captureID":"C","paths":["/a","/b c"],"operationID":"OP"})", nullptr,
         {"/a", "/b c"}, "OP"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared so that a completion left by an earlier row cannot pass for this row's import.
        m_component->importing = nullptr;
        send(std::string(R"({"id":"a","method":"addAttachments","params":)") + row.params + "}");
        if (row.error) {
            EXPECT_EQ(output(), std::vector<QJsonObject>{failure("a", row.error)});
            // Refused parameters leave no import behind, and the host is free again for the next
            // row.
            EXPECT_FALSE(m_component->importing);
            EXPECT_FALSE(m_host->busy());
            continue;
        }
        ASSERT_TRUE(m_component->importing);
        EXPECT_EQ(m_component->importedFiles, row.files);
        // Rows without an operation have nothing to compare, since the host generates the
        // identifier.
        if (row.operationID) {
            EXPECT_EQ(m_component->importOperation, row.operationID);
        }
        // Ends the row's import with a failure, which must be answered as an error and free the
        // host just as a success does.
        m_component->importing(hostFailure("截图记录不存在或已撤销。"));
        EXPECT_EQ(output(), std::vector<QJsonObject>{failure("a", "截图记录不存在或已撤销。")});
        EXPECT_FALSE(m_host->busy());
    }
}

TEST_F(HostFlowTest, EndOfInputWaitsForTheCaptureThenClosesWithinATenthOfASecond)
{
    // Makes the island before the input ends, so that there is one to be told of the
    // disconnection.
    m_host->island();
    startCapture("x");
    output();
    // An empty argument stands for the end of the input, meaning the host on the other side has
    // left.
    m_host->receive({});
    m_scheduler.advance(1s);
    // A whole second of retries passes without a close, because the capture still waits for the
    // user. The island is told of the disconnection without waiting for that.
    EXPECT_EQ(std::count(m_component->calls.begin(), m_component->calls.end(), "close"), 0);
    EXPECT_EQ(m_island->calls, std::vector<std::string>{"parentDisconnected"});

    m_component->finishCapture(ScriptedComponent::Ending::cancelled);
    EXPECT_EQ(output().size(), 1u) << "the capture is still answered";
    // The retries run every 100 ms and the last one fell at the one-second mark, where the clock
    // still stands. The next is due 100 ms later, so 99 ms are not enough and one more brings the
    // close.
    m_scheduler.advance(99ms);
    EXPECT_EQ(std::count(m_component->calls.begin(), m_component->calls.end(), "close"), 0);
    m_scheduler.advance(1ms);
    ASSERT_TRUE(m_component->closing);
    m_component->closing(true);
    // The island is shut down only after the component has reported its own close as done.
    EXPECT_EQ(m_island->calls, (std::vector<std::string>{"parentDisconnected", "shutdown"}));
    // Once terminating, a termination request is granted, not handed to anyone.
    m_host->requestTermination();
    EXPECT_TRUE(output().empty());
}

TEST_F(HostFlowTest, AWorkFileOperationEndingAfterTheHostLeftClosesAtOnce)
{
    send(R"({"id":"w","method":"hostWorkFile","params":{"action":"choose"}})");
    ASSERT_TRUE(m_workFile);
    EXPECT_TRUE(m_host->busy());
    m_host->receive({});
    // The end of the input alone does not close the component while the file operation is open.
    EXPECT_FALSE(m_component->closing);
    m_workFile(WorkFileOutcome{QJsonObject{{"cancelled", true}}, std::nullopt});
    EXPECT_EQ(output(), (std::vector<QJsonObject>{{{"id", "w"}, {"result", QJsonObject{{"cancelled", true}}}}}));
    // The scheduler was not advanced in this test, so the close cannot have come from a retry.
    EXPECT_TRUE(m_component->closing) << "no timer needed: the operation's end starts the close";
}

TEST_F(HostFlowTest, TheHostsCloseEndsTheProcessATenthOfASecondAfterItsAnswer)
{
    send(R"({"id":"c","method":"close"})");
    // Nothing is running, so the close reaches the component at once; the request is answered only
    // when the component has finished.
    ASSERT_TRUE(m_component->closing);
    m_host->island();
    output();
    m_component->closing(true);
    EXPECT_EQ(output(), (std::vector<QJsonObject>{{{"id", "c"}, {"result", true}}}));
    m_scheduler.advance(99ms);
    // The pause between the answer and the end is 100 ms: at 99 ms the island has not been shut
    // down, one millisecond later it has.
    EXPECT_TRUE(m_island->calls.empty());
    m_scheduler.advance(1ms);
    EXPECT_EQ(m_island->calls, std::vector<std::string>{"shutdown"});
}

// A snapshot job held on the output's worker until the test lets it go.
struct HeldSnapshot {
    // The latches are shared with the job, which may still be running on the worker when this
    // object is gone. Each can be counted down once, so one HeldSnapshot serves one run of one
    // job.
    std::shared_ptr<std::latch> started = std::make_shared<std::latch>(1);
    std::shared_ptr<std::latch> release = std::make_shared<std::latch>(1);

    HostComponent::SnapshotJob job(std::string text) const
    {
        return [started = started, release = release, text] {
            // Tells the test that the worker is inside the job before it blocks here until the
            // release.
            started->count_down();
            release->wait();
            return text;
        };
    }
};

// Lines handed over while a "changed" event's text is still being written
// wait behind it: replies, events, a second change and a text that fails.
TEST_F(HostFlowTest, LinesAfterAChangedEventWaitBehindItsText)
{
    HeldSnapshot held;
    // Counts the jobs the host has asked for, so each of the three changes gets its own ending:
    // held, failing, plain.
    int taken = 0;
    m_component->snapshotJobOf = [&](const std::vector<std::string>& markers)
        -> std::optional<HostComponent::SnapshotJob> {
        EXPECT_EQ(markers.size(), 6u);
        switch (++taken) {
        case 1:
            return held.job(R"({"n":1})");
        case 2:
            // The job is handed over normally and throws when it runs. Its error event therefore
            // has to take the place of the change in the queue and not jump ahead.
            return HostComponent::SnapshotJob([]() -> std::string { throw std::runtime_error("快照无法写出"); });
        default:
            return HostComponent::SnapshotJob([] { return std::string(R"({"n":3})"); });
        }
    };
    m_host->sendChanged();
    send(R"({"id":"a","method":"editorNoteResult","params":{"operationID":"late"}})");
    m_host->sendChanged();
    m_host->sendError("另一条");
    m_host->sendChanged();
    send(R"({"id":"b","method":"editorNoteResult","params":{"operationID":"late"}})");
    // Without this wait the output could be empty merely because the worker had not begun, and the
    // check below would prove nothing.
    held.started->wait();
    EXPECT_TRUE(outputLines().empty()) << "nothing passes the text being written";

    held.release->count_down();
    std::vector<std::string> lines;
    // The remaining lines are written after the release, at no fixed moment, and each read
    // consumes what it returns. They are therefore gathered over several reads until all six have
    // come.
    test_support::spinUntil([&] {
        for (std::string& line : outputLines())
            lines.push_back(std::move(line));
        return lines.size() >= 6;
    });
    // This is the order of the calls above: the held change, reply a, the failed change, the
    // error, the third change, reply b.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         R"({"data":{"n":1},"event":"changed"})",
                         R"({"id":"a","result":true})",
                         R"({"event":"error","message":"快照无法写出"})",
                         R"({"event":"error","message":"另一条"})",
                         R"({"data":{"n":3},"event":"changed"})",
                         R"({"id":"b","result":true})",
                     }));
}

// The host leaves while a change's text is being written: the text is
// written before the process may end, whatever the event loop still holds.
TEST_F(HostFlowTest, ClosingWhileAChangedEventIsBeingWrittenWritesItFirst)
{
    HeldSnapshot held;
    m_component->snapshotJobOf = [&](const std::vector<std::string>&) -> std::optional<HostComponent::SnapshotJob> {
        return held.job(R"({"n":1})");
    };
    m_host->sendChanged();
    // The worker is now in the middle of the text, so the close below meets a line that has been
    // started but not written.
    held.started->wait();
    m_host->receive({});
    // A text being written does not count as work that delays the close; the waiting happens
    // later, when the component reports that it is done.
    ASSERT_TRUE(m_component->closing);
    EXPECT_TRUE(outputLines().empty());
    // Let go from elsewhere: termination waits for the text on this thread.
    std::jthread releaser([release = held.release] { release->count_down(); });
    // Blocks until the text is out. Releasing the latch on this thread after the call would hang,
    // and releasing it before would no longer show that the host waits.
    m_component->closing(true);
    // A single read is enough, without spinning, because the line must be there when the
    // completion returns.
    EXPECT_EQ(outputLines(), std::vector<std::string>{R"({"data":{"n":1},"event":"changed"})"});
}

// The lines that carry the snapshot ("changed", the "snapshot" reply, "ready")
// written from the snapshot's text are the very lines the protocol encoder
// makes of the decoded snapshot: a real store whose snapshot holds text that
// escapes, non-ASCII keys, nested objects and optional fields.
TEST_F(HostFlowTest, SnapshotLinesFromTheSnapshotTextEqualTheEncodedObject)
{
    store_test::CatalogStore s;
    // The names bring in a slash, quotes, a backslash and a tab, characters a JSON writer may or
    // must escape.
    const store_test::CatalogStore::Basics b = s.basics("活动/春季 \"A\"", "主视觉\\海报", "张三\t");
    const std::string task = s.addTask(b.project, b.material, b.requester, 1'700'000'000'000);
    // A task without material and requester, so the snapshot also has records whose optional
    // values are missing.
    s.addTask(b.project, std::nullopt, std::nullopt, 1'690'000'000'000);
    s.edit([&](AssignmentState& next) {
        TaskRecord r = next.records.at(task);
        // Adds a closing tag with its slash, the line separator U+2028 and a character outside the
        // 16-bit range, where two writers could easily choose different escapes.
        r.title = "海报 </script> \u2028 😀";
        r.taskGroupID = "组/甲";
        r.assignment->forceNewRound = true;
        r.assignment->splitCaptureIDs = std::vector<std::string>{"b", "a"};
        next.records.insert_or_assign(task, std::move(r));
        next.deletedMaterials = std::vector<DeletedMaterial>{{"gone", {"host-gone"}}};
    });
    host_snapshot::Inputs inputs;
    inputs.componentVersion = "0.4.2";
    inputs.warnings = {"提示/一"};
    host_snapshot::RuleAnswers answers;
    // The slower of the two routes: the snapshot is encoded, parsed again and left to the protocol
    // encoder to write. Its lines are the reference.
    const auto object = [&] {
        const std::string text = host_snapshot::encode(s.store().read(), inputs);
        return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    };
    const auto text = [&](const std::vector<std::string>& markers) -> std::optional<std::string> {
        // Sorted keys are needed for equal bytes, because QJsonObject keeps its keys sorted and
        // the reference is written in that order.
        return host_snapshot::encode(s.store().read(), inputs, answers,
                                     host_snapshot::Encoding{.sortedKeys = true, .markers = markers});
    };
    // A second bridge on a folder of its own writes its "ready" into the same output.
    const auto ready = [&](bool fromText) {
        // A folder of its own keeps this bridge's data apart from the fixture's, whose host is
        // still running.
        QTemporaryDir folder;
        Host other(std::vector<std::string>{"host", "--data", QDir(folder.path()).filePath("Data").toStdString()},
                   m_writer, m_scheduler, m_permission, m_input[0]);
        HostParts parts;
        parts.makeComponent = [&](HostComponentConfiguration) {
            auto made = std::make_unique<ScriptedComponent>();
            // The hooks are set before the component is handed over, since the "ready" line is
            // written during start. m_component keeps pointing at the fixture's own component.
            made->snapshotObject = object;
            if (fromText)
                made->snapshotTextOf = text;
            return made;
        };
        other.setParts(std::move(parts));
        other.start();
    };
    struct Row {
        const char* name;
        // A piece the line must contain, so that two equally wrong lines cannot pass. In the
        // reply's piece the id "s/1" appears as "s\/1", because the protocol encoder escapes the
        // slash.
        const char* expected;
        std::function<void(bool fromText)> write;
    };
    // The same text taken on this thread and written on the output's worker.
    const auto job = [&](const std::vector<std::string>& markers) -> std::optional<HostComponent::SnapshotJob> {
        const host_snapshot::Prepared prepared = host_snapshot::prepare(
            s.store().read(), inputs, answers, host_snapshot::Encoding{.sortedKeys = true, .markers = markers});
        // Holds the prepared snapshot by value, so the job can run after this function has
        // returned.
        return HostComponent::SnapshotJob([prepared] { return prepared.text(); });
    };
    const auto changedFromJob = [&](bool fromText) {
        if (fromText)
            m_component->snapshotJobOf = job;
        m_host->sendChanged();
        // Taken back so that the rows after this one do not go through the worker.
        m_component->snapshotJobOf = nullptr;
        // The worker may write after sendChanged has returned. The offset passing m_read shows
        // that something new is in the file.
        test_support::spinUntil([&] { return ::lseek(m_out, 0, SEEK_CUR) > m_read; });
    };
    const std::vector<Row> rows = {
        {"changed", R"("event":"changed")", [&](bool) { m_host->sendChanged(); }},
        {"changed, written on the worker", R"("event":"changed")", changedFromJob},
        {"snapshot reply", R"({"id":"s\/1","result":{)", [&](bool) { send(R"({"id":"s/1","method":"snapshot"})"); }},
        {"ready", R"("event":"ready")", ready},
    };
    for (const Row& row : rows) {
        m_component->snapshotObject = object;
        // Without the text hook the first write has to go through the object. Resetting it matters
        // from the second row on, where the previous row left it set.
        m_component->snapshotTextOf = nullptr;
        row.write(false);
        const std::vector<std::string> decoded = outputLines();
        m_component->snapshotTextOf = text;
        row.write(true);
        const std::vector<std::string> direct = outputLines();
        // Exactly one line shows that the row wrote its own line and no error event beside it.
        ASSERT_EQ(decoded.size(), 1u) << row.name;
        ASSERT_NE(decoded[0].find(row.expected), std::string::npos) << row.name << ": " << decoded[0];
        // Proves that the line carries the store's snapshot and not the scripted component's
        // nearly empty default.
        ASSERT_NE(decoded[0].find("taskFieldContract"), std::string::npos) << row.name;
        // Compares the raw lines, so a different escape or order of keys fails even where the
        // parsed content would be equal.
        EXPECT_EQ(direct, decoded) << row.name;
    }
}

} // namespace
} // namespace corvane
