#pragma once

#include <string>

namespace rq {

/// The system's web browser.
class Browser {
 public:
  /// The implementation that this build is linked with.
  static Browser& Instance();
  virtual ~Browser() = default;

  /// Shows the page at `address`. One without a scheme lies in the assets folder; an empty one opens nothing.
  virtual void Open(const std::string& address) = 0;
};

}  // namespace rq
