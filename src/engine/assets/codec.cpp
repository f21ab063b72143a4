/*
 * Turns plain field values into `Data` and back by overload: `Codec<T>::Read` and `Write` forward
 * to the `Decode` and `Encode` for their type, which share a few helpers for lists of numbers. Bad
 * input is reported through `Fail` on the piece of data at fault. A wired call takes its own way,
 * as a record read through `Fields`, because its target needs the linker. The last two functions
 * serve owning pointers to a `Describable`: one makes a blank object for the caller to fill, the
 * other writes a record under its class name.
 */
#include "engine/assets/codec.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/assets/fields.h"
#include "engine/assets/types.h"
#include "engine/math/color_text.h"
#include "engine/scene/game_object.h"

namespace rq {
namespace {

// fmt writes the shortest digits that read back as the same float or double, and a bool as `true`
// or `false`.
template <class T>
Data Number(T value) {
  return Data::Scalar(fmt::to_string(value));
}

Data Numbers(std::initializer_list<float> values) {
  std::vector<Data> items;
  items.reserve(values.size());
  for (const float value : values) items.push_back(Number(value));
  return Data::List(std::move(items));
}

/// Fills as many of `targets` as the list has numbers, which must be at least `least`.
void ReadNumbers(const Data& data, size_t least, std::initializer_list<float*> targets) {
  const auto& items = data.Items();
  if (items.size() < least || items.size() > targets.size()) {
    data.Fail(least == targets.size() ? fmt::format("expected {} numbers", least)
                                      : fmt::format("expected {} to {} numbers", least, targets.size()));
  }
  // Targets past the end of the list are left alone: `[1, 2]` into a Vec3 sets x and y and keeps
  // z.
  for (size_t i = 0; i < items.size(); ++i) *targets.begin()[i] = static_cast<float>(items[i].Number());
}

void ReadVector(const Data& data, std::initializer_list<float*> components) {
  if (!data.Is(Data::Kind::Scalar)) return ReadNumbers(data, 2, components);
  for (float* component : components) *component = static_cast<float>(data.Number());
}

void Decode(const Data& data, bool& value) { value = data.Bool(); }
void Decode(const Data& data, float& value) { value = static_cast<float>(data.Number()); }
void Decode(const Data& data, double& value) { value = data.Number(); }
void Decode(const Data& data, std::string& value) { value = data.Is(Data::Kind::Null) ? "" : data.Text(); }
void Decode(const Data& data, Vec2& v) { ReadVector(data, {&v.x, &v.y}); }
void Decode(const Data& data, Vec3& v) { ReadVector(data, {&v.x, &v.y, &v.z}); }
void Decode(const Data& data, Vec4& v) { ReadVector(data, {&v.x, &v.y, &v.z, &v.w}); }
void Decode(const Data& data, Rect& r) { ReadNumbers(data, 4, {&r.min.x, &r.min.y, &r.max.x, &r.max.y}); }
void Decode(const Data& data, Data& value) { value = data; }

Data Encode(bool value) { return Number(value); }
Data Encode(float value) { return Number(value); }
Data Encode(double value) { return Number(value); }
Data Encode(const std::string& value) { return Data::Scalar(value); }
Data Encode(Vec2 v) { return Numbers({v.x, v.y}); }
Data Encode(Vec3 v) { return Numbers({v.x, v.y, v.z}); }
Data Encode(Vec4 v) { return Numbers({v.x, v.y, v.z, v.w}); }
Data Encode(const Rect& r) { return Numbers({r.min.x, r.min.y, r.max.x, r.max.y}); }
Data Encode(const Data& value) { return value; }

void Decode(const Data& data, Color& color) {
  if (data.Is(Data::Kind::List)) {
    // Set before the list is read, so that three numbers give an opaque colour instead of keeping
    // the old alpha.
    color.a = 1;
    ReadNumbers(data, 3, {&color.r, &color.g, &color.b, &color.a});
  } else if (const auto parsed = ParseColor(data.Text())) {
    color = *parsed;
  } else {
    data.Fail("expected a colour");
  }
}

Data Encode(Color color) { return Numbers({color.r, color.g, color.b, color.a}); }

void Decode(const Data& data, Curve& curve) {
  std::vector<Curve::Key> keys;
  bool hasSlopes = false;
  for (const Data& item : data.Items()) {
    Curve::Key& key = keys.emplace_back();
    ReadNumbers(item, 2, {&key.time, &key.value, &key.inSlope, &key.outSlope});
    // One key with a slope makes the whole curve explicit: in `[[0, 0], [1, 1, 0, 0]]` the first
    // key keeps the slopes that a new `Key` starts with, and `Through` is not used.
    hasSlopes |= item.Items().size() > 2;
  }
  curve = hasSlopes ? Curve(std::move(keys)) : Curve::Through(std::move(keys));
}

// Writes four numbers for each key, so that reading them back restores these very slopes and does
// not go through `Curve::Through`.
Data Encode(const Curve& curve) {
  Data list = Data::List();
  for (const auto& key : curve.Keys()) {
    list.Children().push_back(Numbers({key.time, key.value, key.inSlope, key.outSlope}));
  }
  return list;
}

void Decode(const Data& data, Layer& layer) {
  try {
    layer = Layer::Named(data.Text());
  } catch (const OutOfRangeError& error) {
    // Passed on through `data`, so that the error points at the text that named the layer.
    data.Fail(error.what());
  }
}

Data Encode(Layer layer) { return Data::Scalar(layer.Name()); }

void Decode(const Data& data, LayerMask& mask) {
  mask = {};
  // A lone name is wrapped in a list of one, so `all` and `[all]` read alike. The names are joined
  // to a cleared mask, so the old layers do not linger.
  for (const Data& name : data.Is(Data::Kind::Scalar) ? std::vector{data} : data.Items()) {
    if (name.Text() == "all") {
      mask = LayerMask::All();
    } else {
      Layer layer;
      Decode(name, layer);
      mask = mask | LayerMask::Of(layer);
    }
  }
}

Data Encode(LayerMask mask) {
  // Tested first, because the loop below can name no layer outside `Layer::Known()`, and the full
  // mask would come back as a list of today's layers.
  if (mask == LayerMask::All()) return Data::Scalar("all");
  Data list = Data::List();
  for (const Layer layer : Layer::Known()) {
    if (mask.Contains(layer)) list.Children().push_back(Encode(layer));
  }
  return list;
}

// Gives a `WiredCall` the `Describe` that `Fields` needs to read and write it as a map.
struct WiredCallFields {
  void Describe(Fields& fields) {
    fields("target", wired.target);
    fields("call", wired.call);
    fields("with", wired.with);
  }

