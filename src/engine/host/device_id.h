#pragma once

#include <string>

namespace rq {

/// A text that tells this machine from others and stays the same from run to run.
std::string DeviceId();

}  // namespace rq
