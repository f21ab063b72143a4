#pragma once

namespace rq {

/// Registers the canvases and their elements, and attaches pointer events and layout to the frame. After
/// `InstallInput`.
void InstallGui();

}  // namespace rq
