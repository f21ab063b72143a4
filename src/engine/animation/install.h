#pragma once

namespace rq {

/// Registers the animating components, and advances the tweens each frame.
void InstallAnimation();

}  // namespace rq
