/*
 * Turns one container level into its JSON document and back. Reading goes from `FromJson` through
 * `FromJsonNodeInternal` to `ReadDocument`, which builds the children from their records;
 * `ToJsonNode` makes those records with `RecordOf`. A primitive child's value sits in its record,
 * while a container child leaves only its kind and id there. The root's document also carries the
 * node id sequence.
 */
#include "savegame/tree/document.h"

#include "base/errors.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "savegame/json/exact_long.h"
#include "savegame/json/sg_json_range.h"
#include "savegame/tree/database.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace KeyDefine;
using namespace Core::SGConstant;

// The fallback covers a missing key only; a key that is present goes through `AsLong`, whatever it
// holds.
std::int64_t LongMember(const SGJsonNode& object, std::string_view key, std::int64_t fallback) {
  return object.HasKey(key) ? object[key].AsLong() : fallback;
}

// The number is not checked against the enumerators, so an unknown kind can come through and the
// switches on it need a default.
NodeType KindOf(const SGJsonNode& record) { return NodeType{record.GetValueOrDefault(kNodeType, {}).ToInt()}; }

SGJsonRange<SGJsonNode::Entry> RecordsOf(const SGJsonNode& document) {
  return document.GetValueOrDefault(kListChild, {}).Entries();
}

// A damaged record that names an ancestor's document would make the tree endless.
bool IsAncestorId(const SGNode* node, std::int64_t id) {
  // Climbs from the node to the root, where a null parent ends it. Inside node 7 with parent 3,
  // the ids 7 and 3 are ancestors and 9 is not.
  return node && (node->NodeId() == id || IsAncestorId(node->Parent(), id));
}

SGJsonNode RecordOf(const SGNode& child) {
  SGJsonObject record;
  record.Set(kNodeType, static_cast<int>(child.NodeType()));
  if (child.HasNodeId()) record.Set(kNodeId, ExactLong(child.NodeId()));
  if (child.IsPrimitive() && !child.IsUndefined()) NodeTypeHandler::ImportNodeIntoJChild(child, record);
  return record;
}

}  // namespace

void NodeTypeHandler::ImportJChildValueIntoNode(const SGJsonNode& jChildValue, SGNode& node, NodeType nodeType) {
  switch (nodeType) {
    case NodeType::Undefined:
      break;
    case NodeType::String:
      // A null text becomes the empty alternative rather than "", and `ImportNodeIntoJChild`
      // writes it back as null.
      node.value = jChildValue.IsNullLike() ? SGNode::Value() : jChildValue.Value();
      break;
    case NodeType::Int:
    // Flags are held as numbers, the same way `AddChildValue` sets them.
    case NodeType::Bool:
      node.value = jChildValue.AsInt();
      break;
    case NodeType::Float:
      node.value = jChildValue.AsFloat();
      break;
    case NodeType::Long:
      node.value = jChildValue.AsLong();
      break;
    case NodeType::Decimal:
      node.value = jChildValue.AsDecimal();
      break;
    case NodeType::BigInteger:
      node.value = BigInt::Parse(jChildValue.Value());
      break;
    default:
      // The node is kept without a value, and reading goes on with the next record.
      Log::Error("Chưa code cho value type này");
  }
}

void NodeTypeHandler::ImportNodeIntoJChild(const SGNode& node, const SGJsonNode& jChild) {
  const std::string kind = EnumName(node.NodeType());
  if (!node.IsPrimitive() || !ParseEnum<NodeType>(kind)) return Log::Error("Chưa code cho value type này: {}", kind);
  // A node without a value gets no value key, except a String, for which null is a value of its
  // own.
  if (std::holds_alternative<std::monostate>(node.value) && node.NodeType() != NodeType::String) return;
  jChild.Set(kValue, std::visit<SGJsonNode>(Overloaded{[](std::monostate) { return SGJsonNull::CreateOrGet(); },
                                                       [](std::int64_t number) { return ExactLong(number); },
                                                       [](const BigInt& number) { return number.ToString(); },
                                                       [](const auto& plain) { return SGJsonNode(plain); }},
                                            node.value));
}

