// The cipher without a keyring: known answers made with the OpenSSL command
// line (see format.test.mjs for how), and failures that must leave nothing
// behind.
#include "addon/StorageCipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace quaylet {
namespace {

// Exercises the storage cipher through its public calls, with no keyring involved. Small helpers
// turn text and hex into bytes, and a table of fixed answers drives Transform in both directions.
// The other tests cover refused and failed transforms, the domain, code and text carried by each
// listed error kind, input that must be rejected early, and wiping. The tests share only constant
// data, so they can run in any order.
SecureBytes bytesOf(const std::string& text)
{
    return SecureBytes(text.begin(), text.end());
}

// Two digits make one byte, so "0aff" gives 10 and 255. A leftover single digit at the end is
// dropped.
SecureBytes fromHex(const std::string& hex)
{
    SecureBytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

void setPassword(Password& password, const std::string& text)
{
    password.data = bytesOf(text);
}

struct KnownAnswer {
    const char* name;
    const char* password;
    const char* plaintext;
    const char* ciphertextHex;
};

// The lengths pin down the padding: 0 and 5 bytes of text give 16 bytes, while exactly 16 give 32,
// because a full block is followed by a whole block of padding. "hello" appears under two
// passwords to show that the password changes the result.
const KnownAnswer kKnownAnswers[] = {
    {"empty", "fixture-password", "", "5869da15df25db9b45fefc806160f49f"},
    {"hello", "fixture-password", "hello", "86f30f36560373f1026b0c872bc2b8c2"},
    {"whole block", "fixture-password", "0123456789abcdef",
     "6ab71b486970fcde575c3dcf9f319ebf3aa830b3224e655231cf5adc450bedcf"},
    {"legacy hello", "legacy-password", "hello", "e149e74ab2efa1f05bf827f435f2ab92"},
};

TEST(StorageCipherTest, TransformMatchesKnownAnswersBothWays)
{
    for (const KnownAnswer& row : kKnownAnswers) {
        SCOPED_TRACE(row.name);
        Password password;
        setPassword(password, row.password);
        const SecureBytes plaintext = bytesOf(row.plaintext);
        SecureBytes ciphertext;
        ASSERT_TRUE(Transform(password, plaintext.data(), plaintext.size(), true, ciphertext));
        EXPECT_EQ(ciphertext, fromHex(row.ciphertextHex));

        // A mismatch above does not end the test, so the way back is still tried on the bytes just
        // produced.
        SecureBytes decrypted;
        ASSERT_TRUE(Transform(password, ciphertext.data(), ciphertext.size(), false, decrypted));
        EXPECT_EQ(decrypted, plaintext);
    }
}

TEST(StorageCipherTest, TransformRefusesAnEmptyPassword)
{
    Password empty;
    SecureBytes output{1, 2, 3};
    const std::uint8_t input[] = {'x'};
    EXPECT_FALSE(Transform(empty, input, sizeof input, true, output));
}

TEST(StorageCipherTest, FailedDecryptionLeavesAnEmptyOutput)
{
    Password wrong;
    // The password is not interchangeable: another wrong one could by chance leave valid padding,
    // and decryption would then succeed with garbage.
    setPassword(wrong, "wrong-password");
    // "hello" under fixture-password; under this key the padding is invalid.
    const SecureBytes ciphertext = fromHex("86f30f36560373f1026b0c872bc2b8c2");
    SecureBytes output;
    EXPECT_FALSE(Transform(wrong, ciphertext.data(), ciphertext.size(), false, output));
    EXPECT_TRUE(output.empty());
}

// Every case is an Error of the storage domain whose text is the message the
// host shows; a copy as Error keeps all of it.
TEST(StorageCipherTest, FailuresAreErrorsWithTheirCaseAndMessage)
{
    const struct {
        StorageError::Kind kind;
        // Written out instead of cast from the kind, so renumbering the enum makes this test fail.
        int code;
        const char* text;
    } rows[] = {
        {StorageError::Kind::UnsupportedFormat, 1, "不支持的安全存储格式，原记录已保留。"},
        {StorageError::Kind::KeychainUnreadable, 2, "钥匙串暂不可读取，请解锁或允许访问后重试。"},
        {StorageError::Kind::TooLarge, 3, "安全存储内容超过限制。"},
        {StorageError::Kind::EncryptFailed, 4, "无法安全加密，原记录已保留。"},
        {StorageError::Kind::ResultUnavailable, 5, "安全存储结果暂不可用，请重试。"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const StorageError failure(row.kind);
        const corvane::Error copy = failure;
        EXPECT_TRUE(copy.is("QuayletStorage", row.code));
        EXPECT_EQ(copy.text(), row.text);
        EXPECT_STREQ(failure.what(), row.text);
        EXPECT_EQ(copy.diagnosticCode(), "");
        EXPECT_EQ(failure.kind(), row.kind);
    }
}

// The checks made before any keyring is asked throw their case.
TEST(StorageCipherTest, RefusalsBeforeTheKeyringThrowTheirCase)
{
    // Only 3 bytes follow the prefix, whereas even an empty text encrypts to 16.
    const std::uint8_t shortRecord[] = {'v', '1', '0', 1, 2, 3};
    try {
        (void)ReadStorageCandidates(shortRecord, sizeof shortRecord, false);
        // Reached only if nothing was thrown; without it the test would pass with no check made.
        ADD_FAILURE() << "a short record was read";
    } catch (const corvane::Error& error) {
        EXPECT_TRUE(error.is(kStorageErrorDomain, static_cast<int>(StorageError::Kind::UnsupportedFormat)));
    }
    // The length alone is refused: nothing is read.
    try {
        (void)EncryptCanonicalStorage(shortRecord, kMaxPlaintextLength + 1);
        ADD_FAILURE() << "an oversized plaintext was encrypted";
    } catch (const corvane::Error& error) {
        EXPECT_TRUE(error.is(kStorageErrorDomain, static_cast<int>(StorageError::Kind::TooLarge)));
    }
}

TEST(StorageCipherTest, WipeKeepsTheLengthAndZeroesEveryByte)
{
    SecureBytes bytes = bytesOf("secret");
    WipeStorageBytes(bytes);
    // The parentheses matter: they make six zero bytes, while braces would make the two bytes 6
    // and 0.
    EXPECT_EQ(bytes, SecureBytes(6, 0));
}

} // namespace
} // namespace quaylet
