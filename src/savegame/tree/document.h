#pragma once

#include <string_view>

#include "savegame/json/sg_json_node.h"
#include "savegame/tree/node_type.h"

namespace rq::Norvo::SaveGameSystem {

class SGNode;

/// The members of a stored document, {"nIdSeq":101,"cSeq":-1,"childs":{"a":{"nType":1,"nId":101}}}, and of the child
/// records in it. Only the database's document has the first.
namespace KeyDefine {

inline constexpr std::string_view kNodeIdSequence = "nIdSeq";
inline constexpr std::string_view kListChild = "childs";
inline constexpr std::string_view kChildKeySeq = "cSeq";
inline constexpr std::string_view kNodeType = "nType";
inline constexpr std::string_view kNodeId = "nId";
inline constexpr std::string_view kValue = "val";

}  // namespace KeyDefine

/// Moves a value between a node and its record. A kind that has no value is logged and left alone.
class NodeTypeHandler {
 public:
  /// Sets the node's value and nothing else. Throws `FormatError` for a big integer that does not parse.
  static void ImportJChildValueIntoNode(const SGJsonNode& jChildValue, SGNode& node, NodeType nodeType);
  static void ImportNodeIntoJChild(const SGNode& node, const SGJsonNode& jChild);
};

/// Throws `FormatError` when the tree could not read this, or would take it for empty although it holds something.
void CheckDocument(const SGJsonNode& document);

}  // namespace rq::Norvo::SaveGameSystem
