/*
 * Feeds a LineReader raw chunks and checks which complete lines come out, which bytes stay pending
 * and when input is refused. One group of tests runs a table of chunk sequences through a fresh
 * reader under the default limit. The other builds readers with tiny limits, so that the byte
 * accounting can be checked by hand.
 */
#include "native-host/LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// The chunks are fed in order; lines is the total result over them all, and tail is what is still
// pending after the last one.
struct ChunkCase {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
    std::string tail;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes.
void PrintTo(const ChunkCase& c, std::ostream* out) { *out << c.name; }

class LineReaderChunks : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(LineReaderChunks, YieldsCompleteLinesAndKeepsTail)
{
    const ChunkCase& c = GetParam();
    LineReader reader;
    // Shared by every feed of the case, so the comparison holds only if feed appends and leaves
    // earlier lines in place.
    std::vector<std::string> lines;
    for (const std::string& chunk : c.chunks)
        ASSERT_EQ(reader.feed(chunk, lines), LineReader::Status::ok);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(reader.pending(), c.tail);
}

// The NUL case passes explicit lengths, since a string built from a plain literal would stop at
// the first NUL. Names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderChunks,
    ::testing::Values(
        ChunkCase{"one_line", {"{\"a\":1}\n"}, {"{\"a\":1}"}, ""},
        ChunkCase{"two_in_one_chunk", {"a\nb\n"}, {"a", "b"}, ""},
        ChunkCase{"split_over_chunks", {"{\"id\":", "\"1\"}", "\n"}, {"{\"id\":\"1\"}"}, ""},
        ChunkCase{"terminator_starts_chunk", {"abc", "\ndef"}, {"abc"}, "def"},
        ChunkCase{"carriage_return_stays", {"x\r\n"}, {"x\r"}, ""},
        ChunkCase{"empty_lines_are_lines", {"\n\n"}, {"", ""}, ""},
        ChunkCase{"lone_carriage_return_does_not_end", {"a\rb"}, {}, "a\rb"},
        ChunkCase{"nul_bytes_kept", {std::string("a\0b\n", 4)}, {std::string("a\0b", 3)}, ""},
        ChunkCase{"unterminated_tail", {"a\nb"}, {"a"}, "b"}),
    [](const auto& info) { return info.param.name; });

TEST(LineReaderLimit, AcceptsExactlyTheLimitAndRefusesOneMore)
{
    const struct {
        const char* name;
        std::size_t tailBytes; // unterminated bytes fed in two chunks
        LineReader::Status expected;
    } rows[] = {
        {"at_limit", 100, LineReader::Status::ok},
        {"one_over", 101, LineReader::Status::overLimit},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LineReader reader(100);
        std::vector<std::string> lines;
        // 101 splits into 50 and 51, so the first chunk always fits and the second decides the
        // result.
        ASSERT_EQ(reader.feed(std::string(row.tailBytes / 2, 'x'), lines), LineReader::Status::ok);
        EXPECT_EQ(reader.feed(std::string(row.tailBytes - row.tailBytes / 2, 'x'), lines), row.expected);
    }
}

TEST(LineReaderLimit, ChunkOverLimitIsRefusedEvenWithCompleteLines)
{
    LineReader reader(10);
    std::vector<std::string> lines;
    ASSERT_EQ(reader.feed("abc", lines), LineReader::Status::ok);
    // 3 pending + 8 new = 11: refused before any line is taken.
    EXPECT_EQ(reader.feed("d\nefghi\n", lines), LineReader::Status::overLimit);
    EXPECT_TRUE(lines.empty());
    // Stays refused.
    EXPECT_EQ(reader.feed("\n", lines), LineReader::Status::overLimit);
}

TEST(LineReaderLimit, CompleteLinesFreeTheirBytes)
{
    LineReader reader(10);
    std::vector<std::string> lines;
    // Five rounds pass 45 bytes through a limit of 10. Each 9-byte chunk fits only because the
    // previous one left nothing pending.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(reader.feed("12345678\n", lines), LineReader::Status::ok) << "round " << i;
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(reader.pendingSize(), 0u);
}

TEST(LineReaderLimit, RealLimitIs32MiB) { EXPECT_EQ(LineReader::kInputLimit, 33554432u); }

} // namespace
} // namespace corvane
