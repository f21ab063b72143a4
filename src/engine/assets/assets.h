#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/assets/asset_files.h"

namespace rq {

/// Loads assets and templates by their file's path, such as "sprites/ui/panel.svg", once each. Main thread only.
class Assets {
 public:
  /// For a template, `T` is `GameObject` or a component of its root. Throws an `Error` when it is not to be had.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return static_cast<T&>(Load(path, Wanted::Type<T>()));
  }
  static Entity& Load(std::string_view path, const Wanted& wanted);
  /// The asset or the template's root, whichever the file holds.
  static Entity& Load(std::string_view path);

  /// Whether the file is in the middle of being loaded.
  static bool IsLoading(std::string_view path);

  /// Tells the asset of that file, if it is loaded already, that a coming scene uses it.
  static void Expect(std::string_view path);
  /// Tells every loaded asset whose file is not among `used` that the scene has no use for it.
  static void LetGo(const std::set<std::string, std::less<>>& used);

  /// A blank asset that belongs to no file.
  template <class T>
  static Ref<T> Create() {
    return static_cast<T&>(Adopt(std::make_unique<T>()));
  }
  static Asset& Adopt(std::unique_ptr<Asset> asset);

  /// The file of a loaded asset or of a template's root; empty for anything else.
  static std::string PathOf(const Entity& entity);

  static void DestroyAll();

 private:
  friend class Asset;

  static Entity& Complete(const std::string& path, std::unique_ptr<Asset> owned, const Data* fields);
  static Entity& LoadTemplate(const std::string& path, const Data& document);
  static void Release(Asset& asset);
};

}  // namespace rq
