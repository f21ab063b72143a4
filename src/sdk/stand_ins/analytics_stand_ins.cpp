// The analytics services' stand-ins: each call becomes one line of the log and goes nowhere else.

#include "base/immortal.h"
#include "base/log.h"
#include "sdk/attribution_sdk.h"
#include "sdk/engine_analytics_sdk.h"
#include "sdk/firebase_analytics_sdk.h"

namespace rq {
namespace {

// The quotes tell the text "5" from the number 5 in the log. Quotes inside the text are not
// escaped.
std::string Written(const std::string& text) { return '"' + text + '"'; }

// Takes the integers and floating-point numbers that the variants hold. A double gets the shortest
// form that reads back as the same value, so 0.1 is written as 0.1.
template <class Number>
  requires std::is_arithmetic_v<Number>
std::string Written(Number number) {
  return fmt::format("{}", number);
}

// Picks one of the overloads above by the type that the variant holds at the moment. An
// alternative that none of them takes stops the build.
template <class... Kinds>
std::string Written(const std::variant<Kinds...>& value) {
  return std::visit([](const auto& held) { return Written(held); }, value);
}

// Gives ` name=value` for each pair.
template <class Pairs>
std::string Listed(const Pairs& pairs) {
  // Serves both the vector of Parameter and the maps, since each element unpacks into a name and a
  // value. A level of 3 and a mode of "easy" give ` level=3 mode="easy"`. A map is listed in the
  // order of its keys, a vector in the order given.
  std::string list;
  for (const auto& [name, value] : pairs) list += fmt::format(" {}={}", name, Written(value));
  return list;
}

class FirebaseAnalyticsStandIn final : public FirebaseAnalyticsSdk {
 public:
  void SetAnalyticsCollectionEnabled(bool enabled) override { Log::Info("[Firebase] collection enabled {}", enabled); }

  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
    // No space stands between the placeholders because each pair brings its own, and an event
    // without parameters ends cleanly after its name.
    Log::Info("[Firebase] event {}{}", name, Listed(parameters));
  }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    Log::Info("[Firebase] property {}={}", name, Written(value));
  }
};

class EngineAnalyticsStandIn final : public EngineAnalyticsSdk {
 public:
  void CustomEvent(const std::string& name, const std::map<std::string, Value>& data) override {
    Log::Info("[Engine Analytics] event {}{}", name, Listed(data));
  }
};

class AttributionStandIn final : public AttributionSdk {
 public:
  void SetHost(const std::string& prefix, const std::string& host) override {
    // The two are joined as they come: the prefix "x." and the host "y" appear as "x.y".
    Log::Info("[AppsFlyer] host {}{}", prefix, host);
  }

  void SendEvent(const std::string& name) override { Log::Info("[AppsFlyer] event {}", name); }

  void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                    const std::string& currency, const std::map<std::string, std::string>& extras) override {
    // The extras are all text and so appear in quotes, unlike the currency and the networks before
    // them.
    Log::Info("[AppsFlyer] revenue {} {} from {} through {}{}", revenue, currency, monetizationNetwork,
              EnumName(mediationNetwork), Listed(extras));
  }
};

}  // namespace

FirebaseAnalyticsSdk& FirebaseAnalyticsSdk::Instance() { return Immortal<FirebaseAnalyticsStandIn>(); }

EngineAnalyticsSdk& EngineAnalyticsSdk::Instance() { return Immortal<EngineAnalyticsStandIn>(); }

AttributionSdk& AttributionSdk::Instance() { return Immortal<AttributionStandIn>(); }

}  // namespace rq
