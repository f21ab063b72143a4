#include "base/settings.h"

#include <mutex>

#include "base/immortal.h"

namespace rq::Settings {
namespace {

struct State {
  std::mutex mutex;
  Data root = Data::Map();
};

}  // namespace

void Overlay(const Data& settings) {
  if (settings.Entries().empty()) return;
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  state.root.Overlay(settings);
}

std::optional<Data> Find(std::string_view key) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  const Data* value = &state.root;
  while (value && !key.empty()) {
    const size_t dot = key.find('.');
    value = value->Find(key.substr(0, dot));
    key = dot == std::string_view::npos ? "" : key.substr(dot + 1);
  }
  if (!value || value->Is(Data::Kind::Null)) return std::nullopt;
  return *value;
}

std::string Text(std::string_view key, std::string_view fallback) {
  const auto value = Find(key);
  return value ? value->Text() : std::string(fallback);
}

bool Bool(std::string_view key, bool fallback) {
  const auto value = Find(key);
  return value ? value->Bool() : fallback;
}

double Number(std::string_view key, double fallback) {
  const auto value = Find(key);
  return value ? value->Number() : fallback;
}

}  // namespace rq::Settings
