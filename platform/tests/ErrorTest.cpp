// The one failure form: what an Error keeps, how any failure reads, and a
// Result carrying either a value or the Error in its place.
#include "platform/DurableFile.h"
#include "platform/Error.h"
#include "platform/JsonReader.h"
#include "platform/Posix.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>

namespace corvane {
namespace {

TEST(Error, KeepsDomainCodeTextAndDiagnosticCode)
{
    // The last argument is the diagnostic code. It may be left out and is then empty, as the final
    // check shows.
    const Error error("CorvaneHost", 1, "附件不存在", "ATTACHMENT_MISSING");
    EXPECT_EQ(error.domain(), "CorvaneHost");
    EXPECT_EQ(error.code(), 1);
    EXPECT_EQ(error.text(), "附件不存在");
    EXPECT_STREQ(error.what(), "附件不存在");
    EXPECT_EQ(error.diagnosticCode(), "ATTACHMENT_MISSING");
    EXPECT_TRUE(error.is("CorvaneHost", 1));
    EXPECT_FALSE(error.is("CorvaneHost", 2));
    // is() needs both parts to match: the same code under another domain is another error.
    EXPECT_FALSE(error.is("CorvaneComponent", 1));
    EXPECT_EQ(Error("D", 3, "t").diagnosticCode(), "");
}

// A type derived from Error adds no data, so a copy as Error keeps everything.
class NamedError : public Error {
public:
    NamedError() : Error("Named", 4, "有名字的错误", "NAMED") {}
};

// Gives the pointer a catch-all handler would hold. The parameter is taken by value and thrown as
// its own type, so a NamedError stays one inside the pointer. The pointer keeps the exception
// alive after the handler ends, which lets rows and nested causes be built as plain expressions.
std::exception_ptr thrown(auto failure)
{
    try {
        throw failure;
    } catch (...) {
        return std::current_exception();
    }
}

TEST(Error, FromAnyCaughtFailure)
{
    struct Row {
        const char* name;
        std::exception_ptr failure;
        std::string domain;
        int code;
        std::string text;
        std::string diagnosticCode;
    };
    // Each row gives a failure and the four parts Error::from must make of it. An Error keeps its
    // own parts; other exceptions keep only their text, under "Unclassified" with code 0. A
    // durable step puts its name in the domain and before the text, and takes its code from the
    // cause: EIO from a failed fsync, 0 from a runtime_error.
    const Row rows[] = {
        {"an Error", thrown(Error("D", 7, "文字", "X")), "D", 7, "文字", "X"},
        {"a derived Error", thrown(NamedError()), "Named", 4, "有名字的错误", "NAMED"},
        {"a standard exception", thrown(std::runtime_error("坏了")), "Unclassified", 0, "坏了", ""},
        {"a system call's failure", thrown(PosixError(ENOENT, "open", "/x")), "POSIX", ENOENT,
         "找不到文件或文件夹，可能已被移动或删除：open /x: No such file or directory", ""},
        {"a decoder's failure", thrown(JsonDecodeError("records.A1.title: required key is missing")), "JsonDecode", 1,
         "records.A1.title: required key is missing", ""},
        {"a durable step's failure on a system call",
         thrown(DurableStepError(DurableStep::FileSync, thrown(PosixError(EIO, "fsync", "/x/.s.tmp")))),
         "DurableFile.fileSync", EIO, "fileSync: 读写磁盘时出错：fsync /x/.s.tmp: Input/output error", ""},
        {"a durable step's failure of another kind",
         thrown(DurableStepError(DurableStep::Rename, thrown(std::runtime_error("refused")))), "DurableFile.rename", 0,
         "rename: refused", ""},
        {"something not an exception", thrown(42), "Unclassified", 0, "未知错误", ""},
        {"no failure", nullptr, "Unclassified", 0, "未知错误", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The last row passes a null pointer. Rethrowing null is undefined in C++, so that case
        // needs an answer without a rethrow.
        const Error error = Error::from(row.failure);
        EXPECT_EQ(error.domain(), row.domain);
        EXPECT_EQ(error.code(), row.code);
        EXPECT_EQ(error.text(), row.text);
        EXPECT_EQ(error.diagnosticCode(), row.diagnosticCode);
    }
}

// What the typed views of the platform's failures read survives a copy as Error.
TEST(Error, PlatformFailuresKeepTheirViewsInDomainAndCode)
{
    // The errno itself is the code, so a caller can still test for EACCES on the plain Error.
    const Error posix = Error::from(thrown(PosixError(EACCES, "rename", "/a")));
    EXPECT_TRUE(posix.is(kPosixErrorDomain, EACCES));

    for (DurableStep step : {DurableStep::Write, DurableStep::FileSync, DurableStep::Rename, DurableStep::DirectorySync}) {
        SCOPED_TRACE(std::string(durableStepName(step)));
        const DurableStepError failure(step, thrown(PosixError(ENOSPC, "write", "/a")));
        EXPECT_EQ(failure.step(), step);
        // Only the folder sync comes after the rename, so a failure there is the only one that
        // finds the new file in place.
        EXPECT_EQ(failure.replaced(), step == DurableStep::DirectorySync);
        EXPECT_EQ(failure.error(), ENOSPC);
        // The copy is a plain Error without step(), replaced() or error(). What they told must
        // therefore be readable from the domain, such as "DurableFile.rename", and from the code.
        const Error copy = Error::from(thrown(failure));
        EXPECT_EQ(copy, failure);
        EXPECT_EQ(copy.domain(), "DurableFile." + std::string(durableStepName(step)));
        EXPECT_EQ(copy.code(), ENOSPC);
    }
}

TEST(DescribeFailure, GivesTheTextOfAnyFailureAndOneUnknownText)
{
    EXPECT_EQ(kUnknownFailureText, "未知错误");
    // Takes either the exception itself or an exception_ptr, and gives the same text without any
    // domain or code.
    EXPECT_EQ(describeFailure(Error("D", 1, "数据目录不可用")), "数据目录不可用");
    EXPECT_EQ(describeFailure(std::runtime_error("plain")), "plain");
    EXPECT_EQ(describeFailure(thrown(JsonDecodeError("缺少字段"))), "缺少字段");
    EXPECT_EQ(describeFailure(thrown(NamedError())), "有名字的错误");
    // Not even the text of a thrown string is used: what does not derive from std::exception reads
    // as the fixed unknown text, and so does a null pointer.
    EXPECT_EQ(describeFailure(thrown(std::string("not an exception"))), "未知错误");
    EXPECT_EQ(describeFailure(std::exception_ptr()), "未知错误");
}

TEST(Result, HoldsAValueOrTheErrorInItsPlace)
{
    Result<std::string> good(std::string("值"));
    ASSERT_TRUE(good.ok());
    EXPECT_TRUE(static_cast<bool>(good));
    EXPECT_EQ(good.value(), "值");
    EXPECT_EQ(good->size(), std::string("值").size());

    const Result<std::string> bad(Error("D", 2, "失败了"));
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().text(), "失败了");
    try {
        (void)bad.value();
        // Reached only when value() returned instead of throwing. ADD_FAILURE notes that and lets
        // the test go on to the move-only case.
        ADD_FAILURE() << "reading a failed result's value did not throw";
    } catch (const Error& error) {
        // value() throws the stored Error itself, so domain and code reach a caller that does not
        // check ok() first.
        EXPECT_TRUE(error.is("D", 2));
    }

    // A move-only value moves out.
    Result<std::unique_ptr<int>> owned(std::make_unique<int>(5));
    // std::move picks the form of value() that gives the content away. A unique_ptr cannot be
    // copied, so the line would not compile without it; owned should not be read afterwards.
    std::unique_ptr<int> taken = std::move(owned).value();
    EXPECT_EQ(*taken, 5);
}

TEST(Result, VoidIsSuccessOrAnError)
{
    // Default construction means success: there is no value to supply.
    const Result<void> done;
    EXPECT_TRUE(done.ok());
    // With nothing to return, value() serves only to throw the Error of a failed result, as
    // checked below.
    EXPECT_NO_THROW(done.value());

    const Result<void> failed(Error("D", 3, "没有完成"));
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().code(), 3);
    EXPECT_THROW(failed.value(), Error);
}

TEST(Result, ResultOfCatchesWhatTheBodyThrows)
{
    // The body's return type decides the result's type: Result<int> here, Result<void> on the next
    // line.
    EXPECT_EQ(resultOf([] { return 3; }).value(), 3);
    EXPECT_TRUE(resultOf([] {}).ok());

    // The return type has to be spelled out: a lambda that only throws is deduced as void and
    // would give a Result<void>.
    const Result<int> thrownError = resultOf([]() -> int { throw NamedError(); });
    ASSERT_FALSE(thrownError.ok());
    EXPECT_TRUE(thrownError.error().is("Named", 4));
    EXPECT_EQ(thrownError.error().diagnosticCode(), "NAMED");

    const Result<void> thrownOther = resultOf([] { throw std::runtime_error("别的"); });
    ASSERT_FALSE(thrownOther.ok());
    // Follows the same rule as Error::from: an exception that is no Error keeps its text and gets
    // the unclassified domain.
    EXPECT_EQ(thrownOther.error().domain(), kUnclassifiedErrorDomain);
    EXPECT_EQ(thrownOther.error().text(), "别的");
}

} // namespace
} // namespace corvane
