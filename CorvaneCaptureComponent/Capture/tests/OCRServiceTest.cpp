// The service with real child processes: a test engine that runs its "image"
// file as a shell snippet, so each test says what the engine does.

#include "CorvaneCaptureComponent/Capture/OCRService.h"
#include "CorvaneCaptureComponent/Capture/tests/OCRTestSupport.h"

#include "platform/Queues.h"
#include "platform/Scheduler.h"
#include "platform/Uuid.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace corvane {
namespace {

using namespace std::chrono_literals;

// Saves the whole command line in args before the loop shifts it away, and skips words it does not
// know, such as the interpreter flags and script path that may come first. The snippet is sourced,
// not run as a child, so it sees $output and $args, its exit status is the engine's, and $$ is the
// process the service started.
constexpr const char* kTestEngine = R"(#!/bin/sh
# Test engine: runs the "image" file as a shell snippet with $output set.
args="$*"
while [ $# -gt 0 ]; do
  case "$1" in
    --image) image="$2"; shift ;;
    --output) output="$2"; shift ;;
  esac
  shift
done
. "$image"
)";

// The prediction's keys are out of order (z before a, y before b) and hold a slash, so the text
// that comes back must differ from this one. The size test also relies on the closing brace being
// the last character.
constexpr const char* kValidResult =
    R"({"schema_version":1,"ok":true,"title":"海报","requester":"张三","brief":"做海报","size":"A4",)"
    R"("raw_text":" 张三：做海报 ","prediction":{"z":1,"a":{"y":"/","b":[1.5,true,null]},)"
    R"("sender_results":[{"title":"海报"}]}})";

// Collects answers in the order they arrive, which the tests compare with the order of the
// requests. The completions keep a plain pointer to this object, so it must stay where it is until
// no more answers can come.
struct Answers {
    std::vector<std::pair<std::string, Result<OCRTaskResult>>> received;

    OCRService::Completion completion(std::string name)
    {
        return [this, name](Result<OCRTaskResult> answer) {
            // Answers are expected on the main thread, which is why received is changed without a
            // lock.
            EXPECT_TRUE(isMainThread()) << name;
            received.emplace_back(name, std::move(answer));
        };
    }
    bool has(std::size_t count) const { return received.size() >= count; }
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& entry : received)
            result.push_back(entry.first);
        return result;
    }
};

// Puts an answer on one line so a whole result can be compared at once. The requester comes before
// the title: a reading with only requester "r" and an empty prediction gives "result: r|||||{}".
std::string describe(const Result<OCRTaskResult>& answer)
{
    if (!answer)
        return "error: " + answer.error().text();
    const OCRTaskResult& result = answer.value();
    return "result: " + result.requester + "|" + result.title + "|" + result.brief + "|" + result.size + "|" +
           result.rawText + "|" + result.resultJSON.value_or("<none>");
}

