#pragma once

namespace rq {

/// Registers the drawing components, materials and the importer of SVG sprites.
void InstallRender();

}  // namespace rq
