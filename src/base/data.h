#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rq {

/// A YAML value that remembers where it was written. Safe to read from several threads.
class Data {
 public:
  /// A `Link` stands for a live object; it occurs only in data written from such objects, never in a file.
  enum class Kind : std::uint8_t { Null, Scalar, List, Map, Link };

  Data() = default;
  static Data Scalar(std::string text);
  static Data List(std::vector<Data> items = {});
  static Data Map();
  static Data Link(std::uint64_t target);

  /// Parses YAML; `file` names it in errors. Throws `DataError`.
  static Data Parse(const std::string& yaml, std::string file);
  /// Reads and parses a file. Throws `IoError` or `DataError`.
  static Data Load(const std::filesystem::path& file);
  /// YAML that parses back to the same value.
  std::string ToYaml() const;

  bool Is(Kind wanted) const { return kind == wanted; }
  /// The key that this value has in its map.
  const std::string& Key() const { return key; }
  std::uint64_t Target() const { return target; }

  /// The value as that type. Each throws `DataError` when it is something else.
  const std::string& Text() const;
  bool Bool() const;
  std::int64_t Integer() const;
  double Number() const;
  /// A list's items; none for null.
  const std::vector<Data>& Items() const;
  /// A map's values, each with its `Key`, in the order written; none for null.
  const std::vector<Data>& Entries() const;

  /// The items or entries of whatever this is.
  const std::vector<Data>& Children() const { return children; }
  std::vector<Data>& Children() { return children; }

  /// A map's value under `name`, or null.
  const Data* Find(std::string_view name) const;
  /// Adds or replaces a map's entry.
  void Set(std::string_view name, Data value);
  /// Lays `other` over this: maps merge key by key, anything else is replaced.
  void Overlay(const Data& other);

  /// Throws a `DataError` that names this value's file and line.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class DataParser;

  Kind kind = Kind::Null;
  int line = 0;
  std::uint64_t target = 0;
  std::string key;
  std::string text;
  std::vector<Data> children;
  std::shared_ptr<const std::string> file;
};

}  // namespace rq