// Gives each test its own folder, a test engine and a scheduler whose time moves only by
// advance(). The engines are real processes and run in real time, so tests spin until something
// has happened and then move the timers by hand.
class OCRServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        test::ensureApplication();
        // Set before any service runs: the engine must see these dropped or replaced.
        for (const char* name : {"PYTHONPATH", "PYTHONHOME"})
            s_python.emplace_back(std::make_unique<test_support::ScopedEnvironment>(name, "/should/not/pass"));
        // This one is to be replaced rather than dropped: CommandLineEnvironmentAndJobFolder
        // expects the engine to see 1, so a 0 that passed through would show.
        s_python.emplace_back(std::make_unique<test_support::ScopedEnvironment>("PYTHONUNBUFFERED", "0"));
    }
    static void TearDownTestSuite() { s_python.clear(); }
    // Held through pointers so that growing the vector does not move the guards themselves. They
    // are cleared at the end of the suite rather than left until the program exits.
    static inline std::vector<std::unique_ptr<test_support::ScopedEnvironment>> s_python;

    // Makes the data folder but not OCRJobs under it. Some tests put a link in that place first or
    // check that it was never made.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = path("data");
        QDir().mkpath(QString::fromStdString(m_root));
        m_engine = path("engine.sh");
        test::writeText(m_engine, kTestEngine, true);
    }

    // Stops the engines while the test folder still exists. A test may already have destroyed the
    // service itself, hence the null check.
    void TearDown() override
    {
        if (m_service)
            m_service->cancelAll();
        m_service.reset();
    }

    // Paths end up inside single quotes in the shell snippets, so a name given here must not
    // contain a single quote.
    std::string path(const std::string& name) const { return m_dir.path().toStdString() + "/" + name; }

    // Builds the test's service, with the test engine as interpreter and the real bridge script
    // unless told otherwise. A second call replaces the first service, so references from earlier
    // calls are dead after it. It reads m_root when called: a test that changes m_root must do so
    // before.
    OCRService& service(std::optional<std::string> python = std::nullopt, OCRService::Options options = {})
    {
        if (!options.bridgeScript)
            options.bridgeScript = test::resourcesDirectory() + "/OCR/bridge.py";
        // The new service is built first and the assignment then destroys the old one, so for a
        // moment both exist over the same data folder.
        m_service = std::make_unique<OCRService>(m_root, python.value_or(m_engine), m_timers, options);
        return *m_service;
    }

    // An "image": the snippet the test engine runs.
    std::string snippet(const std::string& body)
    {
        // writes() uses the same counter and then calls this, so its first use makes result-1.json
        // and snippet-2. Each request thus has its own files, which matters because a queued one
        // reads them later.
        const std::string file = path("snippet-" + std::to_string(++m_snippets));
        test::writeText(file, body + "\n");
        return file;
    }
    // An engine that leaves the given result file and exits with status.
    std::string writes(const std::string& resultFile, int status = 0)
    {
        // The result goes to a file that the snippet copies, so its quotes and backslashes never
        // pass through the shell. The copy comes before the exit, so a nonzero status still leaves
        // a full result behind.
        const std::string data = path("result-" + std::to_string(++m_snippets) + ".json");
        test::writeText(data, resultFile);
        return snippet("cp '" + data + "' \"$output\"\nexit " + std::to_string(status));
    }

    // Lists stray files as well as folders, but not hidden entries. If OCRJobs was never made the
    // list is empty too, so an empty list does not show that a job ran.
    QStringList jobFolders() const
    {
        return QDir(QString::fromStdString(m_root + "/OCRJobs")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // Declared first and so destroyed last, after the members that use paths inside it.
    QTemporaryDir m_dir;
    std::string m_root;
    std::string m_engine;
    int m_snippets = 0;
    ManualScheduler m_timers; // declared before the service, which uses it
    std::unique_ptr<OCRService> m_service;
    Answers m_answers;
};

TEST_F(OCRServiceTest, ValidResultComesBackFieldByField)
{
    OCRService& ocr = service();
    ASSERT_TRUE(ocr.isReady());
    ocr.recognize("A", writes(kValidResult), m_answers.completion("A"));
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(1); }));
    ASSERT_TRUE(m_answers.received[0].second.ok()) << describe(m_answers.received[0].second);
    const OCRTaskResult* result = &m_answers.received[0].second.value();
    EXPECT_EQ(result->title, "海报");
    EXPECT_EQ(result->requester, "张三");
    EXPECT_EQ(result->brief, "做海报");
    EXPECT_EQ(result->size, "A4");
    // The outer spaces are still there: the raw text is not trimmed.
    EXPECT_EQ(result->rawText, " 张三：做海报 ");
    // Keys are sorted at both levels and the slash is escaped, while 1.5, true and null keep their
    // form.
    EXPECT_EQ(result->resultJSON,
              R"({"a":{"b":[1.5,true,null],"y":"\/"},"sender_results":[{"title":"海报"}],"z":1})");
    // The job folder is already gone when the answer arrives, so this needs no wait. The time-out
    // timer may go a little later, hence the spin on the next line.
    EXPECT_TRUE(jobFolders().isEmpty());
    ASSERT_TRUE(test::spinUntil([&] { return m_timers.pendingCount() == 0; }));
}

// One result file and exit status with the answer they must lead to.
struct ResultRow {
    const char* name;
    std::string resultFile; // empty: the engine writes none
    int exitStatus;
    std::string expected; // describe() of the answer
};

