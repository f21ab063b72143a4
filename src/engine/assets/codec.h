#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/data.h"
#include "base/enum_names.h"
#include "engine/assets/linker.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/event.h"
#include "engine/scene/layer.h"

namespace rq {

/// How a field of type `T` looks in data: a static `Read` and a static `Write`. Specialise it for a new type.
template <class T>
struct Codec;

/// The plain values, whose forms are:
///   Vec2, Vec3, Vec4   `[x, y]` and so on, or one number for all; components left out keep their value
///   Color              `[r, g, b]`, `[r, g, b, a]`, or a text for `ParseColor`
///   Rect               `[left, bottom, right, top]`
///   Curve              a list of `[time, value]` to pass through smoothly, or of `[time, value, inSlope, outSlope]`
///   Data               anything, kept as it is
template <class T>
concept PlainValue = std::disjunction_v<std::is_same<T, bool>, std::is_same<T, float>, std::is_same<T, double>,
                                        std::is_same<T, std::string>, std::is_same<T, Vec2>, std::is_same<T, Vec3>,
                                        std::is_same<T, Vec4>, std::is_same<T, Color>, std::is_same<T, Rect>,
                                        std::is_same<T, Curve>, std::is_same<T, Layer>, std::is_same<T, LayerMask>,
                                        std::is_same<T, WiredCall>, std::is_same<T, Data>>;

template <PlainValue T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const Linker& linker);
  static Data Write(const T& value);
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
  static void Read(const Data& data, T& value, const Linker&) {
    if (!std::in_range<T>(data.Integer())) data.Fail("the number is out of range");
    value = static_cast<T>(data.Integer());
  }
  static Data Write(T value) { return Data::Scalar(std::to_string(value)); }
};

/// An enumeration is its member's name.
template <NamedEnum T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const Linker&) {
    const auto member = ParseEnum<T>(data.Text());
    if (!member) {
      std::string names;
      ForEachEnumerator<T>([&](T, std::string_view name) { names.append(" ").append(name); });
      data.Fail("expected one of" + names);
    }
    value = *member;
  }
  static Data Write(T value) { return Data::Scalar(EnumName(value)); }
};

/// A reference is a file's path under the assets, or the end of an object's path in the same file, where the nearest
/// match wins and "." is the object itself. `Name:Type` picks a component other than the first that fits.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Data& data, Ref<T>& value, const Linker& linker) {
    value = static_cast<T*>(linker.Resolve(data, Wanted::Type<T>()));
  }
  static Data Write(Ref<T> value) { return value ? Data::Link(value.GetHandle().Bits()) : Data(); }
};

/// A list that is given replaces the old one whole.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Data& data, std::vector<T>& list, const Linker& linker) {
    list.clear();
    for (const Data& item : data.Items()) Codec<T>::Read(item, list.emplace_back(), linker);
  }
  static Data Write(std::vector<T>& list) {
    std::vector<Data> items;
    items.reserve(list.size());
    for (T& item : list) items.push_back(Codec<T>::Write(item));
    return Data::List(std::move(items));
  }
};

/// A map that is given is merged into the old one.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
  static void Read(const Data& data, std::map<std::string, T, Less>& map, const Linker& linker) {
    for (const Data& entry : data.Entries()) Codec<T>::Read(entry, map[entry.Key()], linker);
  }
  static Data Write(std::map<std::string, T, Less>& map) {
    Data data = Data::Map();
    for (auto& [key, value] : map) data.Set(key, Codec<T>::Write(value));
    return data;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Data& data, std::optional<T>& value, const Linker& linker) {
    if (data.Is(Data::Kind::Null)) {
      value.reset();
    } else {
      Codec<T>::Read(data, value ? *value : value.emplace(), linker);
    }
  }
  static Data Write(std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Data(); }
};

/// An event is a list of `WiredCall`s.
template <class... Args>
struct Codec<Event<Args...>> {
  using Calls = Codec<std::vector<WiredCall>>;
  static void Read(const Data& data, Event<Args...>& event, const Linker& linker) {
    Calls::Read(data, event.wired, linker);
  }
  static Data Write(Event<Args...>& event) { return Calls::Write(event.wired); }
};

/// A blank instance of the class that the map's `type` names. Throws `DataError` unless that is a wanted one.
std::unique_ptr<Describable> CreateFromData(const Data& data, const Wanted& wanted);

/// The record's `type`, then its fields.
Data WriteWithType(Describable& record);

}  // namespace rq
