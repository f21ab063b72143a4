/*
 * Checks decimals, big integers, number texts and dates against exact expected texts and values.
 * Much of it is table rows: Evaluate looks the operation up by name, runs it on the row's texts
 * and returns either the result as text or the name of the error thrown, so that failures are
 * compared just like results. The later tests cover what the parsers accept, conversions at the
 * edge of their range, format strings with several slots, and date patterns.
 */
#include <cstdlib>
#include <functional>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/date_time.h"
#include "base/decimal.h"
#include "base/errors.h"
#include "base/invariant.h"
#include "base/invariant_format.h"

namespace rq {
namespace {

// For the format operations `a` is the pattern and `b` the value; operations with one operand
// leave `b` unused.
struct Case {
  std::string operation, a, b, expected;
};

// Decimals hold at most 79228162514264337593543950335 and 28 decimals, and ties go to the even
// neighbour: adding 0.5 to that maximum would round up to ...336 and overflows, while ...332 plus
// 0.5 stays ...332. Sums keep the longer scale, so 1.50 + 1 is 2.50, unless the digits no longer
// fit: 10 plus 1E-28 loses a decimal. Format patterns round ties away from zero instead. Floats
// are first rounded to seven significant digits, so 2.49999976 becomes 2.500000 and then "3" under
// {0:0}.
const Case kCases[] = {
    {"add", "1.50", "1", "2.50"},
    {"add", "0.1", "0.2", "0.3"},
    {"add", "-1.50", "1.5", "0.00"},
    {"add", "79228162514264337593543950335", "1", "overflow"},
    {"add", "79228162514264337593543950335", "0.4", "79228162514264337593543950335"},
    {"add", "79228162514264337593543950335", "0.5", "overflow"},
    {"add", "79228162514264337593543950332", "0.5", "79228162514264337593543950332"},
    {"add", "1", "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
    {"add", "10", "0.0000000000000000000000000001", "10.000000000000000000000000000"},
    {"add", "29001308.8", "16541798559706940294646.658855", "16541798559706969295955.458855"},
    {"add", "0.0004", "0.5", "0.5004"},
    {"sub", "1.50", "0.5", "1.00"},
    {"sub", "1", "2.25", "-1.25"},
    {"sub", "-79228162514264337593543950335", "1", "overflow"},
    {"sub", "1", "0.0000000000000000000000000001", "0.9999999999999999999999999999"},
    {"sub", "79228162514264337593543950335", "79228162514264337593543950335", "0"},
    {"sub", "2449498505.42688025314205", "429496.7287", "2449069008.69818025314205"},
    {"sub", "792281625142643.37593543950329", "4.55", "792281625142638.82593543950329"},
    {"mul", "1.50", "2", "3.00"},
    {"mul", "1.50", "1.50", "2.2500"},
    {"mul", "-1.5", "0.0", "0.00"},
    {"mul", "79228162514264337593543950335", "2", "overflow"},
    {"mul", "79228162514264337593543950335", "0.5", "39614081257132168796771975168"},
    {"mul", "0.3333333333333333333333333333", "3", "0.9999999999999999999999999999"},
    {"mul", "0.0000000000000000000000000001", "1.5", "0.0000000000000000000000000002"},
    {"mul", "0.0000000000000000000000000001", "2.5", "0.0000000000000000000000000002"},
    {"mul", "-1436857", "1.8446744073709551611", "-2650533.3349518085199126627"},
    {"mul", "-0.01", "-354963.57913591950318570583364", "3549.6357913591950318570583364"},
    {"div", "1", "3", "0.3333333333333333333333333333"},
    {"div", "2", "3", "0.6666666666666666666666666667"},
    {"div", "10", "3", "3.3333333333333333333333333333"},
    {"div", "80", "9", "8.888888888888888888888888889"},
    {"div", "1", "4", "0.25"},
    {"div", "1.50", "1", "1.50"},
    {"div", "3.00", "2", "1.50"},
    {"div", "6", "0.02", "300"},
    {"div", "1", "0", "divide_by_zero"},
    {"div", "0", "0", "divide_by_zero"},
    {"div", "-1", "8", "-0.125"},
    {"div", "79228162514264337593543950335", "0.1", "overflow"},
    {"div", "79228162514264337593543950335", "2", "39614081257132168796771975168"},
    {"div", "0.0000000000000000000000000001", "3", "0"},
    {"div", "0.0000000000000000000000000003", "2", "0.0000000000000000000000000002"},
    {"div", "-22.8", "-0.00000000090709537737", "25135173840.379946814632944247"},
    {"div", "-65735291037903054.894786725964", "63.384318434170719313806043131", "-1037090760961230.3979439653338"},
    {"compare", "1.50", "1.5", "0"},
    {"compare", "-2", "-1.99", "-1"},
    {"compare", "0.0000000000000000000000000001", "0", "1"},
    {"compare", "-79228162514264337593543950335", "0.0000000000000000000000000001", "-1"},
    {"compare", "0.000036892897233185737", "0.000036892897233185737000000", "0"},
    {"floor", "2.50", "", "2"},
    {"floor", "-2.50", "", "-3"},
    {"floor", "-0.1", "", "-1"},
    {"floor", "3.00", "", "3"},
    {"floor", "0.0000000743000000000", "", "0"},
    {"ceiling", "2.50", "", "3"},
    {"ceiling", "-2.50", "", "-2"},
    {"ceiling", "-0.1", "", "0"},
    {"ceiling", "3.00", "", "3"},
    {"ceiling", "3.5502", "", "4"},
    {"round", "2.5", "", "2"},
    {"round", "3.5", "", "4"},
    {"round", "-2.5", "", "-2"},
    {"round", "-0.3", "", "0"},
    {"round", "2.5000000000000000000000000001", "", "3"},
    {"round", "-29383166088568086.013147", "", "-29383166088568086"},
    {"to_int32", "-2.9", "", "-2"},
    {"to_int32", "2147483647.9", "", "2147483647"},
    {"to_int32", "2147483648", "", "overflow"},
    {"to_int32", "0.0000014000000000000000000", "", "0"},
    {"to_int64", "3000000000", "", "3000000000"},
    {"to_int64", "-9223372036854775808.9", "", "-9223372036854775808"},
    {"to_int64", "9223372036854775808", "", "overflow"},
    {"to_int64", "11659663385427422930.461", "", "overflow"},
    {"to_bigint", "-2.9", "", "-2"},
    {"to_bigint", "79228162514264337593543950335", "", "79228162514264337593543950335"},
    {"to_bigint", "833.212", "", "833"},
    {"from_bigint", "-79228162514264337593543950335", "", "-79228162514264337593543950335"},
    {"from_bigint", "79228162514264337593543950336", "", "overflow"},
    {"from_bigint", "206332924776", "", "206332924776"},
    {"from_float", "0.100000001", "", "0.1"},
    {"from_float", "1.5", "", "1.5"},
    {"from_float", "123456792", "", "123456800"},
    {"from_float", "1234566.5", "", "1234566"},
    {"from_float", "-2.49999994E-05", "", "-0.000025"},
    {"from_float", "1E-30", "", "0"},
    {"from_float", "9.99999987E+14", "", "1000000000000000"},
    {"from_float", "1.00000002E+29", "", "overflow"},
    {"from_float", "NaN", "", "overflow"},
    {"from_float", "2022", "", "2022"},
    {"to_float", "0.1", "", "0.100000001"},
    {"to_float", "16777217", "", "16777216"},
    {"to_float", "79228162514264337593543950335", "", "7.92281625E+28"},
    {"to_float", "-6110484549309.9804448", "", "-6.11048437E+12"},
    {"double_text", "0.10000000000000001", "", "0.1"},
    {"double_text", "0.10000000149011612", "", "0.100000001490116"},
    {"double_text", "123456789012345", "", "123456789012345"},
    {"double_text", "1000000000000000", "", "1E+15"},
    {"double_text", "0.0001", "", "0.0001"},
    {"double_text", "1.0000000000000001E-05", "", "1E-05"},
    {"double_text", "1.2345678901234568E+18", "", "1.23456789012346E+18"},
    {"double_text", "123456789012344.5", "", "123456789012345"},
    {"double_text", "-Infinity", "", "-Infinity"},
    {"double_text", "-7.4313465216267582E-79", "", "-7.43134652162676E-79"},
    {"float_text", "0.100000001", "", "0.1"},
    {"float_text", "0.333333343", "", "0.3333333"},
    {"float_text", "1234567", "", "1234567"},
    {"float_text", "1234566.5", "", "1234567"},
    {"float_text", "10000000", "", "1E+07"},
    {"float_text", "9.99999987E+14", "", "1E+15"},
    {"float_text", "9.99999975E-06", "", "1E-05"},
    {"float_text", "NaN", "", "NaN"},
    {"float_text", "8.19785023", "", "8.19785"},
    {"format_float", "{0:0}", "2.5", "3"},
    {"format_float", "{0:0}", "-2.5", "-3"},
    {"format_float", "{0:0}", "-0.300000012", "0"},
    {"format_float", "{0:0}", "2.49999976", "3"},
    {"format_float", "{0:0}", "16777216", "16777220"},
    {"format_float", "{0:0.#}", "1.14999998", "1.2"},
    {"format_float", "{0:0.0}", "4", "4.0"},
    {"format_float", "{0:0.0}", "-0.00999999978", "0.0"},
    {"format_float", "{0:00}", "-5", "-05"},
    {"format_float", "{0:0.##}", "1.005", "1.01"},
    {"format_float", "{0:#,##0.##}", "1234567.88", "1,234,568"},
    {"format_float", "{0:0.#######}", "0.100000001", "0.1"},
    {"format_float", "{0:0.#######}", "12.3456793", "12.34568"},
    {"format_float", "{0:0}%", "44.5", "45%"},
    {"format_float", "{0:0}%", "NaN", "NaN%"},
    {"format_float", "x{0:0.#}", "2", "x2"},
    {"format_float", "x{0:0.#}", "-1.25", "x-1.3"},
    {"format_float", "{0:0", "1", "format_error"},
    {"format_float", "{0:0.#}", "-1.71075904E+09", "-1710759000"},
    {"format_float", "{0:0}%", "41.5", "42%"},
    {"format_float", "{0:#,##0.##}", "-0.270000011", "-0.27"},
    {"format_decimal", "{0:0}", "2.5", "3"},
    {"format_decimal", "{0:0.#}", "0.95", "1"},
    {"format_decimal", "{0:0.0}", "0.25", "0.3"},
    {"format_decimal", "{0:00}", "7", "07"},
    {"format_decimal", "{0:00}", "123", "123"},
    {"format_decimal", "{0:0.##}", "1.50", "1.5"},
    {"format_decimal", "{0:0.##}", "-0.001", "0"},
    {"format_decimal", "{0:#,##0.##}", "-1234567.885", "-1,234,567.89"},
    {"format_decimal", "{0:#,##0.##}", "79228162514264337593543950335", "79,228,162,514,264,337,593,543,950,335"},
    {"format_decimal", "{0:0.#######}", "0.3333333333333333333333333333", "0.3333333"},
    {"format_decimal", "{0:0}%", "99.5", "100%"},
    {"format_decimal", "x{0:0.#}", "3.0", "x3"},
    {"format_decimal", "{1:0}", "1", "format_error"},
    {"format_decimal", "{0:0.#}", "-792.28162514264337593543950333", "-792.3"},
    {"format_decimal", "{0:0}%", "7074000000.00", "7074000000%"},
    {"format_decimal", "{0:#,##0.##}", "-11.42", "-11.42"},
};

Decimal Dec(const std::string& text) { return Decimal::Parse(text); }
// The rows give up to nine significant digits, which is enough to pick out a float exactly.
float Float(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// Results are compared as text because 2.50 and 2.5 are equal as numbers, and a lost or added
// trailing zero would otherwise pass.
std::string Evaluate(const Case& row) {
  const auto& [operation, a, b, expected] = row;
  // The lambdas only refer to the row's strings, so the map is built anew for each row and must
  // not outlive this call.
  const std::map<std::string, std::function<std::string()>> operations{
      {"add", [&] { return (Dec(a) + Dec(b)).ToString(); }},
      {"sub", [&] { return (Dec(a) - Dec(b)).ToString(); }},
      {"mul", [&] { return (Dec(a) * Dec(b)).ToString(); }},
      {"div", [&] { return (Dec(a) / Dec(b)).ToString(); }},
      {"compare", [&] { return std::to_string((Dec(a) > Dec(b)) - (Dec(a) < Dec(b))); }},
      {"floor", [&] { return Dec(a).Floor().ToString(); }},
      {"ceiling", [&] { return Dec(a).Ceiling().ToString(); }},
      {"round", [&] { return Dec(a).Round().ToString(); }},
      {"to_int32", [&] { return std::to_string(Dec(a).ToInt()); }},
      {"to_int64", [&] { return std::to_string(Dec(a).ToLong()); }},
      {"to_bigint", [&] { return Dec(a).ToBigInt().ToString(); }},
      {"to_float", [&] { return fmt::format("{:.9G}", Dec(a).ToFloat()); }},
      {"from_bigint", [&] { return Decimal(BigInt::Parse(a)).ToString(); }},
      {"from_float", [&] { return Decimal::FromFloat(Float(a)).ToString(); }},
      {"double_text", [&] { return Invariant::Text(std::stod(a)); }},
      {"float_text", [&] { return Invariant::Text(Float(a)); }},
      {"format_float", [&] { return Invariant::Format(a, Float(b)); }},
      {"format_decimal", [&] { return Invariant::Format(a, Dec(b)); }},
  };
  try {
    // A misspelt operation makes at() throw std::out_of_range, which none of the handlers below
    // takes, so the row cannot pass by accident.
    return operations.at(operation)();
  } catch (const OverflowError&) {
    return "overflow";
  } catch (const DivideByZeroError&) {
    return "divide_by_zero";
  } catch (const FormatError&) {
    return "format_error";
  }
}

TEST(Numbers, FollowTheRoundingRules) {
  for (const Case& row : kCases) {
    EXPECT_EQ(Evaluate(row), row.expected) << row.operation << " " << row.a << " " << row.b;
  }
}

TEST(Numbers, ParseOnlyWhatTheyShould) {
  // The last text is one above the largest decimal. TryParse also refuses the plus, the blank and
  // the thousands comma that Parse accepts below.
  for (const char* text : {"", "-", ".", "+1", " 1", "1e3", "1,000", "1.2.3", "79228162514264337593543950336"}) {
    EXPECT_FALSE(Decimal::TryParse(text)) << text;
  }
  EXPECT_EQ(Dec(" +1,234.50 ").ToString(), "1234.50");
  // The value is 2.5E-28 plus a 1 some 300 places further on. With 28 decimals kept, a bare 2.5
  // would go to the even 2; the far digit puts it above the tie, so the parser has to notice it to
  // reach 3.
  EXPECT_EQ(Dec("0.00000000000000000000000000025" + std::string(300, '0') + "1").Coefficient(), 3);

  // Leading zeros are plain padding, not a sign of octal, which has no digits 8 and 9.
  EXPECT_EQ(BigInt::Parse(" -0089 "), -89);
  for (const char* text : {"", "+", "0x10", "1.0", "1 2"}) EXPECT_FALSE(BigInt::TryParse(text)) << text;

  EXPECT_EQ(Invariant::ParseDouble(" +.5e1 "), 5);
  // "1e" is refused whole, though FromChars would read its 1: here an unread tail makes the text
  // invalid.
  for (const char* text : {"", "e5", "1e", "0x10", "inf", "nan", "--1"}) {
    EXPECT_FALSE(Invariant::ParseDouble(text)) << text;
  }
  // The magnitude 9223372036854775808 does not fit a positive int64, so a parser that reads the
  // digits into one and then negates would fail here. Without the minus, the same digits are
  // refused below.
  EXPECT_EQ(Invariant::ParseLong("-9223372036854775808"), INT64_MIN);
  for (const char* text : {"", "9223372036854775808", "+-1", "1.0"}) EXPECT_FALSE(Invariant::ParseLong(text)) << text;
}

TEST(Numbers, BigIntegersConvertWithinRange) {
  // Division drops the fraction, toward zero: -3.5 gives -3, where rounding down would give -4.
  EXPECT_EQ(BigInt(-7) / 2, -3);
  EXPECT_THROW(BigInt(1) / 0, DivideByZeroError);
  EXPECT_EQ(BigInt(INT64_MIN).ToLong(), INT64_MIN);
  // Negating gives 2^63, one more than the largest int64.
  EXPECT_THROW((-BigInt(INT64_MIN)).ToLong(), OverflowError);
  // 10^50 is far above the decimal maximum of about 7.9E28.
  EXPECT_THROW(Decimal(BigInt::PowerOfTen(50)), OverflowError);
  EXPECT_EQ(BigInt::FromFloat(-2.9F), -2);
  // A float holds 2^100 exactly, so the conversion must lose nothing although the result needs
  // more than 64 bits.
  EXPECT_EQ(BigInt::FromFloat(0x1p100F), BigInt(Int128{1} << 100));
  // 10^39 is past the largest float, about 3.4E38; this conversion yields infinity instead of
  // throwing.
  EXPECT_EQ(BigInt::PowerOfTen(39).ToFloat(), INFINITY);
}

TEST(Numbers, FormatFillsSeveralSlots) {
  // The doubled braces stand for literal ones, so {{{1}}} is a brace, slot 1 and a brace. Slots
  // may come in another order than the arguments, and 00 sets a least width: 7 becomes 07, while
  // 125 stays whole.
  EXPECT_EQ(Invariant::Format("{{{1}}} {0:00}:{2:00} {3}", 7, "text", 125, 0.5F), "{text} 07:125 0.5");
  // A closing brace with no partner is an error, not literal text.
  EXPECT_THROW(Invariant::Format("0}", 1), FormatError);
}

TEST(DateTime, WritesAndReadsItsPatternsExactly) {
  using enum DateTime::Pattern;
  // A leap day, with one-digit fields that have to be padded to two.
  const DateTime moment(2024, 2, 29, 14, 7, 9);
  // Milliseconds are cut, not rounded, so 9.999 seconds still prints as 09.
  EXPECT_EQ((moment + std::chrono::milliseconds(999)).ToString(), "29-02-2024 14:07:09");
  EXPECT_EQ(DateTime().ToString(), "01-01-0001 00:00:00");
  // For a clock that counts from 1970 this moment is negative, where splitting off the day with a
  // division toward zero would go wrong.
  EXPECT_EQ(DateTime(1960, 5, 1, 23, 0, 1).ToString(), "01-05-1960 23:00:01");
  EXPECT_EQ(DateTime::Parse("29-02-2024 14:07:09", DateAndTime), moment);
  EXPECT_EQ(DateTime::Parse("29-02-2024", Date), moment.Date());
  // The pattern carries no date, so just the time of day is compared.
  EXPECT_EQ(DateTime::Parse("14:07:09", Time).TimeOfDay(), moment.TimeOfDay());
  // In turn: no leap day in 2023, a one-digit day, month 13, year 0, a leading blank and the wrong
  // separator.
  for (const char* text : {"29-02-2023", "1-02-2024", "01-13-2024", "01-01-0000", " 01-01-2024", "01/01/2024"}) {
    EXPECT_FALSE(DateTime::TryParse(text, Date)) << text;
  }
  // Hours run from 00 to 23, so midnight cannot be written as 24:00:00.
  EXPECT_THROW(DateTime::Parse("24:00:00", Time), FormatError);
}

}  // namespace
}  // namespace rq
