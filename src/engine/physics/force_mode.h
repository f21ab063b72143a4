#pragma once

namespace rq {

/// Whether a push lasts for one fixed step or changes the velocity at once.
enum class ForceMode { Force, Impulse };

}  // namespace rq
