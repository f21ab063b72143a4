#pragma once

#include <functional>
#include <string>

namespace rq {

/// The system's web browser.
class Browser {
 public:
  /// The implementation that this build is linked with.
  static Browser& Instance();
  virtual ~Browser() = default;

  /// Shows the page at `address`. One without a scheme lies in the assets folder; an empty one opens nothing.
  /// `onFailure` runs when no browser shows the page: at once when there is none to start, or later, on a thread of
  /// the browser's own, when the one started gives up.
  virtual void Open(const std::string& address, std::function<void()> onFailure = {}) = 0;
};

}  // namespace rq