// Queues every row on one service. Jobs run one at a time in request order, so answer i belongs to
// row i.
TEST_F(OCRServiceTest, ResultFileChecks)
{
    const std::string processFailed = "error: OCR 进程未能完成，截图已保留，请重新运行启动器或重试。";
    const std::string invalidResult = "error: OCR 返回结果不完整，截图已保留，请重试。";
    const std::string noRequest = "error: 未识别到可用需求，原图已保留；请人工填写或重新识别。";
    // In these raw strings a \n reaches the file as a JSON escape, not as a line break.
    const std::string fields = R"("title":"t","requester":"r","brief":"b","size":"s","raw_text":"x")";
    // The three blanks are a space, a line break and a full-width space (U+3000), so trimming must
    // know more than ASCII. Size and raw text are filled in on purpose: they do not make a request
    // by themselves.
    const std::string blanks = R"("title":" ","requester":"\n","brief":"　","size":"A4","raw_text":"text")";
    // The rows follow the order of the checks. Without a JSON object of schema 1 the process
    // counts as failed. Then, unless ok is the boolean true, the file's own message is the answer,
    // even when empty or with exit status 1. Next come the exit status and the field types, and
    // last whether there is a request at all, which is why the all-blank row with exit 1 is
    // invalid rather than empty.
    const std::vector<ResultRow> rows = {
        {"no result file", "", 0, processFailed},
        {"not json", "{schema", 0, processFailed},
        {"top level array", "[1]", 0, processFailed},
        {"schema missing", R"({"ok":false,"error":{"message":"X"}})", 0, processFailed},
        {"schema 2", R"({"schema_version":2,"ok":true,)" + fields + R"(,"prediction":{}})", 0, processFailed},
        {"schema as text", R"({"schema_version":"1","ok":false})", 0, processFailed},
        {"schema 1.5", R"({"schema_version":1.5,"ok":false})", 0, processFailed},
        {"failure without message", R"({"schema_version":1,"ok":false})", 0, invalidResult},
        {"failure with message", R"({"schema_version":1,"ok":false,"error":{"message":"X"}})", 1, "error: X"},
        {"failure with empty message", R"({"schema_version":1,"ok":false,"error":{"message":""}})", 0, "error: "},
        {"ok as text", R"({"schema_version":1,"ok":"true","error":{"message":"Y"}})", 0, "error: Y"},
        {"message not text", R"({"schema_version":1,"ok":false,"error":{"message":3}})", 0, invalidResult},
        {"reading but exit 1", R"({"schema_version":1,"ok":true,)" + fields + R"(,"prediction":{}})", 1,
         invalidResult},
        {"all blank and exit 1", R"({"schema_version":1,"ok":true,)" + blanks + R"(,"prediction":{}})", 1,
         invalidResult},
        {"size missing", R"({"schema_version":1,"ok":true,"title":"t","requester":"r","brief":"b",)"
                         R"("raw_text":"x","prediction":{}})", 0, invalidResult},
        {"title not text", R"({"schema_version":1,"ok":true,"title":1,"requester":"r","brief":"b",)"
                           R"("size":"s","raw_text":"x","prediction":{}})", 0, invalidResult},
        {"prediction not object", R"({"schema_version":1,"ok":true,)" + fields + R"(,"prediction":[]})", 0,
         invalidResult},
        {"all blank, no sender", R"({"schema_version":1,"ok":true,)" + blanks + R"(,"prediction":{}})", 0,
         noRequest},
        {"all blank, blank senders",
         R"({"schema_version":1,"ok":true,)" + blanks +
             R"(,"prediction":{"sender_results":[{"title":"  ","detail":7}]}})", 0, noRequest},
        {"all blank, senders not all objects",
         R"({"schema_version":1,"ok":true,)" + blanks +
             R"(,"prediction":{"sender_results":[{"detail":"a"},1]}})", 0, noRequest},
        {"all blank, one usable sender",
         R"({"schema_version":1,"ok":true,)" + blanks +
             R"(,"prediction":{"sender_results":[{"title":""},{"detail":"a"}]}})", 0,
         "result: \n| |　|A4|text|{\"sender_results\":[{\"title\":\"\"},{\"detail\":\"a\"}]}"},
        {"requester alone is enough",
         R"({"schema_version":1,"ok":true,"title":"","requester":"r","brief":"","size":"","raw_text":"",)"
         R"("prediction":{}})", 0, "result: r|||||{}"},
    };
    OCRService& ocr = service();
    // The row name is also the capture id, so names must differ: a repeated one would replace the
    // earlier request and has(rows.size()) would never come true. An empty resultFile stands for
    // an engine that ends well but writes nothing.
    for (std::size_t i = 0; i < rows.size(); ++i)
        ocr.recognize(rows[i].name, rows[i].resultFile.empty() ? snippet("exit 0")
                                                               : writes(rows[i].resultFile, rows[i].exitStatus),
                      m_answers.completion(rows[i].name));
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(rows.size()); }));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(m_answers.received[i].first, rows[i].name);
        EXPECT_EQ(describe(m_answers.received[i].second), rows[i].expected);
    }
    EXPECT_TRUE(jobFolders().isEmpty());
}

TEST_F(OCRServiceTest, EngineEndedBySignalAfterAReadingIsInvalid)
{
    OCRService& ocr = service();
    const std::string data = path("result.json");
    test::writeText(data, kValidResult);
    // The snippet runs inside the engine's own shell, so $$ names the engine and it kills itself
    // after the copy. The result file is complete and valid; the ending alone makes the answer
    // invalid, as exit status 1 does.
    ocr.recognize("A", snippet("cp '" + data + "' \"$output\"\nkill -KILL $$"), m_answers.completion("A"));
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(1); }));
    EXPECT_EQ(describe(m_answers.received[0].second), "error: OCR 返回结果不完整，截图已保留，请重试。");
}

TEST_F(OCRServiceTest, ResultThatIsNoPlainFileIsNotRead)
{
    OCRService& ocr = service();
    const std::string data = path("elsewhere.json");
    test::writeText(data, kValidResult);
    // The link leads to a valid result, so a service that followed it would answer with a reading
    // instead of the error.
    ocr.recognize("link", snippet("ln -s '" + data + "' \"$output\""), m_answers.completion("link"));
    // Nobody writes to this pipe. An ordinary blocking open for reading would hang on it, and the
    // second answer would never come.
    ocr.recognize("pipe", snippet("mkfifo \"$output\""), m_answers.completion("pipe"));
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(2); }));
    for (const auto& [name, answer] : m_answers.received)
        EXPECT_EQ(describe(answer), "error: OCR 进程未能完成，截图已保留，请重新运行启动器或重试。") << name;
}

TEST_F(OCRServiceTest, ResultFileSizeLimitIsSixtyFourMebibytes)
{
    // A valid result padded with spaces to the exact size.
    auto padded = [&](std::size_t size) {
        // The spaces go in just before the closing brace, where JSON allows them, so the length is
        // the only thing that can be refused. With a text of n bytes, size - n spaces are added;
        // size must not be below n, or the unsigned difference wraps.
        std::string text = kValidResult;
        text.insert(text.size() - 1, size - text.size(), ' ');
        return text;
    };
    OCRService& ocr = service();
    ocr.recognize("exact", writes(padded(kOCRMaxResultBytes)), m_answers.completion("exact"));
    // A single byte over the limit gives the same answer as a missing file, not the one for an
    // incomplete result.
    ocr.recognize("over", writes(padded(kOCRMaxResultBytes + 1)), m_answers.completion("over"));
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(2); }));
    EXPECT_TRUE(m_answers.received[0].second.ok())
        << describe(m_answers.received[0].second);
    EXPECT_EQ(describe(m_answers.received[1].second),
              "error: OCR 进程未能完成，截图已保留，请重新运行启动器或重试。");
}