void CheckDocument(const SGJsonNode& document) {
  // An empty document passes, as it stands for a tree with nothing stored. Any other needs at
  // least one of the three top-level keys.
  if (document.IsNullLike() || (document.Count() == 0 && document.Value().empty())) return;
  if (!document.HasKey(kListChild) && !document.HasKey(kChildKeySeq) && !document.HasKey(kNodeIdSequence)) {
    throw FormatError("The text is not a save document");
  }
  for (const auto& [key, record] : RecordsOf(document)) {
    // The parsed number is dropped; the call matters only for an exception, which then comes
    // before any node has been built.
    if (KindOf(record) == NodeType::BigInteger && record.HasKey(kValue)) BigInt::Parse(record[kValue].Value());
  }
}

void SGContainer::ReadDocument(const SGJsonNode& document) {
  // Children are built apart from the tree. If a record throws in the loop, they are freed and the
  // container's children, `database.nodes` and both sequences are as they were before the call.
  std::vector<std::unique_ptr<SGNode>> read;
  for (const auto& [key, record] : RecordsOf(document)) {
    if (key.empty()) continue;
    const std::int64_t id = LongMember(record, kNodeId, kDefaultNodeId);
    // A record with an ancestor's id gets the default id instead, so loading it cannot lead back
    // up the tree.
    SGNode& child =
        *read.emplace_back(new SGNode(*this, key, KindOf(record), IsAncestorId(node, id) ? kDefaultNodeId : id));
    if (record.HasKey(kValue)) NodeTypeHandler::ImportJChildValueIntoNode(record[kValue], child, child.NodeType());
  }

  // Only for the root: a nested document would otherwise reset the sequence of the whole database.
  if (!node) database.nodeIdSeq = LongMember(document, kNodeIdSequence, kDefaultNodeIdSeq);
  childKeySeq = LongMember(document, kChildKeySeq, kDefaultChildKeySeq);
  // `database.nodes` takes ownership and the container refers to the node there, so the move has
  // to come before `Append`.
  for (auto& child : read) Append(*database.nodes.emplace_back(std::move(child)));
}

void SGContainer::FromJsonNodeInternal(const SGJsonNode& document, bool setChanged) {
  const auto lock = Lock();
  // Reading works only for a container that is not initialized yet; otherwise the call changes
  // nothing.
  if (isInitialized) return Log::Error("Do thời gian có hạn nên tính năng này hiện tại chỉ ở mức dùng để init");
  // Comes first, so a null-like document leaves an initialized container with its defaults. If
  // reading throws, `isInitialized` stays false.
  SetupDefault();
  if (!document.IsNullLike()) ReadDocument(document);
  isInitialized = true;

  if (!setChanged) return;
  // The parent's document holds this node's record, so it changes as well. The container itself is
  // marked only if it has a document of its own, as the root and nodes with an id do.
  if (node) node->container.MarkChanged();
  if (!node || node->HasNodeId()) MarkChanged();
}

void SGContainer::FromJson(std::string_view json) { FromJsonInternal(json, true); }

void SGContainer::FromJsonInternal(std::string_view json, bool setChanged) {
  FromJsonNodeInternal(SGJson::Parse(json), setChanged);
}

SGJsonNode SGContainer::ToJsonNode() {
  const auto lock = Lock();
  if (!isInitialized) {
    if (node) {
      Log::Warning("Chưa initialize, to json sẽ lấy từ disk");
      Log::Info("NodeId: {}", node->NodeId());
      Log::Info("Key: {}", node->Key());
    } else {
      Log::Error("Chưa initialized, to json sẽ lấy từ disk");
    }
    // Hands out the stored document without loading it into the tree, so the container is still
    // uninitialized afterwards.
    return LoadStoredDocument();
  }

  const SGJsonObject records;
  for (const SGNode* child : children) records.Set(child->Key(), RecordOf(*child));
  SGJsonObject document;
  if (!node) document.Set(kNodeIdSequence, ExactLong(database.nodeIdSeq));
  document.Set(kChildKeySeq, ExactLong(childKeySeq));
  document.Set(kListChild, records);
  return document;
}

std::optional<std::string> SGContainer::ToJson() {
  const SGJsonNode document = ToJsonNode();
  // Absent can come only from the stored document, since the one built from the tree is an object.
  return document.IsAbsent() ? std::nullopt : std::optional(document.ToString());
}

}  // namespace rq::Norvo::SaveGameSystem
