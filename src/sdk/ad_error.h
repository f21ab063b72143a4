#pragma once

#include <string>

namespace rq {

/// Why an ad network could not load or show an advertisement, in the network's own terms.
struct AdError {
  int code = 0;
  std::string message;
};

}  // namespace rq