  WiredCall wired;
};

Data Encode(const WiredCall& wired) {
  WiredCallFields record{wired};
  return Fields::Write(record);
}

WiredCall ReadWiredCall(const Data& data, const Linker& linker) {
  WiredCallFields record;
  Fields::Read(data, record, linker);
  WiredCall& wired = record.wired;
  // A call without a target means the object it is written on, which the linker finds under ".".
  // This has to come before the check below, which needs the target. A target that is null skips
  // that check.
  if (!data.Find("target")) Codec<Ref<GameObject>>::Read(Data::Scalar("."), wired.target, linker);
  if (wired.target && !wired.IsValid()) data.Fail(fmt::format("{} offers no {}", wired.target->name, wired.call));
  return wired;
}

}  // namespace

template <PlainValue T>
void Codec<T>::Read(const Data& data, T& value, const Linker& linker) {
  // The other types have a `Decode` and ignore the linker.
  if constexpr (std::is_same_v<T, WiredCall>) {
    value = ReadWiredCall(data, linker);
  } else {
    Decode(data, value);
  }
}

template <PlainValue T>
Data Codec<T>::Write(const T& value) {
  return Encode(value);
}

// The bodies above are visible in this file alone, so each type that `PlainValue` admits needs its
// line here, or its users will not link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Color>;
template struct Codec<Rect>;
template struct Codec<Curve>;
template struct Codec<Layer>;
template struct Codec<LayerMask>;
template struct Codec<WiredCall>;
template struct Codec<Data>;

// Only makes the object and reads none of its fields. The caller does that next and passes "type"
// as the key to ignore, since no field describes it.
std::unique_ptr<Describable> CreateFromData(const Data& data, const Wanted& wanted) {
  const Data* type = data.Find("type");
  if (!type) data.Fail("expected a map with a type");
  auto blank = Types::Create(type->Text());
  if (!blank) type->Fail("unknown type " + type->Text());
  // The test runs on the finished blank object, so a class derived from the wanted one passes too.
  if (!wanted.accepts(*blank)) type->Fail(fmt::format("{} is no {}", type->Text(), Types::NameOf(wanted.type)));
  return blank;
}

Data WriteWithType(Describable& record) {
  Data data = Data::Map();
  // `typeid` on a reference to a polymorphic class gives the object's real class, not
  // `Describable`.
  data.Set("type", Data::Scalar(Types::NameOf(typeid(record))));
  data.Overlay(Fields::Write(record));
  return data;
}

}  // namespace rq
