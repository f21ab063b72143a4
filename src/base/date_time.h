#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rq {

/// A date and a time of day on the device's wall clock, in steps of 100 nanoseconds.
class DateTime {
 public:
  using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  enum class Pattern {
    Date,         ///< "dd-MM-yyyy"
    Time,         ///< "HH:mm:ss"
    DateAndTime,  ///< "dd-MM-yyyy HH:mm:ss"
  };

  /// The earliest value, 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  /// Throws `OutOfRangeError` unless that is a real moment of the years 1 to 9999.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The host's clock.
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }

  /// Reads a text that matches the pattern exactly. A time alone is taken to be today's.
  static std::optional<DateTime> TryParse(std::string_view text, Pattern pattern);
  /// As `TryParse`, but throws `FormatError`.
  static DateTime Parse(std::string_view text, Pattern pattern);
  /// Drops any fraction of a second.
  std::string ToString(Pattern pattern = Pattern::DateAndTime) const;

  /// The same day at 00:00:00.
  DateTime Date() const { return DateTime(std::chrono::floor<std::chrono::days>(moment)); }
  /// The time since 00:00:00.
  Duration TimeOfDay() const { return *this - Date(); }

  DateTime operator+(Duration span) const { return DateTime(moment + span); }
  DateTime operator-(Duration span) const { return DateTime(moment - span); }
  Duration operator-(const DateTime& earlier) const { return moment - earlier.moment; }
  auto operator<=>(const DateTime&) const = default;

 private:
  using Moment = std::chrono::local_time<Duration>;

  explicit DateTime(Moment moment) : moment(moment) {}

  Moment moment = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
};

}  // namespace rq
