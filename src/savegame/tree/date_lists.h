/*
 * Gives a container three families of list functions that take a plain `DateTime` and differ only
 * in the kind they wrap it in: `DateTime`, `DateOnly` or `TimeOnly`. The wrapper's type selects
 * how the container stores and compares the value. Calls go to the derived container through
 * `Self`, and the private templates do the shared work, turning results back into `DateTime`.
 */
#pragma once

#include <functional>
#include <span>

#include "savegame/tree/child_key.h"
#include "savegame/tree/child_value.h"

namespace rq::Norvo::SaveGameSystem {

class SGNode;

/// A container's list operations under one name for each way to store a `DateTime`.
template <class Container>
class DateLists {
 public:
  using Match = std::function<bool(DateTime)>;

  /// Kept to the second.
  bool HasChildValue_DateTime(DateTime value) { return Self().HasChildValue(value); }
  SGNode& AddChildValue_DateTime(DateTime value) { return Self().AddChildValue(value); }
  void AddChildValueRange_DateTime(std::span<const DateTime> values) { AddAll<DateTime>(values); }
  bool DeleteChildValue_DateTime(DateTime value) { return Self().DeleteChildValue(value); }
  // `match` is handed a `DateTime` in all three families, so one predicate can serve each of them.
  int DeleteAllChildValue_DateTime(const Match& match) { return DeleteAll<DateTime>(match); }
  bool TryGetChildValue_DateTime(const ChildKey& key, DateTime defaultValue, DateTime& value) {
    return TryGet<DateTime>(key, defaultValue, value);
  }
  // The overload without a default passes a value-initialized `DateTime` as the default.
  bool TryGetChildValue_DateTime(const ChildKey& key, DateTime& value) { return TryGet<DateTime>(key, {}, value); }

  /// Kept as dates. Only deleting ignores the time of day of its argument.
  bool HasChildValue_Date(DateTime value) { return Self().HasChildValue(DateOnly{value}); }
  // Without the wrapper this would be the same call as `AddChildValue_DateTime`, and the time of
  // day would be kept.
  SGNode& AddChildValue_Date(DateTime value) { return Self().AddChildValue(DateOnly{value}); }
  void AddChildValueRange_Date(std::span<const DateTime> values) { AddAll<DateOnly>(values); }
  bool DeleteChildValue_Date(DateTime value) { return Self().DeleteChildValue(DateOnly{value}); }
  int DeleteAllChildValue_Date(const Match& match) { return DeleteAll<DateOnly>(match); }
  bool TryGetChildValue_Date(const ChildKey& key, DateTime defaultValue, DateTime& value) {
    return TryGet<DateOnly>(key, defaultValue, value);
  }
  bool TryGetChildValue_Date(const ChildKey& key, DateTime& value) { return TryGet<DateOnly>(key, {}, value); }

  /// Kept and compared as times of day.
  bool HasChildValue_Time(DateTime value) { return Self().HasChildValue(TimeOnly{value}); }
  SGNode& AddChildValue_Time(DateTime value) { return Self().AddChildValue(TimeOnly{value}); }
  void AddChildValueRange_Time(std::span<const DateTime> values) { AddAll<TimeOnly>(values); }
  bool DeleteChildValue_Time(DateTime value) { return Self().DeleteChildValue(TimeOnly{value}); }
  int DeleteAllChildValue_Time(const Match& match) { return DeleteAll<TimeOnly>(match); }
  bool TryGetChildValue_Time(const ChildKey& key, DateTime defaultValue, DateTime& value) {
    return TryGet<TimeOnly>(key, defaultValue, value);
  }
  bool TryGetChildValue_Time(const ChildKey& key, DateTime& value) { return TryGet<TimeOnly>(key, {}, value); }

 private:
  // Valid only if the object really is a `Container` that derives from `DateLists<Container>`;
  // naming another class there is undefined behaviour.
  Container& Self() { return static_cast<Container&>(*this); }

  template <class Kind>
  void AddAll(std::span<const DateTime> values) {
    // Held over the loop, so other threads that take the lock see the whole range or none of it.
    // Values are added in order, duplicates included, and if one addition throws, the earlier ones
    // stay.
    const auto lock = Self().Lock();
    for (const DateTime value : values) Self().AddChildValue(Kind{value});
  }

  template <class Kind>
  int DeleteAll(const Match& match) {
    // `template` is needed because the type of `Self()` depends on a parameter; without it `<`
    // would be read as less-than. The conversion is spelled out because those of `DateOnly` and
    // `TimeOnly` are explicit.
    return Self().template DeleteAllChildValue<Kind>([&](Kind found) { return match(DateTime(found)); });
  }

  template <class Kind>
  bool TryGet(const ChildKey& key, DateTime defaultValue, DateTime& value) {
    Kind found;
    const bool exists = Self().TryGetChildValue(key, Kind{defaultValue}, found);
    // Assigned even when the child does not exist, so a caller cannot count on `value` keeping its
    // old content after a false result.
    value = DateTime(found);
    return exists;
  }
};

}  // namespace rq::Norvo::SaveGameSystem
