#pragma once

namespace rq {

/// Registers the small reusable UI components.
void InstallWidgets();

}  // namespace rq
