#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"

namespace rq::Norvo::FsmSystem {

/// An edge of a graph, fired by the trigger of its name.
struct Transition {
  static constexpr std::int64_t kEmptyId = -1;     ///< No target.
  static constexpr std::int64_t kUndefinedId = 0;  ///< Not numbered by any graph.
  static constexpr std::string_view kFinishedName = "finished";

  /// The names of the stored fields.
  static constexpr std::string_view kFnId = "id";
  static constexpr std::string_view kFnOriginId = "originId";
  static constexpr std::string_view kFnTargetId = "targetId";
  static constexpr std::string_view kFnName = "name";

  void Describe(Fields& fields) {
    fields(kFnId, id);
    fields(kFnOriginId, originId);
    fields(kFnTargetId, targetId);
    fields(kFnName, name);
  }

  std::int64_t id = kUndefinedId;
  std::int64_t originId = kEmptyId;
  std::int64_t targetId = kEmptyId;
  std::string name;
};

}  // namespace rq::Norvo::FsmSystem
