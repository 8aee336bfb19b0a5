/*
 * Tests the numeric readers and text formatters for stat cells. `CellValue` reads the leading
 * number of a cell's text and gives 0 when there is none. `plainSingle` and `plainDouble` print
 * the shortest text with no trailing zeros. The other formatters produce fixed shapes: three
 * digits, or two decimals with no leading zero.
 */
#include "core/stats/CellValue.h"
#include "core/stats/StatTexts.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

TEST(CellValue, ReadsTheLeadingNumberOfACellText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"3a", 3},      {"a3", 0},       {"", 0},        {"1 2", 12},   {"&H1F", 31},  {"&o17", 15},
        {"1D2", 100},   {"1e-1", 0.1},   {"2.5", 2.5},   {"-4", -4},    {"+7", 7},     {" \t\n5", 5},
        {".5", 0.5},    {"1.2.3", 1.2},  {"1E", 1},      {"-", 0},      {".", 0},      {"&H", 0},
        {"9E9", 9e9},   {"3,5", 3},      {"000", 0},     {".00", 0},    {"067", 67},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CellValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(StatTexts, PlainNumbersAreShortestAndWithoutTrailingZeros) {
    EXPECT_EQ(plainSingle(3.3f), "3.3");
    EXPECT_EQ(plainSingle(12.5f), "12.5");
    EXPECT_EQ(plainSingle(7.0f), "7");
    EXPECT_EQ(plainSingle(0.0f), "0");
    EXPECT_EQ(plainSingle(-0.0f), "0");
    EXPECT_EQ(plainSingle(4.333333f), "4.333333");
    // A float cannot hold 9E9 exactly; the nearest float, 8999999488, is written in full, with no
    // exponent.
    EXPECT_EQ(plainSingle(9e9f), "8999999488"); // the single nearest 9E9, shown in full
    // Sums of singles show at most seven significant digits, not the noise of the sum.
    EXPECT_EQ(plainSingle(2.1f + 3.3f), "5.4");
    // Three 4.333333f add to just under 13; rounding to seven significant digits gives "13".
    EXPECT_EQ(plainSingle(4.333333f + 4.333333f + 4.333333f), "13");
    EXPECT_EQ(plainSingle(0.7f + 0.1f), "0.8");
    EXPECT_EQ(plainSingle(1234567.5f), "1234568");
    EXPECT_EQ(plainSingle(0.0000125f), "0.0000125");
    EXPECT_EQ(plainDouble(0.1 + 0.2), "0.3");
    EXPECT_EQ(plainDouble(2.0 * 7 / 6), "2.33333333333333");
    EXPECT_EQ(plainDouble(-1), "-1");
}

TEST(StatTexts, FormattedTexts) {
    EXPECT_EQ(formatThreeDigits(0), "000");
    EXPECT_EQ(formatThreeDigits(5), "005");
    EXPECT_EQ(formatThreeDigits(67), "067");
    EXPECT_EQ(formatThreeDigits(1000), "1000");
    EXPECT_EQ(formatThreeDigits(333.33), "333");
    EXPECT_EQ(formatThreeDigits(666.67), "667");
    // This rounds halves away from zero, unlike `roundHalfEven(2.5)` below, which gives 2.
    EXPECT_EQ(formatThreeDigits(2.5), "003"); // halves away from zero
    EXPECT_EQ(formatTwoDecimals(0.5), ".50");
    EXPECT_EQ(formatTwoDecimals(3), "3.00");
    EXPECT_EQ(formatTwoDecimals(13.5), "13.50");
    EXPECT_EQ(formatTwoDecimals(0), ".00");
    EXPECT_EQ(formatTwoDecimals(7.0 / 3), "2.33");
    // 0.125 is exact in binary, so this is a true half, rounded up to ".13".
    EXPECT_EQ(formatTwoDecimals(0.125), ".13");
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
}

} // namespace
} // namespace dv
