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

  void Describe(Fields& fields) {
    fields("id", id);
    fields("originId", originId);
    fields("targetId", targetId);
    fields("name", name);
  }

  std::int64_t id = kUndefinedId;
  std::int64_t originId = kEmptyId;
  std::int64_t targetId = kEmptyId;
  std::string name;
};

}  // namespace rq::Norvo::FsmSystem
