#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/decimal.h"
#include "core/rx/subject.h"

namespace rq::Norvo::UserEventHistorySystem {

/// The names of the game's events.
namespace UEHLibrary {

inline constexpr std::string_view plus_gem = "plus_gem";
inline constexpr std::string_view plus_coin = "plus_coin";
inline constexpr std::string_view minus_gem = "minus_gem";
inline constexpr std::string_view minus_coin = "minus_coin";
inline constexpr std::string_view online = "online";
inline constexpr std::string_view watch_rewarded_ads = "watch_rewarded_ads";
inline constexpr std::string_view watch_inter_ads = "watch_inter_ads";
inline constexpr std::string_view purchase_iap = "purchase_iap";
inline constexpr std::string_view minus_energy = "minus_energy";

}  // namespace UEHLibrary

/// The counter that changed, named as it is stored.
struct OnUEHChangedData {
  std::string eventName;
  std::string eventParameter;
};

/// Names one counter. A name alone converts to it.
struct UEHSearchData {
  UEHSearchData(std::string_view name, std::string_view parameter = "") : name(name), parameter(parameter) {}
  UEHSearchData(const char* name) : UEHSearchData(std::string_view(name)) {}

  std::string name;
  std::string parameter;
};

/// What the player has done, counted for each calendar day and in total, saved under "userEventHistory".
/// Names and parameters are trimmed and put in lower case; a blank name is logged, writes nothing and reads 0.
/// Main thread only.
namespace UEHistory {

/// Keys in the save tree.
inline constexpr std::string_view userEventHistory_key = "userEventHistory";
inline constexpr std::string_view date_key = "date";
inline constexpr std::string_view total_key = "total";

using Keys = std::vector<UEHSearchData>;

const RxSystem::Subject<OnUEHChangedData>& OnChanged();
void PostOnChanged(std::string eventName, std::string eventParameter);

/// Each changes that day's amount, and the total by as much.
void PlusAmountOfDate(DateTime date, std::string_view name, std::string_view parameter, float amount);
void SetAmountOfDate(DateTime date, std::string_view name, std::string_view parameter, float amount);
inline void PlusAmountOfDate(DateTime date, std::string_view name, float amount) {
  PlusAmountOfDate(date, name, "", amount);
}
inline void SetAmountOfDate(DateTime date, std::string_view name, float amount) {
  SetAmountOfDate(date, name, "", amount);
}

void PlusAmountToday(std::string_view name, std::string_view parameter, float amount);
inline void PlusAmountToday(std::string_view name, float amount) { PlusAmountToday(name, "", amount); }
/// Each warns that the amount is kept as a float.
void PlusAmountToday(std::string_view name, const Decimal& amount);
inline void PlusAmountToday(std::string_view name, int amount) { PlusAmountToday(name, Decimal(amount)); }

float GetAmountOfDate(DateTime date, std::string_view name, std::string_view parameter = "");
float GetAmountOfDate(DateTime date, const Keys& keys);
/// Both days count. Throws `FormatError` when a stored day is no date.
float GetAmountInDateRange(DateTime from, DateTime to, std::string_view name, std::string_view parameter = "");
float GetAmountInDateRange(DateTime from, DateTime to, const Keys& keys);
float GetTotalAmount(std::string_view name, std::string_view parameter = "");
float GetTotalAmount(const Keys& keys);

/// Between a date and a day's key, "dd-MM-yyyy".
std::string DateToString(DateTime date);
DateTime StringToDate(std::string_view text);

/// Each rewrites the texts as they are stored, and answers whether the name can be used.
bool ValidateAndTryFixName(std::string& name);
bool ValidateAndTryFixNameAndParameter(std::string& name, std::string& parameter);

}  // namespace UEHistory
}  // namespace rq::Norvo::UserEventHistorySystem
