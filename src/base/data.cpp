/*
 * Builds, reads and merges trees of `Data`. The typed reads check the kind or the text first and
 * otherwise end in `Fail`, so a caller gets a usable value or a `DataError` that names the place.
 * Map entries are children with a key, searched one by one in the order written.
 */
#include "base/data.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/chars.h"
#include "base/errors.h"

namespace rq {
namespace {

// The number must fill the whole text: for "12px" the parse stops at "p", before the end, and
// fails just as an empty or out-of-range text does.
template <class T>
T ParseNumber(const Data& data, std::string_view expected) {
  if (data.Is(Data::Kind::Scalar)) {
    const std::string& text = data.Text();
    T value{};
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  data.Fail(fmt::format("expected {}", expected));
}

}  // namespace

Data Data::Scalar(std::string text) {
  Data data;
  data.kind = Kind::Scalar;
  data.text = std::move(text);
  return data;
}

Data Data::List(std::vector<Data> items) {
  Data data;
  data.kind = Kind::List;
  data.children = std::move(items);
  return data;
}

Data Data::Map() {
  Data data;
  data.kind = Kind::Map;
  return data;
}

Data Data::Link(std::uint64_t target) {
  Data data;
  data.kind = Kind::Link;
  data.target = target;
  return data;
}

const std::string& Data::Text() const {
  if (kind != Kind::Scalar) Fail("expected a text");
  return text;
}

bool Data::Bool() const {
  if (text != "true" && text != "false") Fail("expected true or false");
  return text == "true";
}

std::int64_t Data::Integer() const { return ParseNumber<std::int64_t>(*this, "a whole number"); }

double Data::Number() const { return ParseNumber<double>(*this, "a number"); }

const std::vector<Data>& Data::Items() const {
  if (kind != Kind::List && kind != Kind::Null) Fail("expected a list");
  return children;
}

const std::vector<Data>& Data::Entries() const {
  if (kind != Kind::Map && kind != Kind::Null) Fail("expected a map");
  return children;
}

const Data* Data::Find(std::string_view name) const {
  if (kind != Kind::Map) return nullptr;
  const auto found = std::ranges::find(children, name, &Data::key);
  return found == children.end() ? nullptr : &*found;
}

// A replaced entry keeps its place in the order. Adding one may move the others in memory, so
// pointers from `Find` must not be kept across this call.
void Data::Set(std::string_view name, Data value) {
  kind = Kind::Map;
  value.key = name;
  const auto found = std::ranges::find(children, name, &Data::key);
  if (found == children.end()) {
    children.push_back(std::move(value));
  } else {
    *found = std::move(value);
  }
}

// Overlaying {b: {d: 3}} on {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}. Lists are replaced
// whole, not joined.
void Data::Overlay(const Data& other) {
  if (kind != Kind::Map || other.kind != Kind::Map) {
    std::string ownKey = std::move(key);
    *this = other;
    // The assignment also takes over the other's file and line, so later errors point there. The
    // key must survive it, since the parent map finds this value by its key.
    key = std::move(ownKey);
    return;
  }
  for (const Data& entry : other.children) {
    const auto found = std::ranges::find(children, entry.key, &Data::key);
    if (found == children.end()) {
      children.push_back(entry);
    } else {
      found->Overlay(entry);
    }
  }
}

void Data::Fail(std::string_view problem) const {
  throw DataError(
      fmt::format("{}:{}: {}{}{}", file ? *file : "(no file)", line, key, key.empty() ? "" : ": ", problem));
}

}  // namespace rq
