/*
 * Checks the pieces a host reply is built from: choosing an error code, encoding an object as one
 * protocol line, writing lines to a descriptor, holding lines behind a slow one, recognising UUID
 * text and reading the command line. Expected replies are compared as whole encoded strings, so
 * key order and escaping count too. The reply tests pass failureReply's object through encoded();
 * the writer tests give LineWriter and HostOutput in-memory files and read them back with
 * contents().
 */
#include "CorvaneCaptureComponent/TaskStore/DurableFiles.h"
#include "native-host/CommandLine.h"
#include "native-host/HostError.h"
#include "native-host/HostJson.h"
#include "native-host/HostOutput.h"
#include "native-host/LineWriter.h"
#include "platform/DurableFile.h"
#include "platform/JsonReader.h"
#include "platform/Posix.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <latch>
#include <limits>
#include <thread>

namespace corvane {
namespace {

// value() throws when the object cannot be encoded, so a test that expects text fails here instead
// of comparing with an empty string.
std::string encoded(const QJsonObject& object) { return encodeProtocolLine(object).value(); }

// The code is picked in the order marker at the start of the message, explicit code, diagnostic
// code; with none of them the errorCode key is left out. The marker is also cut from the text,
// which may leave the error empty, while the same marker further into the message is plain text.
TEST(FailureReply, AppliesRulesInOrder)
{
    const struct {
        const char* name;
        std::string message;
        std::optional<std::string> explicitCode;
        std::string diagnosticCode;
        const char* expected;
    } rows[] = {
        {"plain", "失败", std::nullopt, "", R"({"error":"失败","id":"r"})"},
        {"explicit code", "忙", "NATIVE_BUSY", "", R"({"error":"忙","errorCode":"NATIVE_BUSY","id":"r"})"},
        {"diagnostic code", "缺", std::nullopt, "ATTACHMENT_MISSING",
         R"({"error":"缺","errorCode":"ATTACHMENT_MISSING","id":"r"})"},
        {"explicit beats diagnostic", "x", "EDITOR_UNSAVED", "ATTACHMENT_MISSING",
         R"({"error":"x","errorCode":"EDITOR_UNSAVED","id":"r"})"},
        {"marker stripped", "[SCREEN_CAPTURE_PERMISSION]请授权", std::nullopt, "",
         R"({"error":"请授权","errorCode":"SCREEN_CAPTURE_PERMISSION","id":"r"})"},
        {"marker beats explicit", "[SCREEN_CAPTURE_PERMISSION]请授权", "NATIVE_BUSY", "ATTACHMENT_MISSING",
         R"({"error":"请授权","errorCode":"SCREEN_CAPTURE_PERMISSION","id":"r"})"},
        {"marker alone", "[SCREEN_CAPTURE_PERMISSION]", std::nullopt, "",
         R"({"error":"","errorCode":"SCREEN_CAPTURE_PERMISSION","id":"r"})"},
        {"marker not at start", "x[SCREEN_CAPTURE_PERMISSION]", std::nullopt, "",
         R"({"error":"x[SCREEN_CAPTURE_PERMISSION]","id":"r"})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(encoded(failureReply("r", row.message, row.explicitCode, row.diagnosticCode)), row.expected);
    }
}

TEST(FailureReply, DiagnosticCodeComesFromHostErrors)
{
    EXPECT_EQ(diagnosticCodeOf(HostError("CorvaneComponent", 1, "m", "ATTACHMENT_UNSAFE")), "ATTACHMENT_UNSAFE");
    EXPECT_EQ(diagnosticCodeOf(hostFailure("m")), "");
    EXPECT_EQ(diagnosticCodeOf(std::runtime_error("m")), "");
}

// A system call's, a decoder's and a durable write's failures carry their own
// domain and code now; what the host reads of them stays their text and no
// "errorCode", byte for byte.
TEST(FailureReply, PlatformAndStoreFailuresReadAsTheirText)
{
    // DurableStepError takes its cause as an exception_ptr. The generic lambda throws the argument
    // under its own type, so the pointer keeps the concrete failure and not just a std::exception.
    const auto thrown = [](auto failure) {
        try {
            throw failure;
        } catch (...) {
            return std::current_exception();
        }
    };
    const DurableStepError rename(DurableStep::Rename, thrown(PosixError(EXDEV, "rename", "/d/.s.tmp")));
    const struct {
        const char* name;
        // A reference keeps each row's concrete exception type; a std::exception held by value
        // would slice it. The temporaries in the rows live as long as the array, since
        // initialising an aggregate with braces extends their lifetime.
        const std::exception& error;
        const char* expected;
    } rows[] = {
        {"system call", PosixError(ENOENT, "open", "/d/a.png"),
         R"({"error":"找不到文件或文件夹，可能已被移动或删除：open \/d\/a.png: No such file or directory","id":"r"})"},
        {"decoder", JsonDecodeError("records.A1.title: required key is missing"),
         R"({"error":"records.A1.title: required key is missing","id":"r"})"},
        {"durable step", rename,
         R"({"error":"rename: 不能跨磁盘移动此文件：rename \/d\/.s.tmp: Invalid cross-device link","id":"r"})"},
        {"store's durable step", DurableFiles::Failure(rename),
         R"({"error":"持久化失败（rename）：不能跨磁盘移动此文件：rename \/d\/.s.tmp: Invalid cross-device link","id":"r"})"},
        {"store's replaced file",
         DurableFiles::Failure(DurableStepError(DurableStep::DirectorySync, thrown(PosixError(EIO, "fsync", "/d")))),
         R"({"error":"文件已替换，但持久化尚未确认；请重新核对保存状态","id":"r"})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Endings such as "No such file or directory" are the C library's wording for errno, so
        // these rows depend on its language. The directory sync row carries no errno text: its
        // reply says that the file is already replaced.
        EXPECT_EQ(encoded(failureReply("r", row.error.what(), std::nullopt, diagnosticCodeOf(row.error))), row.expected);
    }
}

TEST(ProtocolLine, SortsKeysEscapesSlashesAndKeepsIntegers)
{
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so its
    // survival shows that integers do not pass through double. Keys are sorted at both levels,
    // with é after z because its code is higher.
    const QJsonDocument document = QJsonDocument::fromJson(
        R"({"z":1,"a":"x/y","m":[9007199254740993,1.5,-0,true,null],"é":{"b":2,"a":1}})");
    EXPECT_EQ(encoded(document.object()),
              R"({"a":"x\/y","m":[9007199254740993,1.5,0,true,null],"z":1,"é":{"a":1,"b":2}})");
}

TEST(ProtocolLine, RefusesNumbersJsonCannotCarry)
{
    EXPECT_FALSE(encodeProtocolLine(QJsonObject{{"n", std::numeric_limits<double>::infinity()}}));
}

// Everything written to a descriptor, from its start.
std::string contents(int fd)
{
    // Seeking to the end gives the size and also leaves the descriptor's offset there, so a later
    // write appends. pread takes its own position and does not move the offset.
    std::string bytes(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
    EXPECT_EQ(::pread(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    return bytes;
}

TEST(LineWriter, WritesWholeLinesAndReportsEveryFailureOnTheErrorDescriptor)
{
    const int writable = ::memfd_create("out", MFD_CLOEXEC);
    const int readOnly = ::open("/dev/null", O_RDONLY | O_CLOEXEC); // every write fails
    const struct {
        const char* name;
        int outputFd;
        QJsonObject line;
        bool written;
        const char* output;
    } rows[] = {
        {"written", writable, QJsonObject{{"b", 1}, {"a", "x/y"}}, true, "{\"a\":\"x\\/y\",\"b\":1}\n"},
        {"write fails", readOnly, QJsonObject{{"a", 1}}, false, ""},
        {"cannot be encoded", writable, QJsonObject{{"n", std::numeric_limits<double>::quiet_NaN()}}, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share this file, and each ends by writing the "after" line to it. Both steps
        // are needed: truncating alone leaves the offset where it was, and the next write would
        // put zero bytes in front of its line.
        ASSERT_EQ(::ftruncate(writable, 0), 0);
        ::lseek(writable, 0, SEEK_SET);
        const int errors = ::memfd_create("err", MFD_CLOEXEC);
        LineWriter writer(row.outputFd, errors);
        EXPECT_EQ(writer.writeLine(row.line), row.written);
        EXPECT_EQ(contents(writable), row.output);
        EXPECT_EQ(contents(errors), row.written ? "" : "Corvane host output failed\n");
        // The writer carries on after a failure.
        LineWriter next(writable, errors);
        EXPECT_TRUE(next.writeLine(QJsonObject{{"after", true}}));
        ::close(errors);
    }
    ::close(writable);
    ::close(readOnly);
}

// Lines handed over behind one still being made keep their order, each
// failure is reported when its turn comes, and nothing held is lost when the
// output goes (no event loop runs here: the destructor waits for the job).
TEST(HostOutput, HeldLinesKeepTheirOrderAndAreWrittenWhenTheOutputGoes)
{
    const int out = ::memfd_create("out", MFD_CLOEXEC);
    const int errors = ::memfd_create("err", MFD_CLOEXEC);
    LineWriter writer(out, errors);
    auto release = std::make_shared<std::latch>(1);
    std::jthread releaser;
    {
        HostOutput output(writer);
        EXPECT_TRUE(output.writeBytes("{\"first\":1}\n")) << "nothing held: written at once";
        output.writeLater([release] {
            release->wait();
            return std::string("{\"made\":1}\n");
        });
        // True means accepted here, not written: the line is queued behind the unfinished job, and
        // that NaN cannot be encoded shows when its turn comes.
        EXPECT_TRUE(output.writeLine(QJsonObject{{"n", std::numeric_limits<double>::quiet_NaN()}}));
        EXPECT_TRUE(output.writeLine(QJsonObject{{"b", 1}, {"a", "x/y"}}));
        output.writeLater([]() -> std::string { throw std::runtime_error("no text"); });
        EXPECT_TRUE(output.writeBytes("{\"last\":1}\n"));
        EXPECT_EQ(contents(out), "{\"first\":1}\n");
        // The job, the NaN line, the a/b line, the throwing job and the last bytes make five; the
        // first line went straight out. The latch is released after this check, so the count
        // cannot shrink early.
        EXPECT_EQ(output.held(), 5u);
        releaser = std::jthread([release] { release->count_down(); });
    }
    // The NaN line and the job that throws leave no bytes, and the lines behind them still follow
    // in order.
    EXPECT_EQ(contents(out), "{\"first\":1}\n{\"made\":1}\n{\"a\":\"x\\/y\",\"b\":1}\n{\"last\":1}\n");
    EXPECT_EQ(contents(errors), "Corvane host output failed\n");
    ::close(out);
    ::close(errors);
}

// Either letter case is accepted, but the hyphens must be in the standard places. The row ending
// in a hyphen is also 36 characters long, so a check of length and characters alone would pass it.
TEST(UuidText, AcceptsOnlyTheHyphenatedForm)
{
    const struct {
        const char* text;
        bool valid;
    } rows[] = {
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {"{0F8FAD5B-D9CB-469F-A165-70867728950E}", false},
        {"0F8FAD5BD9CB469FA16570867728950E", false},
        {"0F8FAD5B-D9CB-469F-A165-70867728950G", false},
        {"0F8FAD5B-D9CB-469F-A16570867728950E-", false},
        {"", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(isUuidText(QString::fromLatin1(row.text)), row.valid) << row.text;
}

// Rules are tried in turn: the restore flag counts in second place of exactly three arguments,
// then the probe flag at any position, even as the program path, then --help or -h after the
// program path, else the application. With four arguments the restore rule no longer matches, so
// an added probe flag wins.
TEST(CommandLine, SelectsModeInOrder)
{
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        RunMode mode;
    } rows[] = {
        {"restore", {"host", "--verify-restored-shelf", "/d"}, RunMode::restoreVerification},
        {"restore takes probe flag as folder", {"host", "--verify-restored-shelf", "--screen-permission-probe"},
         RunMode::restoreVerification},
        {"restore needs exactly three", {"host", "--verify-restored-shelf", "/d", "x"}, RunMode::application},
        {"restore flag not second", {"host", "/d", "--verify-restored-shelf"}, RunMode::application},
        {"restore with extra probe", {"host", "--verify-restored-shelf", "/d", "--screen-permission-probe"},
         RunMode::permissionProbe},
        {"probe anywhere", {"host", "--data", "/d", "--screen-permission-probe"}, RunMode::permissionProbe},
        {"probe as program path", {"--screen-permission-probe"}, RunMode::permissionProbe},
        {"application", {"host", "--data", "/d"}, RunMode::application},
        {"help", {"host", "--help"}, RunMode::help},
        {"short help after data", {"host", "--data", "/d", "-h"}, RunMode::help},
        {"restore takes help as folder", {"host", "--verify-restored-shelf", "--help"}, RunMode::restoreVerification},
        {"probe before help", {"host", "--help", "--screen-permission-probe"}, RunMode::permissionProbe},
        {"help as program path", {"--help", "--data", "/d"}, RunMode::application},
    };
    for (const auto& row : rows)
        EXPECT_EQ(selectRunMode(row.arguments), row.mode) << row.name;
}

TEST(CommandLine, OptionValueTakesFirstFlag)
{
    // The first flag decides, and the argument after it is taken as it stands, even if it looks
    // like a flag itself. A flag at the end has no value and gives nullopt, like an absent one.
    EXPECT_EQ(optionValue({"h", "--data", "/a", "--data", "/b"}, "--data"), "/a");
    EXPECT_EQ(optionValue({"h", "--python"}, "--python"), std::nullopt);
    EXPECT_EQ(optionValue({"h"}, "--data"), std::nullopt);
    EXPECT_EQ(optionValue({"h", "--data", "--python"}, "--data"), "--python");
}

} // namespace
} // namespace corvane
