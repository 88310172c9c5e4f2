// The cipher without a keyring: known answers made with the OpenSSL command
// line (see format.test.mjs for how), and failures that must leave nothing
// behind.
#include "addon/StorageCipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace quaylet {
namespace {

SecureBytes bytesOf(const std::string& text)
{
    return SecureBytes(text.begin(), text.end());
}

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

const KnownAnswer kKnownAnswers[] = {
    {"empty", "fixture-password", "", "58fa85285c6cce7eed12dddd390b8c1f"},
    {"hello", "fixture-password", "hello", "86ed1790f83593f6df622f765bfc9a2c"},
    {"whole block", "fixture-password", "0123456789abcdef",
     "6ab71b486970fcde575c3dcf9f319ebf3aa830b3224e655231cf5adc450bedcf"},
    {"legacy hello", "legacy-password", "hello", "e107777bb63af4ee1c279e876c24e07e"},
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
    setPassword(wrong, "wrong-password");
    // "hello" under fixture-password; under this key the padding is invalid.
    const SecureBytes ciphertext = fromHex("86ed1790f83593f6df622f765bfc9a2c");
    SecureBytes output;
    EXPECT_FALSE(Transform(wrong, ciphertext.data(), ciphertext.size(), false, output));
    EXPECT_TRUE(output.empty());
}

TEST(StorageCipherTest, WipeKeepsTheLengthAndZeroesEveryByte)
{
    SecureBytes bytes = bytesOf("secret");
    WipeStorageBytes(bytes);
    EXPECT_EQ(bytes, SecureBytes(6, 0));
}

} // namespace
} // namespace quaylet
