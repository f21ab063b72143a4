#pragma once

namespace rq {

/// Registers the audio source, the mixer and the importer of Ogg files.
void InstallAudio();

}  // namespace rq
