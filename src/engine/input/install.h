#pragma once

namespace rq {

/// Makes each frame begin by reading the input queue.
void InstallInput();

}  // namespace rq