TEST_F(OCRServiceTest, CommandLineEnvironmentAndJobFolder)
{
    // The engine reports what it sees through the text fields: title is its working folder,
    // requester the folder's mode, brief the Python variables, size the folder's contents and
    // raw_text the command line. The shell expands ls -A before the redirection creates $output,
    // so the listing does not show the result file itself.
    const std::string report =
        R"sh(printf '{"schema_version":1,"ok":true,"title":"%s","requester":"%s","brief":"%s","size":"%s",)sh"
        R"sh("raw_text":"%s","prediction":{}}' "$(pwd)" "$(stat -c %a .)" )sh"
        R"sh("${PYTHONPATH-unset} ${PYTHONHOME-unset} $PYTHONNOUSERSITE $PYTHONDONTWRITEBYTECODE $PYTHONUNBUFFERED" )sh"
        R"sh("$(ls -A)" "$args" > "$output")sh";
    const std::string bridge = test::resourcesDirectory() + "/OCR/bridge.py";
    // Both runners have the same content as the test engine. Only their file names differ, and
    // that is what makes the service leave out the interpreter flags and the bridge script.
    const std::string runner = path("corvane-capture-ocr");
    test::writeText(runner, kTestEngine, true);
    const std::string shortRunner = path("corvane-ocr");
    test::writeText(shortRunner, kTestEngine, true);

    struct Row {
        const char* name;
        std::string program;
        std::string argumentsBefore;
    };
    // The third value is what must stand before --image. For the interpreter, -I makes Python
    // ignore its PYTHON variables and the user's packages, and -B keeps it from writing bytecode.
    for (const Row& row : {Row{"interpreter", m_engine, "-I -B " + bridge + " "},
                           Row{"packaged engine", runner, ""}, Row{"short packaged engine", shortRunner, ""}}) {
        SCOPED_TRACE(row.name);
        Answers answers;
        OCRService& ocr = service(row.program);
        const std::string image = snippet(report);
        ocr.recognize("A", image, answers.completion("A"));
        ASSERT_TRUE(test::spinUntil([&] { return answers.has(1); }));
        ASSERT_TRUE(answers.received[0].second.ok()) << describe(answers.received[0].second);
        const OCRTaskResult* result = &answers.received[0].second.value();

        const QString folder = QString::fromStdString(result->title);
        // The engine starts inside its job folder, so its working folder is a direct child of the
        // jobs directory, named by a UUID in capital letters.
        EXPECT_EQ(QFileInfo(folder).path().toStdString(), ocr.jobsDirectory());
        EXPECT_TRUE(isUuid(QFileInfo(folder).fileName().toStdString()));
        EXPECT_EQ(QFileInfo(folder).fileName(), QFileInfo(folder).fileName().toUpper());
        // Mode 700: only the owner can list or enter the folder that will hold the recognised
        // text.
        EXPECT_EQ(result->requester, "700");
        // The form ${NAME-unset} prints "unset" only for a variable that does not exist. One
        // passed on as empty would print nothing, so the first two are shown to be removed, not
        // blanked.
        EXPECT_EQ(result->brief, "unset unset 1 1 1");
        EXPECT_EQ(result->size, ""); // nothing in the job folder before the engine writes
        // $* joins the words with single spaces, so this compares the whole command line,
        // including the order of the options and the name result.json.
        EXPECT_EQ(result->rawText, row.argumentsBefore + "--image " + image + " --output " + result->title +
                                       "/result.json");
        EXPECT_TRUE(jobFolders().isEmpty());
    }
}

// Takes away one part of an installation per row, either a file beside the bridge script or a
// usable interpreter, and expects the same answer for all of them.
TEST_F(OCRServiceTest, IncompleteInstallationAnswersUnavailableWithoutStartingTheEngine)
{
    const std::string unavailable =
        "error: OCR 运行环境缺失，请重新安装完整的 Corvane；截图已保留，可手工编辑。";
    const std::vector<std::string> files = {"bridge.py", "recognizer.py", "config.json", "corvane_ocr/rules.py",
                                            "corvane_ocr/engine.py", "corvane_ocr/request-cues.json"};
    // Either snippet would create this file if its engine ran, so its absence shows that no
    // process got that far.
    const std::string marker = path("engine-ran");
    const std::string notExecutable = path("python-not-executable");
    // Written without the executable flag. The content is that of the working engine, so only the
    // permission differs.
    test::writeText(notExecutable, kTestEngine);

    struct Row {
        std::string name;
        std::string missingFile; // empty: all present
        std::string python;
    };
    std::vector<Row> rows;
    for (const std::string& file : files)
        rows.push_back({"without " + file, file, m_engine});
    rows.push_back({"interpreter not executable", "", notExecutable});
    rows.push_back({"no interpreter", "", path("no-such-python")});

    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        // A folder for each row, so a file written for an earlier row cannot fill the gap in this
        // one.
        const std::string ocrFolder = path("bundle-" + std::to_string(i) + "/OCR");
        QDir().mkpath(QString::fromStdString(ocrFolder + "/corvane_ocr"));
        for (const std::string& file : files) {
            if (file != rows[i].missingFile)
                test::writeText(ocrFolder + "/" + file, "");
        }
        OCRService::Options options;
        options.bridgeScript = ocrFolder + "/bridge.py";
        Answers answers;
        OCRService& ocr = service(rows[i].python, options);
        EXPECT_FALSE(ocr.isReady());
        ocr.recognize("A", snippet("touch '" + marker + "'"), answers.completion("A"));
        // The second capture shows that each request gets its own answer, in order, and not one
        // answer for the whole failure.
        ocr.recognize("B", snippet("touch '" + marker + "'"), answers.completion("B"));
        ASSERT_TRUE(test::spinUntil([&] { return answers.has(2); }));
        EXPECT_EQ(answers.names(), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(describe(answers.received[0].second), unavailable);
        EXPECT_EQ(describe(answers.received[1].second), unavailable);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(marker)));
        // The installation is checked before any folder is made, so not even the jobs directory
        // appears.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(m_root + "/OCRJobs")));
    }
}

