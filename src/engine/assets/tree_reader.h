#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/data.h"

namespace rq {

class Component;
class GameObject;

/// Makes objects from their data, in two steps so that a reference can lead to what is written further down. The data
/// must outlive the reader. Both steps throw `DataError`.
///
/// An object is a map. Keys with a capital name its components (`Image#2` is the second image), each with its fields
/// and `enabled`. The others are its own fields and `children`; `template`, a file to start from, whose components
/// the given ones change or add to; `overrides`, further such maps for the template's objects, by the end of their
/// path; and `index`, its place among its siblings.
class TreeReader {
 public:
  /// Builds the objects and their blank components.
  std::unique_ptr<GameObject> Build(const Data& description, std::string defaultName);

  /// Reads the fields of all that was built. References are looked for under `root`.
  void ReadFields(GameObject& root);

 private:
  struct Unread {
    Component* component;
    const Data* fields;
  };

  void Apply(const Data& description, GameObject& object);
  void ApplyComponent(const Data& entry, GameObject& object);

  std::vector<Unread> unread;
};

}  // namespace rq
