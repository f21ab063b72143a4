/*
 * Pins down what FromChars reads, where it stops and what it leaves in the target. A table runs
 * the double form through good, partly good and refused texts; two more tests cover the end
 * pointer and the float form.
 */
#include "base/chars.h"

#include <cmath>
#include <string_view>

#include <gmock/gmock.h>

namespace rq {
namespace {

struct Case {
  std::string_view text;
  std::errc error;
  size_t used;
  double value;  ///< What the target holds afterwards; it starts as 7.
};

constexpr double kInf = INFINITY;

// A bad tail ends the number instead of failing it: "1e" uses one character, since the exponent
// has no digits, and "0x1p3" gives just the 0. A number out of range uses its whole text but
// leaves the 7 alone.
const Case kCases[] = {
    {"1.5", std::errc(), 3, 1.5},
    {"-0.25", std::errc(), 5, -0.25},
    {".5", std::errc(), 2, 0.5},
    {"5.", std::errc(), 2, 5},
    {"1e3", std::errc(), 3, 1000},
    {"2.5E-1", std::errc(), 6, 0.25},
    {"1e", std::errc(), 1, 1},
    {"3.25xyz", std::errc(), 4, 3.25},
    {"0x1p3", std::errc(), 1, 0},
    {"inf", std::errc(), 3, kInf},
    {"-Infinity", std::errc(), 9, -kInf},
    {"+1", std::errc::invalid_argument, 0, 7},
    {" 1", std::errc::invalid_argument, 0, 7},
    {"", std::errc::invalid_argument, 0, 7},
    {"-", std::errc::invalid_argument, 0, 7},
    {".", std::errc::invalid_argument, 0, 7},
    {"e5", std::errc::invalid_argument, 0, 7},
    {"1e999", std::errc::result_out_of_range, 5, 7},
    {"-1e999", std::errc::result_out_of_range, 6, 7},
};

TEST(FromChars, ReadsTheGeneralFormatAlone) {
  for (const Case& example : kCases) {
    double value = 7;
    const auto [end, error] = FromChars(example.text.data(), example.text.data() + example.text.size(), value);
    EXPECT_EQ(error, example.error) << example.text;
    EXPECT_EQ(end - example.text.data(), static_cast<std::ptrdiff_t>(example.used)) << example.text;
    EXPECT_EQ(value, example.value) << example.text;
  }
}

TEST(FromChars, ReadsNothingPastTheEnd) {
  // The text goes on past the given end, so reading on would give 12500 instead of the 12 of
  // "12.".
  constexpr std::string_view kText = "12.5e3";
  double value = 0;
  const auto [end, error] = FromChars(kText.data(), kText.data() + 3, value);
  EXPECT_EQ(error, std::errc());
  EXPECT_EQ(end, kText.data() + 3);
  EXPECT_EQ(value, 12);
}

TEST(FromChars, GivesFloatsTheirNearestValueAndRange) {
  float value = 7;
  constexpr std::string_view kTenth = "0.1";
  FromChars(kTenth.data(), kTenth.data() + kTenth.size(), value);
  EXPECT_EQ(value, 0.1F);
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
  constexpr std::string_view kHuge = "1e39";
  EXPECT_EQ(FromChars(kHuge.data(), kHuge.data() + kHuge.size(), value).ec, std::errc::result_out_of_range);
  EXPECT_EQ(value, 0.1F);
  constexpr std::string_view kNan = "nan";
  FromChars(kNan.data(), kNan.data() + kNan.size(), value);
  // NaN does not equal even itself, so EXPECT_EQ cannot check it.
  EXPECT_TRUE(std::isnan(value));
}

}  // namespace
}  // namespace rq