// An answer known at once still comes later on the main queue, so a request
// made before it runs replaces the one it answers.
TEST_F(OCRServiceTest, AnswerKnownAtOnceArrivesAfterRecognizeReturns)
{
    OCRService::Options options;
    // Nothing exists at this path, so the answer is known without starting a process.
    options.bridgeScript = path("no-bundle/OCR/bridge.py");
    OCRService& ocr = service(std::nullopt, options);
    ocr.recognize("A", snippet("exit 0"), m_answers.completion("A first"));
    EXPECT_FALSE(m_answers.has(1));
    ocr.recognize("A", snippet("exit 0"), m_answers.completion("A second"));
    ocr.recognize("B", snippet("exit 0"), m_answers.completion("B"));
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(2); }));
    bool settled = false;
    // This runs behind whatever is already waiting on the main queue. Once it has run, an answer
    // to the replaced request would have arrived, so its absence below means something. The lambda
    // refers to a local, so the spin must finish before the test returns.
    postToMain([&] { settled = true; });
    ASSERT_TRUE(test::spinUntil([&] { return settled; }));
    EXPECT_EQ(m_answers.names(), (std::vector<std::string>{"A second", "B"}));
}

TEST_F(OCRServiceTest, LaunchOrFolderFailureIsProcessFailed)
{
    const std::string processFailed = "error: OCR 进程未能完成，截图已保留，请重新运行启动器或重试。";
    // An executable file the system cannot run.
    const std::string garbage = path("garbage-python");
    // The length 18 is the 17 characters plus the zero byte that ends the literal, so the file
    // holds a NUL as well.
    test::writeText(garbage, std::string("\x01\x02\x03 not a program", 18), true);
    {
        OCRService& ocr = service(garbage);
        // Being ready means that the parts are present and the interpreter is marked executable.
        // That the system cannot run it comes out at the launch.
        ASSERT_TRUE(ocr.isReady());
        ocr.recognize("A", snippet("exit 0"), m_answers.completion("A"));
        // The second request shows that a failed launch does not block the queue. Its snippet
        // would give a valid reading if it ever ran.
        ocr.recognize("B", writes(kValidResult), m_answers.completion("B"));
        ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(2); }));
        EXPECT_EQ(describe(m_answers.received[0].second), processFailed);
        EXPECT_EQ(describe(m_answers.received[1].second), processFailed);
        EXPECT_TRUE(jobFolders().isEmpty());
    }
    {
        // The data directory is a file, so no job folder can be made under it.
        m_root = path("data-file");
        // SetUp made the data folder under another name. m_root is changed before service() is
        // called, because the service takes it from there.
        test::writeText(m_root, "");
        Answers answers;
        OCRService& ocr = service();
        ocr.recognize("A", writes(kValidResult), answers.completion("A"));
        ASSERT_TRUE(test::spinUntil([&] { return answers.has(1); }));
        EXPECT_EQ(describe(answers.received[0].second), processFailed);
    }
}

// A link in the place of the jobs folder: nothing is made or written where it
// points, the link stays, and the request fails as any folder failure does.
TEST_F(OCRServiceTest, LinkInPlaceOfTheJobsFolderIsNotFollowed)
{
    const std::string processFailed = "error: OCR 进程未能完成，截图已保留，请重新运行启动器或重试。";
    struct Row {
        const char* name;
        bool targetExists;
    };
    for (const Row& row : {Row{"link to a folder", true}, Row{"dangling link", false}}) {
        SCOPED_TRACE(row.name);
        // The two rows point to different names, so the target of the dangling link has never
        // existed when its row begins.
        const std::string outside = path(std::string("outside-") + (row.targetExists ? "folder" : "missing"));
        if (row.targetExists) {
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(outside)));
        }
        const std::string jobs = m_root + "/OCRJobs";
        // Possible because SetUp leaves OCRJobs unmade. The link stands in its place before the
        // service gets its first request.
        ASSERT_EQ(::symlink(outside.c_str(), jobs.c_str()), 0) << std::strerror(errno);

        Answers answers;
        OCRService& ocr = service();
        ocr.recognize("A", writes(kValidResult), answers.completion("A"));
        ASSERT_TRUE(test::spinUntil([&] { return answers.has(1); }));
        EXPECT_EQ(describe(answers.received[0].second), processFailed);
        EXPECT_TRUE(QFileInfo(QString::fromStdString(jobs)).isSymLink());
        if (row.targetExists) {
            // Hidden entries are listed too, so a dot file left at the link's target would be
            // noticed.
            EXPECT_TRUE(QDir(QString::fromStdString(outside))
                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                            .isEmpty());
        } else {
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(outside)));
        }
        // Makes room for the next row's link, and fails if the service has removed or replaced
        // this one.
        ASSERT_EQ(::unlink(jobs.c_str()), 0);
    }
}

