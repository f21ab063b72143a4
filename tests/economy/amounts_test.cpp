/*
 * Checks arithmetic on item amounts, shortened and formatted number texts, weighted random picks
 * and vibration calls. The arithmetic runs from a table: each row makes a fresh item of one kind,
 * applies one operation, and compares either the resulting text or the error raised. The other
 * tests call free functions directly and read the captured log where an effect shows only there.
 */
#include <map>

#include <gmock/gmock.h>

#include "economy/amounts/amount_calculator.h"
#include "economy/amounts/big_integer_extension.h"
#include "economy/helpers/norvo_format.h"
#include "economy/helpers/random_extension.h"
#include "economy/helpers/vibration.h"
#include "economy/items/game_item_data.h"
#include "economy/money/money_text.h"
#include "support/log_capture.h"

namespace rq::GameItemSystem {
namespace {

using namespace testing;

// Trailing zeros in the text survive, which is why 1.50 plus 2 is expected as 3.50 and not 3.5.
Decimal Dec(std::string_view text) { return Decimal::Parse(text); }

TEST(Amounts, EachKindRoundsAndOverflowsByItsRules) {
  constexpr auto kLong = AmountType::Long;
  constexpr auto kDecimal = AmountType::Decimal;
  constexpr auto kBig = AmountType::BigInt;
  using enum RoundType;
  struct Case {
    AmountType type;
    // An empty start leaves the amount unset, and arithmetic then counts it as zero: unset minus
    // 2.9 gives -2 for a Long.
    std::optional<Amount> start;
    char operation;
    Amount operand;
    RoundType rounding;
    // Holds the text of the result or, for a row that must fail, the error message.
    std::string expected;
  };
  // Default rounding differs by kind. Long takes halves to the even neighbour, so 10.5 becomes 10
  // and 7.5 becomes 8; BigInt takes 10.5 to 11; Decimal keeps 10.5. Down goes towards minus
  // infinity, so -10.5 becomes -11. An unknown round type fails only where rounding is needed: 3
  // times the integer 2 passes, 3 times the decimal 2 throws.
  const Case cases[] = {
      {kLong, 10, '-', Dec("0.5"), Default, "9"},
      {kBig, 10, '-', Dec("0.5"), Default, "10"},
      {kDecimal, Dec("1.50"), '+', BigInt(2), Default, "3.50"},
      {kLong, 7, '*', Dec("1.5"), Default, "10"},
      {kLong, 5, '*', Dec("1.5"), Default, "8"},
      {kLong, 7, '*', Dec("1.5"), Up, "11"},
      {kLong, -7, '*', Dec("1.5"), Down, "-11"},
      {kLong, 5, '/', 2, Default, "2"},
      {kLong, 7, '/', BigInt(2), Default, "4"},
      {kDecimal, 7, '*', Dec("1.5"), Default, "10.5"},
      {kDecimal, Dec("2.5"), '*', 3, Down, "7"},
      {kDecimal, 7, '/', 2, Up, "4"},
      {kBig, 7, '*', Dec("1.5"), Default, "11"},
      {kBig, 10, '*', Dec("1.12"), Up, "12"},
      {kBig, 1, '*', Dec("1.01"), Up, "1"},
      {kBig, 10, '/', 4, Default, "3"},
      {kBig, 10, '/', Dec("0.6"), Down, "16"},
      {kLong, std::nullopt, '-', Dec("2.9"), Default, "-2"},
      {kLong, std::nullopt, '/', 0, Default, "0"},
      {kDecimal, std::nullopt, '/', 0, Default, "Division by zero"},
      {kBig, 1, '/', 0, Up, "Division by zero"},
      {kLong, 3, '*', 2, RoundType{7}, "6"},
      {kLong, 3, '*', Dec("2"), RoundType{7}, "Not support round type: 7"},
      {kLong, INT64_MAX, '+', 1, Default, "overflow"},
      {kLong, INT64_MIN, '-', 1, Default, "overflow"},
      {kLong, INT64_MAX, '*', 2, Default, "overflow"},
      {kLong, std::nullopt, '-', INT64_MIN, Default, "overflow"},
      {kDecimal, Decimal::Max(), '+', 1, Default, "overflow"},
      {AmountType::Undefined, std::nullopt, '+', 1, Default, "Amount type is undefined"},
      {AmountType{9}, std::nullopt, '+', 1, Default, "Not support amountType: 9"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    GameItemData data(row.type);
    if (row.start) data.SetAmount(*row.start);
    try {
      if (row.operation == '+') data.PlusAmount(row.operand);
      if (row.operation == '-') data.MinusAmount(row.operand);
      if (row.operation == '*') data.MultiAmount(row.operand, row.rounding);
      if (row.operation == '/') data.DivideAmount(row.operand, row.rounding);
      EXPECT_EQ(data.AmountDecimal().ToString(), row.expected);
      // The item keeps its own kind, whatever the kind of the operand.
      EXPECT_EQ(data.AmountObj()->Type(), row.type);
    } catch (const Error& error) {
      // Overflow is recognised by its type, so the table does not depend on its wording; other
      // errors must match their message exactly.
      EXPECT_EQ(dynamic_cast<const OverflowError*>(&error) ? "overflow" : error.what(), row.expected);
      // A failed operation must leave the amount as it was, including unset.
      EXPECT_EQ(data.AmountObj(), row.start);
    }
  }
  EXPECT_EQ(AmountCalculator_Decimal::Boxing(Dec("2.9"), kBig), 2);
  EXPECT_THROW(AmountCalculator_Long::Unboxing(std::nullopt, AmountType::Undefined), NotSupportedError);
  EXPECT_LT(Amount(Decimal::Max()), BigInt::PowerOfTen(30));
}

// Digits past the first decimal are cut, not rounded, so 1999 gives 1.9K and 1050 gives 1K.
// Suffixes combine by multiplying: KT is a thousand T, and 2 times 10^27 is 2KTT. Negative numbers
// stay unshortened.
TEST(Amounts, AbbreviationsTruncate) {
  const std::pair<std::int64_t, std::string> cases[] = {
      {999, "999"},
      {1050, "1K"},
      {1999, "1.9K"},
      {999'999, "999.9K"},
      {1'000'000, "1M"},
      {2'500'000'000, "2.5B"},
      {123'456'789'012'345'678, "123.4KT"},
      {1'000'000'000'000'000'000, "1MT"},
      {-5000, "-5000"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(BigIntegerExtension::Abbreviated(number), text);
  EXPECT_EQ(BigIntegerExtension::Abbreviated(BigInt::PowerOfTen(27) * 2), "2KTT");
  // The product 0.0059 is cut to three digits, and the fraction comes back as text so that its
  // leading zeros are kept.
  EXPECT_THAT(BigIntegerExtension::Multiply(1, Dec("0.0059"), 3), FieldsAre("0", "005"));
}

TEST(Helpers, FormatTimesNumbersAndMoney) {
  using namespace NorvoFormat;
  using namespace DataSystem::Money;
  // The largest unit in the pattern does not wrap: 3601 seconds are 60 minutes and 1 second when
  // no hours are shown.
  EXPECT_EQ(FormatTime("mm:ss", 3601), "60:01");
  EXPECT_EQ(FormatTime("hh:mm:ss", 90'061), "25:01:01");
  EXPECT_THROW(FormatTime("HH:mm:ss", 1), FormatError);
  EXPECT_EQ(DateTimeToString(DateTime(2026, 3, 5, 7, 8, 9), DateTimeFormat::OnlyTime), "07:08:09");
  EXPECT_EQ(StringToFloat("-1,234.5"), -1234.5F);
  EXPECT_EQ(MoneyExtension::ToStringWithIcon(MoneyExtension::FromString("GEM"), Dec("1234567.891"), true),
            R"(1,234,567.89<sprite="gem" index=0>)");

  LogCapture log;
  // Starts at 1 so that the zero below proves a failed parse overwrites the result.
  Decimal result = 1;
  EXPECT_FALSE(TryStringToDecimal("one", result));
  EXPECT_EQ(result, 0);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST(Helpers, WeightsThatMakeAHundredAlwaysPickAKey) {
  using namespace RandomExtension;
  // Float thirds of 100 need not add up to exactly 100, so the highest possible draw below 100
  // must still land on key 3 and not on key 4, whose weight is zero.
  const float highestDraw = std::nextafter(100.0F, 0.0F);
  EXPECT_EQ(KeyAt(std::map<int, float>{{1, 100.0F / 3}, {2, 100.0F / 3}, {3, 100.0F / 3}, {4, 0}}, highestDraw), 3);
  EXPECT_EQ(KeyAt(std::map<int, float>{{1, 0}, {2, 50}}, 0), 2);
  EXPECT_EQ(RandomFromBangTiLe(std::map<int, float>()), -1);

  // A fixed seed makes the counts the same on each run.
  Random::Seed(1);
  // The weights add up to 80, and the remaining 20 of 100 go to the fallback key: about 2000 of
  // 10,000 draws.
  const std::map<std::string, std::map<std::string, float>> table{{"common", {{"ti_le", 70}}},
                                                                  {"rare", {{"ti_le", 10}}}};
  std::map<std::string, int> picks;
  for (int draw = 0; draw < 10'000; ++draw) ++picks[RandomFromBangTiLe(table, "none")];
  EXPECT_NEAR(picks["rare"], 1000, 150);
  EXPECT_NEAR(picks["none"], 2000, 150);
}

TEST(Helpers, VibrationsReachTheVibrator) {
  LogCapture log;
  Vibration::VibratePeek();
  Vibration::VibrateNope();
  EXPECT_THAT(log.Take(Log::Level::Info), ElementsAre("Vibrator: 25 ms", "Vibrator: pattern 0 5 5 5, repeat -1"));
}

}  // namespace
}  // namespace rq::GameItemSystem
