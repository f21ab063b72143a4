#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

namespace rq::Norvo::SaveGameSystem {

/// What a node holds. The numbers are stored in the save files.
enum class NodeType {
  Undefined = 0,  ///< Nothing yet: every reader gives its default.
  Object = 1,     ///< Children, which have a document of their own.
  String = 10,
  Int = 20,
  Float = 21,
  Long = 22,
  Decimal = 23,
  Bool = 50,
  BigInteger = 80,
};
BOOST_DESCRIBE_ENUM(NodeType, Undefined, Object, String, Int, Float, Long, Decimal, Bool, BigInteger)

namespace Core::SGConstant {

/// So the first automatic key is "0".
inline constexpr std::int64_t kDefaultChildKeySeq = -1;
/// So the first node id is 101.
inline constexpr std::int64_t kDefaultNodeIdSeq = 100;
/// The id of a node that has none.
inline constexpr std::int64_t kDefaultNodeId = 0;

}  // namespace Core::SGConstant
}  // namespace rq::Norvo::SaveGameSystem