// Walks through the whole stop: SIGTERM when the time-out is reached and SIGKILL one second later
// if the engine is still there. In both cases the answer is the time-out text and comes when the
// engine has ended.
TEST_F(OCRServiceTest, EngineRunningTooLongIsTerminatedThenKilled)
{
    struct Row {
        const char* name;
        std::string engine;
        bool ignoresTerminate;
    };
    const std::string ready = path("engine-ready");
    // With exec, sleep takes over the shell's process, so the signals reach it directly. An
    // ignored signal stays ignored across exec, which a trap with a command would not, so the
    // second engine can end only by SIGKILL.
    for (const Row& row : {Row{"ends on terminate", "exec sleep 1000", false},
                           Row{"ignores terminate", "trap '' TERM\ntouch '" + ready + "'\nexec sleep 1000", true}}) {
        SCOPED_TRACE(row.name);
        Answers answers;
        OCRService::Options options;
        options.timeout = 90s;
        OCRService& ocr = service(std::nullopt, options);
        ocr.recognize("A", snippet(row.engine), answers.completion("A"));
        // The time-out timer starts with the engine, so one pending timer is the sign that it has
        // been launched.
        ASSERT_TRUE(test::spinUntil([&] { return m_timers.pendingCount() == 1; })); // launched
        if (row.ignoresTerminate) { // the signal must not come before the engine ignores it
            ASSERT_TRUE(test::spinUntil([&] { return QFileInfo::exists(QString::fromStdString(ready)); }));
        }
        EXPECT_EQ(jobFolders().size(), 1);

        // One millisecond short of the time-out the timer must still be waiting. The next
        // millisecond brings it to exactly 90 seconds and fires it.
        m_timers.advance(90s - 1ms);
        EXPECT_EQ(m_timers.pendingCount(), 1u);
        m_timers.advance(1ms);
        if (row.ignoresTerminate) {
            // Still running after SIGTERM: the kill follows one second later.
            ASSERT_TRUE(test::spinUntil([&] { return m_timers.pendingCount() == 1; }));
            EXPECT_FALSE(answers.has(1));
            // 999 ms and then 1 ms make up the full second between the two signals. No answer may
            // come before it is over, since the engine is still running.
            m_timers.advance(999ms);
            EXPECT_FALSE(answers.has(1));
            m_timers.advance(1ms);
        }
        ASSERT_TRUE(test::spinUntil([&] { return answers.has(1); }));
        EXPECT_EQ(describe(answers.received[0].second), "error: OCR 识别超过 90 秒，截图已保留。可以重试或手动填写。");
        EXPECT_TRUE(jobFolders().isEmpty());
        // Both rows share m_timers. A timer left over from this one would pass for the launch of
        // the next.
        ASSERT_TRUE(test::spinUntil([&] { return m_timers.pendingCount() == 0; }));
    }
}

// Stops the same engine twice, 600 ms apart, and checks that the kill still comes one second after
// the first stop.
TEST_F(OCRServiceTest, AnotherStopDoesNotPostponeTheKill)
{
    // Logs each terminate request it survives; ends only by SIGKILL.
    const std::string log = path("terms");
    const std::string ready = path("engine-ready");
    // A trap with a command lets the engine survive SIGTERM and record it. The shell runs the trap
    // between commands, so with the one-second sleep a line may appear up to a second after its
    // signal.
    const std::string engine = "trap 'echo term >> \"" + log + "\"' TERM\ntouch '" + ready +
                               "'\nwhile :; do sleep 1; done";
    OCRService::Options options;
    options.timeout = 10s;
    OCRService& ocr = service(std::nullopt, options);
    ocr.recognize("A", snippet(engine), m_answers.completion("A"));
    ocr.recognize("B", writes(kValidResult), m_answers.completion("B")); // waits behind A
    ASSERT_TRUE(test::spinUntil([&] { return m_timers.pendingCount() == 1; }));
    ASSERT_TRUE(test::spinUntil([&] { return QFileInfo::exists(QString::fromStdString(ready)); }));
    // Each record is "term" and a line break, 5 bytes, so a log of 10 bytes means two requests.
    auto lines = [&] { return test::readText(log).size() / 5; };
    // Lets everything the service queue has handed to the main queue run.
    auto settle = [] {
        bool done = false;
        postToMain([&] { done = true; });
        return test::spinUntil([&] { return done; });
    };

    m_timers.advance(10s); // time-out: terminate, kill one second later
    ASSERT_TRUE(test::spinUntil([&] { return lines() == 1; }));
    // The kill must be on the scheduler before the time moves. Otherwise the 600 ms would pass
    // without counting towards its one second.
    ASSERT_TRUE(settle());
    m_timers.advance(600ms);
    ocr.cancel("A"); // terminates again
    ASSERT_TRUE(test::spinUntil([&] { return lines() == 2; }));
    ASSERT_TRUE(settle());
    // 600 + 400 = 1000 ms since the first stop. Had the cancel started a new second, the kill
    // would be due at 1600 ms and A would go on running.
    m_timers.advance(400ms); // one second after the first terminate request
    // B waits behind A, so its answer is the proof that A has ended. A itself gets none, although
    // it had timed out before it was cancelled.
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(1); }));
    EXPECT_EQ(m_answers.names(), std::vector<std::string>{"B"});
    EXPECT_TRUE(jobFolders().isEmpty());
}

