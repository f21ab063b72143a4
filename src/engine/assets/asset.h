#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/scene/ref.h"

namespace rq {

/// Shared data that lives for the run, unless it is destroyed. Either an importer makes it from a file of its own
/// kind, or it is a YAML map whose `type` names a registered class.
class Asset : public Entity {
 public:
  /// Its file under the assets; empty for one made in code.
  const std::string& Path() const { return path; }
  /// The file's name without folder and extension.
  std::string Name() const;

  void DestroyImmediate() final;

 protected:
  /// Called once on the main thread, when its data is complete.
  virtual void OnLoaded() {}
  /// A scene that is on its way in uses it again: the moment to bring back what it has let go of.
  virtual void OnExpected() {}
  /// The scene that has just begun names it nowhere: the moment to let go of what it can make again.
  virtual void OnUnused() {}

 private:
  friend class Assets;

  std::string path;
};

}  // namespace rq
