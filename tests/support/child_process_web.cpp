// WebAssembly's, which has no processes to copy; the desktop's is beside this.
#ifdef __EMSCRIPTEN__

#include "base/errors.h"
#include "support/child_process.h"

namespace rq {

ChildProcess::ChildProcess(const std::function<void()>& /*body*/) {
  throw InvalidOperationError("WebAssembly has no processes to copy");
}

ChildProcess::~ChildProcess() = default;

// No copy was ever started.
bool ChildProcess::Join() { return id != 0; }

bool ChildProcess::Possible() { return false; }

}  // namespace rq

#endif