TEST_F(OCRServiceTest, JobFolderGoesWhenTheEngineEndsAfterTheService)
{
    const std::string go = path("go");
    OCRService& ocr = service();
    // The engine ends by itself once the file go exists, so even one that outlived the service
    // would finish and not linger for long.
    ocr.recognize("A", snippet("while [ ! -e '" + go + "' ]; do sleep 0.05; done"), m_answers.completion("A"));
    ASSERT_TRUE(test::spinUntil([&] { return m_timers.pendingCount() == 1; }));
    ASSERT_EQ(jobFolders().size(), 1);
    m_service.reset(); // the engine is stopped with the service
    test::writeText(go, "");
    // The folder may go a little after the engine ends, so this waits for it. The answer must stay
    // away: its service no longer exists.
    EXPECT_TRUE(test::spinUntil([&] { return jobFolders().isEmpty(); }));
    EXPECT_FALSE(m_answers.has(1));
}

TEST_F(OCRServiceTest, DestroyingTheServiceEndsItsEngineBeforeReturning)
{
    const std::string pidFile = path("engine-pid");
    OCRService& ocr = service();
    // The id is written under another name and then moved into place, so a reader that sees the
    // file sees the whole number. The exec keeps the process id, so it is also that of the sleep.
    const std::string script = "echo $$ > '" + pidFile + ".tmp'\nmv '" + pidFile + ".tmp' '" + pidFile + "'\nexec sleep 1000";
    ocr.recognize("A", snippet(script), m_answers.completion("A"));
    ASSERT_TRUE(test::spinUntil([&] { return QFileInfo::exists(QString::fromStdString(pidFile)); }));
    const pid_t engine = static_cast<pid_t>(std::stol(test::readText(pidFile)));
    ASSERT_EQ(jobFolders().size(), 1);

    m_service.reset();
    // Already ended and reaped, its folder gone: nothing of the job outlives the service.
    EXPECT_EQ(::kill(engine, 0), -1);
    // ESRCH means that no such process exists. A child that had ended but was not yet reaped would
    // still be found by signal 0. errno is read straight after the kill, before another call can
    // change it.
    EXPECT_EQ(errno, ESRCH);
    EXPECT_TRUE(jobFolders().isEmpty());
    bool settled = false;
    // Lets the main queue run up to this point, so an answer posted during the destruction would
    // have been seen.
    postToMain([&] { settled = true; });
    ASSERT_TRUE(test::spinUntil([&] { return settled; }));
    EXPECT_FALSE(m_answers.has(1));
}

TEST_F(OCRServiceTest, EngineEndingBeforeTheTimeOutIsNotStopped)
{
    OCRService& ocr = service();
    ocr.recognize("A", writes(kValidResult), m_answers.completion("A"));
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(1); }));
    ASSERT_TRUE(test::spinUntil([&] { return m_timers.pendingCount() == 0; }));
    // Goes past the 90 seconds named in the time-out text. The engine has ended and taken its
    // timer with it, so the answer must stay as it was.
    m_timers.advance(100s);
    EXPECT_TRUE(m_answers.received[0].second.ok());
}

TEST_F(OCRServiceTest, OnlyTheLatestRequestOfACaptureIsAnswered)
{
    OCRService& ocr = service();
    const std::string started = path("first-started");
    // The first request either never starts or is stopped while it runs.
    ocr.recognize("A", snippet("touch '" + started + "'\nexec sleep 1000"), m_answers.completion("A first"));
    ocr.recognize("A", writes(kValidResult), m_answers.completion("A second"));
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(1); }));
    // Answers arrive in the order jobs end, so a first answer would be here by now.
    EXPECT_EQ(m_answers.names(), std::vector<std::string>{"A second"});
    EXPECT_TRUE(m_answers.received[0].second.ok());

    // A second time, with the first one surely running before it is replaced.
    Answers answers;
    ocr.recognize("B", snippet("exec sleep 1000"), answers.completion("B first"));
    ASSERT_TRUE(test::spinUntil([&] { return m_timers.pendingCount() == 1; }));
    // The same capture id stops the sleep that is running. If it did not, this request would wait
    // behind it for 1000 seconds, since jobs do not overlap.
    ocr.recognize("B", writes(kValidResult), answers.completion("B second"));
    ASSERT_TRUE(test::spinUntil([&] { return answers.has(1); }));
    EXPECT_EQ(answers.names(), std::vector<std::string>{"B second"});
    EXPECT_TRUE(jobFolders().isEmpty());
}

