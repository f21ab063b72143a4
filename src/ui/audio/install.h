#pragma once

namespace rq {

/// Registers the sound assets, their manager and the volume controls.
void InstallGameAudio();

}  // namespace rq
