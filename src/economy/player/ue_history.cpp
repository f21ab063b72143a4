/*
 * Counts events as floats in two branches of the save tree: amounts by day, name and parameter,
 * and running totals by name and parameter. Writes go through Record, which changes both branches
 * and then tells the listeners. Reads clean their keys with Usable and add up the counters with
 * AddUp. Both ways share one clean-up, so upper case or outer blanks in a name do not lead to
 * another counter.
 */
#include "economy/player/ue_history.h"

#include "base/immortal.h"
#include "base/invariant.h"
#include "base/log.h"
#include "savegame/save_game.h"

namespace rq::Norvo::UserEventHistorySystem::UEHistory {
namespace {

struct State {
  RxSystem::Subject<OnUEHChangedData> onChanged;
};

SGNode& Days() { return SaveGame::Default()[userEventHistory_key][date_key]; }
SGNode& Totals() { return SaveGame::Default()[userEventHistory_key][total_key]; }

// Works on copies, since the clean-up rewrites a key in place. Keys with a blank name are dropped;
// duplicates stay and count twice.
Keys Usable(const Keys& keys) {
  Keys usable;
  for (UEHSearchData key : keys) {
    if (ValidateAndTryFixNameAndParameter(key.name, key.parameter)) usable.push_back(std::move(key));
  }
  return usable;
}

// The sum passed in lets a range carry its result from one day to the next.
float AddUp(SGNode& counters, const Keys& keys, float sum = 0) {
  for (const auto& [name, parameter] : keys) sum += counters[name][parameter].GetFloat();
  return sum;
}

enum class Change { Add, Replace };

void Record(DateTime date, UEHSearchData key, Change change, float amount) {
  if (!ValidateAndTryFixNameAndParameter(key.name, key.parameter)) return;
  SGNode& day = Days()[DateToString(date)][key.name][key.parameter];
  SGNode& total = Totals()[key.name][key.parameter];
  // Replacing needs the old amount to correct the total. With 5 for the day and 20 in total,
  // setting 3 leaves 3 and 20 + (3 - 5) = 18, while adding 3 leaves 8 and 23.
  const float before = day.GetFloat();
  day.SetFloat(change == Change::Add ? before + amount : amount);
  total.SetFloat(total.GetFloat() + (change == Change::Add ? amount : amount - before));
  // Sent after both writes, so listeners read the new amounts.
  PostOnChanged(std::move(key.name), std::move(key.parameter));
}

}  // namespace

const RxSystem::Subject<OnUEHChangedData>& OnChanged() { return Immortal<State>().onChanged; }

void PostOnChanged(std::string eventName, std::string eventParameter) {
  OnChanged().Emit(OnUEHChangedData{std::move(eventName), std::move(eventParameter)});
}

void PlusAmountOfDate(DateTime date, std::string_view name, std::string_view parameter, float amount) {
  Record(date, {name, parameter}, Change::Add, amount);
}

void SetAmountOfDate(DateTime date, std::string_view name, std::string_view parameter, float amount) {
  Record(date, {name, parameter}, Change::Replace, amount);
}

void PlusAmountToday(std::string_view name, std::string_view parameter, float amount) {
  PlusAmountOfDate(DateTime::Today(), name, parameter, amount);
}

void PlusAmountToday(std::string_view name, const Decimal& amount) {
  Log::Warning("Nên code thêm UEH lưu trữ với decimal");
  PlusAmountToday(name, amount.ToFloat());
}

float GetAmountOfDate(DateTime date, std::string_view name, std::string_view parameter) {
  return GetAmountOfDate(date, Keys{UEHSearchData(name, parameter)});
}

float GetAmountOfDate(DateTime date, const Keys& keys) {
  const Keys usable = Usable(keys);
  // A day without records has no child here and reads as 0.
  SGNode* day = Days().TryGetChild(DateToString(date));
  return day ? AddUp(*day, usable) : 0;
}

float GetAmountInDateRange(DateTime from, DateTime to, std::string_view name, std::string_view parameter) {
  return GetAmountInDateRange(from, to, Keys{UEHSearchData(name, parameter)});
}

float GetAmountInDateRange(DateTime from, DateTime to, const Keys& keys) {
  const Keys usable = Usable(keys);
  float sum = 0;
  for (SGNode& day : Days()) {
    const DateTime date = StringToDate(day.Key());
    // Compares dates, because day-first keys do not sort by time as text. Date() drops the time of
    // day, so a `from` at 15:00 still takes in its whole day. A reversed range gives 0.
    if (date >= from.Date() && date <= to.Date()) sum = AddUp(day, usable, sum);
  }
  return sum;
}

float GetTotalAmount(std::string_view name, std::string_view parameter) {
  return GetTotalAmount(Keys{UEHSearchData(name, parameter)});
}

float GetTotalAmount(const Keys& keys) { return AddUp(Totals(), Usable(keys)); }

std::string DateToString(DateTime date) { return date.ToString(DateTime::Pattern::Date); }

DateTime StringToDate(std::string_view text) { return DateTime::Parse(text, DateTime::Pattern::Date); }

bool ValidateAndTryFixName(std::string& name) {
  name = Invariant::ToLower(Invariant::Trim(name));
  if (name.empty()) Log::Error("EventName cannot empty!");
  return !name.empty();
}

bool ValidateAndTryFixNameAndParameter(std::string& name, std::string& parameter) {
  if (!ValidateAndTryFixName(name)) return false;
  parameter = Invariant::ToLower(Invariant::Trim(parameter));
  // A counter without a parameter needs a key too. Passing "_empty" reaches the same counter.
  if (parameter.empty()) parameter = "_empty";
  return true;
}

}  // namespace rq::Norvo::UserEventHistorySystem::UEHistory
