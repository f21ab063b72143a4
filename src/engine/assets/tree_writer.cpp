/*
 * Turns a tree of objects into data in two passes: WriteObject recurses through the objects, their
 * components and children, then NameLinks replaces the links in the finished data by text. The
 * second pass needs the root of the whole tree, as a target inside it gets a path from there and
 * one outside it the name of a file.
 */
#include "engine/assets/tree_writer.h"

#include "base/errors.h"
#include "engine/assets/assets.h"
#include "engine/assets/types.h"
#include "engine/scene/component.h"

namespace rq {
namespace {

/// "Image" for an object's first image, "Image#2" for its second.
std::string KeyOf(const Component& component) {
  // Components of exactly the same type are counted up to this one: for Image, Text, Image the
  // last gets rank 2, so `Image#2`.
  int rank = 1;
  for (const auto& owned : component.Object().Components()) {
    const Component& earlier = *owned;
    if (&earlier == &component) break;
    rank += typeid(earlier) == typeid(component);
  }
  const std::string type = Types::NameOf(typeid(component));
  return rank == 1 ? type : fmt::format("{}#{}", type, rank);
}

std::string ReferenceTo(const Entity& target, const GameObject& root) {
  const auto* component = dynamic_cast<const Component*>(&target);
  const auto* object = component ? &component->Object() : dynamic_cast<const GameObject*>(&target);
  if (object && object->IsWithin(root)) {
    // The root's own path is cut off: with `Menu` as root, `Menu/Popup` becomes `/Popup`. The root
    // itself would leave nothing, hence `/`.
    const std::string path = object == &root ? "/" : object->Path().substr(root.Path().size());
    return component ? path + ':' + KeyOf(*component) : path;
  }
  std::string file = Assets::PathOf(object ? *object : target);
  if (file.empty()) throw InvalidOperationError(root.name + " refers to something that no file can name");
  return file;
}

void NameLinks(Data& data, const GameObject& root) {
  if (data.Is(Data::Kind::Link)) {
    data.Overlay(Data::Scalar(ReferenceTo(*Handle::FromBits(data.Target()).Resolve(), root)));
  }
  for (Data& child : data.Children()) NameLinks(child, root);
}

Data WriteObject(GameObject& object) {
  Data data = Fields::Write(object);
  for (const auto& component : object.Components()) {
    Data fields = Fields::Write(*component);
    if (!component->IsEnabled()) fields.Set("enabled", Data::Scalar("false"));
    data.Set(KeyOf(*component), std::move(fields));
  }
  Data children = Data::List();
  for (const auto& child : object.Children()) children.Children().push_back(WriteObject(*child));
  if (object.ChildCount() > 0) data.Set("children", std::move(children));
  return data;
}

}  // namespace

Data WriteTree(GameObject& root) {
  Data data = WriteObject(root);
  NameLinks(data, root);
  return data;
}

}  // namespace rq
