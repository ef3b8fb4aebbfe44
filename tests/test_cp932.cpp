#include "platform/Cp932.h"

#include <gtest/gtest.h>

using namespace plat::cp932;

TEST(Cp932, BackslashStaysBackslash)
{
    EXPECT_EQ(encode(QStringLiteral("\\K\\")), QByteArray("\\K\\"));
    EXPECT_EQ(decode(QByteArray("\\")), QStringLiteral("\\"));
}
