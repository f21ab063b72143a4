/*
 * Joins the messages of several stored exceptions into one error, rethrowing each to learn what it
 * says.
 */
#include "base/aggregate_error.h"

namespace rq {
namespace {

std::string JoinMessages(const std::vector<std::exception_ptr>& failures) {
  std::string text;
  for (const auto& failure : failures) text += (text.empty() ? "" : "; ") + ErrorMessageOf(failure);
  return text;
}

}  // namespace

// The base is initialised before the member, so the messages are read before the vector is moved
// away.
AggregateError::AggregateError(std::vector<std::exception_ptr> inner)
    : Error(JoinMessages(inner)), inner(std::move(inner)) {}

std::string ErrorMessageOf(const std::exception_ptr& failure) {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown exception";
  }
}

}  // namespace rq
