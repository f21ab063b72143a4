#include "base/settings.h"

#include <mutex>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"

namespace rq::Settings {
namespace {

struct State {
  std::mutex mutex;
  Data root = Data::Map();
};

// The value under `key` as it was written, null included.
std::optional<Data> FindWritten(std::string_view key) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  const Data* value = &state.root;
  while (value && !key.empty()) {
    const size_t dot = key.find('.');
    value = value->Find(key.substr(0, dot));
    key = dot == std::string_view::npos ? "" : key.substr(dot + 1);
  }
  if (!value) return std::nullopt;
  return *value;
}

}  // namespace

void Overlay(const Data& settings) {
  if (settings.Entries().empty()) return;
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  state.root.Overlay(settings);
}

std::optional<Data> Find(std::string_view key) {
  auto value = FindWritten(key);
  if (value && value->Is(Data::Kind::Null)) return std::nullopt;
  return value;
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

void RequireText(std::string_view key) {
  // A null on the way, as in "save: ~", is where the setting was emptied.
  std::string_view written = key;
  auto value = FindWritten(written);
  while (!value && written.find('.') != std::string_view::npos) {
    written = written.substr(0, written.rfind('.'));
    value = FindWritten(written);
  }
  const bool isNull = value && value->Is(Data::Kind::Null);
  if (!value || (written != key && !isNull)) throw DataError(fmt::format("The setting \"{}\" is missing", key));
  if (!isNull && !value->Text().empty()) return;
  value->Fail(fmt::format("the setting \"{}\" must not be empty", key));
}

}  // namespace rq::Settings
