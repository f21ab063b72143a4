#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/data.h"
#include "engine/assets/codec.h"
#include "engine/assets/linker.h"

namespace rq {

/// What `Describe` shows its fields to. Depending on the occasion it reads them, writes them, or looks for a method.
class Fields {
 public:
  /// One field. A field that the data leaves out keeps its value. See `Codec` for the types.
  template <class T>
  void operator()(std::string_view name, T& value) {
    if (output) {
      output->Set(name, Codec<T>::Write(value));
    } else if (const Data* data = Take(name)) {
      Codec<T>::Read(*data, value, *linker);
    }
  }

  /// A method that events can be wired to: `Method("Close", [this] { Close(); })`, or with arguments
  /// `Method<float>("SetVolume", [this](float volume) { ... })`.
  template <class... Arguments, class Body>
  void Method(std::string_view name, Body body) {
    if (name != soughtMethod) return;
    methodFound = true;
    if (!methodArguments) return;
    [[maybe_unused]] size_t next = 0;
    std::apply(body, std::tuple<Arguments...>{MethodArgument<Arguments>(next++)...});
  }

  /// Whether the data being read has that key; for shorthands that stand for several fields.
  bool IsGiven(std::string_view name) const { return input && input->Find(name); }

  /// Reads a map into `record`. Throws `DataError` for a key that it does not describe, other than `ignoredKey`.
  template <class Record>
  static void Read(const Data& data, Record& record, const Linker& linker, std::string_view ignoredKey = {}) {
    Fields fields(data, linker);
    fields.Take(ignoredKey);
    record.Describe(fields);
    fields.RefuseLeftovers();
    if constexpr (requires { record.AfterRead(); }) {
      try {
        record.AfterRead();
      } catch (const std::exception& error) {
        data.Fail(error.what());
      }
    }
  }

  /// The fields of `record` as a map, with references as links.
  template <class Record>
  static Data Write(Record& record) {
    if constexpr (requires { record.BeforeWrite(); }) record.BeforeWrite();
    Data data = Data::Map();
    Fields fields;
    fields.output = &data;
    record.Describe(fields);
    return data;
  }

  /// Calls the method of that name, or with no `arguments` only looks for it. Answers whether it is there.
  static bool Call(Describable& target, std::string_view method, const std::vector<Data>* arguments);

 private:
  Fields() = default;
  Fields(const Data& data, const Linker& linker);

  const Data* Take(std::string_view name);
  void RefuseLeftovers() const;

  template <class T>
  T MethodArgument(size_t index) const {
    T value{};
    Codec<T>::Read(index < methodArguments->size() ? (*methodArguments)[index] : Data(), value, Linker());
    return value;
  }

  const Data* input = nullptr;
  const Linker* linker = nullptr;
  std::vector<bool> taken;
  Data* output = nullptr;
  std::string_view soughtMethod;
  const std::vector<Data>* methodArguments = nullptr;
  bool methodFound = false;
};

/// A record is a map of its fields.
template <class T>
  requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct Codec<T> {
  static void Read(const Data& data, T& record, const Linker& linker) { Fields::Read(data, record, linker); }
  static Data Write(T& record) { return Fields::Write(record); }
};

/// An owning pointer to a `Describable` is a map whose `type` names the class; to any other record, just that record.
template <class Pointer>
  requires std::is_same_v<Pointer, std::unique_ptr<typename Pointer::element_type>> ||
           std::is_same_v<Pointer, std::shared_ptr<typename Pointer::element_type>>
struct Codec<Pointer> {
  using T = typename Pointer::element_type;

  static void Read(const Data& data, Pointer& pointer, const Linker& linker) {
    if (data.Is(Data::Kind::Null)) {
      pointer = nullptr;
    } else if constexpr (std::is_base_of_v<Describable, T>) {
      pointer = Pointer(dynamic_cast<T*>(CreateFromData(data, Wanted::Type<T>()).release()));
      Fields::Read(data, static_cast<Describable&>(*pointer), linker, "type");
    } else {
      pointer = std::make_unique<T>();
      Codec<T>::Read(data, *pointer, linker);
    }
  }

  static Data Write(Pointer& pointer) {
    if (!pointer) return {};
    if constexpr (std::is_base_of_v<Describable, T>) {
      return WriteWithType(*pointer);
    } else {
      return Codec<T>::Write(*pointer);
    }
  }
};

}  // namespace rq
