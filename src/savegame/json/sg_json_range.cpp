/*
 * Walks a JSON node's members in order and throws if the container changes meanwhile.
 * `SGJsonRange::begin` builds a cursor that notes the container's version, and reading or stepping
 * compares it with the present one. The range accessors only wrap the node, while `DeepChildren`
 * gathers its result in advance.
 */
#include "savegame/json/sg_json_range.h"

#include "savegame/json/sg_json_body.h"

namespace rq::Norvo::SaveGameSystem {

// An absent handle is swapped for the null node, so a range over it is simply empty.
SGJsonCursor::SGJsonCursor(SGJsonNode walked)
    : node(walked.IsAbsent() ? SGJsonNull::CreateOrGet() : std::move(walked)) {
  if (const auto* members = node.As<JsonMembers>()) version = members->Version();
}

const SGJsonNode::Entry& SGJsonCursor::Current() const {
  CheckUnchanged();
  return node.As<JsonMembers>()->Entries().at(index);
}

void SGJsonCursor::operator++() {
  CheckUnchanged();
  ++index;
}

// Makes no version check: a loop may change the node and leave at once, but its next `++` would
// throw.
bool SGJsonCursor::operator==(std::default_sentinel_t) const { return index >= node.Count(); }

void SGJsonCursor::CheckUnchanged() const {
  const auto* members = node.As<JsonMembers>();
  if (!members || members->Version() != version) {
    throw InvalidOperationError("The JSON node changed while it was walked");
  }
}

SGJsonRange<SGJsonNode::Entry> SGJsonNode::Entries() const { return SGJsonRange<Entry>(*this); }

SGJsonRange<std::string> SGJsonNode::Keys() const { return SGJsonRange<std::string>(*this); }

SGJsonRange<SGJsonNode> SGJsonNode::Values() const { return SGJsonRange<SGJsonNode>(*this); }
SGJsonRange<SGJsonNode::Entry> SGJsonNode::Linq() const { return Entries(); }
SGJsonRange<SGJsonNode> SGJsonNode::Children() const { return Values(); }

// `[1,[2,3],4]` yields 1, `[2,3]`, 2, 3, 4.
std::vector<SGJsonNode> SGJsonNode::DeepChildren() const {
  std::vector<SGJsonNode> descendants;
  for (const SGJsonNode& child : Children()) {
    descendants.push_back(child);
    for (SGJsonNode& deeper : child.DeepChildren()) descendants.push_back(std::move(deeper));
  }
  return descendants;
}

}  // namespace rq::Norvo::SaveGameSystem
