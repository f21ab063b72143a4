#pragma once

#include <exception>
#include <string>
#include <vector>

#include "base/errors.h"

namespace rq {

/// Several failures as one. Its message is theirs, joined.
struct AggregateError : Error {
  explicit AggregateError(std::vector<std::exception_ptr> inner);

  std::vector<std::exception_ptr> inner;
};

/// What `failure` says; empty for null.
std::string ErrorMessageOf(const std::exception_ptr& failure);

}  // namespace rq
