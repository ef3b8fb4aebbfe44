/*
 * Checks the CP932 codec used for record fields. Backslash and tilde pass through unchanged.
 * Decoding stops at the first zero byte and drops a lead byte that has no byte after it. Encoding
 * turns each character it cannot map into one '?' and reports the loss.
 */
#include "platform/Cp932.h"

#include <gtest/gtest.h>

using namespace plat::cp932;

TEST(Cp932, BackslashStaysBackslash)
{
    EXPECT_EQ(encode(QStringLiteral("\\K\\")), QByteArray("\\K\\"));
    EXPECT_EQ(decode(QByteArray("\\")), QStringLiteral("\\"));
}

// Reading a field: the bytes as they may lie in a file.
struct DecodeCase {
    const char *name;
    QByteArray bytes;
    QString text;
};

class Cp932Decode : public ::testing::TestWithParam<DecodeCase>
{};

// Each named case decodes its bytes and compares the result with the expected text.
TEST_P(Cp932Decode, ReadsTheField) { EXPECT_EQ(decode(GetParam().bytes), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    , Cp932Decode,
    ::testing::Values(DecodeCase{"ZeroByteEndsTheText", QByteArray("ab\0cd", 5), QStringLiteral("ab")},
                      DecodeCase{"AllZeroIsEmpty", QByteArray(10, '\0'), QString()},
                      DecodeCase{"BlanksKept", QByteArray("ab  "), QStringLiteral("ab  ")},
                      DecodeCase{"HalfWidthKana", QByteArray::fromHex("b1b2"), QStringLiteral("ｱｲ")},
                      DecodeCase{"LoneLeadByteAtTheEndDropped", QByteArray::fromHex("9286" "95"), QStringLiteral("中")},
                      DecodeCase{"TildeStaysTilde", QByteArray("~"), QStringLiteral("~")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Cp932, UnencodableCharactersBecomeQuestionMarks)
{
    bool lossy = false;
    // The emoji is one character in two UTF-16 units and yields a single '?'; the Korean letter
    // also becomes '?'.
    EXPECT_EQ(encode(QStringLiteral("a\U0001F600中한"), &lossy), QByteArray("a?") + QByteArray::fromHex("9286") + "?");
    EXPECT_TRUE(lossy);
    // The lossy flag is written on every call, so a clean encode resets it to false.
    EXPECT_EQ(encode(QStringLiteral("中府"), &lossy), QByteArray::fromHex("9286957b"));
    EXPECT_FALSE(lossy);
    EXPECT_TRUE(canEncode(QStringLiteral("①髙﨑")));
}
