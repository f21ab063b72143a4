#pragma once

namespace rq {

/// Puts the stand-ins' thread and their test card on the frame loop.
void InstallSdk();

}  // namespace rq