TEST_F(OCRServiceTest, JobsRunOneAtATimeInRequestOrder)
{
    OCRService& ocr = service();
    const std::string log = path("log");
    const std::string busy = path("busy");
    for (const char* name : {"A", "B", "C"}) {
        const std::string data = path(std::string(name) + ".json");
        test::writeText(data, kValidResult);
        // mkdir either makes the folder or fails, in one step, so it works as a lock: a second
        // engine running at the same time would log "overlap". rmdir frees it before the engine
        // ends.
        ocr.recognize(name,
                      snippet("mkdir '" + busy + "' || echo overlap >> '" + log + "'\necho " + name + " >> '" + log +
                              "'\ncp '" + data + "' \"$output\"\nrmdir '" + busy + "'"),
                      m_answers.completion(name));
    }
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(3); }));
    EXPECT_EQ(m_answers.names(), (std::vector<std::string>{"A", "B", "C"}));
    // The exact text proves both points: the names stand in request order and no overlap line is
    // among them.
    EXPECT_EQ(test::readText(log), "A\nB\nC\n");
}

TEST_F(OCRServiceTest, CancelForgetsTheRequestAndStopsItsEngine)
{
    OCRService& ocr = service();
    ocr.cancel("nothing-waiting"); // does nothing

    ocr.recognize("A", snippet("exec sleep 1000"), m_answers.completion("A"));
    ASSERT_TRUE(test::spinUntil([&] { return m_timers.pendingCount() == 1; }));
    // B and C wait behind A, so at the cancels below one request is running and two are waiting.
    ocr.recognize("B", writes(kValidResult), m_answers.completion("B"));
    ocr.recognize("C", writes(kValidResult), m_answers.completion("C"));
    ocr.cancel("C"); // waiting: dropped
    ocr.cancel("A"); // running: stopped, never answered
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(1); }));
    // D is queued after C would have run, so an answer for C would have to show up before D's. It
    // also shows that the queue goes on after a cancel.
    ocr.recognize("D", writes(kValidResult), m_answers.completion("D"));
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(2); }));
    EXPECT_EQ(m_answers.names(), (std::vector<std::string>{"B", "D"}));
    ocr.cancel("B"); // already answered: nothing
    EXPECT_TRUE(jobFolders().isEmpty());
}

TEST_F(OCRServiceTest, CancelAllKillsTheRunningEngineAndLeavesTheServiceUsable)
{
    OCRService& ocr = service();
    // Ignores SIGTERM: only an immediate SIGKILL ends it without the timers.
    ocr.recognize("A", snippet("trap '' TERM\nexec sleep 1000"), m_answers.completion("A"));
    ASSERT_TRUE(test::spinUntil([&] { return m_timers.pendingCount() == 1; }));
    // Waits behind A when cancelAll comes, so the test covers a waiting request as well as a
    // running one.
    ocr.recognize("B", writes(kValidResult), m_answers.completion("B"));
    ocr.cancelAll();
    // Asked for right after cancelAll, perhaps while A is still ending. It must neither be dropped
    // with the others nor be held up by them.
    ocr.recognize("C", writes(kValidResult), m_answers.completion("C"));
    // The timers are never moved here, so a stop that sent SIGTERM and then waited a second on
    // them would leave A running and C unanswered.
    ASSERT_TRUE(test::spinUntil([&] { return m_answers.has(1); }));
    EXPECT_EQ(m_answers.names(), std::vector<std::string>{"C"});
    EXPECT_TRUE(m_answers.received[0].second.ok());
    EXPECT_TRUE(jobFolders().isEmpty());
}

TEST(OCRServiceDefaultsTest, BridgeScriptComesFromTheResourceFolder)
{
    ManualScheduler timers;
    // No Options are passed, so the bridge path is the service's own choice. The data folder does
    // not exist, and neither the constructor nor the two paths read below need it to.
    OCRService ocr("/nonexistent-data", "/usr/bin/python3", timers);
    // The expected path is cleaned of parts such as ".." first, because this compares text and not
    // files.
    EXPECT_EQ(ocr.bridgeScript(),
              QDir::cleanPath(QString::fromStdString(test::resourcesDirectory() + "/OCR/bridge.py")).toStdString());
    EXPECT_EQ(ocr.jobsDirectory(), "/nonexistent-data/OCRJobs");
}

TEST(OCRServiceDefaultsTest, InterpreterLivesUnderTheDataHome)
{
    QTemporaryDir home;
    const std::string dataHome = home.path().toStdString();
    const test_support::ScopedEnvironment dataHomeVariable("XDG_DATA_HOME", dataHome);
    // Not installed: the system interpreter.
    EXPECT_EQ(OCRService::defaultPythonExecutable(), "/usr/bin/python3");
    // The interpreter must be at exactly this place under XDG_DATA_HOME, and is made executable
    // below.
    const std::string runtime = dataHome + "/CorvaneCaptureOCRVesk/runtime/bin/python3";
    QDir().mkpath(QFileInfo(QString::fromStdString(runtime)).path());
    test::writeText(runtime, "#!/bin/sh\n", true);
    // The same call gave the system interpreter a moment ago, so the lookup is made anew each time
    // and a runtime installed later is found.
    EXPECT_EQ(OCRService::defaultPythonExecutable(), runtime);
}

} // namespace
} // namespace corvane
