/*
 * Checks the hashing, Base64 and UUID helpers against fixed expected texts and against each other.
 * The one-shot and incremental SHA-256 must agree, Base64 must survive a round trip and refuse
 * malformed text, and generated UUIDs must pass the same isUuid that is tested on fixed rows.
 */
#include "platform/Digest.h"
#include "platform/Uuid.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

TEST(DigestTest, Sha256KnownVectors)
{
    struct Row {
        std::string input;
        const char* hex;
    };
    const Row rows[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(sha256Hex(row.input), row.hex) << row.input.size();
        Sha256Hasher hasher;
        // Feeds the input in pieces that do not line up with SHA-256's 64-byte blocks. The
        // million-byte row takes 245 updates: 244 of 4097 bytes and a last one of 332. The empty
        // row makes no update at all before finish().
        for (std::size_t i = 0; i < row.input.size(); i += 4097)
            hasher.update(std::string_view(row.input).substr(i, 4097));
        const Sha256 digest = hasher.finish();
        EXPECT_EQ(hexLower(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size())), row.hex);
        // The hasher starts over after finish().
        hasher.update(row.input);
        EXPECT_EQ(hasher.finish(), digest);
    }
    // Encodes the 32 raw digest bytes, not their hex text, hence 44 characters with one '='.
    EXPECT_EQ(sha256Base64(""), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
}

TEST(DigestTest, Base64RoundTrips)
{
    // Lengths 1 to 6 go through each padding case twice. The last row reaches '+' and '/' and ends
    // in a zero byte, so it needs its explicit length of 3.
    const std::pair<std::string, std::string> rows[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFB\xFF\0", 3), "+/8A"},
    };
    for (const auto& [bytes, text] : rows) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes) << text;
    }
}

TEST(DigestTest, Base64DecodeIsStrict)
{
    // Refused are missing, misplaced or lone padding, whitespace, two encodings joined together, a
    // foreign character, and the '-' and '_' of the URL-safe alphabet.
    for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zm9v\n", " Zm9v", "Zm=v", "Zg==Zg==", "Zm9v!AAA", "Zm9-", "Zm9_"})
        EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(UuidTest, CreatesUpperCaseUuids)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string id = newUuid();
        EXPECT_EQ(id.size(), 36u);
        EXPECT_TRUE(isUuid(id)) << id;
        EXPECT_EQ(id.find_first_of("abcdef"), std::string::npos) << id;
        // Index 14 follows 8 digits, a hyphen, 4 digits and a hyphen: the version digit, 4 for
        // random UUIDs.
        EXPECT_EQ(id[14], '4') << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(UuidTest, RecognisesUuidText)
{
    struct Row {
        const char* text;
        bool valid;
    };
    // The fifth row has the right 36 characters but its first hyphen one place late, so a check of
    // length alone would not do.
    const Row rows[] = {
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {"0F8FAD5B-D9CB-469F-A165-70867728950", false},
        {"0F8FAD5B-D9CB-469F-A165-70867728950EE", false},
        {"0F8FAD5BD-9CB-469F-A165-70867728950E", false},
        {"{0F8FAD5B-D9CB-469F-A165-70867728950E}", false},
        {"0G8FAD5B-D9CB-469F-A165-70867728950E", false},
        {"", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(isUuid(row.text), row.valid) << row.text;
}

} // namespace
} // namespace corvane
